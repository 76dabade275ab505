#pragma once
// The settings of a table as its settings dialog accepts them, applied to
// the record in one place.

#include "Board.h"
#include "TableRules.h"

#include <QString>

namespace corkle {

struct TableSettings {
  TableSizes sizes;
  bool scrollH = false, scrollV = false;
  bool rowLink = false; // a link per row rather than one for the clip
  QString fileCol, dirCol, docCol, accCol;
  ColumnWidthMode colMode = ColumnWidthMode::Automatic;
};

// Applies accepted settings and announces them. New counts mark the data
// for the next save, and the cells follow them; the column widths are the
// view's to fit (they depend on the font).
void applyTableSettings(BoardModel &board, TableRecord &table, const TableSettings &settings);

// The width mode alone: the dialog keeps the choice however it closes.
void setColumnWidthMode(BoardModel &board, TableRecord &table, ColumnWidthMode mode);

} // namespace corkle
