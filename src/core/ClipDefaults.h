#pragma once
// A clip's look kept as its kind's defaults, and taken back from them.

#include "Clip.h"
#include "Settings.h"

namespace corkle {

// True when the kind has defaults a clip can be saved to or read from.
bool hasClipDefaults(ClipKind kind);

// The clip's size, colours, font and kind-specific look become its kind's
// defaults; kinds without defaults leave the settings alone.
void storeAsDefaults(const ClipRecord &clip, BoardSettings &settings);

// The clip takes its kind's defaults, brought into the ranges the clip
// accepts (a table keeps at least one cell and every cell in its grid).
void applyDefaults(ClipRecord &clip, const BoardSettings &settings);

} // namespace corkle
