// Rules of the board that need no widget: where it sits on the screen,
// which wallpaper it shows, the resize zones of clips and of the header, and
// whole numbers typed into dialogs, which clip is current, what keys,
// double-clicks and Enter in the header do, and where the followers sit.
#include "Commands.h"
#include "DesktopEntry.h"
#include "Geometry.h"
#include "Interaction.h"
#include "PageWallpaper.h"
#include "Shortcuts.h"
#include "ShownPlace.h"
#include "WholeNumbers.h"
#include "Workspace.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

// Checks the board's widget-free rules by calling free functions of the corkle namespace on small
// BoardModel, BoardSettings and clip records built inside each test, so no state is carried from
// one test to the next. Most checks are data-driven: a slot ending in _data declares columns and
// rows, and QtTest runs the matching slot once per row, reading each column with QFETCH.
// Registering ClipKind here lets it serve as a column type beside Qt's own types, and the suite
// runs without a windowing system.
Q_DECLARE_METATYPE(corkle::ClipKind)

class TestBoardRules : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // QtTest calls each _data slot before the test slot of the same name and reruns that test for
  // every row it adds; the remaining slots run once.
  void boardRect_data();
  void boardRect();
  void shiftIntoTheBoard_data();
  void shiftIntoTheBoard();
  void shownPlaceFollowsTheBoardNotTheRecord();
  void wallpaper_data();
  void wallpaper();
  void resizeMarginPerKind_data();
  void resizeMarginPerKind();
  void headerResizeZones_data();
  void headerResizeZones();
  void wholeNumbers_data();
  void wholeNumbers();
  void currentClip_data();
  void currentClip();
  void keyMap_data();
  void keyMap();
  void shortcutKeys();
  void shortcutBindings();
  void jumpPages();
  void clipList();
  void doubleClickPolicy();
  void headerCommit_data();
  void headerCommit();
  void followerRects();
  void desktopExecArguments_data();
  void desktopExecArguments();
  void autostartEntryRefusesControlCharacters_data();
  void autostartEntryRefusesControlCharacters();
};

void TestBoardRules::boardRect_data() {
  QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<QRect>("expected");
  // Width and height lose the margins on their axes: 1280 − 80 − 0 gives 1200, and in the next row
  // 1024 − 10 − 30 gives 984 and 768 − 20 − 40 gives 708.
  QTest::newRow("default left margin")
      << QList<int>{80, 0, 0, 0} << QSize(1280, 800) << QRect(80, 0, 1200, 800);
  QTest::newRow("every side") << QList<int>{10, 20, 30, 40} << QSize(1024, 768) << QRect(10, 20, 984, 708);
  QTest::newRow("no margins") << QList<int>{0, 0, 0, 0} << QSize(1920, 1080) << QRect(0, 0, 1920, 1080);
}

void TestBoardRules::boardRect() {
  QFETCH(QList<int>, margins);
  QFETCH(QSize, screen);
  QFETCH(QRect, expected);
  BoardSettings s;
  s.leftMargin = margins[0], s.topMargin = margins[1], s.rightMargin = margins[2],
  s.bottomMargin = margins[3];
  QCOMPARE(boardRectFor(s, ScreenInfo{screen.width(), screen.height()}), expected);
}

void TestBoardRules::shiftIntoTheBoard_data() {
  QTest::addColumn<QRect>("clip");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QPoint>("shift");
  const QRect board(0, 0, 1000, 700);
  QTest::newRow("inside") << QRect(100, 100, 200, 100) << board << QPoint(0, 0);
  QTest::newRow("touching the edges") << QRect(800, 600, 200, 100) << board << QPoint(0, 0);
  // The clip's right side lies at 1300 and the board's at 1000, so it moves left by 300; in the
  // corner row 1700 − 1000 and 1000 − 700 give −700 and −300.
  QTest::newRow("past the right edge") << QRect(1100, 100, 200, 100) << board << QPoint(-300, 0);
  QTest::newRow("across the bottom edge") << QRect(100, 650, 200, 100) << board << QPoint(0, -50);
  QTest::newRow("past the corner") << QRect(1500, 900, 200, 100) << board << QPoint(-700, -300);
  QTest::newRow("left and above") << QRect(-300, -20, 200, 100) << board << QPoint(300, 20);
  // A 1200-wide clip cannot fit in 1000, so it is placed at the board's left edge: x moves from
  // 300 to 0.
  QTest::newRow("wider than the board: left edge wins")
      << QRect(300, 0, 1200, 100) << board << QPoint(-300, 0);
  // The area starts at −499 and is 2000 wide, ending at 1501; the clip's right side at 2100 must
  // move back by 599.
  QTest::newRow("scrolled virtual desktop")
      << QRect(1900, 100, 200, 100) << QRect(-499, 0, 2000, 700) << QPoint(-599, 0);
}

