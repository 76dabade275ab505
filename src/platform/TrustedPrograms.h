#pragma once
// Editing programs this user allowed on this machine. A workspace file may
// come from anywhere, so a program it names for editing runs only once the
// user has said so here, in their own configuration, never in the workspace.

#include <QString>

namespace corkle {

// $XDG_CONFIG_HOME/corkle/trusted-programs.conf, else under ~/.config.
QString trustedProgramsPath();
bool isTrustedProgram(const QString &program);
void trustProgram(const QString &program);

} // namespace corkle
