/*
 * Carries out the commands shared by the clip menus on one clip, through the board window: showing
 * its name and link, restacking it, toggling its lock, editing its comment, and building menu
 * entries that call back into the window. The restacking commands change the board's stored order
 * first and then the widgets, so a later applyZOrder rebuilds the same stack. The menu entries
 * capture the window by reference, so their handlers must not run after the window is gone.
 */
#include "ClipCommands.h"

#include "LabelView.h"
#include "Main.h"
#include "Messages.h"

#include <QInputDialog>
#include <QMenu>

namespace corkle::ClipCommands {

void ShowTitle(TForm1 &board, TClip &clip) {
  ShowMessage(&board, clip.name() + QStringLiteral(" : ") + clip.link);
}

// The record moves to the top of the board's order before the view and frame are raised. For other
// kinds only the overlays are raised again, so the header, tab and title stay above the view that
// was just raised.
void BringToFront(TForm1 &board, TClip &clip) {
  board.board().bringToFront(clip.name());
  if (QWidget *v = board.viewOf(clip.name())) v->raise();
  if (TFrame *f = board.frameOf(clip.name())) f->raise();
  // Labels are drawn beneath the windowed clips whatever their order.
  if (clip.kind == TClipKind::ckLabel || clip.kind == TClipKind::ckImage)
    board.applyZOrder();
  else
    board.RaiseOverlays();
}

// The frame is lowered before the view, so the view ends up beneath its own frame. applyZOrder
// then raises every view in the board's order, which decides the final stack.
void SendToBack(TForm1 &board, TClip &clip) {
  board.board().sendToBack(clip.name());
  if (TFrame *f = board.frameOf(clip.name())) f->lower();
  if (QWidget *v = board.viewOf(clip.name())) v->lower();
  board.applyZOrder();
}

void ToggleLock(TClip &clip) {
  // The lock field holds the string "Free" or "Lock", and isLocked decides which one is written
  // next.
  clip.lock = clip.isLocked() ? QStringLiteral("Free") : QStringLiteral("Lock");
}

// A cancelled dialog leaves the comment as it was. After a change both the header and the tooltip
// read the record again, since each one can be set to show an item of the clip.
void EditComment(TForm1 &board, TClip &clip) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(&board, QStringLiteral("コメント設定"), QStringLiteral("コメント"),
                            QLineEdit::Normal, clip.comment, &ok);
  if (!ok) return;
  clip.comment = text;
  board.HeaderRefresh();
  board.HintRefresh(clip.name());
}

MenuEntry pagesEntry(TForm1 &board, const QString &name, const QString &caption) {
  // The handler holds a reference to the window, so the entry must not be used after the window is
  // gone.
  return {name, caption, [&board] { board.ClipPagesClick(); }};
}

MenuEntry mainMenuEntry(TForm1 &board, const QString &name) {
  // The menu opens at lastPopupPoint, the point recorded by the last press or menu request on a
  // clip, header or tab.
  return {name, QStringLiteral("メインメニュー(&M)"),
          [&board] { board.popupMain()->popup(board.board().lastPopupPoint); }};
}

} // namespace corkle::ClipCommands
