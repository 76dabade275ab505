/*
 * Shared test helpers for writing bytes to a file and reading a whole file back.
 */
#pragma once
// Small file helpers the tests share.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testfiles {

inline bool writeBytes(const QString &path, const QByteArray &bytes) {
  // Parent folders are made first; false means the open failed or fewer bytes were written.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testfiles
