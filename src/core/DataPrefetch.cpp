#include "DataPrefetch.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace corkle {

namespace {

// The order in which loading asks for the files: tables, embedded
// documents, pictures, memos, labels; anything else last.
int loadingRank(const QString &fileName) {
  static const char *const prefixes[] = {"Table", "OLEContainer", "Image", "Memo", "Label"};
  for (int i = 0; i < 5; ++i)
    if (fileName.startsWith(QLatin1String(prefixes[i]), Qt::CaseInsensitive)) return i;
  return 5;
}

} // namespace

DataPrefetch::DataPrefetch(QString dir, qint64 maxBytes) : m_dir(std::move(dir)), m_maxBytes(maxBytes) {
  m_thread = std::thread([this] { run(); });
}

DataPrefetch::~DataPrefetch() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_thread.join();
}

void DataPrefetch::run() {
  // Names only: listing regular files needs no look at each one, and the
  // read below learns the size from the open file.
  const QDir dir(m_dir);
  QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
  std::stable_sort(names.begin(), names.end(),
                   [](const QString &a, const QString &b) { return loadingRank(a) < loadingRank(b); });
  QStringList paths;
  paths.reserve(names.size());
  for (const QString &name : std::as_const(names))
    paths << dir.filePath(name);
  {
    std::lock_guard lock(m_mutex);
    m_names = std::move(names);
    m_pending = QSet<QString>(paths.cbegin(), paths.cend());
    m_listed = true;
  }
  m_changed.notify_all();
  for (const QString &path : std::as_const(paths)) {
    // Not following a symbolic link: what it leads to is no file of ours.
    StampedRead read = readFileStamped(path, m_maxBytes, FollowLinks::No);
    {
      std::lock_guard lock(m_mutex);
      if (read.result == FileRead::Read && m_pending.contains(path)) m_files.insert(path, std::move(read));
      m_pending.remove(path);
      if (m_stop) {
        m_pending.clear();
        m_changed.notify_all();
        return;
      }
    }
    m_changed.notify_all();
  }
}

std::optional<StampedRead> DataPrefetch::take(const QString &path) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return m_listed && !m_pending.contains(path); });
  const auto it = m_files.find(path);
  if (it == m_files.end()) return std::nullopt;
  StampedRead read = std::move(*it);
  m_files.erase(it);
  return read;
}

QStringList DataPrefetch::fileNames() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return m_listed; });
  return m_names;
}

void DataPrefetch::forget(const QString &path) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return m_listed; });
  m_pending.remove(path);
  m_files.remove(path);
}

} // namespace corkle
