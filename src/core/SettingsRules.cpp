/*
 * Checks, stores and compares the settings the dialog edits. settingsNumberFields is a fixed table
 * of each number field's name, range and target. readSettingsNumbers checks typed texts against
 * that table on a copy and commits the copy only when every check passes. applySettings and
 * setPageInfo both work out what changed with settingsChanges, comparing the old settings with the
 * new, and pass that set to announceSettings. marginCheckFor needs only a window rectangle and the
 * screen size, and touches no board.
 */
#include "SettingsRules.h"

#include "Geometry.h"
#include "Interaction.h"
#include "PageWallpaper.h"
#include "WholeNumbers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace corkle {

namespace {
// The largest period the autosave timer can count, in minutes.
constexpr int kLongestAutoSave = 35791;
constexpr int kLargest = 32767;
} // namespace

// The table is built once, on the first call. Each accessor is a capture-free lambda that turns
// into a plain function pointer, and it returns a reference, so the same entry can fill any
// BoardSettings it is handed.
const std::vector<SettingsNumberField> &settingsNumberFields() {
  using S = BoardSettings;
  static const std::vector<SettingsNumberField> fields = {
      {"LeftMargin", 0, kLargest, [](S &s) -> int & { return s.leftMargin; }},
      {"RightMargin", 0, kLargest, [](S &s) -> int & { return s.rightMargin; }},
      {"TopMargin", 0, kLargest, [](S &s) -> int & { return s.topMargin; }},
      {"BottomMargin", 0, kLargest, [](S &s) -> int & { return s.bottomMargin; }},
      {"GridScale", 1, 256, [](S &s) -> int & { return s.gridScale; }},
      {"AutoSaveTime", 1, kLongestAutoSave, [](S &s) -> int & { return s.autoSaveTime; }},
      {"ClipTabWidth", 0, 256, [](S &s) -> int & { return s.clipTabWidth; }},
      {"GroupTabWidth", 0, 256, [](S &s) -> int & { return s.groupTabWidth; }},
      {"V_Width", 1, kLargest * 4, [](S &s) -> int & { return s.vWidth; }},
      {"V_Height", 1, kLargest * 4, [](S &s) -> int & { return s.vHeight; }},
      {"MemoWidth", 8, kLargest, [](S &s) -> int & { return s.memoDefault.width; }},
      {"MemoHeight", 8, kLargest, [](S &s) -> int & { return s.memoDefault.height; }},
      {"MiniWidth", 8, kLargest, [](S &s) -> int & { return s.memoDefault.miniWidth; }},
      {"SM_M", 0, 256, [](S &s) -> int & { return s.memoResizeMargin; }},
      {"LabelWidth", 8, kLargest, [](S &s) -> int & { return s.labelDefault.width; }},
      {"LabelHeight", 8, kLargest, [](S &s) -> int & { return s.labelDefault.height; }},
      {"LabelFrameWidth", 0, 64, [](S &s) -> int & { return s.labelDefault.frameWidth; }},
      {"SM_L", 0, 256, [](S &s) -> int & { return s.labelResizeMargin; }},
      {"Label2FrameWidth", 0, 64, [](S &s) -> int & { return s.label2Default.frameWidth; }},
      {"Margin_H", 0, 256, [](S &s) -> int & { return s.labelDefault.marginH; }},
      {"Margin_V", 0, 256, [](S &s) -> int & { return s.labelDefault.marginV; }},
      {"TSize", 8, kLargest, [](S &s) -> int & { return s.tSize; }},
      {"SM_I", 0, 256, [](S &s) -> int & { return s.pictureResizeMargin; }},
      {"OleWidth", 8, kLargest, [](S &s) -> int & { return s.oleDefault.width; }},
      {"OleHeight", 8, kLargest, [](S &s) -> int & { return s.oleDefault.height; }},
      {"SM_O", 0, 256, [](S &s) -> int & { return s.embeddedResizeMargin; }},
      {"HtmlWidth", 8, kLargest, [](S &s) -> int & { return s.htmlDefault.width; }},
      {"HtmlHeight", 8, kLargest, [](S &s) -> int & { return s.htmlDefault.height; }},
      {"TableWidth", 8, kLargest, [](S &s) -> int & { return s.tableDefault.width; }},
      {"TableHeight", 8, kLargest, [](S &s) -> int & { return s.tableDefault.height; }},
      {"ColCount", 1, 256, [](S &s) -> int & { return s.tableDefault.colCount; }},
      {"RowCount", 1, kLargest, [](S &s) -> int & { return s.tableDefault.rowCount; }},
      {"FixedCols", 0, 255, [](S &s) -> int & { return s.tableDefault.fixedCols; }},
      {"FixedRows", 0, kLargest - 1, [](S &s) -> int & { return s.tableDefault.fixedRows; }},
      {"ColWidth", 0, kLargest, [](S &s) -> int & { return s.tableDefault.colWidth; }},
      {"SM_T", 0, 256, [](S &s) -> int & { return s.tableResizeMargin; }},
  };
  return fields;
}