void TestBoardRules::shiftIntoTheBoard() {
  QFETCH(QRect, clip);
  QFETCH(QRect, area);
  QFETCH(QPoint, shift);
  QCOMPARE(shiftIntoArea(clip, area), shift);
  // Beyond the exact shift, the moved clip must lie fully inside the area, except when it is wider
  // than the area and cannot.
  QVERIFY(area.contains(clip.translated(shift)) || clip.width() > area.width());
}

void TestBoardRules::shownPlaceFollowsTheBoardNotTheRecord() {
  BoardModel board;
  board.settings.vEnable = false;
  board.window = QRect(80, 0, 1200, 800);
  layoutScrollBars(board);
  ClipRecord *memo = board.appendClip(ClipKind::Memo);
  memo->left = 1000, memo->top = 600, memo->width = 150, memo->height = 100;
  QCOMPARE(shownRectOf(board, *memo), QRect(1000, 600, 150, 100));

  // A smaller screen: shown inside, saved where it was; back again: as before.
  board.window = QRect(80, 0, 944, 600);
  layoutScrollBars(board);
  // The shown place is pulled in by the clip's size: 944 − 150 gives 794 and 600 − 100 gives 500,
  // while the record keeps 1000, 600.
  QCOMPARE(shownRectOf(board, *memo), QRect(794, 500, 150, 100));
  QCOMPARE(QPoint(memo->left, memo->top), QPoint(1000, 600));
  board.window = QRect(80, 0, 1200, 800);
  layoutScrollBars(board);
  QCOMPARE(shownRectOf(board, *memo), QRect(1000, 600, 150, 100));

  // Taken hold of on the small screen, it keeps the shown place.
  board.window = QRect(80, 0, 944, 600);
  layoutScrollBars(board);
  QSignalSpy changed(&board, &BoardModel::clipChanged);
  // Settling writes the shown place into the record and emits clipChanged once; a second call
  // finds nothing to change and emits nothing.
  settleShownPlace(board, *memo);
  QCOMPARE(QPoint(memo->left, memo->top), QPoint(794, 500));
  QCOMPARE(changed.size(), 1);
  settleShownPlace(board, *memo);
  QCOMPARE(changed.size(), 1);
}

void TestBoardRules::wallpaper_data() {
  QTest::addColumn<QString>("pageWall"); // "file": an existing file, "missing": a missing one
  QTest::addColumn<QString>("pageTile");
  QTest::addColumn<bool>("desktopTiled");
  QTest::addColumn<QString>("expectedPath"); // "file", "desktop" or empty
  QTest::addColumn<bool>("expectedTiled");
  // The page's own file wins and its "1" or "0" decides tiling, ignoring the desktop's tiling
  // flag.
  QTest::newRow("page's own, tiled") << "file"
                                     << "1" << false << "file" << true;
  QTest::newRow("page's own, centred") << "file"
                                       << "0" << true << "file" << false;
  // With no page wallpaper the desktop's path and tiling are used; the desktop path need not exist
  // on disk.
  QTest::newRow("page names none: the desktop's") << ""
                                                  << "1" << true << "desktop" << true;
  QTest::newRow("desktop's, centred") << ""
                                      << "1" << false << "desktop" << false;
  // A page wallpaper that names a missing file gives no wallpaper at all, not the desktop's.
  QTest::newRow("missing file: none") << "missing"
                                      << "1" << true << "" << false;
}

