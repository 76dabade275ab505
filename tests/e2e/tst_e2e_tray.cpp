// The real board with a notification area under Xvfb, both kinds: an
// embedded icon (trayer) and a status-notifier item on a private session
// bus. The minimise command hides the board, the icon's gesture brings it
// back, and quitting from the icon's menu saves the board.
#include "E2eHarness.h"
#include "StatusNotifierHost.h"

#include <QFile>
#include <QTest>

// A board that ended while the click that ended it was still being answered
// has ended already: waiting for its end then reports a failure.
static bool endedWithin(QProcess &process, int timeoutMs) {
  return process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
}

class TestE2eTray : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void putAwayBringBackAndQuitFromTheTray();
  void statusNotifierItemTogglesAndOffersItsMenu();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  // The program's visible windows (the board and the tray icon).
  QStringList visibleProgramWindows() const {
    return m_x
        ->run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--classname"), QStringLiteral("corkle")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  void doubleClick(const QPoint &p) {
    xdo({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "--repeat", "2", "--delay",
         "80", "1"});
  }

  std::unique_ptr<XServer> m_x;
  QProcess m_tray;
  StatusNotifierHost m_host;
};

void TestE2eTray::initTestCase() {
  m_x = std::make_unique<XServer>();
  QVERIFY2(m_x->ok(), "Xvfb did not start");
  m_tray.setProcessEnvironment(m_x->environment());
  m_tray.start(QStringLiteral("trayer"), {"--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                                          "--width", "100", "--heighttype", "pixel", "--height", "24"});
  QVERIFY2(m_tray.waitForStarted(), "trayer is missing (scripts/install-deps.sh test installs it)");
  // A session bus of the test's own, so that the desktop the tests run on
  // decides nothing; without a watcher on it the icon is an embedded one.
  QVERIFY2(m_host.start(), "dbus-daemon is missing (scripts/install-deps.sh test installs it)");
}

void TestE2eTray::cleanupTestCase() {
  m_host.stop();
  m_tray.terminate();
  m_tray.waitForFinished();
}

void TestE2eTray::putAwayBringBackAndQuitFromTheTray() {
  QTemporaryDir ws;
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_host.busAddress());
  QVERIFY(board.start());
  const QString win = board.waitForWindow();
  QVERIFY2(!win.isEmpty(), "no board window");
  // The icon: the program's other visible window, at the tray.
  QString icon;
  QVERIFY2(waitUntil([&] {
             for (const QString &w : visibleProgramWindows())
               if (w != win) icon = w;
             return !icon.isEmpty();
           }),
           "no tray icon");
  const QPoint iconCentre = board.geometry(icon).center();
  auto boardShows = [&] { return visibleProgramWindows().contains(win); };

  // "最小化(&N)" from the board's menu hides the board.
  xdo({"mousemove", "600", "400", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "n"});
  QVERIFY(waitUntil([&] { return !boardShows(); }));
  // A single click on an embedded icon does nothing; a double-click toggles.
  xdo({"mousemove", QString::number(iconCentre.x()), QString::number(iconCentre.y()), "click", "1"});
  QTest::qWait(400);
  QVERIFY(!boardShows());
  doubleClick(iconCentre);
  QVERIFY(waitUntil(boardShows));
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  doubleClick(iconCentre);
  QVERIFY(waitUntil([&] { return !boardShows(); }));

  // The icon's menu while the board is away: "Corkle を終了する(&X)" saves.
  QVERIFY(!QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
  xdo({"mousemove", QString::number(iconCentre.x()), QString::number(iconCentre.y()), "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "x"});
  QVERIFY(endedWithin(board.process(), 15000));
  QCOMPARE(board.process().exitCode(), 0);
  QVERIFY(QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
}

void TestE2eTray::statusNotifierItemTogglesAndOffersItsMenu() {
  QVERIFY(m_host.watch());

  QTemporaryDir ws;
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_host.busAddress());
  QVERIFY(board.start());
  const QString win = board.waitForWindow();
  QVERIFY2(!win.isEmpty(), "no board window");
  QVERIFY2(waitUntil([&] { return m_host.itemRegistered(); }), "no item registered");
  auto boardShows = [&] { return visibleProgramWindows().contains(win); };
  auto activate = [&] {
    return m_host
               .callItem(m_host.watcher().itemPath, QStringLiteral("org.kde.StatusNotifierItem"),
                         QStringLiteral("Activate"), {0, 0})
               .type() == QDBusMessage::ReplyMessage;
  };
  auto captions = [&] {
    QStringList out;
    for (const TrayMenuEntry &e : m_host.itemMenu())
      out << withoutMnemonic(e.label);
    return out;
  };

  // While the board shows, the item offers the board's menu; the board's own
  // right-click menu still opens on the board.
  QVERIFY(waitUntil(
      [&] { return captions().contains(withoutMnemonic(QStringLiteral("現在のデータを保存(&S)"))); }));
  xdo({"mousemove", "600", "400", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "n"});
  QVERIFY(waitUntil([&] { return !boardShows(); }));

  // One activation brings the board back, the next puts it away again.
  QVERIFY(activate());
  QVERIFY(waitUntil(boardShows));
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  QVERIFY(activate());
  QVERIFY(waitUntil([&] { return !boardShows(); }));

  // While it is away the item offers the tray menu, whose quit saves.
  QList<TrayMenuEntry> menu;
  QVERIFY(waitUntil([&] {
    menu = m_host.itemMenu();
    return menu.size() == 2;
  }));
  QCOMPARE(withoutMnemonic(menu.at(0).label),
           withoutMnemonic(QStringLiteral("Corkle を元のサイズに戻す(&R)")));
  QCOMPARE(withoutMnemonic(menu.at(1).label), withoutMnemonic(QStringLiteral("Corkle を終了する(&X)")));
  QVERIFY(!QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
  m_host.click(menu.at(1).id);
  QVERIFY(endedWithin(board.process(), 15000));
  QCOMPARE(board.process().exitCode(), 0);
  QVERIFY(QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
}

QTEST_GUILESS_MAIN(TestE2eTray)
#include "tst_e2e_tray.moc"
