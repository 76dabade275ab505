#pragma once
// How much of a file the board reads. Files are read whole; a file copied
// in from elsewhere must not cost the board all its memory, so each kind
// of file has a size beyond which it is not read at all.

#include <QByteArray>
#include <QString>

namespace corkle {

// The workspace file and its backup.
inline constexpr qint64 kWorkspaceFileLimit = qint64(64) << 20;
// Bookmark, attribute and Internet shortcut (.url) files: a few lines each.
inline constexpr qint64 kSmallFileLimit = qint64(4) << 20;
// A memo's, label's or table's data file.
inline constexpr qint64 kTextDataFileLimit = qint64(16) << 20;
// A picture's or embedded document's data file.
inline constexpr qint64 kBinaryDataFileLimit = qint64(256) << 20;

enum class FileRead { Read, Unreadable, TooLarge };

// The whole file into *bytes when it is a regular file of at most `limit`
// bytes (also when it grows while it is read).
FileRead readFileUpTo(const QString &path, qint64 limit, QByteArray *bytes);

// "ファイル … は大きすぎるため読み込めません (上限 … MB)"
QString fileTooLargeMessage(const QString &path, qint64 limit);
// The message for a file that was not read, too large or unreadable.
QString fileReadMessage(FileRead result, const QString &path, qint64 limit);

} // namespace corkle
