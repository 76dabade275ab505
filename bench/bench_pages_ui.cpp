// Turning pages on the real board window (offscreen): a board of 1,500
// clips, a hundred on each of its fifteen pages, and one of 10,000 clips
// with a hundred on each of its first two pages.
#include "BenchBoard.h"
#include "BoardWindow.h"
#include "DesktopBackground.h"
#include "Launcher.h"
#include "PageNavigator.h"
#include "Workspace.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corkle;

namespace {

// Writes a board of `count` clips laid out by `layout` into `dir`.
bool writeBoard(benchmark::State &state, const QTemporaryDir &dir, int count, const bench::LayerOf &layout) {
  BoardModel board;
  bench::fillBoard(board, count, layout);
  if (saveWorkspace(board, WorkspacePaths{dir.path()}).ok) return true;
  state.SkipWithError("cannot write the workspace");
  return false;
}

// Turns the pages of a board of 1,500 clips. With `shownBefore`, every page
// is shown once first, so that the figure is the turn and not the first
// creation of a page's views; without, each turn shows a page for the first
// time and its hundred clips get their views.
void turnPages(benchmark::State &state, bool shownBefore) {
  QTemporaryDir dir;
  if (!writeBoard(state, dir, 1500, bench::spreadOverPages)) return;
  BoardWindow form(dir.path(), true, BoardWindow::Services{makeDesktopBackground(), makeLauncher(), nullptr});
  form.loadAndShow();
  QApplication::processEvents();
  for (int page = 0; shownBefore && page < kPageCount; ++page) {
    form.pages().showNextPage();
    QApplication::processEvents();
  }
  for (auto _ : state) {
    form.pages().showNextPage();
    QApplication::processEvents();
  }
}

void BM_TurnPageOf100Clips(benchmark::State &state) {
  turnPages(state, true);
}

void BM_FirstTurnToPageOf100Clips(benchmark::State &state) {
  turnPages(state, false);
}

// Turns between the two pages of a hundred clips of a board of 10,000
// clips, whose other thousands stay on the other pages: a turn costs what
// the pages shown hold, not what the board holds. Both pages were shown
// before. The goal: at most 15 ms.
void BM_TurnPageOf100ClipsIn10000(benchmark::State &state) {
  QTemporaryDir dir;
  if (!writeBoard(state, dir, 10000, bench::lightFirstTwoPages)) return;
  BoardWindow form(dir.path(), true, BoardWindow::Services{makeDesktopBackground(), makeLauncher(), nullptr});
  form.loadAndShow();
  QApplication::processEvents();
  form.pages().showNextPage();
  QApplication::processEvents();
  bool onSecond = true;
  for (auto _ : state) {
    if (onSecond)
      form.pages().showPreviousPage();
    else
      form.pages().showNextPage();
    onSecond = !onSecond;
    QApplication::processEvents();
  }
}

} // namespace

BENCHMARK(BM_TurnPageOf100Clips)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
// Fourteen pages are left to show for the first time.
BENCHMARK(BM_FirstTurnToPageOf100Clips)->Iterations(14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnPageOf100ClipsIn10000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
