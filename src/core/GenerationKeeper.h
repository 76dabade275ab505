#pragma once
// Keeps a version of the board that is about to be left behind (the board's
// own unsaved one, another machine's, a sync engine's conflict copy) as a
// generation of the save history, where the user can look at it and take
// it back.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace corkle {

class SaveHistory;
struct WorkspacePaths;

using FileContents = QList<std::pair<QString, QByteArray>>; // path, bytes

class GenerationKeeper {
public:
  virtual ~GenerationKeeper() = default;
  // The workspace folder as it is on disk now.
  virtual bool keepAsOnDisk(const QString &reason, QString *error) = 0;
  // The workspace folder as it would be with these files (inside it) holding
  // these bytes; the folder is left as it was.
  virtual bool keepWithFiles(const QString &reason, const FileContents &files, QString *error) = 0;
};

// Keeps generations in the board's save history; a version that is not on
// disk goes into the history from its bytes, never through the folder.
std::unique_ptr<GenerationKeeper> makeHistoryKeeper(const WorkspacePaths &paths);

} // namespace corkle
