#include "MemoController.h"

#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipViews.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "MemoView.h"
#include "Messages.h"
#include "Painting.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QMenu>
#include <QMimeData>

namespace corkle {

using namespace clipcommands;

MemoRecord *MemoController::current() const {
  return board().clipAs<MemoRecord>(board().currentOf(ClipKind::Memo));
}

void MemoController::buildMenus() {
  BoardParts &parts = m_parts;
  const SharedEntries shared(parts, [this] { return current(); });
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (MemoRecord *m = current()) f(*m);
    });
  };
  auto restyled = [&parts](MemoRecord &m) { parts.board->announceChanged(&m, ClipChange::Style); };
  const std::vector<MenuEntry> entries = {
      shared.title(QStringLiteral("N5"), QStringLiteral("// テキストデータ")),
      MenuEntry::separator(),
      shared.open(QStringLiteral("KO1"),
                  [&parts](const QString &preset) { return fileDialog(parts.window, false, preset, 1); }),
      shared.close(QStringLiteral("K3")),
      {QStringLiteral("KR1"), QStringLiteral("再読み込み(&R)"), cmd([this, &parts](MemoRecord &m) {
         const QString link = m.link;
         if (!openFile(m, dataFilePath(parts, m))) return;
         m.link = link; // a reload keeps the clip's own binding
         parts.board->announceChanged(&m, ClipChange::Link);
       })},
      {QStringLiteral("K2"), QStringLiteral("上書き保存(&S)"),
       cmd([this, &parts](MemoRecord &m) { writeFile(m, dataFilePath(parts, m)); })},
      {QStringLiteral("KA1"), QStringLiteral("名前を付けて保存(&A)"), cmd([this, &parts](MemoRecord &m) {
         saveClipAs(parts, m, 1, [this, &m](const QString &p) { return writeFile(m, p); });
       })},
      {QStringLiteral("L2"), QStringLiteral("ローカルデータとして保存(&L)"),
       cmd([this, &parts](MemoRecord &m) {
         saveClipLocal(parts, m, [this, &m](const QString &p) { return writeFile(m, p); });
       })},
      shared.saveProhibited(QStringLiteral("K14")),
      MenuEntry::separator(),
      shared.attributeLoad(QStringLiteral("P10")),
      {QStringLiteral("T7"), QStringLiteral("ラベルに変換(&T)"),
       cmd([&parts](MemoRecord &m) { convertMemoToLabel(parts, m); })},
      {QStringLiteral("G1"), QStringLiteral("他のソフトで編集(&G)"),
       cmd([this](MemoRecord &m) { editElsewhere(m); })},
      MenuEntry::separator(),
      {QStringLiteral("K15"), QStringLiteral("コピー(&C)"),
       cmd([](MemoRecord &m) { QApplication::clipboard()->setText(m.text); })},
      {QStringLiteral("Paste1"), QStringLiteral("貼り付け(&P)"), cmd([&parts](MemoRecord &m) {
         const QMimeData *data = QApplication::clipboard()->mimeData();
         if (!data || !data->hasText()) {
           showMessage(parts.window, QStringLiteral("テキストデータではありません"));
           return;
         }
         m.text = data->text();
         m.markDataChanged();
         parts.board->announceChanged(&m, ClipChange::Content);
       })},
      shared.attributeCopy(QStringLiteral("N7")),
      shared.attributePaste(QStringLiteral("N12")),
      MenuEntry::separator(),
      shared.bringToFront(QStringLiteral("KU5")),
      shared.sendToBack(QStringLiteral("KL5")),
      MenuEntry::separator(),
      {QStringLiteral("KW1"), QStringLiteral("枠表示(&W)"), cmd([restyled](MemoRecord &m) {
         m.border = !m.border;
         restyled(m);
       })},
      {QStringLiteral("S1"), QStringLiteral("スクロールバー表示(&B)"), cmd([restyled](MemoRecord &m) {
         m.scrollV = !m.scrollV;
         restyled(m);
       })},
      {QStringLiteral("V1"), QStringLiteral("表示のみ(&V)"), cmd([restyled](MemoRecord &m) {
         m.readOnly = !m.readOnly;
         restyled(m);
       })},
      shared.lock(QStringLiteral("R7")),
      {QStringLiteral("O2"), QStringLiteral("等倍表示(&E)"),
       cmd([&parts](MemoRecord &m) { restoreMemo(*parts.board, m); })},
      {QStringLiteral("T1"), QStringLiteral("縮小表示(&T)"), cmd([&parts](MemoRecord &m) {
         if (!reduceMemo(*parts.board, m)) return;
         if (auto *v = parts.views->viewAs<MemoView>(m.name())) v->moveCursor(QTextCursor::Start);
       })},
      MenuEntry::separator(),
      shared.runLink(QStringLiteral("G3")),
      shared.linkSettings(QStringLiteral("N9")),
      shared.pages(QStringLiteral("P2")),
      {QStringLiteral("KB1"), QStringLiteral("背景色変更(&B)"), cmd([&parts, restyled](MemoRecord &m) {
         const QColor c = QColorDialog::getColor(toQColor(m.color), parts.window);
         if (!c.isValid()) return;
         m.color = fromQColor(c);
         restyled(m);
       })},
      {QStringLiteral("KF3"), QStringLiteral("フォント変更(&F)"), cmd([&parts, restyled](MemoRecord &m) {
         if (chooseFont(parts.window, m.font)) restyled(m);
       })},
      shared.comment(QStringLiteral("C1")),
      shared.storeDefaults(QStringLiteral("D1")),
      shared.loadDefaults(QStringLiteral("R1"), ClipChange::Geometry | ClipChange::Style),
      shared.shortcut(QStringLiteral("K8")),
      MenuEntry::separator(),
      shared.mainMenu(QStringLiteral("Main1")),
  };
  m_menu = buildMenu(parts.window, QStringLiteral("PopupMemo"), entries, m_actions, nullptr);
  markCheckable(m_actions, menuStateFor(MemoRecord(0)));

  auto edit = [&parts](auto f) {
    return std::function<void()>([&parts, f] {
      if (auto *v = parts.views->viewAs<MemoView>(parts.board->currentClipName)) f(v);
    });
  };
  const std::vector<MenuEntry> editEntries = {
      {QStringLiteral("Cut1"), QStringLiteral("切り取り(&T)"), edit([](MemoView *v) { v->cut(); })},
      {QStringLiteral("Copy1"), QStringLiteral("コピー(&C)"), edit([](MemoView *v) { v->copy(); })},
      {QStringLiteral("Paste2"), QStringLiteral("貼り付け(&P)"), edit([](MemoView *v) { v->paste(); })},
      {QStringLiteral("Delete1"), QStringLiteral("削除(&D)"),
       edit([](MemoView *v) { v->textCursor().removeSelectedText(); })},
      {QStringLiteral("SelectAll1"), QStringLiteral("すべて選択(&A)"),
       edit([](MemoView *v) { v->selectAll(); })},
  };
  m_editMenu = buildMenu(parts.window, QStringLiteral("PopupEdit"), editEntries, m_editActions, nullptr);
}

