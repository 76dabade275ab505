// Turning pages on the real board window (offscreen): a board of 1,500
// clips, a hundred on each of its fifteen pages.
#include "BenchBoard.h"
#include "DesktopBackground.h"
#include "Launcher.h"
#include "Main.h"
#include "Workspace.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corkle;

namespace {

void BM_TurnPageOf100Clips(benchmark::State &state) {
  QTemporaryDir dir;
  {
    TBoard board;
    bench::fillBoard(board, 1500, bench::spreadOverPages);
    if (!SaveWorkspace(board, WorkspacePaths{dir.path()}).ok) {
      state.SkipWithError("cannot write the workspace");
      return;
    }
  }
  TForm1 form(dir.path(), true, TForm1::Services{makeDesktopBackground(), makeLauncher()});
  form.FormCreate();
  QApplication::processEvents();
  // Every page once, so that the figure is the turn and not the first
  // creation of a page's views.
  for (int page = 0; page < kPageCount; ++page) {
    form.NextPageClick();
    QApplication::processEvents();
  }
  for (auto _ : state) {
    form.NextPageClick();
    QApplication::processEvents();
  }
}

} // namespace

BENCHMARK(BM_TurnPageOf100Clips)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
