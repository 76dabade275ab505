#include "TableSettings.h"

#include "TableCodec.h"

namespace corkle {

void applyTableSettings(BoardModel &board, TableRecord &t, const TableSettings &s) {
  // Only the counts change the data file; a data file that could not be
  // read stays protected as it was.
  if (s.sizes.colCount != t.colCount || s.sizes.rowCount != t.rowCount) t.dataChanged = true;
  t.colCount = s.sizes.colCount;
  t.rowCount = s.sizes.rowCount;
  t.fixedCols = s.sizes.fixedCols;
  t.fixedRows = s.sizes.fixedRows;
  t.scrollH = s.scrollH;
  t.scrollV = s.scrollV;
  normaliseCells(t);
  t.rowLink = s.rowLink;
  t.fileCol = s.fileCol;
  t.dirCol = s.dirCol;
  t.docCol = s.docCol;
  t.accCol = s.accCol;
  t.colMode = s.colMode;
  board.announceChanged(&t, ClipChange::Content);
}

void setColumnWidthMode(BoardModel &board, TableRecord &t, ColumnWidthMode mode) {
  if (t.colMode == mode) return;
  t.colMode = mode;
  board.announceChanged(&t, ClipChange::Style);
}

} // namespace corkle
