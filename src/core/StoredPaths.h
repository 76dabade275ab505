#pragma once
// Paths the workspace file stores. A file inside the workspace folder is
// stored relative to it, so that the folder still works when it is copied,
// synced to another machine or mounted elsewhere. Paths in the Windows
// program's forms (a drive letter, backslashes, ".\") are kept as written,
// and so is a path whose relative form would read back as something else.

#include <QString>

namespace corkle {

// What the workspace file stores for `path`.
QString storedPathFor(const QString &workspaceDir, const QString &path);
// The path a stored value names.
QString resolveStoredPath(const QString &workspaceDir, const QString &stored);

} // namespace corkle
