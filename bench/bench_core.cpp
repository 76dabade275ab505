// The board's rules and codecs in memory: pages, group drags, the field
// splitter, the table codec and the profile file.

#include "BenchBoard.h"
#include "IniFile.h"
#include "Interaction.h"
#include "ListHelpers.h"
#include "TableCodec.h"
#include "TextCodec.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace corkle;

namespace {

// Sets a 1280 x 800 screen before the fill. Each benchmark builds its board once, outside the
// timed loop.
std::unique_ptr<BoardModel> boardOf(int clips, const bench::LayerOf &layerOf) {
  auto board = std::make_unique<BoardModel>();
  board->screen = {1280, 800};
  bench::fillBoard(*board, clips, layerOf);
  return board;
}

// --- pages ---------------------------------------------------------------------

void BM_ShowPageAgain(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  // onFirstPage sets bit 0 on every clip, so all of them are on page 1 whatever their second bit.
  auto board = boardOf(clips, bench::onFirstPage); // all on the current page
  for (auto _ : state)
    showPageAgain(*board);
  state.counters["clips"] = clips;
}

void BM_PageSwitchAll15(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  // With spreadOverPages each page holds about clips / kPageCount clips, and each iteration turns
  // through every page once.
  auto board = boardOf(clips, bench::spreadOverPages);
  for (auto _ : state) {
    for (int p = 0; p < kPageCount; ++p) {
      nextPage(*board);
    }
  }
  state.counters["clips"] = clips;
  // The rate per iteration is inverted and scaled by kPageCount, so the figure is the time per
  // page turn.
  state.counters["per_page"] = benchmark::Counter(kPageCount, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}

// --- dragging a group ------------------------------------------------------------

void BM_DragGroup(benchmark::State &state) {
  const int members = static_cast<int>(state.range(0));
  auto board = boardOf(1000, bench::onFirstPage);
  const QPoint press(20, 10);
  // mixFor(1000) gives 600 memos, all appended first, so memo names 1 to members exist for any
  // members up to 600.
  for (int n = 1; n <= members; ++n)
    activateClip(*board, clipName(ClipKind::Memo, n), true, press);
  // A plain press on a member keeps the group and arms the drag.
  const QString dragged = clipName(ClipKind::Memo, 1);
  activateClip(*board, dragged, false, press);
  // Each check fails the run rather than timing a drag of something other than the whole group.
  if (!board->groupMode || board->groupMembers.size() != members || board->dragControl != dragged) {
    state.SkipWithError("the group was not formed");
    return;
  }
  // The anchor stays put in the clip's own coordinates: back and forth.
  const QPoint there = press + QPoint(6, 4), back = press - QPoint(6, 4);
  bool forth = true;
  qsizetype moved = 0;
  for (auto _ : state) {
    moved = dragClip(*board, dragged, true, forth ? there : back).size();
    forth = !forth;
  }
  // moved holds only the last iteration's count.
  if (moved != members) state.SkipWithError("not every member moved");
  state.counters["members"] = members;
}

// --- the field splitter and the table codec --------------------------------------

QString longCsvLine(int chars) {
  QString line;
  // The four kinds of field repeat until the length reaches chars, then the line is cut. The last
  // field may end mid-way, even inside an open quote. i = 1 gives "quoted, 1", a comma inside
  // quotes.
  for (int i = 0; line.size() < chars; ++i) {
    if (i) line += QLatin1Char(',');
    switch (i % 4) {
    case 0:
      line += QStringLiteral("item%1").arg(i);
      break;
    case 1:
      line += QStringLiteral("\"quoted, %1\"").arg(i);
      break;
    case 2:
      line += QStringLiteral("  padded %1 ").arg(i);
      break;
    default:
      line += QStringLiteral("値%1").arg(i);
      break;
    }
  }
  line.truncate(chars);
  return line;
}

void BM_SplitFieldsLong(benchmark::State &state) {
  const QString line = longCsvLine(static_cast<int>(state.range(0)));
  const QString comma = QStringLiteral(",");
  qsizetype fields = 0;
  for (auto _ : state) {
    const QStringList f = splitFields(comma, line);
    fields = f.size();
  }
  state.counters["fields"] = static_cast<double>(fields);
  // QString length counts UTF-16 units, so two bytes each.
  state.SetBytesProcessed(state.iterations() * line.size() * qsizetype(sizeof(QChar)));
}

void BM_SplitFieldsShort(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  QStringList lines;
  for (int i = 0; i < count; ++i)
    lines << QStringLiteral(" Memo%1, \"a, b\", %2 ,東京 ").arg(i).arg(i * 7);
  const QString comma = QStringLiteral(",");
  for (auto _ : state)
    for (const QString &l : std::as_const(lines))
      benchmark::DoNotOptimize(splitFields(comma, l));
  state.counters["lines"] = count;
  state.SetItemsProcessed(state.iterations() * count);
}

QString csvText(int rows, int cols) {
  QString text;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (c) text += QLatin1Char(',');
      // Columns 1, 6, 11 and 16 (for 20 columns) are quoted with a comma inside. The others hold r
      // * cols + c, e.g. r = 2, c = 3 gives 43.
      text += c % 5 == 1 ? QStringLiteral("\"%1, 丁目\"").arg(r) : QString::number(r * cols + c);
    }
    // Every row, the last included, ends in CRLF.
    text += QLatin1String("\r\n");
  }
  return text;
}

