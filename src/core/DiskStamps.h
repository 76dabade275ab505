#pragma once
// What the board last saw of its files on disk. Each file it reads or
// writes is stamped (size, modification time and, for small files, a hash
// of the contents); a file whose stamp no longer matches was changed by
// another program, such as an editor or a sync engine, and the board must
// neither overwrite it unasked nor miss it.

#include "FileLimits.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace corkle {

struct DiskStamp {
  bool exists = false;
  qint64 size = -1;
  qint64 modifiedMs = 0;
  QByteArray hash; // empty for a file too large to hash cheaply
};

// The file as it is now. `contents` when the caller holds them already
// (just read or written), so the file is not read a second time.
DiskStamp stampFile(const QString &path, const QByteArray *contents = nullptr);
// Hashing stops at this size; larger files are known by size and time.
inline constexpr qint64 kStampHashLimit = 4 * 1024 * 1024;

// A file read whole, with the stamp of the very bytes read: its size and
// time as the open file had them before reading, and the hash of what was
// read. A stamp taken later from the path could describe a version written
// in between, which the board never saw.
struct StampedRead {
  FileRead result = FileRead::Unreadable;
  QByteArray bytes;
  DiskStamp stamp;
};
enum class FollowLinks { Yes, No };
// Regular files only, never waiting on a pipe put in a file's place; a file
// beyond `limit` bytes is TooLarge and not read.
StampedRead readFileStamped(const QString &path, qint64 limit, FollowLinks follow = FollowLinks::Yes);

// Two stamps of the same file describe the same contents. Where both have a
// hash, the hash decides: a file written again with the same bytes (a sync
// engine touching it) is no change.
bool sameContents(const DiskStamp &a, const DiskStamp &b);

class DiskStamps {
public:
  // The board has just read or written this file.
  void remember(const QString &path, const QByteArray *contents = nullptr);
  // The board has read this file: `stamp` describes what it read.
  void rememberRead(const QString &path, const DiskStamp &stamp);
  void forget(const QString &path);
  bool knows(const QString &path) const;
  // Changed on disk since the board last read or wrote it. A file the board
  // never saw has no stamp and counts as unchanged.
  bool changedOnDisk(const QString &path) const;
  // Of the given files, those changed on disk.
  QStringList changedAmong(const QStringList &paths) const;
  // Every stamped file that changed on disk.
  QStringList changedFiles() const;
  QStringList paths() const { return m_stamps.keys(); }

private:
  static QString keyOf(const QString &path);
  QHash<QString, DiskStamp> m_stamps;
};

} // namespace corkle
