// The real board under a real window manager (openbox) with a notification
// area (trayer): it stays beneath other windows through clicks, takes the
// keyboard, keeps off the taskbar as the workspace asks, and comes back from
// the tray and from a second start.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QFile>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

// One memo on page 1 at client (103, 79), screen (183, 79); `window` is
// the rest of the [Window] section.
void writeBoard(const QString &dir, const QByteArray &window) {
  // The [Window] text goes between its header and [Memo1], so a non-empty `window` must end in its
  // own \r\n. The board window sits at (80, 0), so the memo covers screen x 183 to 423 and y 79 to
  // 199, and the clicks at (250, 140) below land on it.
  const QByteArray ini = "[General]\r\nVersion=0.96\r\nMemoNum=1\r\n[Window]\r\n" + window +
                         "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\nLayer=1\r\n";
  QVERIFY(testfiles::writeBytes(dir + "/Corkle.INI", ini));
  // The memo's text file is keyed by its section name; clickGivesTheKeyboardToAMemo reads it
  // before and after typing.
  QVERIFY(testfiles::writeBytes(dir + "/LocalDoc/Memo1.TXT", "memo\r\n"));
}

} // namespace

// initTestCase starts one X server, openbox, trayer and an xmessage window, and every test shares
// them; each test starts its own board in a fresh temporary workspace, and cleanupTestCase stops
// the shared programs.
class TestE2eWindowManager : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void staysBeneathAndKeepsOffTheTaskbar_data();
  void staysBeneathAndKeepsOffTheTaskbar();
  void clickGivesTheKeyboardToAMemo();
  void comesBackFromTheTrayAndASecondStart_data();
  void comesBackFromTheTrayAndASecondStart();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  QString xprop(const QStringList &args) const { return m_x->run(QStringLiteral("xprop"), args); }
  // The managed windows, bottom first, as decimal ids (as xdotool names them).
  QStringList stacking() const;
  QString activeWindow() const;
  QString windowState(const QString &win) const {
    return xprop({QStringLiteral("-id"), win, QStringLiteral("_NET_WM_STATE")});
  }
  bool beneath(const QString &lower, const QString &upper) const {
    const QStringList s = stacking();
    return s.contains(lower) && s.contains(upper) && s.indexOf(lower) < s.indexOf(upper);
  }
  QString trayIcon(const QString &boardWindow) const;

  std::unique_ptr<XServer> m_x;
  QProcess m_windowManager;
  QProcess m_tray;
  // An ordinary window over a part of the board.
  QProcess m_other;
  QString m_otherWindow;
};

