#include "DiskStamps.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corkle {

namespace {
QByteArray hashOf(const QByteArray &bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}
} // namespace

StampedRead readFileStamped(const QString &path, qint64 limit, FollowLinks follow) {
  StampedRead r;
  // Not blocking: a pipe put in place of the file must not stop the board.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow == FollowLinks::No ? O_NOFOLLOW : 0);
  const int fd = ::open(QFile::encodeName(path).constData(), flags);
  if (fd < 0) return r;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return r;
  }
  if (st.st_size > limit) {
    ::close(fd);
    r.result = FileRead::TooLarge;
    return r;
  }
  // One byte more than the file had, up to one beyond the limit: the end is
  // seen in the same read, and a file that grows meanwhile is caught.
  QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(limit + 1, st.st_size + 1)), Qt::Uninitialized);
  qsizetype got = 0;
  bool failed = false;
  for (;;) {
    if (got == bytes.size()) {
      if (got > limit) break;
      bytes.resize(std::min<qint64>(limit + 1, got + 64 * 1024));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  if (failed) return r;
  bytes.resize(got);
  if (got > limit) {
    r.result = FileRead::TooLarge;
    return r;
  }
  r.result = FileRead::Read;
  r.stamp.exists = true;
  // A file cut short or grown while it was read is stamped with the size of
  // what was read: the one on disk then never passes for it.
  r.stamp.size = got;
  r.stamp.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
  if (got <= kStampHashLimit) r.stamp.hash = hashOf(bytes);
  r.bytes = std::move(bytes);
  return r;
}

DiskStamp stampFile(const QString &path, const QByteArray *contents) {
  DiskStamp s;
  const QFileInfo fi(path);
  if (!fi.isFile()) return s;
  s.exists = true;
  s.size = fi.size();
  s.modifiedMs = fi.lastModified().toMSecsSinceEpoch();
  if (s.size > kStampHashLimit) return s;
  if (contents && contents->size() == s.size) {
    s.hash = hashOf(*contents);
    return s;
  }
  QFile f(path);
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = f.readAll();
    if (f.error() == QFileDevice::NoError) {
      s.hash = hashOf(bytes);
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

void DiskStamps::rememberRead(const QString &path, const DiskStamp &stamp) {
  m_stamps.insert(keyOf(path), stamp);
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
