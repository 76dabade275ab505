// Memos on the real board under Xvfb: the real mouse drags one, the keys
// and the page-title label turn pages, and the file keeps what happened.
#include "E2eHarness.h"
#include "ScreenShots.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

using testfiles::readAll;

// Memo1 and Memo2 on page 1, Memo3 on page 2, all on the 8-pixel grid.
void writeBoard(const QString &dir) {
  const QByteArray ini = "[General]\r\nVersion=0.96\r\nMemoNum=3\r\n[Window]\r\nLayerTitle2=second\r\n"
                         "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\nLayer=1\r\n"
                         "[Memo2]\r\nLeft=503\r\nTop=79\r\nWidth=200\r\nHeight=100\r\nLayer=1\r\n"
                         "[Memo3]\r\nLeft=103\r\nTop=295\r\nWidth=200\r\nHeight=100\r\nLayer=2\r\n";
  writeBytes(dir + "/Corkle.INI", ini);
  writeBytes(dir + "/LocalDoc/Memo1.TXT", QByteArray::fromHex("93fa967b8cea") + "\r\n"); // 日本語
  writeBytes(dir + "/LocalDoc/Memo2.TXT", QStringLiteral("ünïcode 📌\nline two\n").toUtf8());
  writeBytes(dir + "/LocalDoc/Memo3.TXT", "page two\r\n");
}

} // namespace

class TestE2eMemos : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void realMouseDragSnapsAndIsSaved();
  void keysAndTitleLabelTurnPages();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  std::unique_ptr<XServer> m_x;
};

void TestE2eMemos::realMouseDragSnapsAndIsSaved() {
  QTemporaryDir ws;
  writeBoard(ws.path());
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // Memo1's middle is at client (223, 139), screen (303, 139). Each step of
  // the drag is its own motion, not merged: the next one goes once the
  // memo's lower right corner, far from its caret, has followed the last.
  const QRect cornerPath(400, 180, 160, 100);
  xdo({"mousemove", "303", "139"});
  xdo({"mousedown", "1"});
  for (int i = 1; i <= 5; ++i) {
    const QImage before = screenArea(*m_x, cornerPath);
    xdo({"mousemove", QString::number(303 + i * 20), QString::number(139 + i * 13)});
    QVERIFY2(waitForScreenChange(*m_x, cornerPath, before), qPrintable(QStringLiteral("step %1").arg(i)));
  }
  xdo({"mouseup", "1"});
  // The drop shows outside in the file saved next (the keys come after the
  // button in the board's input).
  const QString iniPath = ws.filePath("Corkle.INI");
  const QByteArray unsaved = readAll(iniPath);
  xdo({"key", "ctrl+s"});
  QVERIFY(waitForFileChange(iniPath, unsaved));
  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray ini = readAll(iniPath);
  // Moved by (100, 65): virtual (204, 145) snaps to (208, 144).
  QCOMPARE(keyOf(ini, "Memo1", "Left"), QStringLiteral("207"));
  QCOMPARE(keyOf(ini, "Memo1", "Top"), QStringLiteral("143"));
  QCOMPARE(keyOf(ini, "Memo2", "Left"), QStringLiteral("503"));
  // The texts come back as they were read.
  QCOMPARE(readAll(ws.filePath("LocalDoc/Memo1.TXT")), QByteArray::fromHex("93fa967b8cea") + "\r\n");
  QCOMPARE(readAll(ws.filePath("LocalDoc/Memo2.TXT")), QStringLiteral("ünïcode 📌\nline two\n").toUtf8());
}

void TestE2eMemos::keysAndTitleLabelTurnPages() {
  QTemporaryDir ws;
  writeBoard(ws.path());
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // Each turn is seen where Memo3 lies: empty on pages 1 and 3, the memo on
  // page 2. The next key goes once the last turn shows.
  const QRect memo3(190, 300, 170, 80);
  const QImage empty = screenArea(*m_x, memo3);
  QVERIFY(!empty.isNull());
  xdo({"mousemove", "303", "139", "click", "1"}); // focus a memo on the board
  xdo({"key", "ctrl+f"});
  QVERIFY2(waitForScreenChange(*m_x, memo3, empty), "no turn to page 2");
  xdo({"key", "ctrl+f"});
  QVERIFY2(waitForScreen(*m_x, memo3, empty), "no turn to page 3");
  xdo({"key", "ctrl+b"});
  QVERIFY2(waitForScreenChange(*m_x, memo3, empty), "no turn back to page 2");
  // Page 2 now; the title label at (32, 32) goes one page on.
  xdo({"mousemove", "120", "38", "click", "1"});
  QVERIFY2(waitForScreen(*m_x, memo3, empty), "the title label turned no page");
  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QCOMPARE(keyOf(ini, "Window", "ShowLayer"), QStringLiteral("2"));
  // Page 2 remembers the clip that was current there.
  QCOMPARE(keyOf(ini, "Window", "ActiveClip_2"), QStringLiteral("Memo3"));
}

QTEST_GUILESS_MAIN(TestE2eMemos)
#include "tst_e2e_memos.moc"
