// Start-up of the real program under a private Xvfb: the time from the
// process start to the board's first paint, and the memory then,
// for an empty workspace, for boards of 1,000 and 10,000 clips over fifteen
// pages, and
// for nine web clips on the shown page or on another one; and the two
// boards started by turns for their ratio.
#include "BenchBoard.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace corkle;

namespace {

class PrivateDisplay {
public:
  PrivateDisplay() {
    for (int n = 400 + getpid() % 300; n < 1000; ++n) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
      m_display = QStringLiteral(":%1").arg(n);
      m_server.start(QStringLiteral("Xvfb"),
                     {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
      if (!m_server.waitForStarted(5000)) continue;
      for (int i = 0; i < 100 && m_server.state() == QProcess::Running; ++i) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) return;
        QThread::msleep(50);
      }
      m_server.kill();
      m_server.waitForFinished();
    }
    m_display.clear();
  }
  ~PrivateDisplay() {
    m_server.terminate();
    m_server.waitForFinished(3000);
  }
  bool ok() const { return !m_display.isEmpty() && m_server.state() == QProcess::Running; }
  const QString &display() const { return m_display; }

private:
  QProcess m_server;
  QString m_display;
};

PrivateDisplay &display() {
  static PrivateDisplay d;
  return d;
}

QString workspaceWith(int clips) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
  auto &dir = dirs[clips];
  if (!dir) {
    dir = std::make_unique<QTemporaryDir>();
    if (clips > 0) {
      BoardModel board;
      // Up to 1,000 clips, each page holds its share; a larger board keeps
      // a hundred clips on its first page and most on the others.
      bench::fillBoard(board, clips, clips > 1000 ? bench::LayerOf(bench::lightFirstTwoPages)
                                                  : bench::LayerOf(bench::spreadOverPages));
      if (!saveWorkspace(board, WorkspacePaths{dir->path()}).ok) return {};
    }
  }
  return dir->path();
}

// Nine web clips showing a local page, on page 1 (shown) or page 2.
QString workspaceWithWebClips(int page) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
  auto &dir = dirs[page];
  if (!dir) {
    dir = std::make_unique<QTemporaryDir>();
    QFile html(dir->filePath(QStringLiteral("page.htm")));
    if (!html.open(QIODevice::WriteOnly)) return {};
    html.write("<html><head><title>Bench</title></head><body><h1>A page</h1><p>Some text.</p></body></html>");
    html.close();
    QByteArray ini = "[General]\r\nVersion=0.96\r\nHTMLNum=9\r\n";
    for (int i = 1; i <= 9; ++i)
      ini += "[HTML" + QByteArray::number(i) + "]\r\nLeft=" + QByteArray::number(40 + 100 * (i - 1)) +
             "\r\nTop=" + QByteArray::number(40 + 50 * (i - 1)) +
             "\r\nWidth=320\r\nHeight=240\r\nLayer=" + QByteArray::number(page == 1 ? 1 : 2) +
             "\r\nLink=" + html.fileName().toUtf8() + "\r\n";
    QFile file(dir->filePath(QStringLiteral("Corkle.INI")));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(ini);
  }
  return dir->path();
}

long residentKiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// The process and every process descended from it (the web engine's
// helpers, started from any of its threads and forked again by the
// engine's zygote), found through the parent of every process.
std::vector<qint64> processTree(qint64 pid) {
  std::multimap<qint64, qint64> childrenOf;
  for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const qint64 child = entry.toLongLong(&number);
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!number || !stat.open(QIODevice::ReadOnly)) continue;
    // The name in parentheses may hold blanks: the parent follows its end.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1) childrenOf.emplace(fields[1].toLongLong(), child);
  }
  std::vector<qint64> tree{pid};
  for (size_t i = 0; i < tree.size(); ++i)
    for (auto [it, end] = childrenOf.equal_range(tree[i]); it != end; ++it)
      tree.push_back(it->second);
  return tree;
}

long treeResidentKiB(qint64 pid) {
  long total = 0;
  for (qint64 p : processTree(pid))
    total += std::max(0L, residentKiB(p));
  return total;
}

// Proportional set size: pages shared between the processes (the engine's
// libraries, the zygote's copy-on-write pages) counted once over the tree,
// which resident sizes count once for each process.
long proportionalKiB(qint64 pid) {
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (!rollup.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : rollup.readAll().split('\n'))
    if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').value(0).toLong();
  return -1;
}

long treeProportionalKiB(qint64 pid) {
  long total = 0;
  for (qint64 p : processTree(pid))
    total += std::max(0L, proportionalKiB(p));
  return total;
}

void runStart(benchmark::State &state, const QString &workspace);

void BM_StartToFirstPaint(benchmark::State &state) {
  runStart(state, workspaceWith(static_cast<int>(state.range(0))));
}

// Nine web clips: argument 1 puts them on the shown page, 2 on another.
void BM_StartWithNineWebClips(benchmark::State &state) {
  runStart(state, workspaceWithWebClips(static_cast<int>(state.range(0))));
}