// xprop prints the ids after a '#', comma separated and in hexadecimal. Each id is turned to
// decimal so it compares equal to xdotool's: 0x200003 becomes 2097155.
QStringList TestE2eWindowManager::stacking() const {
  QStringList ids;
  const QString out = xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  for (QString id : out.mid(out.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
    ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
  return ids;
}

// Parsed as in stacking(), for a single id.
QString TestE2eWindowManager::activeWindow() const {
  const QString out = xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
  return QString::number(out.mid(out.indexOf(QLatin1Char('#')) + 1).trimmed().toULongLong(nullptr, 16));
}

// The tray icon is taken to be any visible window of class name corkle other than the board. The
// last such id listed wins, and the result stays empty if none shows before waitUntil gives up.
QString TestE2eWindowManager::trayIcon(const QString &boardWindow) const {
  QString icon;
  waitUntil([&] {
    for (const QString &w :
         m_x->run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--classname", "corkle"})
             .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      if (w != boardWindow) icon = w;
    return !icon.isEmpty();
  });
  return icon;
}

void TestE2eWindowManager::initTestCase() {
  m_x = std::make_unique<XServer>();
  QVERIFY2(m_x->ok(), "Xvfb did not start");
  m_windowManager.setProcessEnvironment(m_x->environment());
  m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  QVERIFY2(m_windowManager.waitForStarted(), "openbox is missing (scripts/install-deps.sh test installs it)");
  // Openbox sets _NET_SUPPORTING_WM_CHECK on the root once it manages the screen. The tray and
  // xmessage are started only after that, so they become managed windows.
  QVERIFY2(
      waitUntil([&] {
        return xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).contains('#');
      }),
      "openbox did not take the screen");
  m_tray.setProcessEnvironment(m_x->environment());
  m_tray.start(QStringLiteral("trayer"), {"--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                                          "--width", "100", "--heighttype", "pixel", "--height", "24"});
  QVERIFY2(m_tray.waitForStarted(), "trayer is missing (scripts/install-deps.sh test installs it)");
  m_other.setProcessEnvironment(m_x->environment());
  // This window covers x 700 to 1000 and y 300 to 400, inside the board's 1200 x 800 area from x
  // 80. The clicks at (600, 500) and (600, 600) stay clear of it.
  m_other.start(QStringLiteral("xmessage"), {"-geometry", "300x100+700+300", "in front of the board"});
  QVERIFY2(m_other.waitForStarted(), "xmessage is missing (x11-utils)");
  // Finding the window is not enough: it must also be in the stacking list, or beneath() would be
  // false for every board.
  QVERIFY(waitUntil([&] {
    m_otherWindow =
        m_x->run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "Xmessage"}).trimmed();
    return !m_otherWindow.isEmpty() && stacking().contains(m_otherWindow);
  }));
}

void TestE2eWindowManager::cleanupTestCase() {
  // Stopped in the reverse order of starting.
  for (QProcess *p : {&m_other, &m_tray, &m_windowManager}) {
    p->terminate();
    p->waitForFinished(3000);
  }
}

void TestE2eWindowManager::staysBeneathAndKeepsOffTheTaskbar_data() {
  QTest::addColumn<QByteArray>("window");
  QTest::addColumn<bool>("offTheTaskbar");
  // An empty [Window] section checks the default, which must keep the board off the taskbar.
  QTest::newRow("HideIcon by default") << QByteArray() << true;
  QTest::newRow("HideIcon=1") << QByteArray("HideIcon=1\r\n") << true;
  QTest::newRow("HideIcon=0") << QByteArray("HideIcon=0\r\n") << false;
}

void TestE2eWindowManager::staysBeneathAndKeepsOffTheTaskbar() {
  QFETCH(QByteArray, window);
  QFETCH(bool, offTheTaskbar);
  QTemporaryDir ws;
  writeBoard(ws.path(), window);
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  const QString win = board.waitForWindow();
  QVERIFY2(!win.isEmpty(), "no board window");
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  // Polled rather than checked once, since the window manager settles the stacking after the board
  // appears.
  QVERIFY(waitUntil([&] { return beneath(win, m_otherWindow); }));
  QCOMPARE(windowState(win).contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), offTheTaskbar);

  // A click on the memo and one on the board's own surface: the board takes
  // the keyboard and stays beneath.
  xdo({"mousemove", "250", "140", "click", "1"});
  QVERIFY(waitUntil([&] { return activeWindow() == win; }));
  QVERIFY(beneath(win, m_otherWindow));
  // This click lands on the board's surface below the memo and left of the xmessage window.
  // Nothing signals its outcome, so a short pause comes before the order is checked.
  xdo({"mousemove", "600", "600", "click", "1"});
  QTest::qWait(200);
  QVERIFY(beneath(win, m_otherWindow));
  QCOMPARE(board.terminate(SIGTERM), 0);
}

void TestE2eWindowManager::clickGivesTheKeyboardToAMemo() {
  QTemporaryDir ws;
  writeBoard(ws.path(), {});
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  const QString win = board.waitForWindow();
  QVERIFY(!win.isEmpty());
  // The other window has the keyboard until the memo is clicked.
  xdo({"windowactivate", "--sync", m_otherWindow});
  QVERIFY(waitUntil([&] { return activeWindow() == m_otherWindow; }));
  xdo({"mousemove", "250", "140", "click", "1"});
  QVERIFY(waitUntil([&] { return activeWindow() == win; }));
  const QString memo = ws.filePath(QStringLiteral("LocalDoc/Memo1.TXT"));
  // The bytes before typing, so waitForFileChange can tell when ctrl+s has written the file.
  const QByteArray before = readAll(memo);
  xdo({"type", "typed"});
  xdo({"key", "ctrl+s"});
  QVERIFY(waitForFileChange(memo, before));
  QVERIFY2(readAll(memo).contains("typed"), readAll(memo).constData());
  QVERIFY(beneath(win, m_otherWindow));
  QCOMPARE(board.terminate(SIGTERM), 0);
}

void TestE2eWindowManager::comesBackFromTheTrayAndASecondStart_data() {
  QTest::addColumn<QByteArray>("window");
  // Each row puts the board away in one of the two ways named, hidden or minimised, and expects
  // the same return from both.
  QTest::newRow("hidden (HideIcon=1)") << QByteArray("HideIcon=1\r\n");
  QTest::newRow("minimised (HideIcon=0)") << QByteArray("HideIcon=0\r\n");
}

void TestE2eWindowManager::comesBackFromTheTrayAndASecondStart() {
  QFETCH(QByteArray, window);
  QTemporaryDir ws;
  writeBoard(ws.path(), window);
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  const QString win = board.waitForWindow();
  QVERIFY(!win.isEmpty());
  const QString icon = trayIcon(win);
  QVERIFY2(!icon.isEmpty(), "no tray icon");
  const QPoint iconCentre = board.geometry(icon).center();
  // Showing means both visible to xdotool and not marked _NET_WM_STATE_HIDDEN, which covers a
  // hidden board and a minimised one.
  auto boardShows = [&] {
    return m_x->run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--classname", "corkle"})
               .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
               .contains(win) &&
           !windowState(win).contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
  };
  // A right-click on the board's surface opens its menu, where the key n puts the board away.
  auto putAway = [&] {
    xdo({"mousemove", "600", "500", "click", "3"});
    QVERIFY(!board.waitForPopup().isEmpty());
    xdo({"key", "n"});
    QVERIFY(waitUntil([&] { return !boardShows(); }));
  };

  putAway();
  // Two left clicks 80 ms apart on the icon's centre, that is, a double-click.
  xdo({"mousemove", QString::number(iconCentre.x()), QString::number(iconCentre.y()), "click", "--repeat",
       "2", "--delay", "80", "1"});
  QVERIFY(waitUntil(boardShows));
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  QVERIFY(waitUntil([&] { return beneath(win, m_otherWindow); }));

  // Starting the program again hands over to the running board, which shows.
  putAway();
  // A second program on the same workspace must hand over and exit with 0 within five seconds;
  // only then does the first board show again.
  Board second(*m_x, ws.path());
  QVERIFY(second.start());
  QVERIFY(second.process().waitForFinished(5000));
  QCOMPARE(second.process().exitCode(), 0);
  QVERIFY(waitUntil(boardShows));
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  QVERIFY(waitUntil([&] { return beneath(win, m_otherWindow); }));
  QCOMPARE(board.terminate(SIGTERM), 0);
}

QTEST_GUILESS_MAIN(TestE2eWindowManager)
#include "tst_e2e_windowmanager.moc"
