#pragma once
// The user's own desktop wallpaper, which the board shows on pages that
// have no wallpaper of their own. The board paints it itself; the system
// setting is never changed.

#include <QString>
#include <memory>

namespace corkle {

class DesktopBackground {
public:
  virtual ~DesktopBackground() = default;
  // Starts finding the wallpaper on another thread, for a caller with other
  // work to do meanwhile; wallpaper() and tiled() then wait for it.
  virtual void startFinding() {}
  // Path of the user's wallpaper picture, or empty when none can be found.
  virtual QString wallpaper() = 0;
  virtual bool tiled() = 0;
};

// GNOME and Xfce settings, best effort.
std::unique_ptr<DesktopBackground> makeDesktopBackground();

} // namespace corkle
