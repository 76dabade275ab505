#pragma once
// Reads the small files of a workspace's data folder on a thread of its own,
// while the start-up parses the workspace file, so that loading the clips
// finds their data in memory instead of waiting for the disk one file at a
// time. Each file comes with the stamp of the bytes read, so that what the
// board believes it read is what it shows, even when another program writes
// the file between the read-ahead and the load.

#include "DiskStamps.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace corkle {

class DataPrefetch {
public:
  // Starts reading every file of `dir` of at most `maxBytes` at once.
  explicit DataPrefetch(QString dir, qint64 maxBytes = 256 * 1024);
  ~DataPrefetch();
  DataPrefetch(const DataPrefetch &) = delete;
  DataPrefetch &operator=(const DataPrefetch &) = delete;

  // The bytes read ahead for `path`, a file of the folder named as
  // QDir(dir).filePath() names it, with their stamp; handed out once. Waits
  // while that file is still being read. Nothing when it was not read ahead
  // (another folder, too large, unreadable): the caller reads it itself.
  std::optional<StampedRead> take(const QString &path);
  // The names of the folder's files (every one, read ahead or not) as they
  // were listed at the start; waits for the listing.
  QStringList fileNames();
  const QString &dir() const { return m_dir; }
  // The file at `path` changed on disk (renamed over): what was read ahead
  // for it is stale.
  void forget(const QString &path);

private:
  void run();

  const QString m_dir;
  const qint64 m_maxBytes;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_listed = false;
  bool m_stop = false;
  QStringList m_names;
  QSet<QString> m_pending;
  QHash<QString, StampedRead> m_files;
  std::thread m_thread;
};

} // namespace corkle
