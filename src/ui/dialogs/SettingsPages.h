#pragma once
// The tabs of the settings dialog and their controls. Whole-number fields
// are line edits named after their setting (see settingsNumberFields());
// every other control is reached through SettingsControls.

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace corkle {

struct BoardSettings;

struct SettingsControls {
  QTabWidget *tabs = nullptr;
  // 全般１
  std::array<QRadioButton *, 5> headerItems{};
  std::array<QRadioButton *, 5> hintItems{};
  QCheckBox *gridEnable = nullptr, *autoSave = nullptr, *vEnable = nullptr;
  QPushButton *marginCheck = nullptr;
  // 全般２
  QSpinBox *page = nullptr;
  QCheckBox *showPageTitle = nullptr, *formMin = nullptr, *hideIcon = nullptr;
  QCheckBox *autostart = nullptr; // the login entry, kept outside the workspace
  QComboBox *language = nullptr;  // the user's interface language, kept outside the workspace
  QPushButton *clipTabColor = nullptr, *groupTabColor = nullptr;
  QGroupBox *pageGroup = nullptr;
  QLineEdit *pageTitle = nullptr, *pageWall = nullptr;
  QPushButton *pageWallBrowse = nullptr;
  QRadioButton *wallTiled = nullptr, *wallCentred = nullptr;
  QPushButton *pageOk = nullptr, *pageCancel = nullptr, *pageView = nullptr, *pageEdit = nullptr;
  // 全般３ (hidden)
  QRadioButton *dropLabel = nullptr, *dropFile = nullptr;
  QLineEdit *launcherFile = nullptr;
  QPushButton *launcherBrowse = nullptr;
  // Memo
  QPushButton *memoColor = nullptr, *memoFont = nullptr;
  QCheckBox *memoBorder = nullptr;
  QRadioButton *memoDblMini = nullptr, *memoDblEdit = nullptr;
  QLineEdit *memoApp = nullptr;
  QPushButton *memoAppBrowse = nullptr;
  // Label
  QPushButton *labelColor = nullptr, *labelFont = nullptr;
  QCheckBox *labelTransparent = nullptr;
  QRadioButton *labelRaised = nullptr, *labelLowered = nullptr;
  std::array<QRadioButton *, 3> labelAlignment{};
  std::array<QRadioButton *, 3> labelLayout{};
  QPushButton *label2Color = nullptr, *label2Font = nullptr;
  QCheckBox *label2Transparent = nullptr;
  QRadioButton *label2Raised = nullptr, *label2Lowered = nullptr;
  // Image
  QRadioButton *pasteEqual = nullptr, *pasteMini = nullptr;
  QRadioButton *imageDblMini = nullptr, *imageDblEdit = nullptr;
  QLineEdit *imageApp = nullptr;
  QPushButton *imageAppBrowse = nullptr;
  // OLE
  QRadioButton *oleEqual = nullptr, *oleFit = nullptr;
  QCheckBox *oleEnabled = nullptr;
  // HTML
  QCheckBox *htmlEnabled = nullptr, *htmlRestore = nullptr;
  QRadioButton *bookmarkToClipboard = nullptr, *bookmarkToFile = nullptr;
  QLineEdit *bookmarkFile = nullptr;
  QPushButton *bookmarkBrowse = nullptr, *bookmarkEdit = nullptr;
  // Table
  QPushButton *tableColor = nullptr, *tableFont = nullptr;
  QCheckBox *tableScrollH = nullptr, *tableScrollV = nullptr;
};

// The tab index of each page, in the order they show.
enum SettingsTab {
  GeneralTab1,
  GeneralTab2,
  GeneralTab3,
  MemoTab,
  LabelTab,
  ImageTab,
  OleTab,
  HtmlTab,
  TableTab
};

// Builds the tabs into `parent`.
SettingsControls buildSettingsTabs(QWidget *parent);

// The controls (numbers included) from the settings, and back. The page,
// colours and fonts are the dialog's own business.
void fillSettingsControls(const SettingsControls &c, const BoardSettings &s, QWidget *dialog);
void readSettingsControls(const SettingsControls &c, BoardSettings &s);

} // namespace corkle
