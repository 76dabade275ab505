/*
 * Builds the text of the desktop entry that starts the program at login, refusing any path with a
 * control character and quoting each path so it stays one Exec argument.
 */
#include "DesktopEntry.h"

#include <algorithm>

namespace corkle {

QString desktopExecArgument(const QString &argument) {
  QString quoted;
  for (const QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    // "%" starts a field code; a literal one is doubled.
    if (c == u'%') quoted += u'%';
    quoted += c;
  }
  // The entry's own escaping doubles the backslashes again.
  quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool fitsDesktopEntry(const QString &path) {
  // Below 0x20 covers tab, line feed and carriage return; 0x7f is DEL.
  return std::none_of(path.cbegin(), path.cend(),
                      [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

std::optional<QString> autostartEntry(const QString &program, const QString &workspaceDir) {
  if (!fitsDesktopEntry(program) || !fitsDesktopEntry(workspaceDir)) return std::nullopt;
  return QStringLiteral("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Corkle\n"
                        "Comment=デスクトップの掲示板\n"
                        "Exec=%1 --workspace %2\n"
                        "Terminal=false\n"
                        "X-GNOME-Autostart-enabled=true\n")
      .arg(desktopExecArgument(program), desktopExecArgument(workspaceDir));
}

} // namespace corkle
