#pragma once
// The board's settings as the workspace file holds them: [Window],
// [Launcher] and the default sections, with their built-in defaults.

#include "Clip.h"

#include <QString>
#include <array>

namespace corkle {

class IniFile;

struct ScreenInfo {
  int width = 1280;
  int height = 800;
};

struct TMemoDefault {
  int width = 199, height = 39;
  TColor color = clWindow;
  bool border = false;
  int miniWidth = 80, miniHeight = 16;
  QString memoApp;
  QString memoDbl = QStringLiteral("Mini");
  TFontRec font;
};

struct TLabelDefault {
  int width = 199, height = 39;
  TColor color = clWindow;
  bool transparent = false;
  TFontRec font;
  int frameWidth = 1;
  QString style = QStringLiteral("Raised");
  int alignment = 0, layout = 0;
  int marginV = 1, marginH = 1;
};

struct TLabel2Default {
  TColor color = clWindow;
  bool transparent = false;
  TFontRec font;
  int frameWidth = 1;
  QString style = QStringLiteral("Raised");
};

struct TImageDefault {
  QString pasteSize = QStringLiteral("Equal");
  QString imageApp;
  QString imageDbl = QStringLiteral("Mini");
};

struct TOleDefault {
  bool enabled = true;
  int width = 200, height = 200, mode = 0;
};

struct THtmlDefault {
  int width = 480, height = 360;
  bool enabled = true;
  int bookmark = 2;
  QString bookmarkFile;
  bool restore = true; // read only
};

struct TTableDefault {
  int width = 199, height = 199;
  TColor color = clWindow;
  TFontRec font;
  int colCount = 10, rowCount = 10, fixedCols = 0, fixedRows = 0;
  int colWidth = 0;
  bool scrollV = false, scrollH = false;
};

struct TPageInfo {
  QString title;
  QString wall;
  QString wallTile = QStringLiteral("0");
};

// The autosave timer's period in milliseconds for a period in minutes:
// at least one minute, and never more than the timer can count.
int autoSaveIntervalMs(int minutes);

struct TSettings {
  int leftMargin = 80, rightMargin = 0, topMargin = 0, bottomMargin = 0;
  int tSize = 100;
  int headerItem = 0;
  int hintItem = 4;
  int showLayer = 0;
  std::array<TPageInfo, kPageCount> pages;
  int gridScale = 8;
  bool gridEnable = true;
  bool autoSave = true;
  int autoSaveTime = 10;
  bool showPageTitle = true;
  bool formMin = true;
  int vWidth = 0, vHeight = 0; // the virtual desktop (maximum of Bar2, Bar1)
  bool vEnable = false;
  int bar2Position = 0, bar1Position = 0;
  int smM = 5, smI = 8, smO = 32, smL = 5, smT = 5;
  int clipTabWidth = 32;
  TColor clipTabColor = 0xFF8080;
  int groupTabWidth = 8;
  TColor groupTabColor = 0xFFFF80;
  bool hideIcon = true;

  int dropMode = 1;
  QString launcherFile;

  TMemoDefault memoDefault;
  TLabelDefault labelDefault;
  TLabel2Default label2Default;
  TImageDefault imageDefault;
  TOleDefault oleDefault;
  THtmlDefault htmlDefault;
  TTableDefault tableDefault;

  TSettings();
  // The defaults that follow from the screen and the workspace folder.
  void applyEnvironmentDefaults(const ScreenInfo &screen, const QString &workspaceDir);
};

// Reading and writing the font keys (FontColor, FontHeight, FontName,
// FontSize, FontBold, FontItalic, FontUnderline, FontStrikeOut).
TFontRec readFont(const IniFile &ini, const QString &section, const TFontRec &def);
void writeFont(IniFile &ini, const QString &section, const TFontRec &font);

// [Window] (without the ActiveClip keys) and [Launcher], in written order.
void readWindowSection(const IniFile &ini, TSettings &s, const ScreenInfo &screen);
void writeWindowSection(IniFile &ini, const TSettings &s);
void readLauncherSection(const IniFile &ini, TSettings &s);
void writeLauncherSection(IniFile &ini, const TSettings &s);

void readMemoDefault(const IniFile &ini, TMemoDefault &d);
void writeMemoDefault(IniFile &ini, const TMemoDefault &d);
void readLabelDefaults(const IniFile &ini, TLabelDefault &d, TLabel2Default &d2);
void writeLabelDefaults(IniFile &ini, const TLabelDefault &d, const TLabel2Default &d2);
void readImageDefault(const IniFile &ini, TImageDefault &d);
void writeImageDefault(IniFile &ini, const TImageDefault &d);
void readOleDefault(const IniFile &ini, TOleDefault &d);
void writeOleDefault(IniFile &ini, const TOleDefault &d);
void readHtmlDefault(const IniFile &ini, THtmlDefault &d);
void writeHtmlDefault(IniFile &ini, const THtmlDefault &d);
void readTableDefault(const IniFile &ini, TTableDefault &d);
void writeTableDefault(IniFile &ini, const TTableDefault &d);

// The 23-character scientific form of a float (" 1.00000000000000E+0000").
QString formatFloat23(double value);

// Round to nearest, halves to even.
int roundHalfEven(double value);

} // namespace corkle
