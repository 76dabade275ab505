// The settings dialog's rules without the dialog: typed numbers and their
// ranges, what an applied change asks of the board, the margin check, and
// the board put away and brought back through the tray.
#include "BoardPresence.h"
#include "Geometry.h"
#include "IniFile.h"
#include "Interaction.h"
#include "SettingsRules.h"
#include "Workspace.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

// Checks the settings dialog's rules as plain functions against a fixed 1280 x 800 screen, with no
// dialog shown. Typed text is parsed and range-checked into BoardSettings, and settingsChanges
// reports which parts of the board an edit touches. applySettings then moves the board, its scroll
// bars and its memos and announces the change. Further cases cover the margin readout, the page
// editor, wallpaper and program paths, and the steps that put the board away or bring it back
// through the tray. The metatype declarations let BoardPresence and PresenceStep travel as
// data-driven test columns.
Q_DECLARE_METATYPE(corkle::BoardPresence)
Q_DECLARE_METATYPE(corkle::PresenceStep)

namespace {
const ScreenInfo kScreen{1280, 800};

// Splits each "name=text" pair at its first '=', so the text keeps any later '=' and its
// surrounding spaces; a pair without '=' maps to empty text, and a repeated name keeps the last
// text.
QHash<QString, QString> textsOf(const QStringList &pairs) {
  QHash<QString, QString> texts;
  for (const QString &p : pairs)
    texts.insert(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
  return texts;
}

// A board of 1200 x 800 at (80, 0) with one memo off the grid.
struct Board {
  BoardModel model;
  MemoRecord *memo;
  Board() {
    // The window comes from the default margins; the comment above gives its result of 1200 x 800
    // at (80, 0).
    model.screen = kScreen;
    model.window = boardRectFor(model.settings, kScreen);
    // The grid is off so the memo can sit at an off-grid spot, which the snapping cases rely on.
    model.settings.gridEnable = false;
    model.settings.vEnable = true;
    // Both bars get a desktop larger than the window, so the view has room to scroll.
    model.horizontalBar = ScrollState{1, 3000, model.window.width(), 1};
    model.verticalBar = ScrollState{1, 2000, model.window.height(), 1};
    memo = addMemoClip(model);
    // 13 and 21 are chosen off any grid step so that a snap would be visible.
    memo->left = 13;
    memo->top = 21;
  }
};
} // namespace

class TestSettingsRules : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void typedNumbers_data();
  void typedNumbers();
  void changesAskedOfTheBoard_data();
  void changesAskedOfTheBoard();
  void applyMovesTheBoardAndItsDesktop();
  void applySnapsOnlyWhenTheGridComesOn_data();
  void applySnapsOnlyWhenTheGridComesOn();
  void pageEditorStoresAndAnnounces();
  void programPaths();
  void marginCheck_data();
  void marginCheck();
  void presence_data();
  void presence();
  void hideIconIsReadFromDisk();
  void trayTipIsCut();
};

