/*
 * Works out the workspace folder and finds files shipped with the program. A shipped file is
 * looked up first under the workspace's LocalDoc folder, then in share/corkle above or beside the
 * executable, then in the source tree.
 */
#include "WorkspaceLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corkle {

QString resolveWorkspaceDir(const QString &commandLineDir, const QString &programDir) {
  QString dir;
  if (!commandLineDir.isEmpty()) {
    dir = QDir(commandLineDir).absolutePath();
  } else {
    // The listed names are compared with Corkle.INI ignoring letter case.
    const QStringList here = QDir(programDir).entryList({QStringLiteral("*.INI")}, QDir::Files);
    bool portable = false;
    for (const QString &f : here)
      if (f.compare(QLatin1String("Corkle.INI"), Qt::CaseInsensitive) == 0) portable = true;
    if (portable) {
      dir = programDir;
    } else {
      dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corkle");
    }
  }
  // mkpath also makes missing parent folders; its result is not checked, so the path comes back
  // even when the folder could not be made.
  QDir().mkpath(dir);
  return dir;
}

QString shippedFile(const QString &workspaceDir, const QString &relativePath) {
  const QString local = QDir(workspaceDir).filePath(QStringLiteral("LocalDoc/") + relativePath);
  if (QFileInfo::exists(local)) return local;
  const QString appDir = QCoreApplication::applicationDirPath();
  const QStringList roots = {appDir + QStringLiteral("/../share/corkle"),
                             appDir + QStringLiteral("/share/corkle"),
                             QStringLiteral(CORKLE_SOURCE_DIR "/share/corkle")};
  for (const QString &root : roots) {
    const QString p = QDir(root).filePath(relativePath);
    if (QFileInfo::exists(p)) return QDir::cleanPath(p);
  }
  // When no root holds the file, the path under the first root is returned although nothing exists
  // there.
  return QDir(roots.first()).filePath(relativePath);
}

} // namespace corkle
