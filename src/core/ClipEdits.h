#pragma once
// What the user edits in a clip's own view: a memo's typed text, a table's
// cells, column widths and row order. The view shows the edit already; each
// function stores it, marks data for the next save and announces it, so
// that whatever else shows the clip (the header, the hint) follows.

#include "Board.h"

namespace corkle {

// Per keystroke: announces ClipChange::Edited only.
void setTypedText(BoardModel &board, MemoRecord &memo, const QString &text);
// One cell; cells outside the grid are ignored.
void setCell(BoardModel &board, TableRecord &table, int row, int column, const QString &text);
// Moves row `from` to position `to`; the rows between shift by one.
void moveTableRow(BoardModel &board, TableRecord &table, int from, int to);
// The width of one column as sized in the view; not data, so the data file
// is left alone.
void setTableColumnWidth(BoardModel &board, TableRecord &table, int column, int width);

} // namespace corkle
