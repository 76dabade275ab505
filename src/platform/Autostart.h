#pragma once
// Starting the board at login: an XDG autostart entry in the user's
// configuration folder ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart).

#include <QString>

namespace corkle {

QString autostartEntryPath();
bool autostartEnabled();
// Writes the entry for this program and workspace, or removes it; shows
// nothing, returns false with the reason when the file cannot be written.
bool setAutostart(bool on, const QString &workspaceDir, QString *error);

} // namespace corkle
