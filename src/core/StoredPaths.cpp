#include "StoredPaths.h"

#include <QDir>

namespace corkle {

namespace {
bool isWindowsForm(const QString &path) {
  if (path.contains(QLatin1Char('\\'))) return true;
  return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}
} // namespace

QString storedPathFor(const QString &workspaceDir, const QString &path) {
  if (workspaceDir.isEmpty() || path.isEmpty() || !QDir::isAbsolutePath(path) || isWindowsForm(path))
    return path;
  const QString dir = QDir::cleanPath(QDir(workspaceDir).absolutePath());
  const QString clean = QDir::cleanPath(path);
  if (!clean.startsWith(dir + QLatin1Char('/'))) return path;
  const QString relative = clean.mid(dir.size() + 1);
  // Relative only where reading it back names the same file: "Local" reads
  // as a clip's own data in LocalDoc, and a name such as "C:notes.txt" or
  // one with a backslash reads as a Windows path.
  if (relative == QLatin1String("Local") || resolveStoredPath(dir, relative) != clean) return path;
  return relative;
}

QString resolveStoredPath(const QString &workspaceDir, const QString &stored) {
  if (workspaceDir.isEmpty() || stored.isEmpty() || isWindowsForm(stored) || QDir::isAbsolutePath(stored))
    return stored;
  return QDir::cleanPath(QDir(workspaceDir).absoluteFilePath(stored));
}

} // namespace corkle
