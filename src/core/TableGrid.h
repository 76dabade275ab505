#pragma once
// The arithmetic of a table's grid, without the widget: where the cursor
// goes, how far the grid scrolls by whole cells below and right of the fixed
// rows and columns, how wide a fitted column is, where a moved row lands.

#include "Clip.h"
#include "TableRules.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace corkle {

struct GridCell {
  int row = 0, column = 0;
  bool operator==(const GridCell &) const = default;
};

// The width of a column as stored, or `defaultWidth` when it has none yet.
int gridColumnWidth(const TableRecord &table, int column, int defaultWidth);
// The width of the fixed columns together.
int fixedColumnsWidth(const TableRecord &table, int defaultWidth);

// The last row that may come first under the fixed rows with `rowsShown`
// body rows in sight.
int lastTopRow(const TableRecord &table, int rowsShown);
// The last column that may come first right of the fixed columns: the
// columns from it to the end fill `room` pixels as far as they can.
int lastLeftColumn(const TableRecord &table, int room, int defaultWidth);
// The first row and column to show so that `cell` is in sight, starting
// from `first` and moving as little as possible.
GridCell scrolledToShow(const TableRecord &table, GridCell first, GridCell cell, int rowsShown, int room,
                        int defaultWidth);

// The cursor never rests on a fixed cell: the cell nearest to (row, column)
// that is not fixed.
GridCell bodyCell(const TableRecord &table, int row, int column);

enum class GridStep { Up, Down, Left, Right, PageUp, PageDown, Home, End, Next, Previous };
// Where a key moves the cursor from `from` (none yet: the first cell that
// is not fixed). It moves over cells whether
// scrolled out of sight or not; Home and End with Ctrl go to the first or
// last row too; Next and Previous (Tab, Shift+Tab) wrap to the next or
// previous row and stop at the grid's ends.
GridCell gridCursorStep(const TableRecord &table, std::optional<GridCell> from, GridStep step, bool ctrl,
                        int rowsShown);

// A row's height for a font `fontHeight` pixels high.
int tableRowHeight(int fontHeight);
// The width a column gets from its widest text (`textAdvance` measures one;
// an empty cell counts as a space), for a font `fontHeight` pixels high.
QList<int> fittedColumnWidths(const TableRecord &table, int fontHeight,
                              const std::function<int(const QString &)> &textAdvance);

// Where a row taken by its fixed cell lands: the row under the pointer
// (`rowAtPointer`, -1 off the rows), the first shown one above the grid,
// the last one below it; never a fixed row.
int rowDropTarget(const TableRecord &table, int rowAtPointer, bool aboveGrid, int topRow);

} // namespace corkle