void TestSettingsRules::typedNumbers_data() {
  QTest::addColumn<QStringList>("typed");
  // When this is non-empty, it is the field the error must name; message is the error text
  // expected for it.
  QTest::addColumn<QString>("badField"); // empty: accepted
  QTest::addColumn<QString>("message");
  QTest::newRow("margins and autosave")
      << QStringList{"LeftMargin=0", "TopMargin= 20 ", "AutoSaveTime=3"} << ""
      << "";
  QTest::newRow("letters") << QStringList{"LeftMargin=10", "GridScale=abc"} << "GridScale"
                           << "'abc' は整数ではありません";
  QTest::newRow("empty field") << QStringList{"MemoWidth="} << "MemoWidth"
                               << "'' は整数ではありません";
  // SM_T is typed first, yet RightMargin is reported, so the reader checks fields in its own
  // order, not the order typed.
  QTest::newRow("first bad field wins") << QStringList{"SM_T=x", "RightMargin=y"} << "RightMargin"
                                        << "'y' は整数ではありません";
  QTest::newRow("autosave of zero minutes") << QStringList{"AutoSaveTime=0"} << "AutoSaveTime"
                                            << "1 から 35791 までの値を指定してください";
  QTest::newRow("negative margin") << QStringList{"BottomMargin=-5"} << "BottomMargin"
                                   << "0 から 32767 までの値を指定してください";
  // 1280 - 700 - 500 leaves 80 pixels of width, under the 160 minimum.
  QTest::newRow("margins wider than the screen")
      << QStringList{"LeftMargin=700", "RightMargin=500"} << "LeftMargin"
      << "画面マージンが大きすぎます\r\n表示範囲は 160x120 以上必要です";
  // 1280 - 620 - 500 leaves exactly 160, so the minimum itself is accepted.
  QTest::newRow("margins leaving just enough") << QStringList{"LeftMargin=620", "RightMargin=500"} << ""
                                               << "";
  // 800 - 400 - 300 leaves 100 pixels of height, under 120; the error still names LeftMargin.
  QTest::newRow("margins taller than the screen")
      << QStringList{"TopMargin=400", "BottomMargin=300"} << "LeftMargin"
      << "画面マージンが大きすぎます\r\n表示範囲は 160x120 以上必要です";
  QTest::newRow("fixed columns fill the table") << QStringList{"ColCount=3", "FixedCols=3"} << "FixedCols"
                                                << "固定列数は列数より少なくしてください";
  QTest::newRow("fixed rows fill the table") << QStringList{"RowCount=2", "FixedRows=5"} << "FixedRows"
                                             << "固定行数は行数より少なくしてください";
}

void TestSettingsRules::typedNumbers() {
  QFETCH(QStringList, typed);
  QFETCH(QString, badField);
  QFETCH(QString, message);
  BoardSettings s;
  const BoardSettings before = s;
  // readSettingsNumbers returns an error or nothing and writes into s only on success, as the else
  // branch checks.
  const auto error = readSettingsNumbers(textsOf(typed), kScreen, s);
  if (badField.isEmpty()) {
    QVERIFY2(!error, qPrintable(error ? error->message : QString()));
    // Each field known to the reader is compared only if it was typed; its stored value must equal
    // the typed text trimmed and read as a whole number.
    for (const SettingsNumberField &f : settingsNumberFields()) {
      const QString name = QString::fromLatin1(f.name);
      // The accessor is called on a copy, so reading a field cannot alter s.
      BoardSettings copy = s;
      if (textsOf(typed).contains(name))
        QCOMPARE(f.setting(copy), textsOf(typed).value(name).trimmed().toInt());
    }
  } else {
    QVERIFY(error);
    QCOMPARE(error->field, badField);
    QCOMPARE(error->message, message);
    // Nothing of what was typed is taken.
    QCOMPARE(s.leftMargin, before.leftMargin);
    QCOMPARE(s.rightMargin, before.rightMargin);
    QCOMPARE(s.tableDefault.colCount, before.tableDefault.colCount);
  }
}

void TestSettingsRules::changesAskedOfTheBoard_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<int>("changes");
  using C = SettingsChange;
  // A margin moves the board and also changes its scroll bars, so two flags are expected together.
  QTest::newRow("margin") << "margin" << int(C::Placement | C::ScrollControls);
  QTest::newRow("autosave minutes") << "autosave" << int(C::AutoSave);
  QTest::newRow("virtual desktop switch") << "virtual" << int(C::ScrollControls);
  QTest::newRow("page title shown") << "showTitle" << int(C::PageTitle);
  QTest::newRow("a page's title") << "title" << int(C::PageTitle);
  QTest::newRow("a page's wallpaper tiling") << "tile" << int(C::Wallpaper);
  QTest::newRow("header item") << "header" << int(C::Header);
  QTest::newRow("group tab colour") << "tabColour" << int(C::Tabs);
  QTest::newRow("grid step") << "grid" << int(C::Grid);
  QTest::newRow("a memo default asks nothing") << "memoDefault" << 0;
  // HideIcon is stored but asks nothing of the running board.
  QTest::newRow("HideIcon counts from the next start") << "hideIcon" << 0;
}

