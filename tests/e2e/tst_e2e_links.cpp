// Links on the real board under Xvfb: a label's double-click runs a script
// with its arguments (quotes kept together, shell characters as plain
// words) in its folder, a "!PAGE" link turns the page after the release, and
// Alt+digit jumps to the clip bound to it on another page.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

} // namespace

class TestE2eLinks : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void labelRunsItsScript();
  void altDigitJumpsToItsClip();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  std::unique_ptr<XServer> m_x;
};

void TestE2eLinks::labelRunsItsScript() {
  QTemporaryDir ws, tools;
  const QString script = tools.filePath("record.sh");
  const QString out = tools.filePath("out.txt");
  const QString canary = tools.filePath("canary");
  QVERIFY(testfiles::writeBytes(canary, "still here"));
  QVERIFY(testfiles::writeBytes(
      script, "#!/bin/sh\npwd > out.txt\nfor a in \"$@\"; do echo \"[$a]\" >> out.txt; done\n"));
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Label1 runs the script; Label2 turns to page 3 ("!PAGE" with its argument).
  const QByteArray ini =
      "[General]\r\nLabelNum=2\r\n[Window]\r\nGridEnable=0\r\n"
      "[Label1]\r\nLeft=203\r\nTop=79\r\nWidth=160\r\nHeight=40\r\nExecFile=" +
      script.toUtf8() + "\r\nExecDir=" + tools.path().toUtf8() +
      "\r\nExecDoc=\"two words\" ; rm -rf canary $(touch x) `id`\r\n"
      "[Label2]\r\nLeft=503\r\nTop=79\r\nWidth=160\r\nHeight=40\r\nExecFile=!PAGE\r\nExecDoc=3\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), ini));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label1.TXT"), "run"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label2.TXT"), "page"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(!board.waitForWindow().isEmpty());
  QTest::qWait(300);
  xdo({"mousemove", "363", "99", "click", "--repeat", "2", "--delay", "80", "1"});
  QTest::qWait(1500);
  QCOMPARE(QString::fromUtf8(readAll(out)),
           tools.path() + "\n[two words]\n[;]\n[rm]\n[-rf]\n[canary]\n[$(touch]\n[x)]\n[`id`]\n");
  QVERIFY(QFile::exists(canary));
  QVERIFY(!QFile::exists(tools.filePath("x")));
  xdo({"mousemove", "663", "99", "click", "--repeat", "2", "--delay", "80", "1"});
  QTest::qWait(800);
  QCOMPARE(board.terminate(SIGTERM), 0);
  QCOMPARE(keyOf(readAll(ws.filePath("Corkle.INI")), "Window", "ShowLayer"), QStringLiteral("2"));
}

void TestE2eLinks::altDigitJumpsToItsClip() {
  QTemporaryDir ws;
  // Memo2 is on pages 3 and 4 and bound to Alt+3; page 1 is shown.
  const QByteArray ini = "[General]\r\nMemoNum=2\r\n[Window]\r\nGridEnable=0\r\n"
                         "[Memo1]\r\nLeft=100\r\nTop=40\r\nWidth=200\r\nHeight=100\r\nLayer=1\r\n"
                         "[Memo2]\r\nLeft=400\r\nTop=300\r\nWidth=200\r\nHeight=100\r\nLayer=12\r\n"
                         "[ShortCut]\r\nALT+3=Memo2\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), ini));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo1.TXT"), "one"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo2.TXT"), "two"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  QTest::qWait(300);
  const QPoint origin = board.geometry(window).topLeft();
  // Focus Memo1, then the key the board binds.
  xdo({"mousemove", QString::number(origin.x() + 200), QString::number(origin.y() + 90), "click", "1"});
  QTest::qWait(200);
  xdo({"key", "alt+3"});
  QTest::qWait(400);
  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray saved = readAll(ws.filePath("Corkle.INI"));
  // Page 3, saved as its index.
  QCOMPARE(keyOf(saved, "Window", "ShowLayer"), QStringLiteral("2"));
  QCOMPARE(keyOf(saved, "Window", "ActiveClip_3"), QStringLiteral("Memo2"));
  QCOMPARE(keyOf(saved, "ShortCut", "ALT+3"), QStringLiteral("Memo2"));
}

QTEST_GUILESS_MAIN(TestE2eLinks)
#include "tst_e2e_links.moc"
