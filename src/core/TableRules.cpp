/*
 * Holds table rules that need no widget: ASCII-only upper-casing for the prefix search, which keys
 * type a character, reading the settings dialog's size fields into checked numbers, and moving a
 * row.
 */
#include "TableRules.h"

#include "TableCodec.h"

#include <QCoreApplication>
#include <Qt>

namespace corkle {

QString asciiUpper(const QString &text) {
  QString out = text;
  for (QChar &c : out)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return out;
}

bool keyTypesCharacter(int key, const QString &text) {
  if (text.isEmpty()) return false;
  // Delete brings a character of its own on some systems; it edits, it
  // does not type.
  return key != Qt::Key_Delete;
}

QString readTableSizes(const TableSizeFields &f, bool withWidth, TableSizes &s, int *badField) {
  struct Field {
    const QString *text;
    int *value;
    const char *caption;
    int low, high;
  };
  // The fixed counts are checked against the counts read before them.
  const Field fields[] = {
      {&f.colCount, &s.colCount, QT_TRANSLATE_NOOP("TableRules", "列数"), 1, kMaxTableCols},
      {&f.rowCount, &s.rowCount, QT_TRANSLATE_NOOP("TableRules", "行数"), 1, kMaxTableRows},
      {&f.fixedCols, &s.fixedCols, QT_TRANSLATE_NOOP("TableRules", "固定列数"), 0, -1},
      {&f.fixedRows, &s.fixedRows, QT_TRANSLATE_NOOP("TableRules", "固定行数"), 0, -1},
      {&f.colWidth, &s.colWidth, QT_TRANSLATE_NOOP("TableRules", "列幅"), 1, kMaxTableColumnWidth},
  };
  for (int i = 0; i < 5; ++i) {
    if (i == 4 && !withWidth) break;
    const Field &field = fields[i];
    // A fixed count may go up to one less than the count read just before it, so at least one body
    // column and row remain. Example: 5 columns allow 0..4 fixed columns. The -1 in the field
    // table is never used.
    const int high = i == 2 ? s.colCount - 1 : i == 3 ? s.rowCount - 1 : field.high;
    const std::optional<int> number = wholeNumberOf(*field.text);
    const int value = number.value_or(0);
    QString message;
    if (!number)
      message = notAnIntegerMessage(*field.text);
    else if (value < field.low || value > high)
      message = QCoreApplication::translate("TableRules", "%1は %2 から %3 までの整数で指定してください")
                    .arg(QCoreApplication::translate("TableRules", field.caption))
                    .arg(field.low)
                    .arg(high);
    // Fields before the bad one have already been written into the sizes.
    if (!message.isEmpty()) {
      if (badField) *badField = i;
      return message;
    }
    *field.value = value;
  }
  // Success: every field read has been written into the sizes.
  if (badField) *badField = -1;
  return {};
}

void moveRow(TableRecord &t, int from, int to) {
  normaliseCells(t);
  // Leaves the table untouched for out-of-range or equal positions.
  if (from < 0 || from >= t.rowCount || to < 0 || to >= t.rowCount || from == to) return;
  t.cells.move(from, to);
}

} // namespace corkle
