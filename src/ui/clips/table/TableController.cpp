/*
 * Runs table clips: builds the table menu from shared entries and table-only commands, creates a
 * TableView for each table, and handles file opening, keys, double-clicks and the link row. Menu
 * commands look up the current table and its view when clicked, and skip the action if either is
 * missing. searchKey and endSearch share the prefix search state in m_search, and turning
 * read-only off ends any search. In read-only mode a table acts as a list of links: Enter and
 * double-click run the link, and linkRow gives the view's current row.
 */
#include "TableController.h"

#include "AttributeCommands.h"
#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipEditors.h"
#include "ClipViews.h"
#include "FileCommands.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "Messages.h"
#include "Painting.h"
#include "TableSettings.h"
#include "TableSettingsDialog.h"
#include "TableView.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

namespace corkle {

using namespace clipcommands;

TableRecord *TableController::current() const {
  // Returns the board's current clip of the Table kind as a TableRecord; cmd checks the result for
  // null.
  return board().clipAs<TableRecord>(board().currentOf(ClipKind::Table));
}

bool TableController::openFile(ClipRecord &clip, const QString &path) {
  auto &table = static_cast<TableRecord &>(clip);
  QString text;
  TextFileFormat format;
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return false;
  // decodeTable returns false when the text does not fit in a table. The user is told, and the
  // format and link are left as they were.
  if (!decodeTable(table, text, true)) {
    showMessage(m_parts.window, QCoreApplication::translate("Messages", kMsgTableTooLarge));
    return false;
  }
  table.format = format;
  table.link = path;
  table.markDataRead();
  board().announceChanged(&table, ClipChange::Content | ClipChange::Link);
  return true;
}

// Passes one key to the prefix search and shows the typed prefix in the overlays' search panel,
// one pixel under the table. After an error it returns false; otherwise it returns true whether or
// not a row matched.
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
  // With no current index column() is -1, and std::max turns it into column 0.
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

// The overlays may not exist yet, so the panel is hidden only when there is one.
void TableController::endSearch() {
  m_search = PrefixSearch{};
  if (QLabel *panel = m_parts.overlays ? m_parts.overlays->searchPanel() : nullptr) panel->hide();
}

// Here readOnly is a bool. When it goes off, the search ends, so a prefix typed in view-only mode
// does not outlive it.
void TableController::toggleReadOnly(TableRecord &t) {
  t.readOnly = !t.readOnly;
  if (!t.readOnly) endSearch();
  board().announceChanged(&t, ClipChange::Content);
}

bool TableController::clipKey(ClipRecord &clip, ClipKey key) {
  auto &table = static_cast<TableRecord &>(clip);
  switch (key) {
  case ClipKey::Insert:
    // The board's current clip of each kind is refreshed before the toggle announces its change.
    board().refreshKindCurrents();
    toggleReadOnly(table);
    return true;
  case ClipKey::Enter:
    // A table shown for reading is a launcher list: Enter runs the row's link.
    if (!table.readOnly) return false;
    runLinkNow(m_parts, table);
    return true;
  default:
    // Any other key falls back to the base controller's handling.
    return ClipController::clipKey(clip, key);
  }
}

void TableController::doubleClick(ClipRecord &clip) {
  runClipLink(m_parts, clip);
}

int TableController::linkRow(const ClipRecord &clip) const {
  const auto *view = m_parts.views->viewAs<TableView>(clip.name());
  // Gives -1 when the table has no view, and also when the view has no current index, since an
  // invalid index has row -1.
  return view ? view->currentIndex().row() : -1;
}

void TableController::buildMenus() {
  BoardParts &parts = m_parts;
  const SharedEntries shared(parts, clipMenuLayout(ClipKind::Table), [this] { return current(); });
  // Wraps a handler taking the table and its view. Both are looked up at click time, and the
  // handler runs only when both exist.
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
      if (!parts.clipboard->hasText()) {
        showMessage(parts.window, QCoreApplication::translate("Table", "表形式データではありません"));
        return;
      }
      const QModelIndex cur = v->currentIndex();
      // The paste starts at the current cell, clamped to 0. When decodeTable refuses the text, a
      // message is shown, and the data is neither marked changed nor reshown.
      if (!decodeTable(t, parts.clipboard->text(), whole, std::max(0, cur.column()),
                       std::max(0, cur.row()))) {
        showMessage(parts.window, QCoreApplication::translate("Messages", kMsgTableTooLarge));
        return;
      }
      t.markDataChanged();
      reshow(t);
    };
  };
  // The copied text goes to the board's clipboard; if encodeTable left part of the data out, the
  // user is told.
  auto copy = [&parts](bool whole) {
    return [&parts, whole](TableRecord &t, TableView *v) {
      bool cut = false;
      const QString text = encodeTable(t, whole, v->selectionRect(), true, &cut);
      parts.clipboard->setText(text);
      if (cut)
        showMessage(parts.window, QCoreApplication::translate("Table", "データの一部が切り捨てられました"));
    };
  };
  // The row or column index comes from the current cell, clamped to 0, and each change marks the
  // data changed before the reshow.
  auto rows = [reshow](void (*op)(TableRecord &, int), bool column) {
    return [reshow, op, column](TableRecord &t, TableView *v) {
      const QModelIndex cur = v->currentIndex();
      op(t, column ? std::max(0, cur.column()) : std::max(0, cur.row()));
      t.markDataChanged();
      reshow(t);
    };
  };
  const std::vector<MenuEntry> entries = {
      shared.title(),
      MenuEntry::separator(),
      shared.open([&parts](const QString &preset) { return fileDialog(parts.window, false, preset, 4); }),
      shared.close(),
      shared.reload(),
      shared.save(),
      shared.saveAs(4),
      shared.saveLocal(),
      shared.saveProhibited(),
      MenuEntry::separator(),
      shared.attributeLoad(),
      shared.editElsewhere({}),
      MenuEntry::separator(),
      shared.item(ClipCommand::InsertRow, cmd(rows(&insertRow, false))),
      shared.item(ClipCommand::DeleteRow, cmd(rows(&deleteRow, false))),
      shared.item(ClipCommand::InsertColumn, cmd(rows(&insertColumn, true))),
      shared.item(ClipCommand::DeleteColumn, cmd(rows(&deleteColumn, true))),
      MenuEntry::separator(),
      shared.item(ClipCommand::CopyAll, cmd(copy(true))),
      shared.item(ClipCommand::CopySelection, cmd(copy(false))),
      shared.item(ClipCommand::PasteAll, cmd(paste(true))),
      shared.item(ClipCommand::PasteAtCursor, cmd(paste(false))),
      shared.attributeCopy(),
      shared.attributePaste(),
      MenuEntry::separator(),
      shared.item(ClipCommand::ViewOnly, cmd([this](TableRecord &t, TableView *) { toggleReadOnly(t); })),
      shared.item(ClipCommand::Font, cmd([&parts](TableRecord &t, TableView *v) {
                    // The view follows the new font, row heights included;
                    // fitted columns are fitted to it.
                    if (chooseFont(parts.window, t.font)) parts.board->announceChanged(&t, ClipChange::Style);
                    // Columns are fitted again even when the font dialog was cancelled.
                    v->adjustTableColumns(false);
                  })),
      shared.item(ClipCommand::Settings, cmd([&parts](TableRecord &t, TableView *v) {
                    // Group mode is left before the dialog opens, and the dialog is marked as this
                    // clip's editor while it is open.
                    leaveGroupMode(*parts.board);
                    TableSettingsDialog dialog(parts.window, t, v->defaultColumnWidth());
                    markAsClipEditor(&dialog, t.name());
                    dialog.placeAt(parts.board->lastPopupPoint);
                    // On a rejected dialog only the column width mode is kept, as the user chose
                    // it.
                    if (dialog.exec() != QDialog::Accepted) {
                      // The width mode follows the choice, however the dialog closed.
                      setColumnWidthMode(*parts.board, t, dialog.colMode());
                      return;
                    }
                    // The dialog's settings are applied first; only then are the fixed width or
                    // automatic fitting applied to the view.
                    applyTableSettings(*parts.board, t, dialog.settings());
                    if (dialog.colFixed->isChecked()) v->setDefaultColumnWidth(dialog.sizes().colWidth);
                    if (dialog.colAuto->isChecked()) v->adjustTableColumns(true);
                  })),
      MenuEntry::separator(),
      shared.bringToFront(),
      shared.sendToBack(),
      shared.lock(),
      MenuEntry::separator(),
      shared.runLink(),
      shared.linkSettings(),
      shared.pages(),
      shared.backgroundColour(ClipChange::Content),
      shared.comment(),
      shared.storeDefaults(),
      shared.loadDefaults(ClipChange::Geometry | ClipChange::Content | ClipChange::Style),
      shared.shortcut(),
      MenuEntry::separator(),
      shared.mainMenu(),
  };
  m_menu = buildMenu(parts.window, clipMenuLayout(ClipKind::Table), entries, m_actions);
  // Which items are checkable comes from a fresh TableRecord(0), not from any table on the board.
  markCheckable(m_actions, menuStateFor(TableRecord(0)));
}

