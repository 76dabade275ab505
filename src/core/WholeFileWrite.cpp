#include "WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace corkle {

QString temporaryNamePatternFor(const QString &path) {
  const QFileInfo fi(path);
  return QDir(fi.absolutePath()).filePath(QLatin1Char('.') + fi.fileName() + QStringLiteral(".XXXXXX.tmp"));
}

bool writeFileWhole(const QString &givenPath, const QByteArray &bytes, QString *error) {
  // A symbolic link keeps leading where it led: its target is written.
  const QFileInfo given(givenPath);
  const QString path =
      given.isSymLink() && !given.canonicalFilePath().isEmpty() ? given.canonicalFilePath() : givenPath;
  auto fail = [&](const QString &why) {
    if (error)
      *error = QCoreApplication::translate("Files", "ファイル %1 に書き込めません (%2)")
                   .arg(QDir::toNativeSeparators(path), why);
    return false;
  };
  QTemporaryFile tmp(temporaryNamePatternFor(path));
  if (!tmp.open()) return fail(tmp.errorString());
  // The file keeps the permissions it had; a new one gets the usual ones.
  const QFileInfo target(path);
  tmp.setPermissions(target.exists() ? target.permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
  if (tmp.write(bytes) != bytes.size() || !tmp.flush()) return fail(tmp.errorString());
  if (::fsync(tmp.handle()) != 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
  const QString tmpName = tmp.fileName();
  tmp.close();
  // rename(2) replaces the file in one step; QFile::rename would refuse an
  // existing target.
  if (std::rename(QFile::encodeName(tmpName).constData(), QFile::encodeName(path).constData()) != 0)
    return fail(QString::fromLocal8Bit(std::strerror(errno)));
  tmp.setAutoRemove(false);
  return true;
}

} // namespace corkle
