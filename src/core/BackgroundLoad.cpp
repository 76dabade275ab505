#include "BackgroundLoad.h"

#include "DataPrefetch.h"

#include <chrono>
#include <sys/resource.h>
#include <unistd.h>

namespace corkle {

namespace {
constexpr int kYieldingNice = 10;
}

BackgroundLoad::BackgroundLoad(WorkspacePaths paths, ScreenInfo screen)
    : m_paths(std::move(paths)), m_board(std::make_unique<BoardModel>()) {
  m_board->screen = screen;
  m_thread = std::thread([this] { run(); });
}

BackgroundLoad::~BackgroundLoad() {
  if (m_thread.joinable()) m_thread.join();
}

void BackgroundLoad::run() {
  // The main thread makes the window meanwhile and must not wait for a core;
  // this one takes what it leaves (the read-ahead below inherits this).
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kYieldingNice);
  // The data files are read on yet another thread while this one parses the
  // workspace file, and handed to the load as it asks for them.
  auto prefetch = std::make_unique<DataPrefetch>(m_paths.localDocDir());
  LoadOptions options;
  options.prefetch = prefetch.get();
  options.status = [this](const QString &text) {
    std::lock_guard lock(m_mutex);
    m_status = text;
    m_statusNew = true;
  };
  LoadReport report = loadWorkspace(*m_board, m_paths, std::move(options));
  prefetch.reset(); // what the load did not ask for is dropped
  {
    std::lock_guard lock(m_mutex);
    m_report = std::move(report);
    // As the file the load took gives it: an unfinished file's backup.
    m_hideIcon = m_board->settings.hideIcon;
    m_finished = true;
  }
  m_done.notify_all();
}

BackgroundLoad::Result BackgroundLoad::take(const std::function<void(const QString &)> &status, int intervalMs) {
  Result result;
  if (!m_thread.joinable()) return result; // taken before
  for (;;) {
    QString line;
    {
      std::unique_lock lock(m_mutex);
      // The load's status lines come far faster than anyone reads them; the
      // waiting side looks at the latest now and then.
      m_done.wait_for(lock, std::chrono::milliseconds(intervalMs), [this] { return m_finished; });
      if (m_finished) break;
      if (!m_statusNew) continue;
      line = m_status;
      m_statusNew = false;
    }
    if (status) status(line);
  }
  m_thread.join();
  result.board = std::move(m_board);
  result.report = std::move(m_report);
  result.hideIcon = m_hideIcon;
  return result;
}

} // namespace corkle
