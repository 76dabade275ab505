// Attributes on the real board under Xvfb: a memo's attributes copied
// through its menu reach the real clipboard, and an attribute text written
// by hand and put there by another program moves, recolours and retitles a
// label; a bad number stops the paste at its line.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

const QByteArray kBoard = "[General]\r\nMemoNum=1\r\nLabelNum=1\r\n[Window]\r\nGridEnable=0\r\n"
                          "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\n"
                          "[Label1]\r\nLeft=503\r\nTop=79\r\nWidth=160\r\nHeight=40\r\n";

} // namespace

class TestE2eAttributes : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void memoAttributesReachTheClipboard();
  void handWrittenTextMovesALabel();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  void putOnClipboard(QProcess &xclip, const QByteArray &text) {
    xclip.setProcessEnvironment(m_x->environment());
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    QVERIFY(xclip.waitForStarted());
    xclip.write(text);
    xclip.closeWriteChannel();
    QVERIFY(waitUntil([&] {
      return !m_x->run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"}).isEmpty();
    }));
  }
  std::unique_ptr<XServer> m_x;
};

void TestE2eAttributes::memoAttributesReachTheClipboard() {
  QTemporaryDir ws;
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), kBoard));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo1.TXT"), "memo"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label1.TXT"), "label"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // The memo's menu, then "属性コピー(&R)": the 14th item that takes the keys.
  xdo({"mousemove", "303", "139", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  for (int i = 0; i < 14; ++i)
    xdo({"key", "Down"});
  xdo({"key", "Return"});
  QVERIFY(!board.waitForDialog().isEmpty());
  xdo({"key", "Return"}); // the dialog's "了解(&Y)"
  QString copied;
  waitUntil([&] {
    copied = m_x->run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    return copied.startsWith("!CorkleCommand\r\n");
  });
  QVERIFY2(copied.startsWith("!CorkleCommand\r\nDefaultClip=Memo\r\n"), qPrintable(copied));
  QCOMPARE(board.terminate(SIGTERM), 0);
}

void TestE2eAttributes::handWrittenTextMovesALabel() {
  QTemporaryDir ws;
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), kBoard));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo1.TXT"), "memo"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label1.TXT"), "label"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  QProcess xclip;
  putOnClipboard(xclip, QStringLiteral("!CorkleCommand\r\nDefaultClip=Label\r\n左端=300\r\n上端=250\r\n"
                                       "背景色=255\r\nコメント=moved\r\n横幅=abc\r\n高さ=99\r\n")
                            .toUtf8());
  // The label's menu (its frame takes the mouse), then "属性貼り付け(&Q)".
  xdo({"mousemove", "663", "99", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "q"});
  // The bad number's message; the lines before it stay applied.
  QVERIFY(!board.waitForMessageBox(5000).isEmpty());
  xdo({"key", "Return"});
  QVERIFY(board.waitForDialogGone());
  QCOMPARE(board.terminate(SIGTERM), 0);
  xclip.kill();
  xclip.waitForFinished();
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QCOMPARE(keyOf(ini, "Label1", "Left"), QStringLiteral("300"));
  QCOMPARE(keyOf(ini, "Label1", "Top"), QStringLiteral("250"));
  QCOMPARE(keyOf(ini, "Label1", "Color"), QStringLiteral("255"));
  QCOMPARE(keyOf(ini, "Label1", "Comment"), QStringLiteral("moved"));
  QCOMPARE(keyOf(ini, "Label1", "Width"), QStringLiteral("160")); // stopped here
  QCOMPARE(keyOf(ini, "Label1", "Height"), QStringLiteral("40"));
}

QTEST_GUILESS_MAIN(TestE2eAttributes)
#include "tst_e2e_attributes.moc"
