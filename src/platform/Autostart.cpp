/*
 * Turns starting at login on and off by writing or removing a desktop entry under the user's XDG
 * config folder, for this executable and an absolute workspace path.
 */
#include "Autostart.h"

#include "DesktopEntry.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corkle {

QString autostartEntryPath() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // An unset or empty XDG_CONFIG_HOME falls back to ~/.config.
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/autostart/corkle.desktop");
}

bool autostartEnabled() {
  // Being on means only that the file exists; its contents are not checked.
  return QFileInfo::exists(autostartEntryPath());
}

bool setAutostart(bool on, const QString &workspaceDir, QString *error) {
  const QString path = autostartEntryPath();
  if (!on) {
    // Turning it off when no entry exists counts as success.
    if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
    if (error) *error = QCoreApplication::translate("Autostart", "ファイル %1 を削除できません").arg(path);
    return false;
  }
  const std::optional<QString> entry =
      autostartEntry(QCoreApplication::applicationFilePath(), QFileInfo(workspaceDir).absoluteFilePath());
  if (!entry) {
    if (error)
      *error = QCoreApplication::translate(
          "Autostart", "プログラムかワークスペースのパスに改行などの制御文字が含まれているため、"
                       "ログイン時の起動を設定できません");
    return false;
  }
  return writeDataFile(path, entry->toUtf8(), error);
}

} // namespace corkle