ClipViewParts TableController::createView(ClipRecord &clip) {
  // The view gets the controller itself along with the window, board and input. The second part of
  // the returned pair is left null.
  return {
      new TableView(m_parts.window, m_parts.board, m_parts.input, this, static_cast<TableRecord *>(&clip)),
      nullptr};
}

void TableController::applyRecord(ClipRecord &, const ClipViewParts &view) {
  static_cast<TableView *>(view.view)->applyRecord();
}

void TableController::followEdit(ClipRecord &, const ClipViewParts &view, ClipChanges changes) {
  // Unlike the memo view, the table view gets the set of changes and decides from it what to redo.
  static_cast<TableView *>(view.view)->followEdit(changes);
}

// Adds and shows a new table. Only when fromFile is set is a file opened into the table that is
// current then, through the same path as the clip's own open command, with file dialog filter 4.
void TableController::newClip(bool fromFile) {
  TableRecord *t = addTableClip(board());
  showNewClip(m_parts, *t);
  if (!fromFile) return;
  // The clip's own "開く(&O)", with its attribute file question.
  if (TableRecord *cur = current())
    openFileWithAttributes(m_parts, *cur, [this](const QString &preset) {
      return fileDialog(m_parts.window, false, preset, 4);
    });
}

} // namespace corkle