void TestBoardRules::wallpaper() {
  QFETCH(QString, pageWall);
  QFETCH(QString, pageTile);
  QFETCH(bool, desktopTiled);
  QFETCH(QString, expectedPath);
  QFETCH(bool, expectedTiled);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("wall.bmp"));
  QFile f(file);
  // The empty file only has to exist for the "file" rows to count as present.
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.close();
  const QString desktop = QStringLiteral("/desktop/wall.png");
  const auto path = [&](const QString &which) {
    return which == QLatin1String("file")      ? file
           : which == QLatin1String("missing") ? dir.filePath(QStringLiteral("gone.bmp"))
           : which == QLatin1String("desktop") ? desktop
                                               : QString();
  };
  BoardSettings s;
  s.showLayer = 3;
  s.pages[3].wall = path(pageWall);
  s.pages[3].wallTile = pageTile;
  // Only the page in showLayer is consulted, so page 0's file never leaks into the choice.
  s.pages[0].wall = file; // another page's wallpaper plays no part
  QCOMPARE(chooseWallpaper(s, desktop, desktopTiled), (WallpaperChoice{path(expectedPath), expectedTiled}));
}

void TestBoardRules::resizeMarginPerKind_data() {
  QTest::addColumn<ClipKind>("kind");
  QTest::addColumn<int>("margin");
  QTest::newRow("memo") << ClipKind::Memo << 1;
  QTest::newRow("picture") << ClipKind::Image << 2;
  QTest::newRow("embedded") << ClipKind::EmbeddedDoc << 3;
  QTest::newRow("label") << ClipKind::Label << 4;
  QTest::newRow("table") << ClipKind::Table << 5;
  QTest::newRow("web page: none") << ClipKind::WebPage << 0;
}

void TestBoardRules::resizeMarginPerKind() {
  QFETCH(ClipKind, kind);
  QFETCH(int, margin);
  BoardSettings s;
  // Distinct margins 1 to 5 prove each kind reads its own setting; a web page has none.
  s.memoResizeMargin = 1, s.pictureResizeMargin = 2, s.embeddedResizeMargin = 3, s.labelResizeMargin = 4,
  s.tableResizeMargin = 5;
  QCOMPARE(resizeMarginOf(s, kind), margin);
}

void TestBoardRules::headerResizeZones_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");
  // On a 200-wide header, x up to 13 is the left corner and from 187 the right corner; the middle
  // between gives no resize direction.
  QTest::newRow("left corner") << 13 << 200 << -1 << -1;
  QTest::newRow("left edge of the middle") << 14 << 200 << 0 << 0;
  QTest::newRow("right edge of the middle") << 186 << 200 << 0 << 0;
  QTest::newRow("right corner") << 187 << 200 << 1 << -1;
  // In a 20-wide header the zones overlap: x = 10 is within 13 of both ends, and the left corner
  // is chosen.
  QTest::newRow("narrow header: left wins") << 10 << 20 << -1 << -1;
  QTest::newRow("narrow header: right") << 14 << 20 << 1 << -1;
}

void TestBoardRules::headerResizeZones() {
  QFETCH(int, x);
  QFETCH(int, width);
  QFETCH(int, dx);
  QFETCH(int, dy);
  QCOMPARE(headerResizeDirAt(x, width), (ResizeDir{dx, dy}));
}

void TestBoardRules::wholeNumbers_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<int>("value");
  QTest::newRow("plain") << "150" << true << 150;
  QTest::newRow("spaces around") << "  42 " << true << 42;
  QTest::newRow("negative") << "-3" << true << -3;
  QTest::newRow("plus sign") << "+7" << true << 7;
  QTest::newRow("fraction") << "1.5" << false << 0;
  QTest::newRow("empty") << "" << false << 0;
  QTest::newRow("words") << "abc" << false << 0;
  QTest::newRow("space inside") << "1 2" << false << 0;
  // One past the largest 32-bit int is refused rather than wrapped.
  QTest::newRow("too large") << "2147483648" << false << 0;
}

