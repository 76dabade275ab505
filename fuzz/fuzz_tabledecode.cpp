// The table's CSV reader and writer: the whole text and a paste at a cell;
// the grid stays RowCount x ColCount and within the largest table, a text
// that would grow it beyond is refused and changes nothing; what the writer
// writes reads back with every row keeping its cells, and from the first
// save on a save writes the same text and the same file bytes as the one
// before.
#include "FuzzCheck.h"
#include "TableCodec.h"
#include "TextCodec.h"

#include <algorithm>
#include <memory>

using corkle::decodeDataFile;
using corkle::decodeTable;
using corkle::encodeTable;
using corkle::tableFileBytes;
using corkle::TableRecord;
using corkle::TextEncoding;

namespace {

void checkGrid(const TableRecord &t) {
  FUZZ_CHECK(t.rowCount >= 1 && t.colCount >= 1);
  FUZZ_CHECK_EQ(t.cells.size(), qsizetype(t.rowCount));
  for (const QStringList &row : t.cells)
    FUZZ_CHECK_EQ(row.size(), qsizetype(t.colCount));
  FUZZ_CHECK_EQ(t.colWidths.size(), qsizetype(t.colCount));
}

bool isControl(QChar c) {
  return c.unicode() <= 0x20;
}

// A cell the writer gives back exactly: one line without blanks or
// control characters at its ends; with a comma it is written in quotes and
// so holds no quote, without one it must not start with a quote.
bool writable(const QString &cell) {
  if (cell.isEmpty()) return true;
  if (isControl(cell.front()) || isControl(cell.back()) || cell.contains(u'\n') || cell.contains(u'\r'))
    return false;
  // (Nor with a zero-width no-break space, which is a byte order mark at
  // the start of a file.)
  return cell.contains(u',') ? !cell.contains(u'"') : cell.front() != u'"' && cell.front() != QChar(0xFEFF);
}

// Any grid: the written text reads back into a grid of the same size, and
// writing that grid again gives the same text; the same for the file bytes
// (the grid's size comes from the workspace file, as when loading).
void checkStable(const TableRecord &t) {
  const QString text = encodeTable(t, true);
  TableRecord back(3);
  back.rowCount = back.colCount = 1;
  decodeTable(back, text, true);
  checkGrid(back);
  FUZZ_CHECK_EQ(back.rowCount, t.rowCount);
  FUZZ_CHECK_EQ(back.colCount, t.colCount);
  FUZZ_CHECK_EQ(encodeTable(back, true), text);

  const QByteArray bytes = tableFileBytes(t);
  TableRecord loaded(4);
  loaded.rowCount = t.rowCount;
  loaded.colCount = t.colCount;
  decodeTable(loaded, decodeDataFile(bytes, &loaded.format), true);
  checkGrid(loaded);
  FUZZ_CHECK_EQ(loaded.rowCount, t.rowCount);
  FUZZ_CHECK_EQ(loaded.colCount, t.colCount);
  FUZZ_CHECK_EQ(tableFileBytes(loaded), bytes);
}

// Cells as typed, any text: U+0001 ends a cell, U+0002 a row.
// Null when the grid would be too large to be worth the time.
std::unique_ptr<TableRecord> typedGrid(const QString &text, bool cp932) {
  auto grid = std::make_unique<TableRecord>(5);
  TableRecord &t = *grid;
  const QStringList rows = text.split(QChar(2));
  t.rowCount = int(rows.size());
  t.colCount = 1;
  for (const QString &row : rows)
    t.colCount = std::max(t.colCount, int(row.count(QChar(1))) + 1);
  if (qint64(t.rowCount) * t.colCount > 10000) return nullptr;
  corkle::normaliseCells(t);
  for (int r = 0; r < t.rowCount; ++r) {
    const QStringList cells = rows.at(r).split(QChar(1));
    for (int c = 0; c < cells.size(); ++c)
      t.cells[r][c] = cells.at(c);
  }
  if (cp932) t.format.encoding = TextEncoding::Cp932;
  return grid;
}

void checkRoundTrip(const TableRecord &t) {
  for (const QStringList &row : t.cells)
    for (const QString &cell : row)
      if (!writable(cell)) return;
  const QString text = encodeTable(t, true);
  TableRecord fresh(2);
  fresh.rowCount = fresh.colCount = 1;
  decodeTable(fresh, text, true);
  checkGrid(fresh);
  FUZZ_CHECK_EQ(fresh.rowCount, t.rowCount);
  FUZZ_CHECK_EQ(fresh.colCount, t.colCount);
  for (int r = 0; r < t.rowCount; ++r)
    FUZZ_CHECK_EQ(fresh.cells.at(r), t.cells.at(r));

  // With the limit the text stops at a row's end.
  bool cut = true;
  const QString limited = encodeTable(t, true, QRect(), true, &cut);
  FUZZ_CHECK(text.startsWith(limited));
  FUZZ_CHECK_EQ(cut, limited.size() < text.size());
}

// Writing and reading back a grid of a million cells several times over
// only costs time: the round trips are checked on smaller grids.
bool smallEnough(const TableRecord &t) {
  return qint64(t.rowCount) * t.colCount <= 100000;
}

void checkWithinLargestTable(const TableRecord &t) {
  checkGrid(t);
  FUZZ_CHECK(t.rowCount <= corkle::kMaxTableRows && t.colCount <= corkle::kMaxTableCols);
}

} // namespace

// The first two bytes give the grid's starting size and the paste cell.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2));

  TableRecord whole(1);
  whole.rowCount = 1 + data[0] % 12;
  whole.colCount = 1 + data[1] % 12;
  whole.cells = {{QStringLiteral("before")}};
  if (!decodeTable(whole, text, true)) {
    // Refused whole: nothing of the text, and the grid as it was.
    FUZZ_CHECK_EQ(whole.rowCount, 1 + data[0] % 12);
    FUZZ_CHECK_EQ(whole.colCount, 1 + data[1] % 12);
    FUZZ_CHECK_EQ(whole.cells.at(0).at(0), QStringLiteral("before"));
    return 0;
  }
  checkWithinLargestTable(whole);
  if (smallEnough(whole)) {
    checkRoundTrip(whole);
    checkStable(whole);
  }
  if (const auto typed = typedGrid(text, data[0] & 1)) checkStable(*typed);

  TableRecord paste(1);
  paste.rowCount = 1 + data[0] % 12;
  paste.colCount = 1 + data[1] % 12;
  const int row = (data[0] / 12) % paste.rowCount;
  const int col = (data[1] / 12) % paste.colCount;
  decodeTable(paste, QStringLiteral("x,y\n,z"), true);
  const QList<QStringList> before = paste.cells;
  if (!decodeTable(paste, text, false, col, row)) {
    // The block reaches past the largest table from this cell.
    FUZZ_CHECK(row + whole.rowCount > corkle::kMaxTableRows || col + whole.colCount > corkle::kMaxTableCols);
    FUZZ_CHECK(paste.cells == before);
    return 0;
  }
  checkWithinLargestTable(paste);
  // The paste lands at the cell: the whole decode shifted by (col, row).
  for (int r = 0; r < whole.rowCount; ++r)
    for (int c = 0; c < whole.colCount; ++c)
      if (!whole.cells.at(r).at(c).isEmpty())
        FUZZ_CHECK_EQ(paste.cells.at(row + r).at(col + c), whole.cells.at(r).at(c));

  // A selection two rows high gives two lines.
  const QString selected = encodeTable(paste, false, QRect(col, row, 3, 2));
  FUZZ_CHECK(selected.count(QStringLiteral("\r\n")) <= 2);
  return 0;
}