std::optional<SettingsFieldError> readSettingsNumbers(const QHash<QString, QString> &texts,
                                                      const ScreenInfo &screen, BoardSettings &settings) {
  // All writes go to this copy, so an error returned partway through leaves `settings` untouched.
  BoardSettings read = settings;
  for (const SettingsNumberField &f : settingsNumberFields()) {
    const QString name = QString::fromLatin1(f.name);
    const auto it = texts.constFind(name);
    // A field missing from `texts` keeps the value already in the copy.
    if (it == texts.constEnd()) continue;
    const std::optional<int> value = wholeNumberOf(*it);
    // Fields are checked in table order, and the first text wholeNumberOf rejects ends the reading
    // with that field's name.
    if (!value) return SettingsFieldError{name, notAnIntegerMessage(*it)};
    // The bounds are inclusive. For example, a GridScale of "0" is below its minimum of 1 and gets
    // the message with 1 and 256 filled in.
    if (*value < f.min || *value > f.max)
      return SettingsFieldError{
          name, QCoreApplication::translate("SettingsRules", "%1 から %2 までの値を指定してください")
                    .arg(f.min)
                    .arg(f.max)};
    f.setting(read) = *value;
  }
  // The board rectangle is worked out from the copy, so the new margins count. The error always
  // points at LeftMargin, whichever margin made the board too small.
  const QRect board = boardRectFor(read, screen);
  if (board.width() < kMinimumBoardWidth || board.height() < kMinimumBoardHeight)
    return SettingsFieldError{
        QStringLiteral("LeftMargin"),
        QCoreApplication::translate("SettingsRules",
                                    "画面マージンが大きすぎます\r\n表示範囲は %1x%2 以上必要です")
            .arg(kMinimumBoardWidth)
            .arg(kMinimumBoardHeight)};
  // The fixed rows and columns of a new table leave one to scroll.
  if (read.tableDefault.fixedCols >= read.tableDefault.colCount)
    return SettingsFieldError{
        QStringLiteral("FixedCols"),
        QCoreApplication::translate("SettingsRules", "固定列数は列数より少なくしてください")};
  // For example, a RowCount of 10 with FixedRows 10 is rejected, while FixedRows 9 passes.
  if (read.tableDefault.fixedRows >= read.tableDefault.rowCount)
    return SettingsFieldError{
        QStringLiteral("FixedRows"),
        QCoreApplication::translate("SettingsRules", "固定行数は行数より少なくしてください")};
  settings = read;
  return std::nullopt;
}

