#pragma once
// The start-up's load of the workspace on a thread of its own: the data
// folder is read ahead, the workspace file parsed and a board built from
// them while the main thread brings up the window and the splash. The main
// thread takes the result when it needs it.

#include "Board.h"
#include "Workspace.h"

#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace corkle {

class BackgroundLoad {
public:
  // Starts at once, on threads that yield to the others. `screen` is the
  // screen the board will show on.
  BackgroundLoad(WorkspacePaths paths, ScreenInfo screen);
  ~BackgroundLoad(); // waits for the thread
  BackgroundLoad(const BackgroundLoad &) = delete;
  BackgroundLoad &operator=(const BackgroundLoad &) = delete;

  struct Result {
    std::unique_ptr<BoardModel> board; // adopt it with BoardModel::adoptLoadedState
    LoadReport report;
    bool hideIcon = true; // the window type the workspace file asks for
  };
  // Waits for the load, once. Meanwhile `status` is called on the calling
  // thread with the load's latest status line, at most every `intervalMs`.
  Result take(const std::function<void(const QString &)> &status = {}, int intervalMs = 50);
  const WorkspacePaths &paths() const { return m_paths; }

private:
  void run();

  const WorkspacePaths m_paths;
  // Made on the thread that owns the board window, so that the board can be
  // handed over and deleted there; only the load's thread uses it until done.
  std::unique_ptr<BoardModel> m_board;
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_finished = false;
  QString m_status;
  bool m_statusNew = false;
  LoadReport m_report;
  bool m_hideIcon = true;
  std::thread m_thread;
};

} // namespace corkle