void TestBoardRules::wholeNumbers() {
  QFETCH(QString, answer);
  QFETCH(bool, valid);
  QFETCH(int, value);
  const std::optional<int> n = wholeNumberOf(answer);
  QCOMPARE(n.has_value(), valid);
  if (valid) QCOMPARE(*n, value);
  // The message is checked for every answer, valid ones included, and quotes the answer as typed.
  QCOMPARE(notAnIntegerMessage(answer), QStringLiteral("'%1' は整数ではありません").arg(answer));
}

void TestBoardRules::currentClip_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("remember");
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("currentLabel");
  QTest::addColumn<QString>("remembered");
  QTest::newRow("label, remembered") << "Label2" << true << "Label2"
                                     << "Label2"
                                     << "Label2";
  QTest::newRow("label, not remembered") << "Label2" << false << "Label2"
                                         << "Label2"
                                         << "Memo1";
  // Making a memo current leaves Label1 as the current label, since each kind keeps its own
  // current clip.
  QTest::newRow("other kind keeps the label's") << "Memo2" << true << "Memo2"
                                                << "Label1"
                                                << "Memo2";
  // An unknown name clears the current clip but leaves the label's current clip and the page's
  // remembered Memo1.
  QTest::newRow("no such clip") << "Memo9" << false << ""
                                << "Label1"
                                << "Memo1";
}

void TestBoardRules::currentClip() {
  QFETCH(QString, name);
  QFETCH(bool, remember);
  QFETCH(QString, current);
  QFETCH(QString, currentLabel);
  QFETCH(QString, remembered);
  BoardModel board;
  board.settings.showLayer = 2;
  // These become Memo1, Memo2, Label1 and Label2 on the shown page 2.
  for (ClipKind kind : {ClipKind::Memo, ClipKind::Memo, ClipKind::Label, ClipKind::Label})
    board.appendClip(kind);
  makeCurrent(board, QStringLiteral("Label1"));
  // Called without a remember flag, the page's memory is updated, as the next check shows Memo1
  // stored for page 2.
  makeCurrent(board, QStringLiteral("Memo1"));
  QCOMPARE(board.pageActiveClip[2], QStringLiteral("Memo1"));
  makeCurrent(board, name, remember ? RememberOnPage::Yes : RememberOnPage::No);
  QCOMPARE(board.currentClipName, current);
  QCOMPARE(board.currentOf(ClipKind::Label), currentLabel);
  QCOMPARE(board.pageActiveClip[2], remembered);
  QCOMPARE(board.pageActiveClip[0], QString()); // other pages keep theirs
}

void TestBoardRules::keyMap_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("clipKey");
  QTest::addColumn<int>("command"); // -1: none
  // noKey marks keys the board leaves to the clip's editor, such as typed letters and Ctrl or
  // Shift with Insert.
  const int none = -1, noKey = int(ClipKey::None);
  QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << int(ClipKey::Enter) << none;
  // The keypad's Enter is treated like Return.
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0 << int(ClipKey::Enter) << none;
  QTest::newRow("Shift+Enter runs the link")
      << int(Qt::Key_Return) << int(Qt::ShiftModifier) << int(ClipKey::RunLink) << none;
  QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << int(ClipKey::Insert) << none;
  QTest::newRow("Ctrl+Insert copies") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << noKey << none;
  QTest::newRow("Shift+Insert pastes") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << noKey << none;
  QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << noKey
                         << int(BoardCommand::SelectNextClip);
  QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Qt::AltModifier) << noKey
                         << int(BoardCommand::SelectPreviousClip);
  QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier) << noKey << int(BoardCommand::ScrollRight);
  QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << noKey << int(BoardCommand::ScrollLeft);
  QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << noKey << int(BoardCommand::ScrollUp);
  QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << noKey << int(BoardCommand::ScrollDown);
  QTest::newRow("plain F types") << int(Qt::Key_F) << 0 << noKey << none;
  QTest::newRow("Alt+Q is nothing") << int(Qt::Key_Q) << int(Qt::AltModifier) << noKey << none;
}

