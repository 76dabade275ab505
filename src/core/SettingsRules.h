#pragma once
// The settings dialog's rules that need no widget: which typed field holds
// which setting and in what range, what applying edited settings does to
// the board, page editing, and the arithmetic of the margin check window.

#include "Board.h"
#include "PageWallpaper.h"

#include <QHash>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

namespace corkle {

// One whole-number field of the settings dialog: the field's object name,
// the values it accepts and the setting it fills.
struct SettingsNumberField {
  const char *name;
  int min, max;
  int &(*setting)(BoardSettings &);
};
// Every such field, in the order the dialog applies them.
const std::vector<SettingsNumberField> &settingsNumberFields();

// The board keeps at least this much of the screen whatever the margins.
inline constexpr int kMinimumBoardWidth = 160;
inline constexpr int kMinimumBoardHeight = 120;

struct SettingsFieldError {
  QString field; // the object name of the field to correct
  QString message;
};

// Reads the typed texts (by field name; a field not given keeps its value)
// into `settings`. The first text that is no whole number or lies outside
// its range, or margins that leave too little of the screen, stop the
// reading with the message to show, and `settings` is left as it was.
std::optional<SettingsFieldError> readSettingsNumbers(const QHash<QString, QString> &texts,
                                                      const ScreenInfo &screen, BoardSettings &settings);

// An editing program is kept only when it names an existing file.
QString programSetting(const QString &path);

// What differs between two sets of settings, for the board to redo.
SettingsChanges settingsChanges(const BoardSettings &before, const BoardSettings &after);

// Makes `edited` the board's settings: the board's place follows the
// margins, the virtual desktop its new size (never smaller than the view;
// the view scrolls back when it would end beyond it; without the virtual
// desktop the view returns to its origin), every clip snaps when the grid
// was switched on or its step changed while on, and the page shown is
// edited.showLayer. Announces what changed and returns it.
SettingsChanges applySettings(BoardModel &board, const BoardSettings &edited);

// A page's title and wallpaper, stored at once by the page editor.
void setPageInfo(BoardModel &board, int page, const PageInfo &info);

// The wallpaper the page editor previews for a typed path: the desktop's
// own for none, none for a path that names no file.
WallpaperChoice previewWallpaper(const QString &typedPath, bool tiled, const QString &desktopWallpaper,
                                 bool desktopTiled);

// The margin check window: where it may be (not left of or above the
// screen, not beyond its right or bottom edge), the margins that follow,
// and its five lines.
struct MarginCheck {
  QRect window;
  int left = 0, top = 0, right = 0, bottom = 0;
  QStringList lines;
};
MarginCheck marginCheckFor(const QRect &window, const ScreenInfo &screen);

} // namespace corkle
