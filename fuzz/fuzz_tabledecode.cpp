// The table's CSV reader: the whole text and a paste at a cell; the grid
// stays RowCount x ColCount, and what the writer writes reads back.
#include "FuzzCheck.h"
#include "TableCodec.h"

#include <algorithm>

using corkle::TableDecode;
using corkle::TableEncode;
using corkle::TTableClip;

namespace {

void checkGrid(const TTableClip &t) {
  FUZZ_CHECK(t.rowCount >= 1 && t.colCount >= 1);
  FUZZ_CHECK_EQ(t.cells.size(), qsizetype(t.rowCount));
  for (const QStringList &row : t.cells)
    FUZZ_CHECK_EQ(row.size(), qsizetype(t.colCount));
  FUZZ_CHECK_EQ(t.colWidths.size(), qsizetype(t.colCount));
}

bool isControl(QChar c) {
  return c.unicode() <= 0x20;
}

// A cell the writer's quoting gives back as it is.
bool writable(const QString &cell) {
  if (cell.isEmpty()) return true;
  if (isControl(cell.front()) || isControl(cell.back()) || cell.contains(u'\n')) return false;
  if (cell.front() == u'"') return false;
  return !(cell.contains(u',') && cell.contains(u'"'));
}

void checkRoundTrip(const TTableClip &t) {
  for (const QStringList &row : t.cells)
    for (const QString &cell : row)
      if (!writable(cell)) return;
  const QString text = TableEncode(t, true);
  TTableClip fresh(2);
  fresh.rowCount = fresh.colCount = 1;
  TableDecode(fresh, text, true);
  checkGrid(fresh);
  FUZZ_CHECK_EQ(fresh.rowCount, t.rowCount);
  FUZZ_CHECK_EQ(fresh.colCount, t.colCount);
  for (int r = 0; r < t.rowCount; ++r)
    FUZZ_CHECK_EQ(fresh.cells.at(r), t.cells.at(r));

  // With the limit the text stops at a row's end.
  bool cut = true;
  const QString limited = TableEncode(t, true, QRect(), true, &cut);
  FUZZ_CHECK(text.startsWith(limited));
  FUZZ_CHECK_EQ(cut, limited.size() < text.size());
}

// Lines times fields, at most: the grid holds every field of every line, so
// one long line over many short ones makes it grow with the square of the
// text. Such grids only cost time.
qsizetype gridEstimate(const QString &text) {
  qsizetype lines = 1, fields = 1, widest = 1;
  for (const QChar c : text) {
    if (c == u'\n') {
      ++lines;
      fields = 1;
    } else if (c == u',') {
      widest = std::max(widest, ++fields);
    }
  }
  return lines * widest;
}

} // namespace

// The first two bytes give the grid's starting size and the paste cell.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2));
  if (gridEstimate(text) > 10000) return 0;

  TTableClip whole(1);
  whole.rowCount = 1 + data[0] % 12;
  whole.colCount = 1 + data[1] % 12;
  TableDecode(whole, text, true);
  checkGrid(whole);
  checkRoundTrip(whole);

  TTableClip paste(1);
  paste.rowCount = 1 + data[0] % 12;
  paste.colCount = 1 + data[1] % 12;
  const int row = (data[0] / 12) % paste.rowCount;
  const int col = (data[1] / 12) % paste.colCount;
  TableDecode(paste, QStringLiteral("x,y\n,z"), true);
  TableDecode(paste, text, false, col, row);
  checkGrid(paste);
  // The paste lands at the cell: the whole decode shifted by (col, row).
  for (int r = 0; r < whole.rowCount; ++r)
    for (int c = 0; c < whole.colCount; ++c)
      if (!whole.cells.at(r).at(c).isEmpty())
        FUZZ_CHECK_EQ(paste.cells.at(row + r).at(col + c), whole.cells.at(r).at(c));

  // A selection two rows high gives two lines.
  const QString selected = TableEncode(paste, false, QRect(col, row, 3, 2));
  FUZZ_CHECK(selected.count(QStringLiteral("\r\n")) <= 2);
  return 0;
}
