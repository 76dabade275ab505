// Links on the real board under Xvfb: a label's double-click runs a script
// with its arguments (quotes kept together, shell characters as plain
// words) in its folder, and a "!PAGE" link turns the page after the release.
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

QTEST_GUILESS_MAIN(TestE2eLinks)
#include "tst_e2e_links.moc"