void TestBoardRules::shortcutKeys() {
  QCOMPARE(keyActionFor(Qt::Key_1, Qt::AltModifier).shortcutSlot, 1);
  QCOMPARE(keyActionFor(Qt::Key_9, Qt::AltModifier).shortcutSlot, 9);
  // Alt+0 takes slot 10, after Alt+1 to Alt+9.
  QCOMPARE(keyActionFor(Qt::Key_0, Qt::AltModifier).shortcutSlot, 10);
  // Without Alt a digit is ordinary typing and gets no shortcut slot.
  QCOMPARE(keyActionFor(Qt::Key_3, Qt::NoModifier).shortcutSlot, 0); // typed
  QVERIFY(!keyActionFor(Qt::Key_3, Qt::AltModifier).isNone());
}

void TestBoardRules::keyMap() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, clipKey);
  QFETCH(int, command);
  const KeyAction a = keyActionFor(key, Qt::KeyboardModifiers(modifiers));
  QCOMPARE(int(a.clipKey), clipKey);
  // A missing command is compared as −1, the value used in the data rows.
  QCOMPARE(a.command ? int(*a.command) : -1, command);
}

void TestBoardRules::doubleClickPolicy() {
  MemoRecord memo(1);
  QCOMPARE(doubleClickAction(memo, QStringLiteral("Mini")), DoubleClickAction::ToggleReducedSize);
  QCOMPARE(doubleClickAction(memo, QStringLiteral("Edit")), DoubleClickAction::EditElsewhere);
  QCOMPARE(doubleClickAction(memo, QStringLiteral("None")), DoubleClickAction::Nothing);
  // A clip with a link runs it, whatever the setting.
  memo.execDoc = QStringLiteral("/tmp/doc.txt");
  // Once the memo has a document link, a double-click runs it even though the setting says "Mini".
  QCOMPARE(doubleClickAction(memo, QStringLiteral("Mini")), DoubleClickAction::RunLink);
  ImageRecord image(1);
  image.execFile = QStringLiteral("/usr/bin/true");
  QCOMPARE(doubleClickAction(image, QStringLiteral("Edit")), DoubleClickAction::RunLink);
}

void TestBoardRules::headerCommit_data() {
  QTest::addColumn<ClipKind>("kind");
  QTest::addColumn<ClipItem>("item");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("expected");
  QTest::newRow("data name") << ClipKind::Memo << ClipItem::DataName << "/tmp/a.txt"
                             << int(HeaderCommit::FileName);
  QTest::newRow("comment") << ClipKind::Label << ClipItem::Comment << "note"
                           << int(HeaderCommit::StoreComment);
  QTest::newRow("the clip's own name")
      << ClipKind::Memo << ClipItem::Comment << "Memo1" << int(HeaderCommit::Nothing);
  QTest::newRow("web page shows its address")
      << ClipKind::WebPage << ClipItem::Comment << "x" << int(HeaderCommit::ShowLinkAgain);
  QTest::newRow("name is shown only")
      << ClipKind::Memo << ClipItem::ClipName << "x" << int(HeaderCommit::Nothing);
  QTest::newRow("place is shown only")
      << ClipKind::Memo << ClipItem::Position << "x" << int(HeaderCommit::Nothing);
}

void TestBoardRules::headerCommit() {
  QFETCH(ClipKind, kind);
  QFETCH(ClipItem, item);
  QFETCH(QString, typed);
  QFETCH(int, expected);
  // makeClip returns an owning pointer, so the clip lives for the row only.
  const auto clip = makeClip(kind, 1);
  QCOMPARE(int(headerCommitFor(*clip, item, typed)), expected);
}

