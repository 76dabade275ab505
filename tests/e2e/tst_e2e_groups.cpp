// Groups on the real board under Xvfb: three memos picked with Ctrl-clicks
// are aligned and distributed through the group menu's dialog, and the file
// keeps their new places.
#include "E2eHarness.h"
#include "ScreenShots.h"
#include "TestFiles.h"

#include <QTest>
#include <csignal>

using testfiles::readAll;

class TestE2eGroups : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void ctrlClickedMemosAreAlignedAndSaved();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  // Clicks and waits until the area around the point shows the pick or the
  // choice: neither shows outside the board.
  void clickAt(QPoint p, QSize around) {
    const QRect area(p - QPoint(around.width() / 2, around.height() / 2), around);
    const QImage before = screenArea(*m_x, area);
    xdo({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    QVERIFY2(waitForScreenChange(*m_x, area, before),
             qPrintable(QStringLiteral("nothing shown at %1, %2").arg(p.x()).arg(p.y())));
  }
  std::unique_ptr<XServer> m_x;
};

void TestE2eGroups::ctrlClickedMemosAreAlignedAndSaved() {
  QTemporaryDir ws;
  const QByteArray ini = "[General]\r\nMemoNum=3\r\n[Window]\r\nGridEnable=0\r\n"
                         "[Memo1]\r\nLeft=100\r\nTop=40\r\nWidth=100\r\nHeight=60\r\nLayer=1\r\n"
                         "[Memo2]\r\nLeft=300\r\nTop=100\r\nWidth=120\r\nHeight=60\r\nLayer=1\r\n"
                         "[Memo3]\r\nLeft=160\r\nTop=300\r\nWidth=80\r\nHeight=60\r\nLayer=1\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), ini));
  for (int n = 1; n <= 3; ++n)
    QVERIFY(testfiles::writeBytes(ws.filePath(QStringLiteral("LocalDoc/Memo%1.TXT").arg(n)), "memo"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  QVERIFY(board.waitForFirstPaint());
  const QPoint origin = board.geometry(window).topLeft();

  // Picked in the order Memo2, Memo1, Memo3.
  xdo({"keydown", "ctrl"});
  for (QPoint middle : {QPoint(360, 130), QPoint(150, 70), QPoint(200, 330)}) {
    clickAt(origin + middle, QSize(140, 90));
    if (QTest::currentTestFailed()) {
      xdo({"keyup", "ctrl"});
      return;
    }
  }
  xdo({"keyup", "ctrl"});
  // The right button on the board gives the group menu: 表示 > クリップ位置合わせ.
  xdo({"mousemove", QString::number(origin.x() + 700), QString::number(origin.y() + 500), "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "v"});
  QVERIFY(!board.waitForPopup(2).isEmpty());
  xdo({"key", "a"});
  QStringList dialogs;
  waitUntil(
      [&] {
        return !(dialogs = m_x->visibleWindows(QStringLiteral("クリップ位置合わせ設定画面"))).isEmpty();
      },
      5000);
  QVERIFY2(!dialogs.isEmpty(), "the alignment dialog did not open");
  const QPoint dialog = board.geometry(dialogs.first()).topLeft();
  clickAt(dialog + QPoint(133, 78), QSize(160, 30)); // left-right: 整列 (left edges by default)
  if (QTest::currentTestFailed()) return;
  clickAt(dialog + QPoint(315, 102), QSize(160, 30)); // up-down: 分配 (top edges by default)
  if (QTest::currentTestFailed()) return;
  xdo({"key", "alt+y"}); // 了解
  QVERIFY(
      waitUntil([&] { return m_x->visibleWindows(QStringLiteral("クリップ位置合わせ設定画面")).isEmpty(); }));

  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray saved = readAll(ws.filePath("Corkle.INI"));
  // Left edges at the leftmost; tops 40 .. 300 spread evenly in top order.
  const QList<QPair<const char *, QPoint>> expected = {
      {"Memo1", {100, 40}}, {"Memo2", {100, 170}}, {"Memo3", {100, 300}}};
  for (const auto &[name, at] : expected) {
    QCOMPARE(keyOf(saved, name, "Left"), QString::number(at.x()));
    QCOMPARE(keyOf(saved, name, "Top"), QString::number(at.y()));
  }
  QCOMPARE(keyOf(saved, "Memo2", "Width"), QStringLiteral("120"));
}

QTEST_GUILESS_MAIN(TestE2eGroups)
#include "tst_e2e_groups.moc"
