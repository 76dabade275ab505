// Clips that arrive on the real board under Xvfb: files handed over by a
// second start, text put on the clipboard by another program, and a closed
// memo brought back; the saved workspace keeps them.
#include "E2eHarness.h"
#include "ScreenShots.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

} // namespace

class TestE2eArrivals : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void handedOverFilesBecomeClips();
  void textFromAnotherProgramIsPastedAsAMemo();
  void closedMemoIsRestoredAndSavedAgain();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  std::unique_ptr<XServer> m_x;
};

void TestE2eArrivals::handedOverFilesBecomeClips() {
  QTemporaryDir ws, files;
  writeBytes(ws.filePath("Corkle.INI"), "[Window]\r\nGridEnable=0\r\n");
  writeBytes(files.filePath("a.txt"), "handed over\r\n");
  QImage pixels(30, 20, QImage::Format_RGB32);
  pixels.fill(Qt::darkGreen);
  QVERIFY(pixels.save(files.filePath("b.jpg"), "JPEG"));
  writeBytes(files.filePath("c.wmf"), readAll(QStringLiteral(CORKLE_TEST_DATA_DIR "/sample.wmf")));
  writeBytes(files.filePath("tool.sh"), "#!/bin/sh\n");
  QFile::setPermissions(files.filePath("tool.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  writeBytes(files.filePath("notes.pdf"), "%PDF-1.4\n");
  QVERIFY(QDir(files.path()).mkdir("folder"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());

  // The board takes a hand-over in one go: once its new clips show, all of
  // them are on the board.
  const QRect screen(0, 0, 1280, 800);
  const QImage empty = screenArea(*m_x, screen);
  QVERIFY(!empty.isNull());
  QProcess second;
  second.setProcessEnvironment(m_x->environment());
  second.start(corkleBinary(), {"--workspace", ws.path(), files.filePath("a.txt"), files.filePath("b.jpg"),
                                files.filePath("c.wmf"), files.filePath("tool.sh"),
                                files.filePath("notes.pdf"), files.filePath("folder")});
  QVERIFY(second.waitForFinished(10000));
  QCOMPARE(second.exitCode(), 0);
  QVERIFY2(waitForScreenChange(*m_x, screen, empty), "no new clips shown");
  QCOMPARE(board.terminate(SIGTERM), 0);

  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QCOMPARE(keyOf(ini, "General", "MemoNum"), QStringLiteral("1"));
  QCOMPARE(keyOf(ini, "General", "ImageNum"), QStringLiteral("2"));
  QCOMPARE(keyOf(ini, "General", "LabelNum"), QStringLiteral("3"));
  QCOMPARE(keyOf(ini, "Memo1", "Link"), files.filePath("a.txt"));
  QCOMPARE(readAll(files.filePath("a.txt")), QByteArray("handed over\r\n"));
  // The pictures stay the user's files, linked as they are.
  QCOMPARE(keyOf(ini, "Image1", "Link"), files.filePath("b.jpg"));
  QCOMPARE(keyOf(ini, "Image2", "Link"), files.filePath("c.wmf"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Label1.TXT")), QByteArray("tool.sh"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Label2.TXT")), QByteArray("notes.pdf"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Label3.TXT")), QByteArray("folder"));
  // 16 pixels apart.
  const int left1 = keyOf(ini, "Memo1", "Left").toInt(), top1 = keyOf(ini, "Memo1", "Top").toInt();
  QCOMPARE(keyOf(ini, "Image1", "Left").toInt(), left1 + 16);
  QCOMPARE(keyOf(ini, "Image1", "Top").toInt(), top1 + 16);
  QCOMPARE(keyOf(ini, "Label3", "Left").toInt(), left1 + 80);
}

void TestE2eArrivals::textFromAnotherProgramIsPastedAsAMemo() {
  QTemporaryDir ws;
  writeBytes(ws.filePath("Corkle.INI"), "[Window]\r\nGridEnable=0\r\n");
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  QProcess xclip;
  xclip.setProcessEnvironment(m_x->environment());
  xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
  QVERIFY(xclip.waitForStarted());
  xclip.write("from another program\n二行目");
  xclip.closeWriteChannel();
  QVERIFY(waitUntil([&] {
    return !m_x->run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"}).isEmpty();
  }));
  // The main menu at an empty spot of the board, then its paste item.
  xdo({"mousemove", "700", "500", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "p"});
  QVERIFY(board.waitForPopupGone());
  QCOMPARE(board.terminate(SIGTERM), 0);
  xclip.kill();
  xclip.waitForFinished();
  // A new memo's file is UTF-8 with CR LF.
  QCOMPARE(readAll(ws.filePath("LocalDoc/Memo1.TXT")),
           QStringLiteral("from another program\r\n二行目\r\n").toUtf8());
}

void TestE2eArrivals::closedMemoIsRestoredAndSavedAgain() {
  QTemporaryDir ws;
  // After the close the label is current and takes the keys through the clip
  // tab's hidden edit: Ctrl+U must still reach the board.
  writeBytes(ws.filePath("Corkle.INI"), "[General]\r\nMemoNum=1\r\nLabelNum=1\r\n[Window]\r\nGridEnable=0\r\n"
                                        "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\n"
                                        "Color=65535\r\nComment=keep me\r\n"
                                        "[Label1]\r\nLeft=503\r\nTop=79\r\nWidth=160\r\nHeight=40\r\n");
  writeBytes(ws.filePath("LocalDoc/Memo1.TXT"), "precious text\r\n");
  writeBytes(ws.filePath("LocalDoc/Label1.TXT"), "label");
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // The memo's menu: its fourth line closes it.
  xdo({"mousemove", "303", "139", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "Down", "Down", "Down", "Return"});
  QVERIFY(board.waitForPopupGone());
  xdo({"key", "ctrl+s"});
  QVERIFY(waitUntil([&] { return !QFile::exists(ws.filePath("LocalDoc/Memo1.TXT")); }));
  // Ctrl+U lists it, preselected: Enter brings it back.
  xdo({"key", "ctrl+u"});
  QVERIFY(!board.waitForDialog().isEmpty());
  xdo({"key", "Return"});
  QVERIFY(board.waitForDialogGone());
  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Memo1.TXT")), QByteArray("precious text\r\n"));
  QCOMPARE(keyOf(ini, "Memo1", "Color"), QStringLiteral("65535"));
  QCOMPARE(keyOf(ini, "Memo1", "Comment"), QStringLiteral("keep me"));
  QCOMPARE(keyOf(ini, "Memo1", "Layer"), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestE2eArrivals)
#include "tst_e2e_arrivals.moc"