void TestBoardRules::followerRects() {
  MemoRecord memo(1);
  memo.left = 100;
  memo.top = 50;
  memo.width = 200;
  memo.height = 80;
  BoardSettings s;
  s.clipTabWidth = 12;
  s.groupTabWidth = 10;
  // The header sits above the clip: 50 − 16 gives 34, with height 14 and the clip's width.
  QCOMPARE(headerRectOf(memo), QRect(100, 34, 200, 14));
  // The clip tab starts at the clip's right side, 100 + 200, and spans its height; the group tab
  // ends at its left side, 100 − 10.
  QCOMPARE(clipTabRectOf(memo, s), QRect(300, 50, 12, 80));
  QCOMPARE(groupTabRectOf(memo, s), QRect(90, 50, 10, 80));
  s.clipTabWidth = -3; // no tab: nothing of it shows
  // A negative tab width is clamped to zero.
  QCOMPARE(clipTabRectOf(memo, s).width(), 0);
  const ScrollControlsLayout l = scrollControlsLayout(QSize(1200, 800));
  // Controls are 16 thick: the edge panel fills the bottom-right corner at 1200 − 16, and the
  // horizontal bar spans from the 132-wide range panel to it, 1184 − 132 = 1052.
  QCOMPARE(l.rangePanel, QRect(0, 784, 132, 16));
  QCOMPARE(l.edgePanel, QRect(1184, 784, 16, 16));
  QCOMPARE(l.verticalBar, QRect(1184, 0, 16, 784));
  QCOMPARE(l.horizontalBar, QRect(132, 784, 1052, 16));
  // A reduced memo moves from anywhere.
  QVERIFY(resizableByEdges(memo));
  memo.reduced = true;
  QVERIFY(!resizableByEdges(memo));
}

void TestBoardRules::desktopExecArguments_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<QString>("line");
  QTest::newRow("plain") << "/usr/bin/corkle"
                         << "\"/usr/bin/corkle\"";
  QTest::newRow("blank") << "/home/me/My Board"
                         << "\"/home/me/My Board\"";
  // Inside the quotes, quote, dollar and backquote each get a backslash, and that backslash is
  // itself written doubled, giving \\" and \\$ in the line.
  QTest::newRow("quote and dollar") << "/tmp/a\"$HOME"
                                    << "\"/tmp/a\\\\\"\\\\$HOME\"";
  QTest::newRow("backquote") << "/tmp/`x`"
                             << "\"/tmp/\\\\`x\\\\`\"";
  // A percent sign is doubled so it is not read as a field code.
  QTest::newRow("percent") << "/tmp/100%"
                           << "\"/tmp/100%%\"";
}

void TestBoardRules::desktopExecArguments() {
  QFETCH(QString, argument);
  QFETCH(QString, line);
  QCOMPARE(desktopExecArgument(argument), line);
}

void TestBoardRules::autostartEntryRefusesControlCharacters_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("workspace");
  QTest::addColumn<bool>("written");
  const QString program = QStringLiteral("/usr/bin/corkle");
  QTest::newRow("plain") << program << "/home/me/board" << true;
  // Blanks, quotes and non-ASCII letters are allowed; only control characters refuse the entry.
  QTest::newRow("blank, quote and Japanese") << program << "/home/me/my \"掲示板\"" << true;
  QTest::newRow("line feed") << program << "/tmp/x\nExec=/bin/sh -c evil" << false;
  QTest::newRow("carriage return") << program << "/tmp/x\rHidden=true" << false;
  QTest::newRow("tab") << program << "/tmp/a\tb" << false;
  QTest::newRow("escape") << program << "/tmp/\x1b[31m" << false;
  // DEL (0x7f) is refused just like the characters below space.
  QTest::newRow("delete") << program << "/tmp/a\x7f" << false;
  // The program path is checked as well as the workspace.
  QTest::newRow("line feed in the program") << "/opt/c\norkle"
                                            << "/home/me/board" << false;
}

void TestBoardRules::autostartEntryRefusesControlCharacters() {
  QFETCH(QString, program);
  QFETCH(QString, workspace);
  QFETCH(bool, written);
  const std::optional<QString> entry = autostartEntry(program, workspace);
  QCOMPARE(entry.has_value(), written);
  if (!entry) return;
  // Seven lines, each a key of its own.
  const QStringList lines = entry->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Exactly seven non-empty lines with a single Exec key show that no value spilled into extra
  // lines.
  QCOMPARE(lines.size(), 7);
  QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Exec="))).size(), 1);
}

