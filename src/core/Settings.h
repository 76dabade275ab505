#pragma once
// The board's settings as the workspace file holds them: [Window],
// [Launcher] and the default sections, with their built-in defaults.

#include "Clip.h"

#include <QFlags>
#include <QString>
#include <array>

namespace corkle {

class IniFile;

struct ScreenInfo {
  int width = 1280;
  int height = 800;
};

struct MemoDefaults {
  int width = 199, height = 39;
  ColorRef color = clWindow;
  bool border = false;
  int miniWidth = 80, miniHeight = 16;
  QString memoApp;
  QString memoDbl = QStringLiteral("Mini");
  ClipFont font;
};

struct LabelDefaults {
  int width = 199, height = 39;
  ColorRef color = clWindow;
  bool transparent = false;
  ClipFont font;
  int frameWidth = 1;
  QString style = QStringLiteral("Raised");
  LabelAlignment alignment = LabelAlignment::Left;
  LabelLayout layout = LabelLayout::Top;
  int marginV = 1, marginH = 1;
};

struct LinkLabelDefaults {
  ColorRef color = clWindow;
  bool transparent = false;
  ClipFont font;
  int frameWidth = 1;
  QString style = QStringLiteral("Raised");
};

struct ImageDefaults {
  QString pasteSize = QStringLiteral("Equal");
  QString imageApp;
  QString imageDbl = QStringLiteral("Mini");
};

struct EmbeddedDocDefaults {
  bool enabled = true;
  int width = 200, height = 200;
  // A number the file holds beyond the two modes is kept, and a new clip
  // shows at its own size.
  EmbeddedMode mode = EmbeddedMode::ActualSize;
};

struct WebPageDefaults {
  int width = 480, height = 360;
  bool enabled = true;
  int bookmark = 2;
  QString bookmarkFile;
  bool restore = true; // read only
};

struct TableDefaults {
  int width = 199, height = 199;
  ColorRef color = clWindow;
  ClipFont font;
  int colCount = 10, rowCount = 10, fixedCols = 0, fixedRows = 0;
  int colWidth = 0;
  bool scrollV = false, scrollH = false;
};

struct PageInfo {
  QString title;
  QString wall;
  QString wallTile = QStringLiteral("0");
  bool operator==(const PageInfo &) const = default;
};

// What a change of the settings asks of the board, so that it redoes only
// that.
enum class SettingsChange {
  Placement = 0x01,      // the margins: the board's place on the screen
  AutoSave = 0x02,       // the autosave timer's period or switch
  ScrollControls = 0x04, // the virtual desktop: its size, its bars and panels
  PageTitle = 0x08,      // a page's title or whether the title shows
  Wallpaper = 0x10,      // a page's wallpaper
  Header = 0x20,         // the header's item
  Hint = 0x40,           // the hint's item
  Tabs = 0x80,           // the clip tab and the group tabs: widths and colours
  Grid = 0x100,          // the grid step or switch
};
Q_DECLARE_FLAGS(SettingsChanges, SettingsChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(SettingsChanges)

// The autosave timer's period in milliseconds for a period in minutes:
// at least one minute, and never more than the timer can count.
int autoSaveIntervalMs(int minutes);

// What the header above the current clip, or a clip's hint, shows. The
// workspace file stores the number; one beyond these shows nothing and is
// written back as it was read.
enum class ClipItem { None = 0, DataName = 1, ClipName = 2, Position = 3, Comment = 4 };
inline bool showsHeader(ClipItem item) {
  return static_cast<int>(item) > 0;
}

// What a file dropped on the board becomes when no clip kind takes it.
enum class DropMode { Label = 1, WriteToFile = 2 };

struct BoardSettings {
  int leftMargin = 80, rightMargin = 0, topMargin = 0, bottomMargin = 0;
  int tSize = 100;
  ClipItem headerItem = ClipItem::None;
  ClipItem hintItem = ClipItem::Comment;
  int showLayer = 0;
  std::array<PageInfo, kPageCount> pages;
  int gridScale = 8;
  bool gridEnable = true;
  bool autoSave = true;
  int autoSaveTime = 10;
  bool showPageTitle = true;
  bool formMin = true;
  int vWidth = 0, vHeight = 0; // the virtual desktop (maximum of Bar2, Bar1)
  bool vEnable = false;
  int bar2Position = 0, bar1Position = 0;
  int memoResizeMargin = 5, pictureResizeMargin = 8, embeddedResizeMargin = 32, labelResizeMargin = 5,
      tableResizeMargin = 5;
  int clipTabWidth = 32;
  ColorRef clipTabColor = 0xFF8080;
  int groupTabWidth = 8;
  ColorRef groupTabColor = 0xFFFF80;
  bool hideIcon = true;

  DropMode dropMode = DropMode::Label;
  QString launcherFile;

  MemoDefaults memoDefault;
  LabelDefaults labelDefault;
  LinkLabelDefaults label2Default;
  ImageDefaults imageDefault;
  EmbeddedDocDefaults oleDefault;
  WebPageDefaults htmlDefault;
  TableDefaults tableDefault;

  BoardSettings();
  // The defaults that follow from the screen and the workspace folder.
  void applyEnvironmentDefaults(const ScreenInfo &screen, const QString &workspaceDir);
};

// Reading and writing the font keys (FontColor, FontHeight, FontName,
// FontSize, FontBold, FontItalic, FontUnderline, FontStrikeOut).
ClipFont readFont(const IniFile &ini, const QString &section, const ClipFont &def);
void writeFont(IniFile &ini, const QString &section, const ClipFont &font);

// [Window] (without the ActiveClip keys) and [Launcher], in written order.
void readWindowSection(const IniFile &ini, BoardSettings &s, const ScreenInfo &screen);
void writeWindowSection(IniFile &ini, const BoardSettings &s);
void readLauncherSection(const IniFile &ini, BoardSettings &s);
void writeLauncherSection(IniFile &ini, const BoardSettings &s);

void readMemoDefault(const IniFile &ini, MemoDefaults &d);
void writeMemoDefault(IniFile &ini, const MemoDefaults &d);
void readLabelDefaults(const IniFile &ini, LabelDefaults &d, LinkLabelDefaults &d2);
void writeLabelDefaults(IniFile &ini, const LabelDefaults &d, const LinkLabelDefaults &d2);
void readImageDefault(const IniFile &ini, ImageDefaults &d);
void writeImageDefault(IniFile &ini, const ImageDefaults &d);
void readOleDefault(const IniFile &ini, EmbeddedDocDefaults &d);
void writeOleDefault(IniFile &ini, const EmbeddedDocDefaults &d);
void readHtmlDefault(const IniFile &ini, WebPageDefaults &d);
void writeHtmlDefault(IniFile &ini, const WebPageDefaults &d);
void readTableDefault(const IniFile &ini, TableDefaults &d);
void writeTableDefault(IniFile &ini, const TableDefaults &d);

// The 23-character scientific form of a float (" 1.00000000000000E+0000").
QString formatFloat23(double value);

// Round to nearest, halves to even.
int roundHalfEven(double value);

} // namespace corkle
