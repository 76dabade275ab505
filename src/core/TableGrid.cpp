/*
 * Does a table grid's scrolling, cursor moves, column widths and row drops from the TableRecord
 * alone, so the widget only supplies pixel sizes and a text measure. Widths come through
 * gridColumnWidth, which falls back to a default for columns with no stored width. gridCursorStep
 * ends in bodyCell, which keeps the cursor off fixed rows and columns.
 */
#include "TableGrid.h"

#include <algorithm>

namespace corkle {

int gridColumnWidth(const TableRecord &t, int column, int defaultWidth) {
  return t.colWidths.value(column, defaultWidth);
}

int fixedColumnsWidth(const TableRecord &t, int defaultWidth) {
  int w = 0;
  for (int c = 0; c < t.fixedCols; ++c)
    w += gridColumnWidth(t, c, defaultWidth);
  return w;
}

int lastTopRow(const TableRecord &t, int rowsShown) {
  // Example: 20 rows, 1 fixed, 5 shown gives 15. With fewer rows than fit, the first body row.
  return std::max(t.fixedRows, t.rowCount - rowsShown);
}

int lastLeftColumn(const TableRecord &t, int room, int defaultWidth) {
  int left = t.colCount - 1, used = gridColumnWidth(t, left, defaultWidth);
  // Example: widths 50, 60, 70 and room 130 give column 1 (60 + 70 = 130 fits, and adding 50 would
  // not). The last column counts even when it is wider than the room.
  while (left - 1 >= t.fixedCols && used + gridColumnWidth(t, left - 1, defaultWidth) <= room)
    used += gridColumnWidth(t, --left, defaultWidth);
  return std::max(t.fixedCols, left);
}

GridCell scrolledToShow(const TableRecord &t, GridCell first, GridCell cell, int rowsShown, int room,
                        int defaultWidth) {
  GridCell to = first;
  // A fixed row or column never scrolls, so it leaves that axis alone.
  if (cell.row >= t.fixedRows) {
    if (cell.row < to.row) to.row = cell.row;
    if (cell.row >= to.row + rowsShown) to.row = cell.row - rowsShown + 1;
  }
  if (cell.column >= t.fixedCols) {
    if (cell.column < to.column) to.column = cell.column;
    auto widthFrom = [&](int from) {
      int w = 0;
      for (int i = from; i <= cell.column; ++i)
        w += gridColumnWidth(t, i, defaultWidth);
      return w;
    };
    // The cell's right edge comes into sight; a cell wider than the room
    // shows from its left edge.
    while (to.column < cell.column && widthFrom(to.column) > room)
      ++to.column;
  }
  return to;
}

GridCell bodyCell(const TableRecord &t, int row, int column) {
  // The inner max keeps the range valid when every row or column is fixed.
  return {std::clamp(row, t.fixedRows, std::max(t.fixedRows, t.rowCount - 1)),
          std::clamp(column, t.fixedCols, std::max(t.fixedCols, t.colCount - 1))};
}

GridCell gridCursorStep(const TableRecord &t, std::optional<GridCell> from, GridStep step, bool ctrl,
                        int rowsShown) {
  const int firstRow = t.fixedRows, firstCol = t.fixedCols;
  const int lastRow = t.rowCount - 1, lastCol = t.colCount - 1;
  int r = from ? from->row : firstRow, c = from ? from->column : firstCol;
  switch (step) {
  case GridStep::Up:
    --r;
    break;
  case GridStep::Down:
    ++r;
    break;
  case GridStep::Left:
    --c;
    break;
  case GridStep::Right:
    ++c;
    break;
  case GridStep::PageUp:
    r -= rowsShown;
    break;
  case GridStep::PageDown:
    r += rowsShown;
    break;
  case GridStep::Home:
    c = firstCol;
    if (ctrl) r = firstRow;
    break;
  case GridStep::End:
    c = lastCol;
    if (ctrl) r = lastRow;
    break;
  case GridStep::Next:
    if (++c > lastCol) {
      if (r < lastRow) {
        c = firstCol;
        ++r;
      } else {
        c = lastCol;
      }
    }
    break;
  case GridStep::Previous:
    if (--c < firstCol) {
      if (r > firstRow) {
        c = lastCol;
        --r;
      } else {
        c = firstCol;
      }
    }
    break;
  }
  return bodyCell(t, r, c);
}

int tableRowHeight(int fontHeight) {
  return fontHeight + 2;
}

QList<int> fittedColumnWidths(const TableRecord &t, int fontHeight,
                              const std::function<int(const QString &)> &textAdvance) {
  QList<int> widths;
  widths.reserve(t.colCount);
  for (int c = 0; c < t.colCount; ++c) {
    int w = 0;
    for (int r = 0; r < t.rowCount && r < t.cells.size(); ++r) {
      const QString text = t.cells.at(r).value(c);
      w = std::max(w, textAdvance(text.isEmpty() ? QStringLiteral(" ") : text));
    }
    // Example: font height 16 and widest text 40 give 40 + 8 + 4 = 52.
    widths << w + fontHeight / 2 + 4;
  }
  return widths;
}

int rowDropTarget(const TableRecord &t, int rowAtPointer, bool aboveGrid, int topRow) {
  int to = rowAtPointer;
  if (to < 0) to = aboveGrid ? topRow : t.rowCount - 1;
  // Rows over the fixed ones land on the first body row.
  return std::max(to, t.fixedRows);
}

} // namespace corkle
