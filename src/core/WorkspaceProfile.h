#pragma once

#include "Board.h"
#include "IniFile.h"

#include <QString>

namespace corkle {

// The workspace file's own sections, beside those of the clips.
inline const QString kGeneralSection = QStringLiteral("General");
inline const QString kWindowSection = QStringLiteral("Window");

// The workspace file as the save would write it (for tests and the save).
IniFile buildWorkspaceProfile(const BoardModel &board);

} // namespace corkle
