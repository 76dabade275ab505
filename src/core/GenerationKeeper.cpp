/*
 * Adapts the board's save history to the GenerationKeeper interface. Each keep call is passed to
 * SaveHistory::keepGeneration, and any result above zero counts as success.
 */
#include "GenerationKeeper.h"

#include "SaveHistory.h"
#include "Workspace.h"

namespace corkle {

namespace {

class HistoryKeeper : public GenerationKeeper {
public:
  explicit HistoryKeeper(const WorkspacePaths &paths) : m_history(paths) {}

  // `error` is handed through to the history unchanged.
  bool keepAsOnDisk(const QString &reason, QString *error) override {
    return m_history.keepGeneration(reason, error) > 0;
  }

  bool keepWithFiles(const QString &reason, const FileContents &files, QString *error) override {
    return m_history.keepGeneration(reason, files, error) > 0;
  }

private:
  SaveHistory m_history;
};

} // namespace

std::unique_ptr<GenerationKeeper> makeHistoryKeeper(const WorkspacePaths &paths) {
  return std::make_unique<HistoryKeeper>(paths);
}

} // namespace corkle