QString programSetting(const QString &path) {
  // An empty path returns early, before any file-system check. A path that names a folder also
  // comes back empty.
  return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

SettingsChanges settingsChanges(const BoardSettings &a, const BoardSettings &b) {
  SettingsChanges c;
  // A margin change flags ScrollControls as well as Placement, because it resizes the board and
  // with it the scroll bars' pages.
  if (a.leftMargin != b.leftMargin || a.rightMargin != b.rightMargin || a.topMargin != b.topMargin ||
      a.bottomMargin != b.bottomMargin)
    c |= SettingsChange::Placement | SettingsChange::ScrollControls;
  if (a.autoSave != b.autoSave || a.autoSaveTime != b.autoSaveTime) c |= SettingsChange::AutoSave;
  if (a.vEnable != b.vEnable || a.vWidth != b.vWidth || a.vHeight != b.vHeight)
    c |= SettingsChange::ScrollControls;
  if (a.showPageTitle != b.showPageTitle) c |= SettingsChange::PageTitle;
  // Pages are compared index by index. A title change adds PageTitle; a change of wall or tile
  // adds Wallpaper.
  for (int i = 0; i < kPageCount; ++i) {
    const PageInfo &p = a.pages[static_cast<size_t>(i)];
    const PageInfo &q = b.pages[static_cast<size_t>(i)];
    if (p.title != q.title) c |= SettingsChange::PageTitle;
    if (p.wall != q.wall || p.wallTile != q.wallTile) c |= SettingsChange::Wallpaper;
  }
  if (a.headerItem != b.headerItem) c |= SettingsChange::Header;
  if (a.hintItem != b.hintItem) c |= SettingsChange::Hint;
  if (a.clipTabWidth != b.clipTabWidth || a.clipTabColor != b.clipTabColor ||
      a.groupTabWidth != b.groupTabWidth || a.groupTabColor != b.groupTabColor)
    c |= SettingsChange::Tabs;
  if (a.gridScale != b.gridScale || a.gridEnable != b.gridEnable) c |= SettingsChange::Grid;
  return c;
}

SettingsChanges applySettings(BoardModel &b, const BoardSettings &edited) {
  // The old settings are kept only to be compared with the new ones once these are applied.
  const BoardSettings before = b.settings;
  b.settings = edited;
  // The old page number stays in force until the goToPage call at the end moves to
  // edited.showLayer.
  b.settings.showLayer = before.showLayer;

  b.window = boardRectFor(b.settings, b.screen);
  // Each bar's page is the board's new visible size: height for the vertical bar, width for the
  // horizontal one.
  b.verticalBar.page = b.window.height();
  b.horizontalBar.page = b.window.width();
  setVirtualSize(b, edited.vWidth, edited.vHeight);
  // Each offset is the bar's minimum minus its position, which scrolls both bars back to their
  // minimum.
  if (!b.settings.vEnable) {
    // Without the virtual desktop the view is the board itself, at its origin.
    clampScroll(b, b.horizontalBar.min - b.horizontalBar.position,
                b.verticalBar.min - b.verticalBar.position);
    // With max equal to page there is nothing left to scroll.
    b.horizontalBar.max = b.horizontalBar.page;
    b.verticalBar.max = b.verticalBar.page;
  }

  const SettingsChanges changes = settingsChanges(before, b.settings);
  // Clips snap only when the grid changed and ends up on; turning the grid off leaves every clip
  // where it is.
  if ((changes & SettingsChange::Grid) && b.settings.gridEnable) snapAllToGrid(b);
  b.announceSettings(changes);
  goToPage(b, edited.showLayer);
  return changes;
}

void setPageInfo(BoardModel &b, int page, const PageInfo &info) {
  // A page number outside 0 to kPageCount-1 is ignored without a word.
  if (page < 0 || page >= kPageCount) return;
  BoardSettings after = b.settings;
  after.pages[static_cast<size_t>(page)] = info;
  // Only the one page differs from the current settings, so at most PageTitle and Wallpaper can
  // come back.
  const SettingsChanges changes = settingsChanges(b.settings, after);
  b.settings = after;
  b.announceSettings(changes);
}

WallpaperChoice previewWallpaper(const QString &typedPath, bool tiled, const QString &desktopWallpaper,
                                 bool desktopTiled) {
  // Starting from default settings with the typed path on page 0, which is the page shown, lets
  // chooseWallpaper judge the path as it would a real page.
  BoardSettings s;
  s.showLayer = 0;
  s.pages[0].wall = typedPath;
  // The tile switch is stored as the text "1" or "0", as in PageInfo.
  s.pages[0].wallTile = tiled ? QStringLiteral("1") : QStringLiteral("0");
  return chooseWallpaper(s, desktopWallpaper, desktopTiled);
}

MarginCheck marginCheckFor(const QRect &window, const ScreenInfo &screen) {
  MarginCheck m;
  QRect w = window;
  // The window is first pulled onto the screen at the left and top, and then cut to fit at the
  // right and bottom.
  if (w.left() < 0) w.moveLeft(0);
  if (w.top() < 0) w.moveTop(0);
  // For example, on a 1280x800 screen a window at left -10 and 1300 wide moves to 0 and is cut to
  // 1280, which leaves left and right margins of 0.
  w.setWidth(std::min(w.width(), screen.width - w.left()));
  w.setHeight(std::min(w.height(), screen.height - w.top()));
  m.window = w;
  m.left = w.left();
  m.top = w.top();
  // Each far margin is the screen size minus the window's size and near edge.
  m.right = screen.width - w.width() - w.left();
  m.bottom = screen.height - w.height() - w.top();
  m.lines = {QCoreApplication::translate("SettingsRules", "左余白 = %1").arg(m.left),
             QCoreApplication::translate("SettingsRules", "上余白 = %1").arg(m.top),
             QCoreApplication::translate("SettingsRules", "右余白 = %1").arg(m.right),
             QCoreApplication::translate("SettingsRules", "下余白 = %1").arg(m.bottom),
             QCoreApplication::translate("SettingsRules", "表示範囲 = %1x%2").arg(w.width()).arg(w.height())};
  return m;
}

} // namespace corkle
