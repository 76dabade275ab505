#include "ClipCommands.h"

#include "BoardWindow.h"
#include "LabelView.h"
#include "Messages.h"

#include <QInputDialog>
#include <QMenu>

namespace corkle::ClipCommands {

void ShowTitle(BoardWindow &board, ClipRecord &clip) {
  showMessage(&board, clip.name() + QStringLiteral(" : ") + clip.link);
}

void bringClipToFront(BoardWindow &board, ClipRecord &clip) {
  board.board().bringToFront(clip.name());
  if (QWidget *v = board.viewOf(clip.name())) v->raise();
  if (LabelBevel *f = board.frameOf(clip.name())) f->raise();
  // Labels are drawn beneath the windowed clips whatever their order.
  if (clip.kind == ClipKind::Label || clip.kind == ClipKind::Image)
    board.applyZOrder();
  else
    board.raiseOverlays();
}

void sendClipToBack(BoardWindow &board, ClipRecord &clip) {
  board.board().sendToBack(clip.name());
  if (LabelBevel *f = board.frameOf(clip.name())) f->lower();
  if (QWidget *v = board.viewOf(clip.name())) v->lower();
  board.applyZOrder();
}

void editComment(BoardWindow &board, ClipRecord &clip) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(&board, QStringLiteral("コメント設定"), QStringLiteral("コメント"),
                            QLineEdit::Normal, clip.comment, &ok);
  if (!ok) return;
  clip.comment = text;
  board.board().announceChanged(&clip, ClipChange::Comment);
}

MenuEntry pagesEntry(BoardWindow &board, const QString &name, const QString &caption) {
  return {name, caption, [&board] { board.chooseClipPages(); }};
}

MenuEntry mainMenuEntry(BoardWindow &board, const QString &name) {
  return {name, QStringLiteral("メインメニュー(&M)"),
          [&board] { board.popupMain()->popup(board.board().lastPopupPoint); }};
}

} // namespace corkle::ClipCommands
