#include "GenerationKeeper.h"

#include "SaveHistory.h"
#include "WholeFileWrite.h"
#include "Workspace.h"

#include <QFile>
#include <optional>

namespace corkle {

namespace {

class HistoryKeeper : public GenerationKeeper {
public:
  explicit HistoryKeeper(const WorkspacePaths &paths) : m_history(paths) {}

  bool keepAsOnDisk(const QString &reason, QString *error) override {
    return m_history.keepGeneration(reason, error) > 0;
  }

  bool keepWithFiles(const QString &reason, const FileContents &files, QString *error) override {
    std::vector<std::pair<QString, std::optional<QByteArray>>> before;
    bool ok = true;
    for (const auto &[path, bytes] : files) {
      QFile f(path);
      std::optional<QByteArray> old;
      if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
          ok = false;
          if (error) *error = QStringLiteral("ファイル %1 を読み込めません").arg(path);
          break;
        }
        old = f.readAll();
      }
      before.emplace_back(path, old);
      if (!writeFileWhole(path, bytes, error)) {
        ok = false;
        break;
      }
    }
    if (ok) ok = m_history.keepGeneration(reason, error) > 0;
    // What was there goes back whatever happened above.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      QString why;
      if (it->second) {
        if (!writeFileWhole(it->first, *it->second, &why)) {
          ok = false;
          if (error) *error = why;
        }
      } else {
        QFile::remove(it->first);
      }
    }
    return ok;
  }

private:
  SaveHistory m_history;
};

} // namespace

std::unique_ptr<GenerationKeeper> makeHistoryKeeper(const WorkspacePaths &paths) {
  return std::make_unique<HistoryKeeper>(paths);
}

} // namespace corkle
