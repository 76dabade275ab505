#pragma once
// The table clip's rows as CSV text, and the row and column commands.

#include "Clip.h"

#include <QRect>
#include <QString>

namespace corkle {

// The largest grid a table may be: what a stored count may ask for, and
// what data read into it may grow it to. A file or paste beyond it is
// refused whole, so a few KB of commas and line breaks cannot make a grid
// of billions of cells.
inline constexpr int kMaxTableRows = 32767;
inline constexpr int kMaxTableCols = 256;
// Why a file or paste was refused.
inline constexpr char kMsgTableTooLarge[] =
    QT_TRANSLATE_NOOP("Messages", "256列・32767行を超える表データは読み込めません");

// Keeps the cell matrix at RowCount x ColCount.
void normaliseCells(TableRecord &table);

// Reads CSV lines into the grid, from the top-left (whole) or from the cell
// (col, row). The grid grows to hold every line and field, never shrinks.
// False, the table unchanged, when the grid would grow beyond the largest
// table.
bool decodeTable(TableRecord &table, const QString &text, bool whole, int col = 0, int row = 0);

// Lines of comma-joined cells, each ended by CR LF: the whole grid, or the
// selection. With a limit, rows stop once the text reaches 32000
// characters (the row that crossed it stays whole) and *cut tells.
inline constexpr int kTableTextLimit = 32000;
// One cell as a field of its line. The reader trims fields, takes a field
// that starts with a double quote up to the next one and has no escape for
// a quote inside, so a field holds a cell whole only when it is one line
// without blanks at its ends, and when it holds no quote if it has a comma
// or does not start with one if it has none. What does not fit goes, and
// nothing else: line breaks become blanks, the blanks at the ends go, a
// cell with a comma loses its quotes, one without loses its leading quotes
// (and zero-width no-break spaces, which would read as a byte order mark).
// The row keeps its cells, and the field reads back as a cell that gives
// the same field again.
QString tableField(const QString &cell, bool startsTheText = false);
QString encodeTable(const TableRecord &table, bool whole, const QRect &selection = QRect(),
                    bool limit = false, bool *cut = nullptr);

// The whole table as its data file holds it, in the file's own encoding.
QByteArray tableFileBytes(const TableRecord &table);

void insertRow(TableRecord &table, int row);
void deleteRow(TableRecord &table, int row);
void insertColumn(TableRecord &table, int col);
void deleteColumn(TableRecord &table, int col);

// The prefix search of a read-only table: the letters typed so far, and
// the row they find.
struct PrefixSearch {
  QString text;
  bool panelVisible = false;
};
// Handles one typed key (Esc and Enter clear, Backspace shortens). Returns
// the row to make current, or -1. A search column that is not a whole
// number stops the key with *error set, the search as Esc, Enter or
// Backspace left it.
int prefixSearchKey(const TableRecord &table, PrefixSearch &search, const QString &key, bool backspace,
                    QString *error = nullptr);

} // namespace corkle