void TestSettingsRules::changesAskedOfTheBoard() {
  QFETCH(QString, what);
  QFETCH(int, changes);
  const BoardSettings a;
  BoardSettings b = a;
  if (what == "margin") b.topMargin = 4;
  if (what == "autosave") b.autoSaveTime = 2;
  if (what == "virtual") b.vEnable = !b.vEnable;
  if (what == "showTitle") b.showPageTitle = !b.showPageTitle;
  // Index 14 is a valid page; setPageInfo below ignores 15.
  if (what == "title") b.pages[14].title = "x";
  if (what == "tile") b.pages[2].wallTile = "1";
  if (what == "header") b.headerItem = ClipItem::Position;
  if (what == "tabColour") b.groupTabColor = 0x123456;
  if (what == "grid") b.gridScale = 16;
  if (what == "memoDefault") b.memoDefault.width = 300;
  if (what == "hideIcon") b.hideIcon = !b.hideIcon;
  QCOMPARE(int(settingsChanges(a, b)), changes);
}

void TestSettingsRules::applyMovesTheBoardAndItsDesktop() {
  Board b;
  // The view starts at 1700 with a page of 1200.
  b.model.horizontalBar.position = 1700; // the view ends at 2900
  QSignalSpy announced(&b.model, &BoardModel::settingsChanged);
  BoardSettings edited = b.model.settings;
  edited.leftMargin = 0;
  edited.topMargin = 100;
  edited.vWidth = 2000; // ends before the view's far edge
  edited.vHeight = 300; // smaller than the view
  edited.autoSave = false;
  // Expected after apply: the window is the screen less the new margins, 1280 wide and 800 - 100 =
  // 700 high.
  const SettingsChanges changes = applySettings(b.model, edited);
  QCOMPARE(b.model.window, QRect(0, 100, 1280, 700));
  QCOMPARE(b.model.horizontalBar.page, 1280);
  // The view scrolled back so that it ends with the desktop; the clips went along.
  QCOMPARE(b.model.horizontalBar.max, 2000);
  // The desktop is now 2000 wide with a 1280 page, so the position is clamped to 720. The view
  // moved left by 1700 - 720 = 980, and the memo moves right by the same amount.
  QCOMPARE(b.model.horizontalBar.position, 2000 - 1280);
  QCOMPARE(b.memo->left, 13 + 1700 - 720);
  // The height grew to the view's.
  QCOMPARE(b.model.verticalBar.max, 700);
  // The 300 height is raised to the 700-pixel page, both in the bar and in the stored setting.
  QCOMPARE(b.model.settings.vHeight, 700);
  QVERIFY(changes.testFlags(SettingsChange::Placement | SettingsChange::AutoSave |
                            SettingsChange::ScrollControls));
  // One apply gives one announcement, whatever number of flags it carries.
  QCOMPARE(announced.size(), 1);

  // Switched off, the view returns to the origin and is the whole desktop.
  edited = b.model.settings;
  edited.vEnable = false;
  applySettings(b.model, edited);
  // With the virtual desktop off, the position returns to 1 and the range is the window itself.
  // The memo moves right by 720 - 1 more, ending at 13 + 1700 - 1 overall.
  QCOMPARE(b.model.horizontalBar.position, 1);
  QCOMPARE(b.model.horizontalBar.max, 1280);
  QCOMPARE(b.model.verticalBar.max, 700);
  QCOMPARE(b.memo->left, 13 + 1700 - 1);
}

void TestSettingsRules::applySnapsOnlyWhenTheGridComesOn_data() {
  QTest::addColumn<bool>("enableBefore");
  QTest::addColumn<bool>("enableAfter");
  QTest::addColumn<int>("scaleAfter");
  QTest::addColumn<bool>("snaps");
  // Snapping happens when the grid comes on or its step changes while on, and not when it goes off
  // or stays as it was.
  QTest::newRow("switched on") << false << true << 8 << true;
  QTest::newRow("step changed while on") << true << true << 10 << true;
  QTest::newRow("switched off") << true << false << 8 << false;
  QTest::newRow("unchanged while on") << true << true << 8 << false;
}

