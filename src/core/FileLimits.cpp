#include "FileLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace corkle {

FileRead readFileUpTo(const QString &path, qint64 limit, QByteArray *bytes) {
  bytes->clear();
  // Only regular files: opening a pipe put in a file's place would wait for
  // a writer.
  if (!QFileInfo(path).isFile()) return FileRead::Unreadable;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return FileRead::Unreadable;
  if (f.size() > limit) return FileRead::TooLarge;
  QByteArray read;
  read.reserve(f.size());
  // In pieces, up to one byte beyond the limit: a file that grows while it
  // is read is caught as well.
  constexpr qint64 kPiece = qint64(1) << 20;
  while (read.size() <= limit) {
    const QByteArray piece = f.read(std::min(kPiece, limit + 1 - read.size()));
    if (piece.isEmpty()) break;
    read += piece;
  }
  if (f.error() != QFileDevice::NoError) return FileRead::Unreadable;
  if (read.size() > limit) return FileRead::TooLarge;
  *bytes = std::move(read);
  return FileRead::Read;
}

QString fileTooLargeMessage(const QString &path, qint64 limit) {
  return QCoreApplication::translate("Files", "ファイル %1 は大きすぎるため読み込めません (上限 %2 MB)")
      .arg(path, QString::number(limit >> 20));
}

QString fileReadMessage(FileRead result, const QString &path, qint64 limit) {
  if (result == FileRead::TooLarge) return fileTooLargeMessage(path, limit);
  return QCoreApplication::translate("Files", "ファイル %1 を開けません").arg(path);
}

} // namespace corkle
