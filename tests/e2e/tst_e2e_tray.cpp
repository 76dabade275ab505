// The real board with a notification area (trayer) under Xvfb: the
// minimise command hides it to the tray icon, a double-click on the icon
// brings it back, and quitting from the icon's menu saves the board.
#include "E2eHarness.h"

#include <QFile>
#include <QTest>

class TestE2eTray : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void putAwayBringBackAndQuitFromTheTray();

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
};

void TestE2eTray::initTestCase() {
  m_x = std::make_unique<XServer>();
  QVERIFY2(m_x->ok(), "Xvfb did not start");
  m_tray.setProcessEnvironment(m_x->environment());
  m_tray.start(QStringLiteral("trayer"), {"--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                                          "--width", "100", "--heighttype", "pixel", "--height", "24"});
  QVERIFY2(m_tray.waitForStarted(), "trayer is missing (scripts/install-deps.sh test installs it)");
}

void TestE2eTray::cleanupTestCase() {
  m_tray.terminate();
  m_tray.waitForFinished();
}

void TestE2eTray::putAwayBringBackAndQuitFromTheTray() {
  QTemporaryDir ws;
  Board board(*m_x, ws.path());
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
  QVERIFY(board.process().waitForFinished(15000));
  QCOMPARE(board.process().exitCode(), 0);
  QVERIFY(QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
}

QTEST_GUILESS_MAIN(TestE2eTray)
#include "tst_e2e_tray.moc"
