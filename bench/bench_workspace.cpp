// Start-up load and save of whole boards on disk.

#include "BenchBoard.h"
#include "IniFile.h"
#include "SaveHistory.h"
#include "Workspace.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <time.h>
#include <vector>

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

// Longer than the step in which file systems keep times (two seconds on FAT).
constexpr std::chrono::milliseconds kPastTimeStep(2100);

// The user's change before a save: one memo's text and place.
void editOneMemo(BoardModel &board, int round) {
  auto *memo = static_cast<MemoRecord *>(board.clipAt(ClipKind::Memo, 1));
  memo->text = QStringLiteral("edit %1").arg(round);
  memo->dataChanged = true;
  memo->left = round % 500;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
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
  if (!saved.ok || clipCount(*board) != clips || !saveWorkspace(*board, paths).ok) {
    state.SkipWithError("the board could not be loaded or saved");
    return;
  }
  // The board's files were written a while before, as on any board in use:
  // the history takes a file's times as telling only once they are older
  // than a file system's time step.
  if (keepHistory) {
    std::this_thread::sleep_for(kPastTimeStep);
    if (history.keepGeneration(QStringLiteral("save")) == 0) {
      state.SkipWithError("the history could not be kept");
      return;
    }
  }
  int round = 0;
  for (auto _ : state) {
    editOneMemo(*board, ++round);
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

// What a save's generation adds, measured by turns: each round saves one
// board alone and another with its generation, after the same change. The
// boards' files were written a while before, and the history already holds
// the fifty generations it keeps, so that each new one also drops the
// oldest: the history as it is after a few days of use. Reports the
// medians and their ratio.
void BM_SaveRatioWithGeneration(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  const SavedBoard &saved = savedBoard(clips);
  auto alone = freshBoard();
  auto kept = freshBoard();
  loadWorkspace(*alone, saved.paths);
  loadWorkspace(*kept, saved.paths);
  QTemporaryDir aloneDir, keptDir, stateHome;
  const WorkspacePaths alonePaths{aloneDir.path()}, keptPaths{keptDir.path()};
  SaveHistory history(keptPaths, stateHome.path());
  if (!saved.ok || clipCount(*alone) != clips || !saveWorkspace(*alone, alonePaths).ok ||
      !saveWorkspace(*kept, keptPaths).ok) {
    state.SkipWithError("the board could not be loaded or saved");
    return;
  }
  std::this_thread::sleep_for(kPastTimeStep);
  int round = 0;
  for (int i = 0; i < 50; ++i) {
    editOneMemo(*kept, ++round);
    if (!saveWorkspace(*kept, keptPaths).ok || history.keepGeneration(QStringLiteral("save")) == 0) {
      state.SkipWithError("the history could not be filled");
      return;
    }
  }
  using Clock = std::chrono::steady_clock;
  const auto msSince = [](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  };
  // The processor time of this thread, user and system: what a machine
  // busy with other work changes less than the wall time.
  const auto cpuMs = [] {
    struct timespec ts {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000 + double(ts.tv_nsec) / 1e6;
  };
  std::vector<double> aloneMs, keptMs, aloneCpuMs, keptCpuMs;
  for (auto _ : state) {
    ++round;
    editOneMemo(*alone, round);
    editOneMemo(*kept, round);
    auto t = Clock::now();
    double c = cpuMs();
    const bool aloneSaved = saveWorkspace(*alone, alonePaths).ok;
    aloneMs.push_back(msSince(t));
    aloneCpuMs.push_back(cpuMs() - c);
    t = Clock::now();
    c = cpuMs();
    const bool keptSaved = saveWorkspace(*kept, keptPaths).ok && history.keepGeneration(QStringLiteral("save")) > 0;
    keptMs.push_back(msSince(t));
    keptCpuMs.push_back(cpuMs() - c);
    if (!aloneSaved || !keptSaved) {
      state.SkipWithError("save failed");
      return;
    }
    state.SetIterationTime(keptMs.back() / 1000);
  }
  const double a = median(aloneMs), k = median(keptMs);
  state.counters["save_ms"] = a;
  state.counters["with_generation_ms"] = k;
  state.counters["ratio"] = a > 0 ? k / a : 0;
  const double ac = median(aloneCpuMs), kc = median(keptCpuMs);
  state.counters["cpu_ratio"] = ac > 0 ? kc / ac : 0;
  state.counters["generations"] = static_cast<double>(history.list().size());
}

// Load and save of the board of 1,000 clips and of a larger one by turns,
// so that a machine getting busier or quieter weighs on both alike: the
// medians of each and their ratios. Growing linearly, 10,000 clips take at
// most 10.5 times what 1,000 take.
void BM_LoadSaveGrowth(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  const SavedBoard &small = savedBoard(1000);
  const SavedBoard &large = savedBoard(clips);
  QTemporaryDir smallOut, largeOut;
  const WorkspacePaths smallPaths{smallOut.path()}, largePaths{largeOut.path()};
  auto smallBoard = freshBoard(), largeBoard = freshBoard();
  loadWorkspace(*smallBoard, small.paths);
  loadWorkspace(*largeBoard, large.paths);
  if (!small.ok || !large.ok || clipCount(*largeBoard) != clips || !saveWorkspace(*smallBoard, smallPaths).ok ||
      !saveWorkspace(*largeBoard, largePaths).ok) {
    state.SkipWithError("the boards could not be written");
    return;
  }
  using Clock = std::chrono::steady_clock;
  const auto msSince = [](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  };
  std::vector<double> smallLoad, largeLoad, smallSave, largeSave;
  for (auto _ : state) {
    smallBoard = freshBoard();
    largeBoard = freshBoard();
    auto t = Clock::now();
    loadWorkspace(*smallBoard, small.paths);
    smallLoad.push_back(msSince(t));
    t = Clock::now();
    loadWorkspace(*largeBoard, large.paths);
    largeLoad.push_back(msSince(t));
    t = Clock::now();
    const bool smallSaved = saveWorkspace(*smallBoard, smallPaths).ok;
    smallSave.push_back(msSince(t));
    t = Clock::now();
    const bool largeSaved = saveWorkspace(*largeBoard, largePaths).ok;
    largeSave.push_back(msSince(t));
    if (!smallSaved || !largeSaved) {
      state.SkipWithError("save failed");
      return;
    }
    state.SetIterationTime((largeLoad.back() + largeSave.back()) / 1000);
  }
  const double sl = median(smallLoad), ll = median(largeLoad), ss = median(smallSave), ls = median(largeSave);
  state.counters["load_1000_ms"] = sl;
  state.counters["load_ms"] = ll;
  state.counters["load_ratio"] = sl > 0 ? ll / sl : 0;
  state.counters["save_1000_ms"] = ss;
  state.counters["save_ms"] = ls;
  state.counters["save_ratio"] = ss > 0 ? ls / ss : 0;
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

CORKLE_BENCH(BM_LoadWorkspace)
    ->ArgName("clips")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
// Each file is flushed to the disk before it replaces the old one: wall time.
// The goal: 1,000 clips saved in at most 40 ms.
CORKLE_BENCH(BM_SaveWorkspace)
    ->ArgName("clips")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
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
// The goal: at most 1.5.
BENCHMARK(BM_SaveRatioWithGeneration)->Arg(1000)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSaveGrowth)->ArgName("clips")->Arg(10000)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);
CORKLE_BENCH(BM_BuildWorkspaceProfile)
    ->ArgName("clips")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_saved.clear(); // the folders go while Qt is still whole
  return 0;
}
