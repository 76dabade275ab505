// Start-up load and save of whole boards on disk.

#include "BenchBoard.h"
#include "IniFile.h"
#include "SaveHistory.h"
#include "Workspace.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace corkle;

namespace {

// A workspace folder written once by the real save and read by every run.
struct SavedBoard {
  QTemporaryDir dir;
  WorkspacePaths paths{dir.path()};
  bool ok = false;
};

std::map<int, std::unique_ptr<SavedBoard>> g_saved;

std::unique_ptr<BoardModel> freshBoard() {
  auto board = std::make_unique<BoardModel>();
  board->screen = {1280, 800};
  return board;
}

const SavedBoard &savedBoard(int clips) {
  auto &slot = g_saved[clips];
  if (!slot) {
    slot = std::make_unique<SavedBoard>();
    auto board = freshBoard();
    loadWorkspace(*board, slot->paths); // an empty folder: the defaults
    bench::fillBoard(*board, clips);
    slot->ok = slot->dir.isValid() && saveWorkspace(*board, slot->paths).ok;
  }
  return *slot;
}

int clipCount(const BoardModel &board) {
  return static_cast<int>(board.clipsOnAnyPage().size());
}

void setClipCounter(benchmark::State &state, int clips) {
  state.counters["clips"] = clips;
  // Time per clip: flat from 1,000 to 2,000 clips when nothing is quadratic.
  state.counters["per_clip"] =
      benchmark::Counter(clips, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LoadWorkspace(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  const SavedBoard &saved = savedBoard(clips);
  if (!saved.ok) {
    state.SkipWithError("the board could not be written");
    return;
  }
  std::unique_ptr<BoardModel> board;
  for (auto _ : state) {
    state.PauseTiming();
    board = freshBoard();
    state.ResumeTiming();
    loadWorkspace(*board, saved.paths);
  }
  if (clipCount(*board) != clips) state.SkipWithError("the load lost clips");
  setClipCounter(state, clips);
}

void BM_SaveWorkspace(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  const SavedBoard &saved = savedBoard(clips);
  auto board = freshBoard();
  loadWorkspace(*board, saved.paths);
  QTemporaryDir out;
  const WorkspacePaths paths{out.path()};
  // The first save lays the folder out; the timed ones replace every file
  // and keep a backup, as the autosave does.
  if (!saved.ok || clipCount(*board) != clips || !saveWorkspace(*board, paths).ok) {
    state.SkipWithError("the board could not be loaded or saved");
    return;
  }
  for (auto _ : state) {
    if (!saveWorkspace(*board, paths).ok) {
      state.SkipWithError("save failed");
      break;
    }
  }
  setClipCounter(state, clips);
}

// A save after the user changed one memo, as the autosave finds the board,
// with and without keeping the generation of it in the save history.
void BM_SaveEditedBoard(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  // 0: the save alone; 1: the save and its generation; 2: the generation alone.
  const int64_t keepHistory = state.range(1);
  const SavedBoard &saved = savedBoard(clips);
  auto board = freshBoard();
  loadWorkspace(*board, saved.paths);
  QTemporaryDir out, stateHome;
  const WorkspacePaths paths{out.path()};
  SaveHistory history(paths, stateHome.path());
  if (!saved.ok || clipCount(*board) != clips || !saveWorkspace(*board, paths).ok ||
      (keepHistory && history.keepGeneration(QStringLiteral("save")) == 0)) {
    state.SkipWithError("the board could not be loaded or saved");
    return;
  }
  auto *memo = static_cast<MemoRecord *>(board->clipAt(ClipKind::Memo, 1));
  int round = 0;
  for (auto _ : state) {
    memo->text = QStringLiteral("edit %1").arg(++round);
    memo->dataChanged = true;
    memo->left = round % 500;
    if (keepHistory > 1) state.PauseTiming();
    const bool saved = saveWorkspace(*board, paths).ok;
    if (keepHistory > 1) state.ResumeTiming();
    if (!saved || (keepHistory && history.keepGeneration(QStringLiteral("save")) == 0)) {
      state.SkipWithError("save failed");
      break;
    }
  }
  setClipCounter(state, clips);
}

// The save's profile alone, without writing any file.
void BM_BuildWorkspaceProfile(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  auto board = freshBoard();
  loadWorkspace(*board, savedBoard(clips).paths);
  for (auto _ : state) {
    QByteArray bytes = buildWorkspaceProfile(*board).serialize();
    benchmark::DoNotOptimize(bytes.data());
  }
  setClipCounter(state, clips);
}

} // namespace

CORKLE_BENCH(BM_LoadWorkspace)->ArgName("clips")->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
// Each file is flushed to the disk before it replaces the old one: wall time.
CORKLE_BENCH(BM_SaveWorkspace)
    ->ArgName("clips")
    ->Arg(1000)
    ->Arg(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The generation may cost at most half a save more.
CORKLE_BENCH(BM_SaveEditedBoard)
    ->ArgNames({"clips", "history"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
CORKLE_BENCH(BM_BuildWorkspaceProfile)->ArgName("clips")->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_saved.clear(); // the folders go while Qt is still whole
  return 0;
}
