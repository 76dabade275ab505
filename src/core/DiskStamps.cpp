#include "DiskStamps.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corkle {

DiskStamp stampFile(const QString &path, const QByteArray *contents) {
  DiskStamp s;
  const QFileInfo fi(path);
  if (!fi.isFile()) return s;
  s.exists = true;
  s.size = fi.size();
  s.modifiedMs = fi.lastModified().toMSecsSinceEpoch();
  if (s.size > kStampHashLimit) return s;
  if (contents && contents->size() == s.size) {
    s.hash = QCryptographicHash::hash(*contents, QCryptographicHash::Sha1);
    return s;
  }
  QFile f(path);
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = f.readAll();
    if (f.error() == QFileDevice::NoError) {
      s.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
      // Written between the look and the read: this size is the one hashed.
      s.size = bytes.size();
    }
  }
  return s;
}

bool sameContents(const DiskStamp &a, const DiskStamp &b) {
  if (a.exists != b.exists) return false;
  if (!a.exists) return true;
  if (a.size != b.size) return false;
  if (!a.hash.isEmpty() && !b.hash.isEmpty()) return a.hash == b.hash;
  return a.modifiedMs == b.modifiedMs;
}

QString DiskStamps::keyOf(const QString &path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void DiskStamps::remember(const QString &path, const QByteArray *contents) {
  m_stamps.insert(keyOf(path), stampFile(path, contents));
}

void DiskStamps::forget(const QString &path) {
  m_stamps.remove(keyOf(path));
}

bool DiskStamps::knows(const QString &path) const {
  return m_stamps.contains(keyOf(path));
}

bool DiskStamps::changedOnDisk(const QString &path) const {
  const auto it = m_stamps.constFind(keyOf(path));
  if (it == m_stamps.constEnd()) return false;
  const DiskStamp now = stampFile(path);
  // Same size and time: taken as unchanged without reading the file.
  if (now.exists && it->exists && now.size == it->size && now.modifiedMs == it->modifiedMs) return false;
  return !sameContents(*it, now);
}

QStringList DiskStamps::changedAmong(const QStringList &paths) const {
  QStringList changed;
  for (const QString &p : paths)
    if (changedOnDisk(p)) changed << p;
  return changed;
}

QStringList DiskStamps::changedFiles() const {
  QStringList changed;
  for (auto it = m_stamps.constBegin(); it != m_stamps.constEnd(); ++it)
    if (changedOnDisk(it.key())) changed << it.key();
  changed.sort();
  return changed;
}

} // namespace corkle