void BM_DecodeTable(benchmark::State &state) {
  const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
  const QString text = csvText(rows, cols);
  std::unique_ptr<TableRecord> table;
  for (auto _ : state) {
    // A new table is made for each decode with the clock paused, so no decode starts from the
    // previous grid.
    state.PauseTiming();
    table = std::make_unique<TableRecord>(1); // 10 x 10, as a new table
    state.ResumeTiming();
    decodeTable(*table, text, true);
  }
  // Only the last iteration's table is checked.
  if (table->rowCount != rows || table->colCount != cols) state.SkipWithError("wrong grid size");
  state.counters["cells"] = rows * cols;
}

// --- the profile file ------------------------------------------------------------

// 2,000 sections of 25 keys, as the clip sections of a large board.
QByteArray profileBytes(int keys) {
  QString text;
  const int perSection = 25;
  for (int k = 0; k < keys; ++k) {
    // A header opens every 25 keys, so 50,000 keys make 2,000 sections, and the key suffix k % 25
    // runs 0 to 24 in each. For example, k = 27 falls in Memo2 as Color2.
    if (k % perSection == 0) text += QStringLiteral("[Memo%1]\r\n").arg(k / perSection + 1);
    switch (k % 5) {
    case 0:
      text += QStringLiteral("Left%1=%2\r\n").arg(k % perSection).arg(k);
      break;
    case 1:
      text += QStringLiteral("FontName%1=ＭＳ Ｐゴシック\r\n").arg(k % perSection);
      break;
    case 2:
      text += QStringLiteral("Color%1=-2147483643\r\n").arg(k % perSection);
      break;
    case 3:
      text += QStringLiteral("Comment%1=\"買い物 %2\"\r\n").arg(k % perSection).arg(k);
      break;
    default:
      text += QStringLiteral("Lock%1=Free\r\n").arg(k % perSection);
      break;
    }
  }
  // The text is stored as CP932 bytes, which is the input IniFile::parse is given.
  return encodeCp932(text);
}

void BM_IniParse(benchmark::State &state) {
  const QByteArray bytes = profileBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    IniFile ini = IniFile::parse(bytes);
    benchmark::DoNotOptimize(ini);
  }
  state.counters["keys"] = static_cast<double>(state.range(0));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_IniSerialize(benchmark::State &state) {
  const QByteArray bytes = profileBytes(static_cast<int>(state.range(0)));
  const IniFile ini = IniFile::parse(bytes);
  QByteArray out;
  for (auto _ : state)
    out = ini.serialize();
  // The output must match the parsed bytes exactly, and it is checked once, after the timed loop.
  if (out != bytes) state.SkipWithError("serialize changed the profile");
  state.counters["keys"] = static_cast<double>(state.range(0));
  state.SetBytesProcessed(state.iterations() * out.size());
}

} // namespace

// CORKLE_BENCH adds a "min" statistic over repetitions to each registration.
CORKLE_BENCH(BM_ShowPageAgain)->ArgName("clips")->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
CORKLE_BENCH(BM_PageSwitchAll15)->ArgName("clips")->Arg(2000)->Unit(benchmark::kMillisecond);
CORKLE_BENCH(BM_DragGroup)->ArgName("members")->Arg(100)->Unit(benchmark::kMicrosecond);
CORKLE_BENCH(BM_SplitFieldsLong)->ArgName("chars")->Arg(100000)->Unit(benchmark::kMicrosecond);
CORKLE_BENCH(BM_SplitFieldsShort)->ArgName("lines")->Arg(10000)->Unit(benchmark::kMicrosecond);
// Two grids of 20 columns, so the cell count doubles between them.
CORKLE_BENCH(BM_DecodeTable)
    ->ArgNames({"rows", "cols"})
    ->Args({1000, 20})
    ->Args({2000, 20})
    ->Unit(benchmark::kMillisecond);
CORKLE_BENCH(BM_IniParse)->ArgName("keys")->Arg(50000)->Unit(benchmark::kMillisecond);
CORKLE_BENCH(BM_IniSerialize)->ArgName("keys")->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
