// The table clip's menu and commands: files, rows and columns, the
// clipboard, read-only mode, settings and the prefix search.
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipDefaults.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "Launcher.h"
#include "Messages.h"
#include "Overlays.h"
#include "Painting.h"
#include "TableSettingsDialog.h"
#include "TableView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>

namespace corkle {

// The dynamic_cast gives null when the current clip of the Table kind is missing or is not a
// TableRecord.
TableRecord *BoardWindow::currentTable() const {
  return dynamic_cast<TableRecord *>(m_board.clip(m_board.currentOf(ClipKind::Table)));
}

// If the read fails, the table is unchanged and false is returned. On success the format is set,
// the text is decoded as a whole table, the link becomes the path, the unreadable flag is cleared,
// and one Content|Link announcement follows.
bool BoardWindow::loadTableFile(TableRecord *table, const QString &path) {
  QString text;
  TextFileFormat format;
  const bool loaded = readOpenedTextFile(path, &text, &format);
  if (loaded) {
    table->format = format;
    decodeTable(*table, text, true);
    table->link = path;
    table->dataUnreadable = false;
    m_board.announceChanged(table, ClipChange::Content | ClipChange::Link);
  }
  return loaded;
}

// On a write failure the error text is shown and false is returned, leaving dataUnreadable as it
// was; only a successful write clears it.
bool BoardWindow::saveTableFile(TableRecord *table, const QString &path) {
  // The whole table is written: nothing the user typed is cut off.
  QString error;
  if (!writeDataFile(path, tableFileBytes(*table), &error)) {
    showError(this, error);
    return false;
  }
  table->dataUnreadable = false;
  return true;
}

// Passes one key press to the prefix search kept in m_search and shows the typed prefix in a panel
// under the table. It returns false only after showing an error; otherwise it returns true, even
// when no row matched.
bool BoardWindow::tableSearchKey(TableView *view, QKeyEvent *event) {
  TableRecord *t = view->table();
  const bool backspace = event->key() == Qt::Key_Backspace;
  QString key = event->text();
  // Escape and Return/Enter are turned into fixed single control characters, whatever text() holds
  // for them, so prefixSearchKey always sees the same key for each.
  if (event->key() == Qt::Key_Escape) key = QStringLiteral("\x1b");
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = QStringLiteral("\r");
  QString error;
  const int row = prefixSearchKey(*t, m_search, key, backspace, &error);
  if (!error.isEmpty()) {
    showError(this, error);
    return false;
  }
  // A negative row means no match, and the cursor stays put. On a match the current column is
  // kept; with no current index column() is -1, which std::max turns into column 0.
  if (row >= 0) view->setCurrentIndex(view->model()->index(row, std::max(0, view->currentIndex().column())));
  m_accKeyPanel->setText(m_search.text);
  if (m_search.panelVisible) {
    m_accKeyPanel->adjustSize();
    // The panel is 4 pixels wider and 2 taller than its fitted size, and it sits one pixel under
    // the table's bottom edge: with top 100 and height 50 it goes to y 151.
    m_accKeyPanel->resize(m_accKeyPanel->width() + 4, m_accKeyPanel->height() + 2);
    m_accKeyPanel->move(t->left, t->top + t->height + 1);
    m_accKeyPanel->show();
    m_accKeyPanel->raise();
  } else {
    m_accKeyPanel->hide();
  }
  return true;
}

// Resets the search state to a fresh PrefixSearch. The panel is hidden only if it exists.
void BoardWindow::tableSearchEnd() {
  m_search = PrefixSearch{};
  if (m_accKeyPanel) m_accKeyPanel->hide();
}

void BoardWindow::buildPopupTable() {
  // Wraps a handler taking the table and its view. It runs only when there is a current table and
  // a view under that table's name; otherwise the command does nothing.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      TableRecord *t = currentTable();
      TableView *v = t ? tableView(t->name()) : nullptr;
      if (t && v) f(t, v);
    });
  };
  auto later = std::function<void()>();
  // Every change through this menu can touch what the table shows.
  auto reshow = [this](TableRecord *t, TableView *) { m_board.announceChanged(t, ClipChange::Content); };
  // The clipboard must hold text, or a message is shown and the table is left alone. Pasting
  // starts at the current cell; with no current index the row and column of -1 are clamped to 0.
  auto paste = [this, reshow](bool whole) {
    return [this, reshow, whole](TableRecord *t, TableView *v) {
      const QMimeData *data = QApplication::clipboard()->mimeData();
      if (!data || !data->hasText()) {
        showMessage(this, QStringLiteral("表形式データではありません"));
        return;
      }
      const QModelIndex cur = v->currentIndex();
      decodeTable(*t, data->text(), whole, std::max(0, cur.column()), std::max(0, cur.row()));
      t->dataUnreadable = false;
      reshow(t, v);
    };
  };
  // encodeTable sets cut when it had to leave data out, and the user is told; the clipboard still
  // gets the shortened text.
  auto copy = [this](bool whole) {
    return [this, whole](TableRecord *t, TableView *v) {
      bool cut = false;
      const QString text = encodeTable(*t, whole, v->selectionRect(), true, &cut);
      QApplication::clipboard()->setText(text);
      if (cut) showMessage(this, QStringLiteral("データの一部が切り捨てられました"));
    };
  };
  // Builds a row or column command from a function pointer. The index passed is the current cell's
  // column or row, clamped to 0 when there is no current index.
  auto rows = [reshow](void (*op)(TableRecord &, int), bool column) {
    return [reshow, op, column](TableRecord *t, TableView *v) {
      const QModelIndex cur = v->currentIndex();
      op(*t, column ? std::max(0, cur.column()) : std::max(0, cur.row()));
      t->dataUnreadable = false;
      reshow(t, v);
    };
  };
  const std::vector<MenuEntry> entries = {
      {QStringLiteral("N66"),
       QStringLiteral("// 表形式データ"),
       cmd([this](TableRecord *t, TableView *) { ClipCommands::ShowTitle(*this, *t); }),
       {},
       true},
      MenuEntry::separator(),
      {QStringLiteral("Open5"), QStringLiteral("開く(&O)"), cmd([this](TableRecord *t, TableView *) {
         // The file dialog starts empty for a table with local data, and at its current link
         // otherwise.
         const QString path = fileDialog(this, false, t->isLocal() ? QString() : t->link, 4);
         if (!path.isEmpty()) loadTableFile(t, path);
       })},
      {QStringLiteral("Close5"), QStringLiteral("閉じる(&C)"),
       cmd([this](TableRecord *t, TableView *) { closeClip(t->name()); })},
      {QStringLiteral("R11"), QStringLiteral("再読み込み(&R)"), cmd([this](TableRecord *t, TableView *) {
         const QString link = t->link;
         // loadTableFile sets the link to the path it read, so the old link is restored afterwards
         // and announced again; the announcement happens even if the load failed.
         loadTableFile(t, dataFilePath(t));
         t->link = link; // a reload keeps the clip's own binding
         m_board.announceChanged(t, ClipChange::Link);
       })},
      {QStringLiteral("Save3"), QStringLiteral("上書き保存(&S)"),
       cmd([this](TableRecord *t, TableView *) { saveTableFile(t, dataFilePath(t)); })},
      {QStringLiteral("SaveAs3"), QStringLiteral("名前を付けて保存(&A)"),
       cmd([this](TableRecord *t, TableView *) {
         // The save-as helper gets a callback that writes through saveTableFile and reports its
         // result.
         saveClipAs(t, 4, [this, t](const QString &p) { return saveTableFile(t, p); });
       })},
      {QStringLiteral("L10"), QStringLiteral("ローカルデータとして保存(&L)"),
       cmd([this](TableRecord *t, TableView *) {
         saveClipLocal(t, [this, t](const QString &p) { return saveTableFile(t, p); });
       })},
      {QStringLiteral("K18"), QStringLiteral("保存禁止(&K)"), cmd([this](TableRecord *t, TableView *) {
         // Flips only bit 0 of the flag and leaves the other bits as they are. The clip menu is
         // then prepared again for this table.
         t->flag ^= 1;
         prepareClipMenu(*t);
       })},
      MenuEntry::separator(),
      {QStringLiteral("P13"), QStringLiteral("属性データ読み込み(&P)"), later},
      {QStringLiteral("G7"), QStringLiteral("他のソフトで編集(&G)"), cmd([this](TableRecord *t, TableView *) {
         // The table is written to its data file first, and the external program is started only
         // if that write succeeded.
         const QString path = dataFilePath(t);
         if (saveTableFile(t, path)) m_services.launcher->open(path, QString(), QString());
       })},
      MenuEntry::separator(),
      {QStringLiteral("I2"), QStringLiteral("行挿入(&I)"), cmd(rows(&insertRow, false))},
      {QStringLiteral("D2"), QStringLiteral("行削除(&D)"), cmd(rows(&deleteRow, false))},
      {QStringLiteral("S9"), QStringLiteral("列挿入(&S)"), cmd(rows(&insertColumn, true))},
      {QStringLiteral("L11"), QStringLiteral("列削除(&L)"), cmd(rows(&deleteColumn, true))},
      MenuEntry::separator(),
      {QStringLiteral("A3"), QStringLiteral("全面コピー(&A)"), cmd(copy(true))},
      {QStringLiteral("S10"), QStringLiteral("選択範囲コピー(&S)"), cmd(copy(false))},
      {QStringLiteral("A4"), QStringLiteral("全面貼り付け(&A)"), cmd(paste(true))},
      {QStringLiteral("S11"), QStringLiteral("カーソル位置貼り付け(&S)"), cmd(paste(false))},
      {QStringLiteral("R12"), QStringLiteral("属性コピー(&R)"), later},
      {QStringLiteral("Q6"), QStringLiteral("属性貼り付け(&Q)"), later},
      MenuEntry::separator(),
      {QStringLiteral("V2"), QStringLiteral("表示のみ(&V)"),
       cmd([this, reshow](TableRecord *t, TableView *v) {
         // Here readOnly is a string. Any value other than "1" counts as off and becomes "1"; "1"
         // becomes "0", and the prefix search is ended.
         if (t->readOnly != QLatin1String("1")) {
           t->readOnly = QStringLiteral("1");
         } else {
           t->readOnly = QStringLiteral("0");
           tableSearchEnd();
         }
         reshow(t, v);
       })},
      {QStringLiteral("F11"), QStringLiteral("フォント変更(&F)"), cmd([this](TableRecord *t, TableView *v) {
         // Row heights and column fitting are redone whether or not a font was chosen; the record
         // is reapplied only when chooseFont returns true.
         if (chooseFont(this, t->font)) v->applyRecord();
         v->applyRowHeights();
         v->adjustTableColumns(false);
       })},
      {QStringLiteral("M5"), QStringLiteral("設定(&S)"), cmd([this, reshow](TableRecord *t, TableView *v) {
         // Group mode is left before the modal dialog opens. The dialog starts from the view's
         // current default column width.
         leaveGroupMode(m_board);
         TableSettingsDialog dialog(this, *t, v->defaultColumnWidth());
         dialog.placeAt(m_board.lastPopupPoint);
         if (dialog.exec() == QDialog::Accepted) {
           const TableSizes sizes = dialog.sizes();
           t->colCount = sizes.colCount;
           t->rowCount = sizes.rowCount;
           t->fixedCols = sizes.fixedCols;
           t->fixedRows = sizes.fixedRows;
           t->scrollH = dialog.scrollH->isChecked();
           t->scrollV = dialog.scrollV->isChecked();
           // normaliseCells runs right after the row and column counts change and before the
           // reshow.
           normaliseCells(*t);
           t->rowLink = dialog.perRow->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
           t->fileCol = dialog.fileCol->text();
           t->dirCol = dialog.dirCol->text();
           t->docCol = dialog.docCol->text();
           t->accCol = dialog.accCol->text();
           reshow(t, v);
           // The fixed width and automatic fitting are applied only after the reshow, so they act
           // on the table as it now is.
           if (dialog.colFixed->isChecked()) v->setDefaultColumnWidth(sizes.colWidth);
           if (dialog.colAuto->isChecked()) v->adjustTableColumns(true);
         }
         // The width mode follows the choice, however the dialog closed.
         t->colMode = dialog.colMode();
       })},
      MenuEntry::separator(),
      {QStringLiteral("U5"), QStringLiteral("最も上へ(&U)"),
       cmd([this](TableRecord *t, TableView *) { ClipCommands::bringClipToFront(*this, *t); })},
      {QStringLiteral("L12"), QStringLiteral("最も下へ(&L)"),
       cmd([this](TableRecord *t, TableView *) { ClipCommands::sendClipToBack(*this, *t); })},
      {QStringLiteral("S12"), QStringLiteral("位置・サイズロック(&S)"),
       cmd([this](TableRecord *t, TableView *) { toggleLock(m_board, *t); })},
      MenuEntry::separator(),
      {QStringLiteral("G8"), QStringLiteral("リンク実行(&G)"), later},
      {QStringLiteral("L13"), QStringLiteral("リンク設定(&L)"), later},
      ClipCommands::pagesEntry(*this, QStringLiteral("P14")),
      {QStringLiteral("B3"), QStringLiteral("背景色変更(&B)"),
       cmd([this, reshow](TableRecord *t, TableView *v) {
         // A cancelled colour dialog returns an invalid colour, and then nothing changes.
         const QColor c = QColorDialog::getColor(toQColor(t->color), this);
         if (!c.isValid()) return;
         t->color = fromQColor(c);
         reshow(t, v);
       })},
      {QStringLiteral("C7"), QStringLiteral("コメント設定(&C)"),
       cmd([this](TableRecord *t, TableView *) { ClipCommands::editComment(*this, *t); })},
      {QStringLiteral("D3"), QStringLiteral("デフォルト設定(&D)"), cmd([this](TableRecord *t, TableView *) {
         // The current state becomes the defaults only after the user confirms.
         if (!askOkCancel(this, QStringLiteral("この状態をデフォルトとしますか"))) return;
         storeAsDefaults(*t, m_board.settings);
       })},
      {QStringLiteral("R13"), QStringLiteral("デフォルト読込(&R)"), cmd([this](TableRecord *t, TableView *v) {
         // The defaults can touch geometry, content and style, so all three are announced together
         // before another clip is selected.
         applyDefaults(*t, m_board.settings);
         m_board.announceChanged(t, ClipChange::Geometry | ClipChange::Content | ClipChange::Style);
         selectClip(QStringLiteral("L"));
       })},
      {QStringLiteral("K11"), QStringLiteral("ショートカット設定(&K)"), later},
      MenuEntry::separator(),
      ClipCommands::mainMenuEntry(*this, QStringLiteral("M4")),
  };
  // buildMenu fills m_tableActions. Which items are checkable comes from a fresh TableRecord(0).
  m_popupTable = buildMenu(this, QStringLiteral("PopupTable"), entries, m_tableActions, nullptr);
  markCheckable(m_tableActions, menuStateFor(TableRecord(0)));
}

// Adds a table, lets afterNewClip do its work, and then focuses the new table's view, but only
// while the window is visible.
void BoardWindow::newTable() {
  TableRecord *t = addTableClip(m_board);
  afterNewClip(t);
  if (isVisible())
    if (QWidget *v = viewOf(t->name())) v->setFocus();
}

// The file opens into whichever table is current after newTable; a cancelled dialog leaves the new
// empty table.
void BoardWindow::newTableFromFile() {
  newTable();
  if (TableRecord *t = currentTable()) {
    const QString path = fileDialog(this, false, QString(), 4);
    if (!path.isEmpty()) loadTableFile(t, path);
  }
}

} // namespace corkle
