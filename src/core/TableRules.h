#pragma once
// Rules of the table clip that need no widget: the sizes the settings
// dialog accepts, moving a row, and which keys the prefix search sees.

#include "Clip.h"
#include "WholeNumbers.h"

#include <QString>

namespace corkle {

// The widest column the settings dialog accepts, in pixels.
inline constexpr int kMaxTableColumnWidth = 32767;
// The width a grid gives its columns until the settings say otherwise.
inline constexpr int kDefaultTableColumnWidth = 64;

// Letters a-z become A-Z; every other character stays as it is.
QString asciiUpper(const QString &text);

// Whether a key press types a character the search looks at: printable
// characters, Enter, Esc, Backspace, Tab and Ctrl+letter do; arrows,
// paging, Delete, function keys and lone modifiers do not.
bool keyTypesCharacter(int key, const QString &text);

// The counts and width typed into the settings dialog, in its field order.
struct TableSizeFields {
  QString colCount, rowCount, fixedCols, fixedRows, colWidth;
};
struct TableSizes {
  int colCount = 0, rowCount = 0, fixedCols = 0, fixedRows = 0, colWidth = 0;
};
// Reads the fields; the width only when it is going to be used. On a field
// that is not a whole number or is out of range, returns the message and
// sets *badField to the field's position (0 = columns ... 4 = width).
QString readTableSizes(const TableSizeFields &fields, bool withWidth, TableSizes &sizes,
                       int *badField = nullptr);

// Moves row `from` to position `to`; the rows between shift by one.
void moveRow(TableRecord &table, int from, int to);

} // namespace corkle
