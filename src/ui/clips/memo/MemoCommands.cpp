// The memo's menus and commands.
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipDefaults.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "Launcher.h"
#include "MemoView.h"
#include "MenuTable.h"
#include "Messages.h"
#include "Painting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>

namespace corkle {

// The cast yields null when the current clip is not a memo, and every cmd callback then does
// nothing.
MemoRecord *BoardWindow::currentMemo() const {
  return dynamic_cast<MemoRecord *>(m_board.clip(m_board.currentOf(ClipKind::Memo)));
}

void BoardWindow::buildPopupMemo() {
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (MemoRecord *m = currentMemo()) f(m);
    });
  };
  auto later = std::function<void()>();
  auto restyled = [this](MemoRecord *m) { m_board.announceChanged(m, ClipChange::Style); };
  const std::vector<MenuEntry> entries = {
      {QStringLiteral("N5"),
       QStringLiteral("// テキストデータ"),
       cmd([this](MemoRecord *m) { showMessage(this, m->name() + QStringLiteral(" : ") + m->link); }),
       {},
       true},
      MenuEntry::separator(),
      {QStringLiteral("KO1"), QStringLiteral("開く(&O)"), cmd([this](MemoRecord *m) {
         // The dialog starts from the memo's link unless the memo is local. An empty path means
         // the dialog was cancelled, and nothing is loaded.
         const QString path = fileDialog(this, false, m->isLocal() ? QString() : m->link, 1);
         if (!path.isEmpty()) loadMemoFile(m, path);
       })},
      {QStringLiteral("K3"), QStringLiteral("閉じる(&C)"),
       cmd([this](MemoRecord *m) { closeClip(m->name()); })},
      {QStringLiteral("KR1"), QStringLiteral("再読み込み(&R)"), cmd([this](MemoRecord *m) {
         const QString link = m->link;
         // loadMemoFile replaces link with the path it read, so the saved link is put back
         // afterwards. A failed load returns before link is touched.
         if (!loadMemoFile(m, dataFilePath(m))) return;
         m->link = link; // a reload keeps the clip's own binding
         m_board.announceChanged(m, ClipChange::Link);
       })},
      {QStringLiteral("K2"), QStringLiteral("上書き保存(&S)"),
       cmd([this](MemoRecord *m) { writeMemoFile(m, dataFilePath(m)); })},
      {QStringLiteral("KA1"), QStringLiteral("名前を付けて保存(&A)"), cmd([this](MemoRecord *m) {
         // The shared save-as flow is given writeMemoFile as its writer.
         saveClipAs(m, 1, [this, m](const QString &p) { return writeMemoFile(m, p); });
       })},
      {QStringLiteral("L2"), QStringLiteral("ローカルデータとして保存(&L)"), cmd([this](MemoRecord *m) {
         saveClipLocal(m, [this, m](const QString &p) { return writeMemoFile(m, p); });
       })},
      {QStringLiteral("K14"), QStringLiteral("保存禁止(&K)"), cmd([this](MemoRecord *m) {
         // Toggles the lowest bit of flag, then refreshes the menu so its check mark follows.
         m->flag ^= 1;
         prepareClipMenu(*m);
       })},
      MenuEntry::separator(),
      {QStringLiteral("P10"), QStringLiteral("属性データ読み込み(&P)"), later},
      {QStringLiteral("T7"), QStringLiteral("ラベルに変換(&T)"),
       cmd([this](MemoRecord *m) { convertMemoToLabel(m); })},
      {QStringLiteral("G1"), QStringLiteral("他のソフトで編集(&G)"), cmd([this](MemoRecord *m) {
         // The memo's text is written to its data file first, so the other program opens the
         // current text. The command stops if the write fails, because writeMemoFile has already
         // shown the error.
         const QString path = dataFilePath(m);
         if (!writeMemoFile(m, path)) return;
         const QString app = m_board.settings.memoDefault.memoApp;
         // The configured memo program is used only if it names an existing file. Otherwise the
         // path goes to the launcher's open.
         if (!app.isEmpty() && QFileInfo(app).isFile())
           m_services.launcher->startProgram(app, {path});
         else
           m_services.launcher->open(path, QString(), QString());
       })},
      MenuEntry::separator(),
      {QStringLiteral("K15"), QStringLiteral("コピー(&C)"),
       cmd([](MemoRecord *m) { QApplication::clipboard()->setText(m->text); })},
      {QStringLiteral("Paste1"), QStringLiteral("貼り付け(&P)"), cmd([this](MemoRecord *m) {
         const QMimeData *data = QApplication::clipboard()->mimeData();
         // A clipboard with no text is refused with a message. Text replaces the memo's whole
         // content.
         if (!data || !data->hasText()) {
           showMessage(this, QStringLiteral("テキストデータではありません"));
           return;
         }
         m->text = data->text();
         if (MemoView *v = memoView(m->name())) {
           v->reloadText();
           m->dataUnreadable = false;
         }
       })},
      {QStringLiteral("N7"), QStringLiteral("属性コピー(&R)"), later},
      {QStringLiteral("N12"), QStringLiteral("属性貼り付け(&Q)"), later},
      MenuEntry::separator(),
      {QStringLiteral("KU5"), QStringLiteral("最も上へ(&U)"),
       cmd([this](MemoRecord *m) { ClipCommands::bringClipToFront(*this, *m); })},
      {QStringLiteral("KL5"), QStringLiteral("最も下へ(&L)"),
       cmd([this](MemoRecord *m) { ClipCommands::sendClipToBack(*this, *m); })},
      MenuEntry::separator(),
      {QStringLiteral("KW1"), QStringLiteral("枠表示(&W)"), cmd([restyled](MemoRecord *m) {
         // Each of these toggles flips one display flag and goes through restyled, so the view
         // picks it up from the Style change.
         m->border = !m->border;
         restyled(m);
       })},
      {QStringLiteral("S1"), QStringLiteral("スクロールバー表示(&B)"), cmd([restyled](MemoRecord *m) {
         m->scrollV = !m->scrollV;
         restyled(m);
       })},
      {QStringLiteral("V1"), QStringLiteral("表示のみ(&V)"), cmd([restyled](MemoRecord *m) {
         m->readOnly = !m->readOnly;
         restyled(m);
       })},
      {QStringLiteral("R7"), QStringLiteral("位置・サイズロック(&S)"),
       cmd([this](MemoRecord *m) { toggleLock(m_board, *m); })},
      {QStringLiteral("O2"), QStringLiteral("等倍表示(&E)"),
       cmd([this](MemoRecord *m) { restoreMemo(m_board, *m); })},
      {QStringLiteral("T1"), QStringLiteral("縮小表示(&T)"), cmd([this](MemoRecord *m) {
         // When reduceMemo returns false, nothing else happens. Otherwise the view scrolls back to
         // the start of the text.
         if (!reduceMemo(m_board, *m)) return;
         if (MemoView *v = memoView(m->name())) v->moveCursor(QTextCursor::Start);
       })},
      MenuEntry::separator(),
      {QStringLiteral("G3"), QStringLiteral("リンク実行(&G)"), later},
      {QStringLiteral("N9"), QStringLiteral("リンク設定(&L)"), later},
      {QStringLiteral("P2"), QStringLiteral("ページ設定(&P)"), [this] { chooseClipPages(); }},
      {QStringLiteral("KB1"), QStringLiteral("背景色変更(&B)"), cmd([this, restyled](MemoRecord *m) {
         // An invalid colour means the dialog was cancelled, and the colour is kept.
         const QColor c = QColorDialog::getColor(toQColor(m->color), this);
         if (!c.isValid()) return;
         m->color = fromQColor(c);
         restyled(m);
       })},
      {QStringLiteral("KF3"), QStringLiteral("フォント変更(&F)"), cmd([this, restyled](MemoRecord *m) {
         if (chooseFont(this, m->font)) restyled(m);
       })},
      {QStringLiteral("C1"), QStringLiteral("コメント設定(&C)"), cmd([this](MemoRecord *m) {
         bool ok = false;
         const QString text =
             QInputDialog::getText(this, QStringLiteral("コメント設定"), QStringLiteral("コメント"),
                                   QLineEdit::Normal, m->comment, &ok);
         // Cancel keeps the old comment. An empty answer is accepted and clears it.
         if (!ok) return;
         m->comment = text;
         m_board.announceChanged(m, ClipChange::Comment);
       })},
      {QStringLiteral("D1"), QStringLiteral("デフォルト設定(&D)"), cmd([this](MemoRecord *m) {
         // The current memo's settings become the defaults only after the user confirms.
         if (!askOkCancel(this, QStringLiteral("この状態をデフォルトとしますか"))) return;
         storeAsDefaults(*m, m_board.settings);
       })},
      {QStringLiteral("R1"), QStringLiteral("デフォルト読込(&R)"), cmd([this](MemoRecord *m) {
         // Defaults cover geometry and style, so both are announced.
         applyDefaults(*m, m_board.settings);
         m_board.announceChanged(m, ClipChange::Geometry | ClipChange::Style);
         selectClip(QStringLiteral("L"));
       })},
      {QStringLiteral("K8"), QStringLiteral("ショートカット設定(&K)"), later},
      MenuEntry::separator(),
      {QStringLiteral("Main1"), QStringLiteral("メインメニュー(&M)"),
       [this] { m_popupMain->popup(m_board.lastPopupPoint); }},
  };
  // buildMenu fills m_memoActions, which markCheckable then uses to set check marks from a fresh
  // MemoRecord(0).
  m_popupMemo = buildMenu(this, QStringLiteral("PopupMemo"), entries, m_memoActions, nullptr);
  markCheckable(m_memoActions, menuStateFor(MemoRecord(0)));

  // The edit commands target the view named by currentClipName, and do nothing when that name has
  // no MemoView.
  auto edit = [this](auto f) {
    return std::function<void()>([this, f] {
      if (MemoView *v = memoView(m_board.currentClipName)) f(v);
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
  m_popupEdit = buildMenu(this, QStringLiteral("PopupEdit"), editEntries, m_editActions, nullptr);
}

bool BoardWindow::loadMemoFile(MemoRecord *memo, const QString &path) {
  QString text;
  TextFileFormat format;
  // On success, text, format and link are replaced together and the change is announced. On
  // failure the memo is left as it was.
  const bool loaded = readOpenedTextFile(path, &text, &format);
  if (loaded) {
    memo->text = text;
    memo->format = format;
    memo->link = path;
    memo->dataUnreadable = false;
    m_board.announceChanged(memo, ClipChange::Content | ClipChange::Link);
  }
  return loaded;
}

bool BoardWindow::writeMemoFile(MemoRecord *memo, const QString &path) {
  QString error;
  // The text is encoded in the memo's own format before writing. On failure the error is shown and
  // dataUnreadable is left as it was.
  if (!writeDataFile(path, encodeDataFile(memo->text, memo->format), &error)) {
    showError(this, error);
    return false;
  }
  memo->dataUnreadable = false;
  return true;
}

void BoardWindow::newMemo() {
  MemoRecord *m = addMemoClip(m_board);
  // The view must exist before the z-order, header and hint are refreshed, and before the view can
  // take focus.
  createView(m);
  applyZOrder();
  refreshHeader();
  refreshHint(m->name());
  if (isVisible())
    if (QWidget *v = viewOf(m->name())) v->setFocus();
  selectClip(QStringLiteral("L"));
}

void BoardWindow::newMemoFromFile() {
  newMemo();
  if (MemoRecord *m = currentMemo()) {
    // Cancelling the dialog leaves the new memo empty rather than removing it.
    const QString path = fileDialog(this, false, QString(), 1);
    if (!path.isEmpty()) loadMemoFile(m, path);
  }
}

} // namespace corkle
