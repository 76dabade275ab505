#pragma once
// The desktop entries of the program: the one that starts it at login and
// the one in the desktop's application menu.

#include <QString>

namespace corkle {

// An argument of a desktop entry's Exec line: quoted, with the characters
// the format reserves escaped, so that a path with blanks, quotes or "$"
// stays one argument and runs nothing else.
QString desktopExecArgument(const QString &argument);

// The login entry: starts `program` on the workspace folder.
QString autostartEntry(const QString &program, const QString &workspaceDir);

} // namespace corkle
