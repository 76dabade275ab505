#include "PageWallpaper.h"

#include <QFileInfo>
#include <algorithm>

namespace corkle {

WallpaperChoice chooseWallpaper(const BoardSettings &settings, const QString &desktopWallpaper,
                                bool desktopTiled) {
  const PageInfo &page =
      settings.pages[static_cast<size_t>(std::clamp(settings.showLayer, 0, kPageCount - 1))];
  if (page.wall.isEmpty()) return {desktopWallpaper, desktopTiled};
  if (!QFileInfo(page.wall).isFile()) return {};
  return {page.wall, page.wallTile == QLatin1String("1")};
}

} // namespace corkle