QProcessEnvironment boardEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display().display());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("CORKLE_STARTUP_PROBE"), QStringLiteral("1"));
  return env;
}

struct StartResult {
  bool painted = false;
  double seconds = 0;
  double rssMiB = 0;
  double treeMiB = 0;
  double treePssMiB = 0;
  int processes = 0;
};

// One start of the board on `workspace`: the time to its first paint and
// its memory then; `settle` waits for the web engine's helpers.
StartResult startOnce(const QString &workspace, bool settle) {
  StartResult result;
  QProcess board;
  board.setProcessEnvironment(boardEnvironment());
  QElapsedTimer clock;
  clock.start();
  board.start(QStringLiteral(CORKLE_BINARY), {QStringLiteral("--workspace"), workspace});
  while (!result.painted && board.waitForReadyRead(30000))
    result.painted = board.readAllStandardOutput().contains("first-paint");
  result.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  if (result.painted) {
    result.rssMiB = static_cast<double>(residentKiB(board.processId())) / 1024.0;
    if (settle) {
      // The web engine's helper processes have started by now, and pages
      // load in under a second: the whole tree a moment later.
      QThread::msleep(1500);
      result.treeMiB = static_cast<double>(treeResidentKiB(board.processId())) / 1024.0;
      result.treePssMiB = static_cast<double>(treeProportionalKiB(board.processId())) / 1024.0;
      result.processes = static_cast<int>(processTree(board.processId()).size());
    }
  }
  // Killed, not terminated: the benchmark's workspace is never rewritten.
  ::kill(static_cast<pid_t>(board.processId()), SIGKILL);
  board.waitForFinished();
  // The display and the kernel clear up after it before the next start.
  QThread::msleep(300);
  return result;
}

void runStart(benchmark::State &state, const QString &workspace) {
  if (!display().ok() || workspace.isEmpty()) {
    state.SkipWithError("no Xvfb or no workspace");
    return;
  }
  double rssMiB = 0, treeMiB = 0, treePssMiB = 0;
  int processes = 0;
  for (auto _ : state) {
    const StartResult r = startOnce(workspace, true);
    if (!r.painted) {
      state.SkipWithError("the board did not paint");
      return;
    }
    rssMiB = r.rssMiB;
    treeMiB = r.treeMiB;
    treePssMiB = r.treePssMiB;
    processes = r.processes;
    state.SetIterationTime(r.seconds);
  }
  state.counters["rss_MiB"] = rssMiB;
  state.counters["tree_rss_MiB"] = treeMiB;
  state.counters["tree_pss_MiB"] = treePssMiB;
  state.counters["processes"] = processes;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The empty board and the board of `clips` clips started by turns (and the
// board of 1,000 clips with them, for a larger board), so that a machine
// that gets busier or quieter during the run weighs on all alike: the
// medians of each and the ratio of the board's to the empty one's. The time
// reported is the board's.
void BM_StartRatioToEmpty(benchmark::State &state) {
  const int clips = static_cast<int>(state.range(0));
  const QString empty = workspaceWith(0);
  const QString thousand = clips != 1000 ? workspaceWith(1000) : QString();
  const QString full = workspaceWith(clips);
  if (!display().ok() || empty.isEmpty() || full.isEmpty() || (clips != 1000 && thousand.isEmpty())) {
    state.SkipWithError("no Xvfb or no workspace");
    return;
  }
  std::vector<double> emptyMs, thousandMs, fullMs;
  double emptyRss = 0, thousandRss = 0, fullRss = 0;
  for (auto _ : state) {
    const StartResult e = startOnce(empty, false);
    const StartResult t = thousand.isEmpty() ? StartResult{true} : startOnce(thousand, false);
    const StartResult f = startOnce(full, false);
    if (!e.painted || !t.painted || !f.painted) {
      state.SkipWithError("the board did not paint");
      return;
    }
    emptyMs.push_back(e.seconds * 1000);
    fullMs.push_back(f.seconds * 1000);
    if (!thousand.isEmpty()) thousandMs.push_back(t.seconds * 1000);
    emptyRss = e.rssMiB;
    thousandRss = t.rssMiB;
    fullRss = f.rssMiB;
    state.SetIterationTime(f.seconds);
  }
  const double e = median(emptyMs), f = median(fullMs);
  state.counters["empty_ms"] = e;
  state.counters["board_ms"] = f;
  state.counters["ratio"] = e > 0 ? f / e : 0;
  state.counters["empty_MiB"] = emptyRss;
  state.counters["extra_MiB"] = fullRss - emptyRss;
  if (!thousand.isEmpty()) {
    const double t = median(thousandMs);
    state.counters["1000_ms"] = t;
    state.counters["1000_ratio"] = e > 0 ? t / e : 0;
    state.counters["1000_extra_MiB"] = thousandRss - emptyRss;
  }
}

} // namespace

BENCHMARK(BM_StartToFirstPaint)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);

// The goals: 1,000 clips within 1.15 times the empty board's start and
// +8 MiB, 10,000 clips within 1.6 times and +60 MiB.
BENCHMARK(BM_StartRatioToEmpty)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_StartWithNineWebClips)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
