#pragma once
// The desktop entries of the program: the one that starts it at login and
// the one in the desktop's application menu.

#include <QString>
#include <optional>

namespace corkle {

// An argument of a desktop entry's Exec line: quoted, with the characters
// the format reserves escaped, so that a path with blanks, quotes or "$"
// stays one argument and runs nothing else.
QString desktopExecArgument(const QString &argument);

// Whether a path can stand in an entry at all: the format has no escape for
// a line break, so one would end the Exec line and start keys of its own.
bool fitsDesktopEntry(const QString &path);

// The login entry: starts `program` on the workspace folder; none when
// either path holds a control character.
std::optional<QString> autostartEntry(const QString &program, const QString &workspaceDir);

} // namespace corkle
