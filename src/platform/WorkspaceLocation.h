#pragma once
#include <QString>

namespace corkle {

// The workspace folder: the one given on the command line; else the
// program's own folder when it already holds a workspace file (a portable
// board); else the user's data folder, created on first start.
QString resolveWorkspaceDir(const QString &commandLineDir, const QString &programDir);

// Files shipped with the program (help page, placeholder pictures): the
// LocalDoc copy when the user has one, else the shipped copy.
QString shippedFile(const QString &workspaceDir, const QString &relativePath);

} // namespace corkle
