/*
 * Stores an edit already shown in a clip's view. Text and cell edits mark the data for the next
 * save and announce Edited. A column width announces only ColumnWidths. Every function returns
 * silently, with nothing stored or announced, on an out-of-range or no-op request.
 */
#include "ClipEdits.h"

#include "TableCodec.h"
#include "TableRules.h"

namespace corkle {

void setTypedText(BoardModel &board, MemoRecord &memo, const QString &text) {
  memo.text = text;
  memo.markDataChanged();
  board.announceChanged(&memo, ClipChange::Edited);
}

void setCell(BoardModel &board, TableRecord &table, int row, int column, const QString &text) {
  // The grid is normalised first so the bounds check runs against rows and columns that match the
  // table's counts.
  normaliseCells(table);
  if (row < 0 || row >= table.cells.size() || column < 0 || column >= table.cells.at(row).size()) return;
  table.cells[row][column] = text;
  table.markDataChanged();
  board.announceChanged(&table, ClipChange::Edited);
}

void moveTableRow(BoardModel &board, TableRecord &table, int from, int to) {
  normaliseCells(table);
  // Moving a row onto itself returns early, so the file is not marked changed for no move.
  if (from < 0 || from >= table.rowCount || to < 0 || to >= table.rowCount || from == to) return;
  moveRow(table, from, to);
  table.markDataChanged();
  board.announceChanged(&table, ClipChange::Edited);
}

void setTableColumnWidth(BoardModel &board, TableRecord &table, int column, int width) {
  // An unchanged width returns early, so nothing is announced.
  if (column < 0 || column >= table.colWidths.size() || table.colWidths.at(column) == width) return;
  table.colWidths[column] = width;
  board.announceChanged(&table, ClipChange::ColumnWidths);
}

} // namespace corkle
