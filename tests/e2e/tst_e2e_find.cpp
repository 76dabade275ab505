// Finding text on the real board under Xvfb: Ctrl+Shift+F opens the find
// bar, typed words (Japanese included) find a memo on another page, Enter
// shows it, and the save keeps the page and the memo as the page's clip.
#include "E2eHarness.h"
#include "ScreenShots.h"
#include "TestFiles.h"

#include <QTest>
#include <csignal>

namespace {

// Memo1 on page 7 with Japanese words, Memo2 on page 2 with full-width letters.
void writeBoard(const QString &dir) {
  const QByteArray ini = "[General]\r\nVersion=0.96\r\nMemoNum=2\r\n[Window]\r\nGridEnable=0\r\n"
                         "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\nLayer=64\r\n"
                         "[Memo2]\r\nLeft=403\r\nTop=295\r\nWidth=200\r\nHeight=100\r\nLayer=2\r\n";
  QVERIFY(testfiles::writeBytes(dir + "/Corkle.INI", ini));
  QVERIFY(
      testfiles::writeBytes(dir + "/LocalDoc/Memo1.TXT", QStringLiteral("これは特別な言葉です\n").toUtf8()));
  QVERIFY(testfiles::writeBytes(dir + "/LocalDoc/Memo2.TXT", QStringLiteral("ＴＥＳＴ\n").toUtf8()));
}

} // namespace

class TestE2eFind : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void typedWordsFindMemosOnOtherPages();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  std::unique_ptr<XServer> m_x;
};

void TestE2eFind::typedWordsFindMemosOnOtherPages() {
  QTemporaryDir ws;
  writeBoard(ws.path());
  const QString iniPath = ws.filePath("Corkle.INI");
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // The board takes the keys in the order they are pressed, and searches
  // and jumps as each comes: the save asked for last holds what the words
  // found. The bar takes the focus as it shows.
  const QRect screen(0, 0, 1280, 800);
  const QImage withoutBar = screenArea(*m_x, screen);
  QVERIFY(!withoutBar.isNull());
  xdo({"mousemove", "700", "600", "click", "1"}); // the board takes the keys
  xdo({"key", "ctrl+shift+f"});
  QVERIFY2(waitForScreenChange(*m_x, screen, withoutBar), "no find bar");
  xdo({"type", "--delay", "50", QStringLiteral("特別")});
  xdo({"key", "Return"});
  QByteArray before = testfiles::readAll(iniPath);
  xdo({"key", "ctrl+s"});
  QVERIFY(waitForFileChange(iniPath, before));
  QByteArray ini = testfiles::readAll(iniPath);
  QCOMPARE(keyOf(ini, "Window", "ShowLayer"), QStringLiteral("6"));
  QCOMPARE(keyOf(ini, "Window", "ActiveClip_7"), QStringLiteral("Memo1"));

  // New words in place of the old: half-width words find full-width text.
  xdo({"key", "ctrl+a"});
  xdo({"type", "--delay", "50", "test"});
  xdo({"key", "Return"});
  before = ini;
  xdo({"key", "ctrl+s"});
  QVERIFY(waitForFileChange(iniPath, before));
  ini = testfiles::readAll(iniPath);
  QCOMPARE(keyOf(ini, "Window", "ShowLayer"), QStringLiteral("1"));
  QCOMPARE(keyOf(ini, "Window", "ActiveClip_2"), QStringLiteral("Memo2"));
  QCOMPARE(board.terminate(SIGTERM), 0);
}

QTEST_GUILESS_MAIN(TestE2eFind)
#include "tst_e2e_find.moc"
