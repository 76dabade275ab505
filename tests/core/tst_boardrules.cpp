// Rules of the board that need no widget: where it sits on the screen,
// which wallpaper it shows, the resize zones of clips and of the header, and
// whole numbers typed into dialogs, and which clip is current.
#include "Geometry.h"
#include "Interaction.h"
#include "PageWallpaper.h"
#include "WholeNumbers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

Q_DECLARE_METATYPE(corkle::ClipKind)

class TestBoardRules : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void boardRect_data();
  void boardRect();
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
};

void TestBoardRules::boardRect_data() {
  QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<QRect>("expected");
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

void TestBoardRules::wallpaper_data() {
  QTest::addColumn<QString>("pageWall"); // "file": an existing file, "missing": a missing one
  QTest::addColumn<QString>("pageTile");
  QTest::addColumn<bool>("desktopTiled");
  QTest::addColumn<QString>("expectedPath"); // "file", "desktop" or empty
  QTest::addColumn<bool>("expectedTiled");
  QTest::newRow("page's own, tiled") << "file"
                                     << "1" << false << "file" << true;
  QTest::newRow("page's own, centred") << "file"
                                       << "0" << true << "file" << false;
  QTest::newRow("page names none: the desktop's") << ""
                                                  << "1" << true << "desktop" << true;
  QTest::newRow("desktop's, centred") << ""
                                      << "1" << false << "desktop" << false;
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
  s.memoResizeMargin = 1, s.pictureResizeMargin = 2, s.embeddedResizeMargin = 3, s.labelResizeMargin = 4,
  s.tableResizeMargin = 5;
  QCOMPARE(resizeMarginOf(s, kind), margin);
}

void TestBoardRules::headerResizeZones_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");
  QTest::newRow("left corner") << 13 << 200 << -1 << -1;
  QTest::newRow("left edge of the middle") << 14 << 200 << 0 << 0;
  QTest::newRow("right edge of the middle") << 186 << 200 << 0 << 0;
  QTest::newRow("right corner") << 187 << 200 << 1 << -1;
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
  QTest::newRow("too large") << "2147483648" << false << 0;
}

void TestBoardRules::wholeNumbers() {
  QFETCH(QString, answer);
  QFETCH(bool, valid);
  QFETCH(int, value);
  const std::optional<int> n = wholeNumberOf(answer);
  QCOMPARE(n.has_value(), valid);
  if (valid) QCOMPARE(*n, value);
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
  QTest::newRow("other kind keeps the label's") << "Memo2" << true << "Memo2"
                                                << "Label1"
                                                << "Memo2";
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
  for (ClipKind kind : {ClipKind::Memo, ClipKind::Memo, ClipKind::Label, ClipKind::Label})
    board.appendClip(kind);
  makeCurrent(board, QStringLiteral("Label1"));
  makeCurrent(board, QStringLiteral("Memo1"));
  QCOMPARE(board.pageActiveClip[2], QStringLiteral("Memo1"));
  makeCurrent(board, name, remember ? RememberOnPage::Yes : RememberOnPage::No);
  QCOMPARE(board.currentClipName, current);
  QCOMPARE(board.currentOf(ClipKind::Label), currentLabel);
  QCOMPARE(board.pageActiveClip[2], remembered);
  QCOMPARE(board.pageActiveClip[0], QString()); // other pages keep theirs
}

QTEST_GUILESS_MAIN(TestBoardRules)
#include "tst_boardrules.moc"