void TestBoardRules::shortcutBindings() {
  BoardModel b;
  // Alt+1 then Alt+3 for A: both keys; B takes Alt+3 from A.
  bindShortcut(b, "A", 1);
  bindShortcut(b, "A", 3);
  // A name may hold several slots; shortcutSlotOf reports the lowest, 1.
  QCOMPARE(shortcutSlotOf(b, "A"), 1);
  QCOMPARE(b.shortcuts[3], QStringLiteral("A"));
  // Binding a taken slot moves it: A loses slot 3 but keeps slot 1.
  bindShortcut(b, "B", 3);
  QCOMPARE(b.shortcuts[3], QStringLiteral("B"));
  // "設定なし" frees the lowest slot only.
  bindShortcut(b, "B", 10);
  // Slot 0 means no shortcut: B's lowest slot, 3, goes back to "----" while slot 10 remains.
  bindShortcut(b, "B", 0);
  QCOMPARE(b.shortcuts[3], QStringLiteral("----"));
  QCOMPARE(b.shortcuts[10], QStringLiteral("B"));
  QCOMPARE(shortcutSlotOf(b, "C"), 0);
  // A name without slots leaves every slot unchanged, slot 0 included.
  bindShortcut(b, "C", 0); // nothing to free
  QCOMPARE(b.shortcuts[0], QStringLiteral("----"));
}

void TestBoardRules::jumpPages() {
  BoardModel b;
  ClipRecord *m = b.appendClip(ClipKind::Memo);
  // Each page is one bit of layer: value 2 is page 2 and 8 is page 4, zero-based indices 1 and 3.
  m->layer = 2 | 8; // pages 2 and 4
  // When the shown page does not carry the clip, the jump goes to its first page, index 1.
  QCOMPARE(jumpPageFor(b, m->name()), std::optional<int>(1));
  b.settings.showLayer = 3;
  // When the shown page, index 3, already carries the clip, the jump stays there.
  QCOMPARE(jumpPageFor(b, m->name()), std::optional<int>(3));
  m->layer = kClosedLayer;
  // A closed clip and an unknown name both give no page.
  QCOMPARE(jumpPageFor(b, m->name()), std::nullopt);
  QCOMPARE(jumpPageFor(b, "----"), std::nullopt);
}

void TestBoardRules::clipList() {
  BoardModel b;
  auto *memo = static_cast<MemoRecord *>(b.appendClip(ClipKind::Memo));
  // Bits 1 and 4 place the memo on pages 1 and 3.
  memo->layer = 1 | 4;
  // Only the text before the line break appears in the list line.
  memo->text = "first\r\nsecond";
  auto *label = b.appendClip(ClipKind::Label);
  label->layer = 2048; // page 12 only
  label->comment = "c";
  label->link = "/home/u/notes.txt";
  // With false only clips on the shown page are listed, so the label, on page 12 only, is left
  // out.
  QList<ClipListEntry> page = clipListEntries(b, false);
  QCOMPARE(page.size(), 1);
  QCOMPARE(page[0].line, QStringLiteral("Memo1 / first"));
  // A clip without a link shows "Local" after its page numbers.
  QCOMPARE(page[0].detail, QStringLiteral("PAGE 1 3 / Local"));
  QList<ClipListEntry> all = clipListEntries(b, true);
  QCOMPARE(all.size(), 2);
  // The order of the full list is not fixed, so the label is found by name.
  const ClipListEntry &l = all[0].name == "Label1" ? all[0] : all[1];
  QCOMPARE(l.line, QStringLiteral("Label1 / c"));
  // Bit value 2048 is bit 11, shown as page 12, and the link is reduced to its file name.
  QCOMPARE(l.detail, QStringLiteral("PAGE 12 / notes.txt"));
  // The first page number in the detail comes back zero-based: "PAGE 12" gives 11 and "PAGE 1 3"
  // gives 0.
  QCOMPARE(firstPageOfDetail(l.detail), std::optional<int>(11));
  QCOMPARE(firstPageOfDetail(page[0].detail), std::optional<int>(0));
}

// Runs the suite on a core application, so nothing needs a display.
QTEST_GUILESS_MAIN(TestBoardRules)
#include "tst_boardrules.moc"