void TestSettingsRules::applySnapsOnlyWhenTheGridComesOn() {
  QFETCH(bool, enableBefore);
  QFETCH(bool, enableAfter);
  QFETCH(int, scaleAfter);
  QFETCH(bool, snaps);
  Board b;
  b.model.settings.gridEnable = enableBefore;
  BoardSettings edited = b.model.settings;
  edited.gridEnable = enableAfter;
  edited.gridScale = scaleAfter;
  applySettings(b.model, edited);
  const QPoint expected =
      snaps ? snapToGrid(virtualDesk(b.model), scaleAfter, QPoint(13, 21)) : QPoint(13, 21);
  QCOMPARE(QPoint(b.memo->left, b.memo->top), expected);
}

void TestSettingsRules::pageEditorStoresAndAnnounces() {
  Board b;
  QSignalSpy announced(&b.model, &BoardModel::settingsChanged);
  // Storing a page emits one settingsChanged carrying both the title and the wallpaper flags.
  setPageInfo(b.model, 4, PageInfo{"仕事", "/pics/a.bmp", "1"});
  QCOMPARE(b.model.settings.pages[4], (PageInfo{"仕事", "/pics/a.bmp", "1"}));
  QCOMPARE(announced.size(), 1);
  QCOMPARE(announced.at(0).at(0).value<SettingsChanges>(),
           SettingsChanges(SettingsChange::PageTitle | SettingsChange::Wallpaper));
  // Page 15 lies out of range: nothing is stored and no signal is emitted.
  setPageInfo(b.model, 15, PageInfo{}); // no such page
  QCOMPARE(announced.size(), 1);

  QTemporaryDir dir;
  const QString wall = dir.filePath("w.bmp");
  QFile f(wall);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.close();
  // An existing file is kept with its tiling flag. An empty path with the last flag set falls back
  // to the desktop's wallpaper, tiled. A missing file gives an empty choice.
  QCOMPARE(previewWallpaper(wall, true, "/desk.png", false), (WallpaperChoice{wall, true}));
  QCOMPARE(previewWallpaper("", false, "/desk.png", true), (WallpaperChoice{"/desk.png", true}));
  QCOMPARE(previewWallpaper(dir.filePath("gone.bmp"), true, "/desk.png", true), WallpaperChoice{});
}

void TestSettingsRules::programPaths() {
  QTemporaryDir dir;
  const QString program = dir.filePath("editor");
  QFile f(program);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.close();
  // Only an existing file is kept; a missing path, a folder or empty text gives empty text.
  QCOMPARE(programSetting(program), program);
  QCOMPARE(programSetting(dir.filePath("none")), QString());
  QCOMPARE(programSetting(dir.path()), QString()); // a folder is no program
  QCOMPARE(programSetting(""), QString());
}

void TestSettingsRules::marginCheck_data() {
  QTest::addColumn<QRect>("window");
  QTest::addColumn<QRect>("kept");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("default board") << QRect(80, 0, 1200, 800) << QRect(80, 0, 1200, 800)
                                 << QStringList{"左余白 = 80", "上余白 = 0", "右余白 = 0", "下余白 = 0",
                                                "表示範囲 = 1200x800"};
  // The right edge past 1280 is trimmed: 1280 - 100 = 1180 wide. The bottom margin is 800 - 50 -
  // 600 = 150.
  QTest::newRow("right edge dragged past the screen")
      << QRect(100, 50, 1300, 600) << QRect(100, 50, 1180, 600)
      << QStringList{"左余白 = 100", "上余白 = 50", "右余白 = 0", "下余白 = 150", "表示範囲 = 1180x600"};
  // An origin off the screen is moved to 0, 0 and the size is kept, so the right margin is 1280 -
  // 500 = 780 and the bottom is 800 - 400 = 400.
  QTest::newRow("moved above and left of the screen")
      << QRect(-30, -10, 500, 400) << QRect(0, 0, 500, 400)
      << QStringList{"左余白 = 0", "上余白 = 0", "右余白 = 780", "下余白 = 400", "表示範囲 = 500x400"};
}

void TestSettingsRules::marginCheck() {
  QFETCH(QRect, window);
  QFETCH(QRect, kept);
  QFETCH(QStringList, lines);
  const MarginCheck m = marginCheckFor(window, kScreen);
  QCOMPARE(m.window, kept);
  QCOMPARE(m.lines, lines);
}

