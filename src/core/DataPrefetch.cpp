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
  const QDir dir(m_dir);
  QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden);
  std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
    return loadingRank(a.fileName()) < loadingRank(b.fileName());
  });
  QStringList paths, names;
  for (const QFileInfo &e : entries) {
    names << e.fileName();
    if (e.size() <= m_maxBytes) paths << dir.filePath(names.back());
  }
  entries.clear();
  {
    std::lock_guard lock(m_mutex);
    m_names = std::move(names);
    m_pending = QSet<QString>(paths.cbegin(), paths.cend());
    m_listed = true;
  }
  m_changed.notify_all();
  for (const QString &path : std::as_const(paths)) {
    QFile f(path);
    QByteArray bytes;
    const bool ok = f.open(QIODevice::ReadOnly) && ((bytes = f.readAll()), f.error() == QFileDevice::NoError);
    {
      std::lock_guard lock(m_mutex);
      if (ok && m_pending.contains(path)) m_files.insert(path, std::move(bytes));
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

std::optional<QByteArray> DataPrefetch::take(const QString &path) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return m_listed && !m_pending.contains(path); });
  const auto it = m_files.find(path);
  if (it == m_files.end()) return std::nullopt;
  QByteArray bytes = std::move(*it);
  m_files.erase(it);
  return bytes;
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
