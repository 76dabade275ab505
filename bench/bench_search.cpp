// Finding text on a big board: one keystroke's search over every page, with
// the folded texts kept from the keystroke before, and the first search
// that folds them all.

#include "BenchBoard.h"
#include "BoardSearch.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace corkle;

namespace {

std::unique_ptr<BoardModel> boardOf(int clips) {
  auto board = std::make_unique<BoardModel>();
  board->screen = {1280, 800};
  bench::fillBoard(*board, clips, bench::spreadOverPages);
  return board;
}

const QString &queryOf(int which) {
  static const QString queries[] = {QStringLiteral("printer"), QStringLiteral("牛乳"),
                                    QStringLiteral("ＰＲＯＪＥＣＴ"), QStringLiteral("no such words")};
  return queries[which];
}

// A keystroke: the board was searched before.
void BM_SearchKeystroke(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  auto board = boardOf(clips);
  BoardSearch search(*board);
  const QString &query = queryOf(static_cast<int>(state.range(1)));
  search.find(query);
  int total = 0;
  for (auto _ : state) {
    const SearchResult r = search.find(query, 500);
    total = r.total;
    benchmark::DoNotOptimize(r);
  }
  state.counters["clips"] = clips;
  state.counters["matches"] = total;
  state.SetLabel(query.toStdString());
}

// Opening the bar: every clip's texts are folded.
void BM_SearchPrepare(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  auto board = boardOf(clips);
  for (auto _ : state) {
    BoardSearch search(*board);
    search.prepare();
  }
  state.counters["clips"] = clips;
}

} // namespace

CORKLE_BENCH(BM_SearchKeystroke)
    ->ArgNames({"clips", "query"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Args({10000, 3})
    ->Unit(benchmark::kMillisecond);
CORKLE_BENCH(BM_SearchPrepare)->ArgName("clips")->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
