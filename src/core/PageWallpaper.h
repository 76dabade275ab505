#pragma once
// Which picture the board shows behind the current page.

#include "Settings.h"

namespace corkle {

struct WallpaperChoice {
  QString path; // empty: none
  bool tiled = false;
  bool operator==(const WallpaperChoice &) const = default;
};

// The page's own wallpaper when it names an existing file; none when it
// names a missing one; the desktop's when the page names none.
WallpaperChoice chooseWallpaper(const BoardSettings &settings, const QString &desktopWallpaper,
                                bool desktopTiled);

} // namespace corkle