void TestSettingsRules::presence_data() {
  QTest::addColumn<QString>("event"); // putAway, toggle, bringBack
  QTest::addColumn<bool>("hideIcon");
  QTest::addColumn<bool>("trayAvailable");
  QTest::addColumn<BoardPresence>("now");
  QTest::addColumn<bool>("wasPutAway");
  QTest::addColumn<bool>("busy");
  QTest::addColumn<bool>("acts");
  QTest::addColumn<PresenceStep>("step");
  using P = BoardPresence;
  // Putting the board away, whether hidden or minimised, uses the PutAway tray menu; showing it
  // uses Main.
  const PresenceStep hidden{P::Hidden, TrayMenu::PutAway, true};
  const PresenceStep minimised{P::Minimised, TrayMenu::PutAway, true};
  const PresenceStep shown{P::Shown, TrayMenu::Main, false};
  QTest::newRow("minimise with HideIcon hides")
      << "putAway" << true << true << P::Shown << false << false << true << hidden;
  QTest::newRow("minimise without HideIcon minimises")
      << "putAway" << false << true << P::Shown << false << false << true << minimised;
  // Without a tray, HideIcon is ignored and the board only minimises.
  QTest::newRow("no tray: minimised, never hidden")
      << "putAway" << true << false << P::Shown << false << false << true << minimised;
  QTest::newRow("double-click shows the hidden board")
      << "toggle" << true << true << P::Hidden << true << false << true << shown;
  QTest::newRow("double-click hides the shown board")
      << "toggle" << true << true << P::Shown << false << false << true << hidden;
  QTest::newRow("without HideIcon: restores what was put away")
      << "toggle" << false << true << P::Minimised << true << false << true << shown;
  QTest::newRow("without HideIcon: minimises")
      << "toggle" << false << true << P::Shown << false << false << true << minimised;
  // While busy, the toggle returns nothing; the step column is checked only when acts is true.
  QTest::newRow("during a clip selection: nothing")
      << "toggle" << true << true << P::Shown << false << true << false << shown;
  QTest::newRow("restore item") << "bringBack" << true << true << P::Hidden << true << false << true << shown;
}

void TestSettingsRules::presence() {
  QFETCH(QString, event);
  QFETCH(bool, hideIcon);
  QFETCH(bool, trayAvailable);
  QFETCH(BoardPresence, now);
  QFETCH(bool, wasPutAway);
  QFETCH(bool, busy);
  QFETCH(bool, acts);
  QFETCH(PresenceStep, step);
  std::optional<PresenceStep> got;
  // Each event calls only its own function, and each function returns an optional step; the
  // bring-back step takes no inputs.
  if (event == "putAway") got = putAwayStep(hideIcon, trayAvailable);
  if (event == "toggle") got = trayToggleStep(hideIcon, now, wasPutAway, busy);
  if (event == "bringBack") got = bringBackStep();
  QCOMPARE(got.has_value(), acts);
  if (acts) QVERIFY(*got == step);
}

void TestSettingsRules::hideIconIsReadFromDisk() {
  QTemporaryDir dir;
  const QString ini = dir.filePath("Corkle.INI");
  // With no file, HideIcon reads as true.
  QVERIFY(hideIconOnDisk(ini)); // no file: the default
  IniFile f;
  f.writeBool("Window", "HideIcon", false);
  QVERIFY(f.save(ini));
  QVERIFY(!hideIconOnDisk(ini));
}

void TestSettingsRules::trayTipIsCut() {
  const QString hint = QString(70, QLatin1Char('x'));
  // A 70-character hint is cut to its first 63 characters; a short hint stays whole, and false
  // yields empty text.
  QCOMPARE(trayTip(hint, true), QString(63, QLatin1Char('x')));
  QCOMPARE(trayTip("Corkle v0.96", true), QString("Corkle v0.96"));
  QCOMPARE(trayTip("Corkle v0.96", false), QString());
}

QTEST_GUILESS_MAIN(TestSettingsRules)
#include "tst_settingsrules.moc"
