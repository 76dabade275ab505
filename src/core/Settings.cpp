/*
 * Reads and writes the board's settings as INI sections, with one read and one write function per
 * section. Most keys fall back to a default-constructed value of the same struct, so a missing key
 * keeps the built-in default. The launcher file and the bookmark file fall back to the value
 * already held instead. For those two paths to default into the workspace folder,
 * applyEnvironmentDefaults must run before readLauncherSection and readHtmlDefault. Small helpers
 * cover the auto-save interval, number formatting and rounding.
 */
#include "Settings.h"

#include "IniFile.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corkle {

// Minutes below 1 count as 1, and the product is formed in 64 bits, then capped at INT_MAX. 0
// gives 60000 ms, while 40000 minutes (2,400,000,000 ms) gives 2147483647.
int autoSaveIntervalMs(int minutes) {
  const qint64 ms = qint64(std::max(1, minutes)) * 60 * 1000;
  return int(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

namespace {
// Section names shared by the window and launcher readers and writers.
const QString kWindow = QStringLiteral("Window");
const QString kLauncher = QStringLiteral("Launcher");

// Turns an ASCII key literal into a QString for the IniFile calls.
QString key(const char *k) {
  return QString::fromLatin1(k);
}
// Numbered per-page key, pages counted from 1: ("LayerTitle", 3) gives "LayerTitle3".
QString pageKey(const char *k, int page) {
  return QString::fromLatin1(k) + QString::number(page);
}
} // namespace

// Each page gets a numbered title, "PAGE 1" onward; readWindowSection falls back to these for
// missing LayerTitle keys.
BoardSettings::BoardSettings() {
  for (int i = 0; i < kPageCount; ++i)
    pages[static_cast<size_t>(i)].title = QStringLiteral("PAGE ") + QString::number(i + 1);
}

// The virtual desktop defaults to the screen minus the four current margins and one more pixel. A
// 1920x1080 screen with all margins 0 gives 1919x1079. The two CSV paths point into the workspace
// folder and become the fallbacks of the launcher and HTML readers.
void BoardSettings::applyEnvironmentDefaults(const ScreenInfo &screen, const QString &workspaceDir) {
  vWidth = screen.width - leftMargin - rightMargin - 1;
  vHeight = screen.height - topMargin - bottomMargin - 1;
  launcherFile = QDir(workspaceDir).filePath(QStringLiteral("Launcher.CSV"));
  htmlDefault.bookmarkFile = QDir(workspaceDir).filePath(QStringLiteral("Bookmark.CSV"));
}

// Each key falls back to the matching field of def, so a section with no font keys yields a copy
// of def.
ClipFont readFont(const IniFile &ini, const QString &section, const ClipFont &def) {
  ClipFont f;
  f.color = ini.readInteger(section, key("FontColor"), def.color);
  f.setHeight(ini.readInteger(section, key("FontHeight"), def.height));
  f.name = ini.readString(section, key("FontName"), def.name);
  // The size is set after the height, so it decides.
  f.setSize(ini.readInteger(section, key("FontSize"), def.size()));
  f.bold = ini.readBool(section, key("FontBold"), def.bold);
  f.italic = ini.readBool(section, key("FontItalic"), def.italic);
  f.underline = ini.readBool(section, key("FontUnderline"), def.underline);
  f.strikeOut = ini.readBool(section, key("FontStrikeOut"), def.strikeOut);
  return f;
}

// Writes both FontHeight and FontSize. On reading, FontSize decides, because readFont applies it
// after the height.
void writeFont(IniFile &ini, const QString &section, const ClipFont &f) {
  ini.writeInteger(section, key("FontColor"), f.color);
  ini.writeInteger(section, key("FontHeight"), f.height);
  ini.writeString(section, key("FontName"), f.name);
  ini.writeInteger(section, key("FontSize"), f.size());
  ini.writeBool(section, key("FontBold"), f.bold);
  ini.writeBool(section, key("FontItalic"), f.italic);
  ini.writeBool(section, key("FontUnderline"), f.underline);
  ini.writeBool(section, key("FontStrikeOut"), f.strikeOut);
}

// Fallbacks come from a default-constructed BoardSettings, not from s, so a value already in s is
// replaced even when its key is missing.
void readWindowSection(const IniFile &ini, BoardSettings &s, const ScreenInfo &screen) {
  const BoardSettings d;
  s.leftMargin = ini.readInteger(kWindow, key("LeftMargin"), d.leftMargin);
  s.rightMargin = ini.readInteger(kWindow, key("RightMargin"), d.rightMargin);
  s.topMargin = ini.readInteger(kWindow, key("TopMargin"), d.topMargin);
  s.bottomMargin = ini.readInteger(kWindow, key("BottomMargin"), d.bottomMargin);
  s.tSize = ini.readInteger(kWindow, key("TSize"), d.tSize);
  s.headerItem =
      static_cast<ClipItem>(ini.readInteger(kWindow, key("HeaderItem"), static_cast<int>(d.headerItem)));
  s.hintItem = static_cast<ClipItem>(ini.readInteger(kWindow, key("HintItem"), static_cast<int>(d.hintItem)));
  s.showLayer = ini.readInteger(kWindow, key("ShowLayer"), d.showLayer);
  // A page index outside the fifteen pages would show nothing at all.
  if (s.showLayer < 0 || s.showLayer >= kPageCount) s.showLayer = 0;
  for (int i = 0; i < kPageCount; ++i) {
    auto &p = s.pages[static_cast<size_t>(i)];
    p.title = ini.readString(kWindow, pageKey("LayerTitle", i + 1), d.pages[static_cast<size_t>(i)].title);
    // A page with no LayerWall key gets an empty path, and LayerWallTile falls back to the string
    // "0" rather than to a field of d.
    p.wall = ini.readString(kWindow, pageKey("LayerWall", i + 1), QString());
    p.wallTile = ini.readString(kWindow, pageKey("LayerWallTile", i + 1), QStringLiteral("0"));
  }
  // A GridScale of 0 or below reads as 1.
  s.gridScale = std::max(1, ini.readInteger(kWindow, key("GridScale"), d.gridScale));
  s.gridEnable = ini.readBool(kWindow, key("GridEnable"), d.gridEnable);
  s.autoSave = ini.readBool(kWindow, key("AutoSave"), d.autoSave);
  s.autoSaveTime = ini.readInteger(kWindow, key("AutoSaveTime"), d.autoSaveTime);
  s.showPageTitle = ini.readBool(kWindow, key("ShowPageTitle"), d.showPageTitle);
  s.formMin = ini.readBool(kWindow, key("FormMin"), d.formMin);
  s.clipTabWidth = ini.readInteger(kWindow, key("ClipTabWidth"), d.clipTabWidth);
  s.clipTabColor = ini.readInteger(kWindow, key("ClipTabColor"), d.clipTabColor);
  s.groupTabWidth = ini.readInteger(kWindow, key("GroupTabWidth"), d.groupTabWidth);
  s.groupTabColor = ini.readInteger(kWindow, key("GroupTabColor"), d.groupTabColor);
  // This fallback uses the margins just read from the file, so the margin reads must stay above
  // it. For example, with a screen 1920 wide and LeftMargin=10, RightMargin=10, a missing V_Width
  // becomes 1899.
  const int defW = screen.width - s.leftMargin - s.rightMargin - 1;
  const int defH = screen.height - s.topMargin - s.bottomMargin - 1;
  s.vWidth = ini.readInteger(kWindow, key("V_Width"), defW);
  s.vHeight = ini.readInteger(kWindow, key("V_Height"), defH);
  s.vEnable = ini.readBool(kWindow, key("V_Enable"), d.vEnable);
  s.bar2Position = ini.readInteger(kWindow, key("Bar2Position"), d.bar2Position);
  s.bar1Position = ini.readInteger(kWindow, key("Bar1Position"), d.bar1Position);
  s.memoResizeMargin = ini.readInteger(kWindow, key("SM_M"), d.memoResizeMargin);
  s.pictureResizeMargin = ini.readInteger(kWindow, key("SM_I"), d.pictureResizeMargin);
  s.embeddedResizeMargin = ini.readInteger(kWindow, key("SM_O"), d.embeddedResizeMargin);
  s.labelResizeMargin = ini.readInteger(kWindow, key("SM_L"), d.labelResizeMargin);
  s.tableResizeMargin = ini.readInteger(kWindow, key("SM_T"), d.tableResizeMargin);
  s.hideIcon = ini.readBool(kWindow, key("HideIcon"), d.hideIcon);
}

void writeWindowSection(IniFile &ini, const BoardSettings &s) {
  ini.writeInteger(kWindow, key("LeftMargin"), s.leftMargin);
  ini.writeInteger(kWindow, key("RightMargin"), s.rightMargin);
  ini.writeInteger(kWindow, key("TopMargin"), s.topMargin);
  ini.writeInteger(kWindow, key("BottomMargin"), s.bottomMargin);
  ini.writeInteger(kWindow, key("TSize"), s.tSize);
  ini.writeInteger(kWindow, key("HeaderItem"), static_cast<int>(s.headerItem));
  ini.writeInteger(kWindow, key("HintItem"), static_cast<int>(s.hintItem));
  ini.writeInteger(kWindow, key("ShowLayer"), s.showLayer);
  // LayerNum is written as kPageCount, but readWindowSection does not read it back; the reader
  // always reads kPageCount pages.
  ini.writeInteger(kWindow, key("LayerNum"), kPageCount);
  for (int i = 0; i < kPageCount; ++i) {
    const auto &p = s.pages[static_cast<size_t>(i)];
    ini.writeString(kWindow, pageKey("LayerTitle", i + 1), p.title);
    ini.writeString(kWindow, pageKey("LayerWall", i + 1), p.wall);
    ini.writeString(kWindow, pageKey("LayerWallTile", i + 1), p.wallTile);
  }
  ini.writeInteger(kWindow, key("GridScale"), s.gridScale);
  ini.writeBool(kWindow, key("GridEnable"), s.gridEnable);
  ini.writeBool(kWindow, key("AutoSave"), s.autoSave);
  ini.writeInteger(kWindow, key("AutoSaveTime"), s.autoSaveTime);
  ini.writeBool(kWindow, key("ShowPageTitle"), s.showPageTitle);
  ini.writeBool(kWindow, key("FormMin"), s.formMin);
  ini.writeInteger(kWindow, key("V_Width"), s.vWidth);
  ini.writeInteger(kWindow, key("V_Height"), s.vHeight);
  ini.writeBool(kWindow, key("V_Enable"), s.vEnable);
  ini.writeInteger(kWindow, key("Bar2Position"), s.bar2Position);
  ini.writeInteger(kWindow, key("Bar1Position"), s.bar1Position);
  ini.writeInteger(kWindow, key("SM_M"), s.memoResizeMargin);
  ini.writeInteger(kWindow, key("SM_I"), s.pictureResizeMargin);
  ini.writeInteger(kWindow, key("SM_O"), s.embeddedResizeMargin);
  ini.writeInteger(kWindow, key("SM_L"), s.labelResizeMargin);
  ini.writeInteger(kWindow, key("SM_T"), s.tableResizeMargin);
  ini.writeInteger(kWindow, key("ClipTabWidth"), s.clipTabWidth);
  ini.writeInteger(kWindow, key("ClipTabColor"), s.clipTabColor);
  ini.writeInteger(kWindow, key("GroupTabWidth"), s.groupTabWidth);
  ini.writeInteger(kWindow, key("GroupTabColor"), s.groupTabColor);
  ini.writeBool(kWindow, key("HideIcon"), s.hideIcon);
}

// DropMode falls back to 1. File falls back to the launcherFile already in s, so the path from
// applyEnvironmentDefaults survives a missing key.
void readLauncherSection(const IniFile &ini, BoardSettings &s) {
  s.dropMode = static_cast<DropMode>(ini.readInteger(kLauncher, key("DropMode"), 1));
  s.launcherFile = ini.readString(kLauncher, key("File"), s.launcherFile);
}

void writeLauncherSection(IniFile &ini, const BoardSettings &s) {
  ini.writeInteger(kLauncher, key("DropMode"), static_cast<int>(s.dropMode));
  ini.writeString(kLauncher, key("File"), s.launcherFile);
}

// Fallbacks come from a default MemoDefaults; the font keys share the MemoDefault section through
// readFont.
void readMemoDefault(const IniFile &ini, MemoDefaults &d) {
  const QString sec = QStringLiteral("MemoDefault");
  const MemoDefaults b;
  d.width = ini.readInteger(sec, key("Width"), b.width);
  d.height = ini.readInteger(sec, key("Height"), b.height);
  d.color = ini.readInteger(sec, key("Color"), b.color);
  d.border = ini.readBool(sec, key("Border"), b.border);
  d.miniWidth = ini.readInteger(sec, key("MiniWidth"), b.miniWidth);
  d.miniHeight = ini.readInteger(sec, key("MiniHeight"), b.miniHeight);
  d.memoApp = ini.readString(sec, key("MemoApp"), b.memoApp);
  d.memoDbl = ini.readString(sec, key("MemoDbl"), b.memoDbl);
  d.font = readFont(ini, sec, b.font);
}

void writeMemoDefault(IniFile &ini, const MemoDefaults &d) {
  const QString sec = QStringLiteral("MemoDefault");
  ini.writeInteger(sec, key("Width"), d.width);
  ini.writeInteger(sec, key("Height"), d.height);
  ini.writeInteger(sec, key("Color"), d.color);
  ini.writeBool(sec, key("Border"), d.border);
  ini.writeInteger(sec, key("MiniWidth"), d.miniWidth);
  ini.writeInteger(sec, key("MiniHeight"), d.miniHeight);
  ini.writeString(sec, key("MemoApp"), d.memoApp);
  ini.writeString(sec, key("MemoDbl"), d.memoDbl);
  writeFont(ini, sec, d.font);
}

// Fills two structs from two sections: LabelDefault into d and Label2Default into d2, each with
// its own default struct. Label2Default carries no size, alignment, layout or margins.
void readLabelDefaults(const IniFile &ini, LabelDefaults &d, LinkLabelDefaults &d2) {
  const QString sec = QStringLiteral("LabelDefault");
  const LabelDefaults b;
  d.width = ini.readInteger(sec, key("Width"), b.width);
  d.height = ini.readInteger(sec, key("Height"), b.height);
  d.color = ini.readInteger(sec, key("Color"), b.color);
  d.transparent = ini.readBool(sec, key("Transparent"), b.transparent);
  d.font = readFont(ini, sec, b.font);
  d.frameWidth = ini.readInteger(sec, key("FrameWidth"), b.frameWidth);
  d.style = ini.readString(sec, key("Style"), b.style);
  d.alignment =
      static_cast<LabelAlignment>(ini.readInteger(sec, key("Alignment"), static_cast<int>(b.alignment)));
  d.layout = static_cast<LabelLayout>(ini.readInteger(sec, key("Layout"), static_cast<int>(b.layout)));
  d.marginV = ini.readInteger(sec, key("Margin_V"), b.marginV);
  d.marginH = ini.readInteger(sec, key("Margin_H"), b.marginH);

  const QString sec2 = QStringLiteral("Label2Default");
  const LinkLabelDefaults b2;
  d2.color = ini.readInteger(sec2, key("Color"), b2.color);
  d2.transparent = ini.readBool(sec2, key("Transparent"), b2.transparent);
  d2.font = readFont(ini, sec2, b2.font);
  d2.frameWidth = ini.readInteger(sec2, key("FrameWidth"), b2.frameWidth);
  d2.style = ini.readString(sec2, key("Style"), b2.style);
}

void writeLabelDefaults(IniFile &ini, const LabelDefaults &d, const LinkLabelDefaults &d2) {
  const QString sec = QStringLiteral("LabelDefault");
  ini.writeInteger(sec, key("Width"), d.width);
  ini.writeInteger(sec, key("Height"), d.height);
  ini.writeInteger(sec, key("Color"), d.color);
  ini.writeBool(sec, key("Transparent"), d.transparent);
  writeFont(ini, sec, d.font);
  ini.writeInteger(sec, key("FrameWidth"), d.frameWidth);
  ini.writeString(sec, key("Style"), d.style);
  ini.writeInteger(sec, key("Alignment"), static_cast<int>(d.alignment));
  ini.writeInteger(sec, key("Layout"), static_cast<int>(d.layout));
  ini.writeInteger(sec, key("Margin_V"), d.marginV);
  ini.writeInteger(sec, key("Margin_H"), d.marginH);

  const QString sec2 = QStringLiteral("Label2Default");
  ini.writeInteger(sec2, key("Color"), d2.color);
  ini.writeBool(sec2, key("Transparent"), d2.transparent);
  writeFont(ini, sec2, d2.font);
  ini.writeInteger(sec2, key("FrameWidth"), d2.frameWidth);
  ini.writeString(sec2, key("Style"), d2.style);
}

void readImageDefault(const IniFile &ini, ImageDefaults &d) {
  const QString sec = QStringLiteral("ImageDefault");
  const ImageDefaults b;
  d.pasteSize = ini.readString(sec, key("PasteSize"), b.pasteSize);
  d.imageApp = ini.readString(sec, key("ImageApp"), b.imageApp);
  d.imageDbl = ini.readString(sec, key("ImageDbl"), b.imageDbl);
}

void writeImageDefault(IniFile &ini, const ImageDefaults &d) {
  const QString sec = QStringLiteral("ImageDefault");
  ini.writeString(sec, key("PasteSize"), d.pasteSize);
  ini.writeString(sec, key("ImageApp"), d.imageApp);
  ini.writeString(sec, key("ImageDbl"), d.imageDbl);
}

// The embedded-document defaults are stored under the section name OLEContainerDefault.
void readOleDefault(const IniFile &ini, EmbeddedDocDefaults &d) {
  const QString sec = QStringLiteral("OLEContainerDefault");
  const EmbeddedDocDefaults b;
  d.enabled = ini.readBool(sec, key("Enabled"), b.enabled);
  d.width = ini.readInteger(sec, key("Width"), b.width);
  d.height = ini.readInteger(sec, key("Height"), b.height);
  d.mode = static_cast<EmbeddedMode>(ini.readInteger(sec, key("Mode"), static_cast<int>(b.mode)));
}

void writeOleDefault(IniFile &ini, const EmbeddedDocDefaults &d) {
  const QString sec = QStringLiteral("OLEContainerDefault");
  ini.writeBool(sec, key("Enabled"), d.enabled);
  ini.writeInteger(sec, key("Width"), d.width);
  ini.writeInteger(sec, key("Height"), d.height);
  ini.writeInteger(sec, key("Mode"), static_cast<int>(d.mode));
}

// Every key except BookmarkFile falls back to a default WebPageDefaults. BookmarkFile falls back
// to d's own value, such as the Bookmark.CSV path applyEnvironmentDefaults puts there.
void readHtmlDefault(const IniFile &ini, WebPageDefaults &d) {
  const QString sec = QStringLiteral("HTMLDefault");
  const WebPageDefaults b;
  d.width = ini.readInteger(sec, key("Width"), b.width);
  d.height = ini.readInteger(sec, key("Height"), b.height);
  d.enabled = ini.readBool(sec, key("Enabled"), b.enabled);
  d.restore = ini.readBool(sec, key("Restore"), b.restore);
  d.bookmark = ini.readInteger(sec, key("Bookmark"), b.bookmark);
  d.bookmarkFile = ini.readString(sec, key("BookmarkFile"), d.bookmarkFile);
}

void writeHtmlDefault(IniFile &ini, const WebPageDefaults &d) {
  const QString sec = QStringLiteral("HTMLDefault");
  ini.writeInteger(sec, key("Width"), d.width);
  ini.writeInteger(sec, key("Height"), d.height);
  ini.writeBool(sec, key("Enabled"), d.enabled);
  ini.writeInteger(sec, key("Bookmark"), d.bookmark);
  ini.writeString(sec, key("BookmarkFile"), d.bookmarkFile);
}

void readTableDefault(const IniFile &ini, TableDefaults &d) {
  const QString sec = QStringLiteral("TableDefault");
  const TableDefaults b;
  d.width = ini.readInteger(sec, key("Width"), b.width);
  d.height = ini.readInteger(sec, key("Height"), b.height);
  d.color = ini.readInteger(sec, key("Color"), b.color);
  d.font = readFont(ini, sec, b.font);
  // Column and row counts are pulled into 1..256 and 1..32767, so ColCount=0 reads as 1 and
  // ColCount=1000 as 256. Fixed counts and the column width are taken as stored.
  d.colCount = std::clamp(ini.readInteger(sec, key("ColCount"), b.colCount), 1, 256);
  d.rowCount = std::clamp(ini.readInteger(sec, key("RowCount"), b.rowCount), 1, 32767);
  d.fixedCols = ini.readInteger(sec, key("FixedCols"), b.fixedCols);
  d.fixedRows = ini.readInteger(sec, key("FixedRows"), b.fixedRows);
  d.colWidth = ini.readInteger(sec, key("ColWidth"), b.colWidth);
  d.scrollV = ini.readBool(sec, key("ScrollV"), b.scrollV);
  d.scrollH = ini.readBool(sec, key("ScrollH"), b.scrollH);
}

void writeTableDefault(IniFile &ini, const TableDefaults &d) {
  const QString sec = QStringLiteral("TableDefault");
  ini.writeInteger(sec, key("Width"), d.width);
  ini.writeInteger(sec, key("Height"), d.height);
  ini.writeInteger(sec, key("Color"), d.color);
  writeFont(ini, sec, d.font);
  ini.writeInteger(sec, key("ColCount"), d.colCount);
  ini.writeInteger(sec, key("RowCount"), d.rowCount);
  ini.writeInteger(sec, key("FixedCols"), d.fixedCols);
  ini.writeInteger(sec, key("FixedRows"), d.fixedRows);
  ini.writeInteger(sec, key("ColWidth"), d.colWidth);
  ini.writeBool(sec, key("ScrollV"), d.scrollV);
  ini.writeBool(sec, key("ScrollH"), d.scrollH);
}

QString formatFloat23(double value) {
  if (!std::isfinite(value)) value = 0;
  // d.ddddddddddddddE+xx(x), with "." whatever the locale (printf would
  // follow LC_NUMERIC).
  const QString s = QString::number(std::fabs(value), 'E', 14);
  // Because the magnitude is formatted, the mantissa never carries a '-', and the sign is added
  // back from value. -0.0 does not compare below zero, so it gets a space.
  const int e = s.indexOf(QLatin1Char('E'));
  const QString mantissa = s.left(e);
  const QChar sign = s.at(e + 1);
  // The exponent digits after the sign are parsed and re-padded to four, so "E+03" becomes
  // "E+0003".
  const int exponent = s.mid(e + 2).toInt();
  return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + mantissa + QLatin1Char('E') + sign +
         QStringLiteral("%1").arg(exponent, 4, 10, QLatin1Char('0'));
}

// nearbyint follows the current rounding mode, by default nearest with ties to even: 2.5 gives 2,
// 3.5 gives 4, -2.5 gives -2. Clamping to ±1e9 first keeps the cast within int.
int roundHalfEven(double value) {
  // A damaged file may hold any number: keep the result an int.
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

} // namespace corkle
