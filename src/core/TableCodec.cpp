/*
 * Turns a table clip's cells into comma-separated text and back, and runs the row and column
 * commands. normaliseCells keeps the cells and column widths at rowCount x colCount, and the
 * commands call it before and after editing the grid. decodeTable reads pasted or file text,
 * encodeTable writes each cell through tableField, and tableFileBytes passes that text to
 * encodeDataFile. prefixSearchKey drives the read-only table's type-ahead search.
 */
#include "TableCodec.h"

#include "ListHelpers.h"
#include "TableRules.h"

#include <algorithm>

namespace corkle {

void normaliseCells(TableRecord &t) {
  t.rowCount = std::max(1, t.rowCount);
  t.colCount = std::max(1, t.colCount);
  t.cells.resize(t.rowCount);
  for (QStringList &row : t.cells) {
    while (row.size() < t.colCount)
      row.append(QString());
    if (row.size() > t.colCount) row.resize(t.colCount);
  }
  while (t.colWidths.size() < t.colCount)
    t.colWidths.append(t.colWidths.isEmpty() ? 64 : t.colWidths.last());
  if (t.colWidths.size() > t.colCount) t.colWidths.resize(t.colCount);
}

bool decodeTable(TableRecord &t, const QString &text, bool whole, int col, int row) {
  if (whole) col = row = 0;
  col = std::max(0, col);
  row = std::max(0, row);
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString &l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  // Drops the empty piece after a final line break: "a,b\r\n" gives the single line "a,b".
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  // qint64 keeps row plus the line count from overflowing int.
  if (qint64(row) + lines.size() > kMaxTableRows) return false;
  // Line by line, so that a line too wide is refused before the others are
  // split into cells nobody keeps.
  std::vector<QStringList> rows;
  rows.reserve(static_cast<size_t>(lines.size()));
  int widest = 0;
  for (const QString &line : std::as_const(lines)) {
    rows.push_back(splitFields(QStringLiteral(","), line));
    widest = std::max(widest, static_cast<int>(rows.back().size()));
    if (qint64(col) + widest > kMaxTableCols) return false;
  }
  normaliseCells(t);
  if (whole) {
    for (QStringList &r : t.cells)
      for (QString &c : r)
        c.clear();
  }
  // Empty text still clears the grid when whole.
  if (rows.empty()) return true;
  // Grow to where the block really lands, so nothing pasted at the cursor
  // ends up in cells that are neither shown nor saved.
  t.rowCount = std::max(t.rowCount, row + static_cast<int>(rows.size()));
  // Example: 3 lines pasted at row 5 of a 4-row table make rowCount 8.
  t.colCount = std::max(t.colCount, col + widest);
  normaliseCells(t);
  for (size_t i = 0; i < rows.size(); ++i)
    for (int j = 0; j < rows[i].size(); ++j)
      t.cells[row + static_cast<int>(i)][col + j] = rows[i].at(j);
  return true;
}

QString tableField(const QString &cell, bool startsTheText) {
  const QChar quote = QLatin1Char('"');
  QString v = cell;
  if (v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'))) {
    // CR LF first, so one line break becomes one blank and not two.
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  v = trimControls(v);
  if (v.contains(QLatin1Char(','))) {
    // Only quotes keep a comma in its cell, and nothing can stand for a
    // quote inside them.
    if (v.contains(quote)) v = trimControls(v.remove(quote));
    return quote + v + quote;
  }
  // A field that starts with a quote is read as a quoted one; a zero-width
  // no-break space at the start of a file is read as its byte order mark.
  qsizetype from = 0;
  // Leading quotes, blanks and control characters go together, so ` "x` becomes `x`. The
  // zero-width no-break space goes only at the start of the text.
  while (from < v.size() && (v.at(from) == quote || v.at(from).unicode() <= 0x20 ||
                             (startsTheText && v.at(from) == QChar(0xFEFF))))
    ++from;
  return v.mid(from);
}

QString encodeTable(const TableRecord &t, bool whole, const QRect &sel, bool limit, bool *cut) {
  if (cut) *cut = false;
  QRect range = whole ? QRect(0, 0, t.colCount, t.rowCount) : sel.normalized();
  // Clips the selection to the grid; a selection outside it writes nothing.
  range = range.intersected(QRect(0, 0, t.colCount, t.rowCount));
  QString text;
  for (int r = range.top(); r <= range.bottom(); ++r) {
    // Checked before a row is added, so the row that crossed the limit stays whole.
    if (limit && text.size() >= kTableTextLimit) {
      if (cut) *cut = true;
      break;
    }
    QStringList fields;
    for (int c = range.left(); c <= range.right(); ++c)
      fields << tableField(r < t.cells.size() && c < t.cells.at(r).size() ? t.cells.at(r).at(c) : QString(),
                           text.isEmpty() && fields.isEmpty());
    text += fields.join(QLatin1Char(','));
    text += QLatin1String("\r\n");
  }
  return text;
}

QByteArray tableFileBytes(const TableRecord &t) {
  QString text = encodeTable(t, true);
  // encodeDataFile's final break and lfOnly then choose the line endings.
  text.chop(2); // the format writes the last line break
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  TextFileFormat format = t.format;
  format.finalBreak = true;
  return encodeDataFile(text, format);
}

void insertRow(TableRecord &t, int row) {
  normaliseCells(t);
  // A row equal to rowCount appends.
  row = std::clamp(row, 0, t.rowCount);
  t.cells.insert(row, QStringList(QList<QString>(t.colCount)));
  ++t.rowCount;
}

void deleteRow(TableRecord &t, int row) {
  normaliseCells(t);
  if (row < 0 || row >= t.rowCount) return;
  t.cells.removeAt(row);
  // The last row is not removed but replaced by an empty one, so the grid keeps at least one row;
  // columns work the same way below.
  if (t.rowCount > 1)
    --t.rowCount;
  else
    t.cells.append(QStringList(QList<QString>(t.colCount)));
  normaliseCells(t);
}

void insertColumn(TableRecord &t, int col) {
  normaliseCells(t);
  col = std::clamp(col, 0, t.colCount);
  for (QStringList &r : t.cells)
    r.insert(col, QString());
  // The new column copies the width at its position, or 64 past the end.
  t.colWidths.insert(col, t.colWidths.value(col, 64));
  ++t.colCount;
}

void deleteColumn(TableRecord &t, int col) {
  normaliseCells(t);
  if (col < 0 || col >= t.colCount) return;
  for (QStringList &r : t.cells)
    r.removeAt(col);
  t.colWidths.removeAt(col);
  if (t.colCount > 1) {
    --t.colCount;
  } else {
    for (QStringList &r : t.cells)
      r.append(QString());
    t.colWidths.append(64);
  }
  normaliseCells(t);
}

int prefixSearchKey(const TableRecord &t, PrefixSearch &s, const QString &key, bool backspace,
                    QString *error) {
  if (error) error->clear();
  // Esc and Enter clear the text even for an editable table or a bad search column.
  if (key == QLatin1String("\x1b") || key == QLatin1String("\r") || key == QLatin1String("\n"))
    s.text.clear();
  if (backspace) s.text.chop(1);
  if (!t.readOnly) {
    s.panelVisible = false;
    s.text.clear();
    return -1;
  }
  bool ok = false;
  // accCol is 1-based; 0 or less turns the search off.
  const int accCol = t.accCol.trimmed().toInt(&ok);
  if (!ok) {
    if (error) *error = notAnIntegerMessage(t.accCol);
    return -1;
  }
  if (accCol <= 0) {
    s.panelVisible = false;
    s.text.clear();
    return -1;
  }
  int found = -1;
  const QString c = trimControls(key);
  if (!c.isEmpty()) {
    // ASCII letters compare without regard to case; other letters as typed.
    s.text += asciiUpper(c);
    // Scans from row 0, fixed rows included, and stops at the first match.
    for (int r = 0; r < t.rowCount && r < t.cells.size(); ++r) {
      const QString cell = accCol - 1 < t.cells.at(r).size() ? t.cells.at(r).at(accCol - 1) : QString();
      if (asciiUpper(cell).startsWith(s.text)) {
        found = r;
        break;
      }
    }
  } else if (!backspace || s.text.isEmpty()) {
    s.text.clear();
  }
  s.panelVisible = !s.text.isEmpty();
  return found;
}

} // namespace corkle