QAction *MemoController::menuAction(const QString &menuName, const QString &itemName) const {
  if (m_editMenu && m_editMenu->objectName() == menuName) return m_editActions.find(itemName);
  return ClipController::menuAction(menuName, itemName);
}

ClipViewParts MemoController::createView(ClipRecord &clip) {
  auto *view = new MemoView(m_parts.window, m_parts.input, static_cast<MemoRecord *>(&clip));
  view->onShiftPress = [this, view] {
    makeCurrent(board(), view->memo()->name(), RememberOnPage::No);
    view->setEditingMenu(true);
  };
  return {view, nullptr};
}

void MemoController::applyRecord(ClipRecord &, const ClipViewParts &view) {
  static_cast<MemoView *>(view.view)->applyRecord();
}

void MemoController::reloadContent(ClipRecord &, const ClipViewParts &view) {
  static_cast<MemoView *>(view.view)->reloadText();
}

void MemoController::newClip(bool fromFile) {
  MemoRecord *m = addMemoClip(board());
  showNewClip(m_parts, *m);
  if (!fromFile) return;
  if (MemoRecord *cur = current()) {
    const QString path = fileDialog(m_parts.window, false, QString(), 1);
    if (!path.isEmpty()) openFile(*cur, path);
  }
}

bool MemoController::openFile(ClipRecord &clip, const QString &path) {
  auto &memo = static_cast<MemoRecord &>(clip);
  QString text;
  TextFileFormat format;
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return false;
  memo.text = text;
  memo.format = format;
  memo.link = path;
  memo.markDataRead();
  board().announceChanged(&memo, ClipChange::Content | ClipChange::Link);
  return true;
}

ClipRecord *MemoController::newClipFromFile(const QString &path) {
  QString text;
  TextFileFormat format;
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return nullptr;
  MemoRecord *memo = addMemoClip(board());
  showNewClip(m_parts, *memo);
  memo->text = text;
  memo->format = format;
  memo->link = path;
  memo->markDataRead();
  board().announceChanged(memo, ClipChange::Content | ClipChange::Link);
  return memo;
}

bool MemoController::writeFile(MemoRecord &memo, const QString &path) {
  return writeClipFile(m_parts, memo, path, encodeDataFile(memo.text, memo.format));
}

void MemoController::editElsewhere(MemoRecord &memo) {
  const QString path = dataFilePath(m_parts, memo);
  if (writeFile(memo, path)) openElsewhere(m_parts, path, board().settings.memoDefault.memoApp);
}

void MemoController::doubleClick(ClipRecord &clip) {
  auto &memo = static_cast<MemoRecord &>(clip);
  switch (doubleClickAction(memo, board().settings.memoDefault.memoDbl)) {
  case DoubleClickAction::ToggleReducedSize:
    if (memo.isMini() ? restoreMemo(board(), memo) : reduceMemo(board(), memo))
      if (auto *v = m_parts.views->viewAs<MemoView>(memo.name())) v->moveCursor(QTextCursor::Start);
    break;
  case DoubleClickAction::EditElsewhere:
    editElsewhere(memo);
    break;
  case DoubleClickAction::RunLink:
    runClipLink(m_parts, memo);
    break;
  case DoubleClickAction::Nothing:
    break;
  }
}

bool MemoController::clipKey(ClipRecord &clip, ClipKey key) {
  if (key == ClipKey::RunLink) {
    // Shift+Enter is also how text is typed: only a memo with a link runs it
    // (no message for a memo without one), and the line breaks all the same.
    if (!clip.execFile.isEmpty() || !clip.execDoc.isEmpty()) ClipController::clipKey(clip, key);
    return false;
  }
  if (key != ClipKey::Insert) return false;
  auto &memo = static_cast<MemoRecord &>(clip);
  memo.readOnly = !memo.readOnly;
  board().announceChanged(&memo, ClipChange::Style);
  return true;
}

void MemoController::openMenu(ClipRecord &clip, QPoint globalPos, bool editing) {
  if (editing) {
    m_editMenu->popup(globalPos);
    return;
  }
  ClipController::openMenu(clip, globalPos, editing);
}

} // namespace corkle
