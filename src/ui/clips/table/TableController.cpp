#include "TableController.h"

#include "AttributeCommands.h"
#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipViews.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "Messages.h"
#include "Painting.h"
#include "TableSettingsDialog.h"
#include "TableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>

namespace corkle {

using namespace clipcommands;

TableRecord *TableController::current() const {
  return board().clipAs<TableRecord>(board().currentOf(ClipKind::Table));
}

bool TableController::openFile(ClipRecord &clip, const QString &path) {
  auto &table = static_cast<TableRecord &>(clip);
  QString text;
  TextFileFormat format;
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return false;
  if (!decodeTable(table, text, true)) {
    showMessage(m_parts.window, QString::fromUtf8(kMsgTableTooLarge));
    return false;
  }
  table.format = format;
  table.link = path;
  table.markDataRead();
  board().announceChanged(&table, ClipChange::Content | ClipChange::Link);
  return true;
}

bool TableController::saveFile(TableRecord &table, const QString &path) {
  // The whole table is written: nothing the user typed is cut off.
  return writeClipFile(m_parts, table, path, tableFileBytes(table));
}

bool TableController::searchKey(TableView *view, QKeyEvent *event) {
  TableRecord *t = view->table();
  const bool backspace = event->key() == Qt::Key_Backspace;
  QString key = event->text();
  if (event->key() == Qt::Key_Escape) key = QStringLiteral("\x1b");
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = QStringLiteral("\r");
  QString error;
  const int row = prefixSearchKey(*t, m_search, key, backspace, &error);
  if (!error.isEmpty()) {
    showError(m_parts.window, error);
    return false;
  }
  if (row >= 0) view->setCurrentIndex(view->model()->index(row, std::max(0, view->currentIndex().column())));
  QLabel *panel = m_parts.overlays->searchPanel();
  panel->setText(m_search.text);
  if (m_search.panelVisible) {
    panel->adjustSize();
    panel->resize(panel->width() + 4, panel->height() + 2);
    panel->move(t->left, t->top + t->height + 1);
    panel->show();
    panel->raise();
  } else {
    panel->hide();
  }
  return true;
}

void TableController::endSearch() {
  m_search = PrefixSearch{};
  if (QLabel *panel = m_parts.overlays ? m_parts.overlays->searchPanel() : nullptr) panel->hide();
}

void TableController::toggleReadOnly(TableRecord &t) {
  t.readOnly = !t.readOnly;
  if (!t.readOnly) endSearch();
  board().announceChanged(&t, ClipChange::Content);
}

bool TableController::clipKey(ClipRecord &clip, ClipKey key) {
  auto &table = static_cast<TableRecord &>(clip);
  switch (key) {
  case ClipKey::Insert:
    board().refreshKindCurrents();
    toggleReadOnly(table);
    return true;
  case ClipKey::Enter:
    // A table shown for reading is a launcher list: Enter runs the row's link.
    if (!table.readOnly) return false;
    runLinkNow(m_parts, table);
    return true;
  default:
    return ClipController::clipKey(clip, key);
  }
}

void TableController::doubleClick(ClipRecord &clip) {
  runClipLink(m_parts, clip);
}

int TableController::linkRow(const ClipRecord &clip) const {
  const auto *view = m_parts.views->viewAs<TableView>(clip.name());
  return view ? view->currentIndex().row() : -1;
}

void TableController::buildMenus() {
  BoardParts &parts = m_parts;
  const SharedEntries shared(parts, [this] { return current(); });
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      TableRecord *t = current();
      auto *v = t ? m_parts.views->viewAs<TableView>(t->name()) : nullptr;
      if (t && v) f(*t, v);
    });
  };
  // Every change through this menu can touch what the table shows.
  auto reshow = [&parts](TableRecord &t) { parts.board->announceChanged(&t, ClipChange::Content); };
  auto paste = [&parts, reshow](bool whole) {
    return [&parts, reshow, whole](TableRecord &t, TableView *v) {
      const QMimeData *data = QApplication::clipboard()->mimeData();
      if (!data || !data->hasText()) {
        showMessage(parts.window, QStringLiteral("表形式データではありません"));
        return;
      }
      const QModelIndex cur = v->currentIndex();
      if (!decodeTable(t, data->text(), whole, std::max(0, cur.column()), std::max(0, cur.row()))) {
        showMessage(parts.window, QString::fromUtf8(kMsgTableTooLarge));
        return;
      }
      t.markDataChanged();
      reshow(t);
    };
  };
  auto copy = [&parts](bool whole) {
    return [&parts, whole](TableRecord &t, TableView *v) {
      bool cut = false;
      const QString text = encodeTable(t, whole, v->selectionRect(), true, &cut);
      QApplication::clipboard()->setText(text);
      if (cut) showMessage(parts.window, QStringLiteral("データの一部が切り捨てられました"));
    };
  };
  auto rows = [reshow](void (*op)(TableRecord &, int), bool column) {
    return [reshow, op, column](TableRecord &t, TableView *v) {
      const QModelIndex cur = v->currentIndex();
      op(t, column ? std::max(0, cur.column()) : std::max(0, cur.row()));
      t.markDataChanged();
      reshow(t);
    };
  };
  const std::vector<MenuEntry> entries = {
      shared.title(QStringLiteral("N66"), QStringLiteral("// 表形式データ")),
      MenuEntry::separator(),
      shared.open(QStringLiteral("Open5"),
                  [&parts](const QString &preset) { return fileDialog(parts.window, false, preset, 4); }),
      shared.close(QStringLiteral("Close5")),
      {QStringLiteral("R11"), QStringLiteral("再読み込み(&R)"),
       cmd([this, &parts](TableRecord &t, TableView *) {
         const QString link = t.link;
         openFile(t, dataFilePath(parts, t));
         t.link = link; // a reload keeps the clip's own binding
         parts.board->announceChanged(&t, ClipChange::Link);
       })},
      {QStringLiteral("Save3"), QStringLiteral("上書き保存(&S)"),
       cmd([this, &parts](TableRecord &t, TableView *) { saveFile(t, dataFilePath(parts, t)); })},
      {QStringLiteral("SaveAs3"), QStringLiteral("名前を付けて保存(&A)"),
       cmd([this, &parts](TableRecord &t, TableView *) {
         saveClipAs(parts, t, 4, [this, &t](const QString &p) { return saveFile(t, p); });
       })},
      {QStringLiteral("L10"), QStringLiteral("ローカルデータとして保存(&L)"),
       cmd([this, &parts](TableRecord &t, TableView *) {
         saveClipLocal(parts, t, [this, &t](const QString &p) { return saveFile(t, p); });
       })},
      shared.saveProhibited(QStringLiteral("K18")),
      MenuEntry::separator(),
      shared.attributeLoad(QStringLiteral("P13")),
      {QStringLiteral("G7"), QStringLiteral("他のソフトで編集(&G)"),
       cmd([this, &parts](TableRecord &t, TableView *) {
         const QString path = dataFilePath(parts, t);
         if (saveFile(t, path)) openElsewhere(parts, path, QString());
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
      shared.attributeCopy(QStringLiteral("R12")),
      shared.attributePaste(QStringLiteral("Q6")),
      MenuEntry::separator(),
      {QStringLiteral("V2"), QStringLiteral("表示のみ(&V)"),
       cmd([this](TableRecord &t, TableView *) { toggleReadOnly(t); })},
      {QStringLiteral("F11"), QStringLiteral("フォント変更(&F)"), cmd([&parts](TableRecord &t, TableView *v) {
         if (chooseFont(parts.window, t.font)) parts.board->announceChanged(&t, ClipChange::Style);
         v->applyRowHeights();
         v->adjustTableColumns(false);
       })},
      {QStringLiteral("M5"), QStringLiteral("設定(&S)"), cmd([&parts, reshow](TableRecord &t, TableView *v) {
         leaveGroupMode(*parts.board);
         TableSettingsDialog dialog(parts.window, t, v->defaultColumnWidth());
         dialog.placeAt(parts.board->lastPopupPoint);
         if (dialog.exec() == QDialog::Accepted) {
           const TableSizes sizes = dialog.sizes();
           if (sizes.colCount != t.colCount || sizes.rowCount != t.rowCount) t.dataChanged = true;
           t.colCount = sizes.colCount;
           t.rowCount = sizes.rowCount;
           t.fixedCols = sizes.fixedCols;
           t.fixedRows = sizes.fixedRows;
           t.scrollH = dialog.scrollH->isChecked();
           t.scrollV = dialog.scrollV->isChecked();
           normaliseCells(t);
           t.rowLink = dialog.perRow->isChecked();
           t.fileCol = dialog.fileCol->text();
           t.dirCol = dialog.dirCol->text();
           t.docCol = dialog.docCol->text();
           t.accCol = dialog.accCol->text();
           reshow(t);
           if (dialog.colFixed->isChecked()) v->setDefaultColumnWidth(sizes.colWidth);
           if (dialog.colAuto->isChecked()) v->adjustTableColumns(true);
         }
         // The width mode follows the choice, however the dialog closed.
         t.colMode = dialog.colMode();
       })},
      MenuEntry::separator(),
      shared.bringToFront(QStringLiteral("U5")),
      shared.sendToBack(QStringLiteral("L12")),
      shared.lock(QStringLiteral("S12")),
      MenuEntry::separator(),
      shared.runLink(QStringLiteral("G8")),
      shared.linkSettings(QStringLiteral("L13")),
      shared.pages(QStringLiteral("P14")),
      {QStringLiteral("B3"), QStringLiteral("背景色変更(&B)"),
       cmd([&parts, reshow](TableRecord &t, TableView *) {
         const QColor c = QColorDialog::getColor(toQColor(t.color), parts.window);
         if (!c.isValid()) return;
         t.color = fromQColor(c);
         reshow(t);
       })},
      shared.comment(QStringLiteral("C7")),
      shared.storeDefaults(QStringLiteral("D3")),
      shared.loadDefaults(QStringLiteral("R13"),
                          ClipChange::Geometry | ClipChange::Content | ClipChange::Style),
      shared.shortcut(QStringLiteral("K11")),
      MenuEntry::separator(),
      shared.mainMenu(QStringLiteral("M4")),
  };
  m_menu = buildMenu(parts.window, QStringLiteral("PopupTable"), entries, m_actions, nullptr);
  markCheckable(m_actions, menuStateFor(TableRecord(0)));
}

ClipViewParts TableController::createView(ClipRecord &clip) {
  return {new TableView(m_parts.window, m_parts.input, this, static_cast<TableRecord *>(&clip)), nullptr};
}

void TableController::applyRecord(ClipRecord &, const ClipViewParts &view) {
  static_cast<TableView *>(view.view)->applyRecord();
}

void TableController::newClip(bool fromFile) {
  TableRecord *t = addTableClip(board());
  m_parts.views->applyRecord(*t);
  showNewClip(m_parts, *t);
  if (!fromFile) return;
  // The clip's own "開く(&O)", with its attribute file question.
  if (TableRecord *cur = current())
    openFileWithAttributes(m_parts, *cur, [this](const QString &preset) {
      return fileDialog(m_parts.window, false, preset, 4);
    });
}

} // namespace corkle
