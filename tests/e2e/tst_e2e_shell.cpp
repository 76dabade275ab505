// The real board under Xvfb: its window, its file, single instance and the
// roads out of the program.
#include "E2eHarness.h"
#include "GermanLocale.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

// The file an empty board writes: its launcher and bookmark files are
// named relative to the workspace folder, so the file is the same wherever
// the folder lies.
QByteArray expectedEmptyBoard(const QString &) {
  // The reference file comes from the test data directory fixed at build time by
  // CORKLE_TEST_DATA_DIR; the folder argument goes unused.
  return readAll(QStringLiteral(CORKLE_TEST_DATA_DIR "/empty-board.INI"));
}

} // namespace

// Each test starts its own Board on a fresh temporary workspace and ends it on the success path,
// so only the Xvfb server carries over from one test to the next.
class TestE2eShell : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void boardWindowAndItsFile();
  void secondStartExitsAtOnce();
  void japaneseTitlesSurvive();
  void garbageFileStillStarts();
  void signalWhileModalDialogIsOpen();
  void quitWithoutSavingLeavesFilesAlone();
  void signalWhileStartMessageIsOpen();
  // Rows for the test below: with AutoSave=1 the timer must write the file while the board runs,
  // and with AutoSave=0 it must not.
  void autosaveTimerWritesTheFile_data();
  void autosaveTimerWritesTheFile();
  void memoSaveCommandOnNewWorkspace();
  void lockFromAnotherMachineStopsNothing();
  void pictureZoomUnderADecimalCommaLocale();
  void altDigitOnAnEmptyPage();

private:
  // Runs xdotool against the shared X server; its output is dropped.
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  std::unique_ptr<XServer> m_x;
};

// Runs once before all tests; if Xvfb fails here, none of the tests run.
void TestE2eShell::initTestCase() {
  m_x = std::make_unique<XServer>();
  QVERIFY2(m_x->ok(), "Xvfb did not start");
}

void TestE2eShell::boardWindowAndItsFile() {
  QTemporaryDir ws;
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  const QString win = board.waitForWindow();
  QVERIFY2(!win.isEmpty(), "no board window");
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  QCOMPARE(board.terminate(SIGTERM), 0);
  // Ending with SIGTERM saves, so an empty workspace gets a Corkle.INI that equals the reference
  // byte for byte.
  const QByteArray written = readAll(ws.filePath(QStringLiteral("Corkle.INI")));
  QCOMPARE(written, expectedEmptyBoard(ws.path()));
  // A clean end removes the lock the running board held in its workspace.
  QVERIFY(!QFile::exists(ws.filePath(QStringLiteral(".corkle.lock"))));
}

void TestE2eShell::secondStartExitsAtOnce() {
  QTemporaryDir ws;
  Board first(*m_x, ws.path());
  QVERIFY(first.start());
  QVERIFY(!first.waitForWindow().isEmpty());

  Board second(*m_x, ws.path());
  QElapsedTimer t;
  t.start();
  // The second board must find the running one and leave with exit code 0 in under a second, timed
  // from its start to its end.
  QVERIFY(second.start());
  QVERIFY(second.process().waitForFinished(5000));
  QVERIFY2(t.elapsed() < 1000, qPrintable(QStringLiteral("took %1 ms").arg(t.elapsed())));
  QCOMPARE(second.process().exitCode(), 0);
  const QString visible =
      m_x->run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--name"), QStringLiteral("^Corkle$")});
  // Exactly one visible window is titled Corkle, so the second start opened none.
  QCOMPARE(visible.trimmed().split(QLatin1Char('\n')).size(), 1);
  // SIGINT ends the board in an orderly way too, with exit code 0.
  QCOMPARE(first.terminate(SIGINT), 0);
}

void TestE2eShell::japaneseTitlesSurvive() {
  QTemporaryDir ws;
  QByteArray input = expectedEmptyBoard(ws.path());
  // CP932 for "仕事①", and a pin that CP932 lacks as a reference.
  const QByteArray title1 = QByteArray("LayerTitle1=") + QByteArray::fromHex("8e648e968740");
  // The reference names its pages PAGE 1 and PAGE 2, and these replacements put the unusual titles
  // in their place.
  input.replace("LayerTitle1=PAGE 1", title1);
  input.replace("LayerTitle2=PAGE 2", "LayerTitle2=pin &#x1F4CC; here");
  QFile f(ws.filePath(QStringLiteral("Corkle.INI")));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(input);
  f.close();
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(!board.waitForWindow().isEmpty());
  QCOMPARE(board.terminate(SIGTERM), 0);
  // Both the saved file and Corkle.001 must equal the input exactly, so neither title changes its
  // encoding on a read and a write.
  QCOMPARE(readAll(ws.filePath(QStringLiteral("Corkle.INI"))), input);
  QCOMPARE(readAll(ws.filePath(QStringLiteral("Corkle.001"))), input);
}

void TestE2eShell::garbageFileStillStarts() {
  QTemporaryDir ws;
  QFile f(ws.filePath(QStringLiteral("Corkle.INI")));
  QVERIFY(f.open(QIODevice::WriteOnly));
  QByteArray junk;
  for (int i = 0; i < 4096; ++i)
    junk.append(char((i * 7919) & 0xFF));
  f.write("[Window]\r\nLeftMargin=zz\r\n" + junk);
  f.close();
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  const QString win = board.waitForWindow();
  QVERIFY(!win.isEmpty());
  // The margin value that does not parse falls back, and the window still starts at x 80, as on an
  // empty board.
  QCOMPARE(board.geometry(win).left(), 80);
  QCOMPARE(board.terminate(SIGTERM), 0);
  // On exit the garbage is replaced by a full board, which carries the version key.
  QVERIFY(readAll(ws.filePath(QStringLiteral("Corkle.INI"))).contains("Version=0.96"));
}

void TestE2eShell::signalWhileModalDialogIsOpen() {
  QTemporaryDir ws;
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // The board menu's first item opens the version box.
  xdo({"mousemove", "600", "400", "click", "3"});
  // Button 3 is the right button, which opens the board menu; Down then Return picks its first
  // item.
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "Down", "Return"});
  // The version box is found by its window title.
  QVERIFY2(waitUntil([&] { return !m_x->visibleWindows(QStringLiteral("バージョン情報")).isEmpty(); }, 5000),
           "the version box did not open");
  // SIGTERM must still end the program with 0, and save, while the modal box runs its own event
  // loop.
  QCOMPARE(board.terminate(SIGTERM), 0);
  QVERIFY(readAll(ws.filePath(QStringLiteral("Corkle.INI"))).contains("Version=0.96"));
}

void TestE2eShell::quitWithoutSavingLeavesFilesAlone() {
  QTemporaryDir ws;
  // GridScale goes from 8 to 9, so the input differs from the reference even before it is cut
  // short.
  const QByteArray input = expectedEmptyBoard(ws.path()).replace("GridScale=8", "GridScale=9");
  QFile f(ws.filePath(QStringLiteral("Corkle.INI")));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(input.left(input.size() - 40)); // no longer what the board would write
  f.close();
  const QByteArray before = readAll(ws.filePath(QStringLiteral("Corkle.INI")));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // Menu: last item but one, then Yes.
  xdo({"mousemove", "600", "400", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "Up", "Up", "Return"});
  QVERIFY(!board.waitForDialog().isEmpty());
  // The confirmation is answered Yes through its Alt accelerator.
  xdo({"key", "alt+y"});
  QVERIFY(board.process().waitForFinished(10000));
  QCOMPARE(board.process().exitCode(), 0);
  // Quitting without saving must leave the INI exactly as it was and create no Corkle.001.
  QCOMPARE(readAll(ws.filePath(QStringLiteral("Corkle.INI"))), before);
  QVERIFY(!QFile::exists(ws.filePath(QStringLiteral("Corkle.001"))));
}

void TestE2eShell::signalWhileStartMessageIsOpen() {
  QTemporaryDir ws;
  // Memo1's file is missing: the start reports one unreadable file.
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"),
                                "[General]\r\nVersion=0.96\r\nMemoNum=2\r\n[Memo1]\r\nLeft=100\r\n"
                                "[Memo2]\r\nLeft=303\r\nTop=199\r\n"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo2.TXT"), "kept\r\n"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY2(!board.waitForMessageBox().isEmpty(), "no start-up message");
  // The signal comes while the start-up message still waits for an answer.
  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QVERIFY(ini.contains("Version=0.96"));
  // The memo whose file is missing is dropped and the rest renumbered: Memo2 at (303, 199) is
  // saved as Memo1, and its text moves to Memo1.TXT.
  QVERIFY(ini.contains("MemoNum=1\r\n"));
  QVERIFY(ini.contains("[Memo1]\r\n") && !ini.contains("[Memo2]\r\n"));
  QVERIFY(ini.contains("[Memo1]\r\nLeft=303\r\nTop=199\r\n"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Memo1.TXT")), QByteArray("kept\r\n"));
  // The lock is gone here as well, so the start below must not be taken for a second instance.
  QVERIFY(!QFile::exists(ws.filePath(QStringLiteral(".corkle.lock"))));

  // The workspace is free again: the next start shows its board.
  Board again(*m_x, ws.path());
  QVERIFY(again.start());
  QVERIFY2(!again.waitForWindow().isEmpty(), "the next start shows no board");
  QCOMPARE(again.terminate(SIGTERM), 0);
}

void TestE2eShell::autosaveTimerWritesTheFile_data() {
  QTest::addColumn<QByteArray>("autoSave");
  QTest::addColumn<bool>("saves");
  QTest::newRow("on") << QByteArray("1") << true;
  QTest::newRow("off") << QByteArray("0") << false;
}

void TestE2eShell::autosaveTimerWritesTheFile() {
  QFETCH(QByteArray, autoSave);
  QFETCH(bool, saves);
  QTemporaryDir ws;
  // The file holds only the [Window] autosave keys; the environment variable set below gives the
  // board a 300 ms autosave period for the test.
  const QByteArray input = "[Window]\r\nAutoSave=" + autoSave + "\r\nAutoSaveTime=1\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), input));
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("CORKLE_TEST_AUTOSAVE_MS"), QStringLiteral("300"));
  QVERIFY(board.start());
  QVERIFY(!board.waitForWindow().isEmpty());
  // Written while the board runs, by nothing but the timer.
  waitForFileChange(ws.filePath("Corkle.INI"), input, 3000);
  QCOMPARE(readAll(ws.filePath("Corkle.INI")) != input, saves);
  // Corkle.001 keeps the file as it was before the timer's save.
  if (saves) QCOMPARE(readAll(ws.filePath("Corkle.001")), input);
  QCOMPARE(board.terminate(SIGTERM), 0);
}

void TestE2eShell::memoSaveCommandOnNewWorkspace() {
  QTemporaryDir ws;
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  // Board menu: text data, new; the memo appears at the pointer.
  xdo({"mousemove", "600", "400", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  // The m key opens the text data submenu, a second popup, and its n key creates the memo.
  xdo({"key", "m"});
  QVERIFY(!board.waitForPopup(2).isEmpty());
  xdo({"key", "n"});
  QVERIFY(board.waitForPopupGone());
  // The memo's menu: overwrite save (the first of two items on S).
  xdo({"mousemove", "620", "415", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  // The s key moves to the first of two items beginning with S, and Return picks it.
  xdo({"key", "s", "Return"});
  QVERIFY(board.waitForPopupGone());
  // Saving the memo writes only its text file, with no error box within 300 ms.
  QVERIFY(waitUntil([&] { return QFileInfo(ws.filePath("LocalDoc/Memo1.TXT")).isFile(); }, 5000));
  QVERIFY2(board.waitForMessageBox(300).isEmpty(), "an error was shown");
  QVERIFY(!QFile::exists(ws.filePath("Corkle.INI"))); // not by a workspace save
  QCOMPARE(board.terminate(SIGTERM), 0);
}

void TestE2eShell::lockFromAnotherMachineStopsNothing() {
  QTemporaryDir ws;
  // What a board on another machine leaves in a workspace it shares: its
  // process id, the program and its host.
  const QByteArray foreign = "4242\ncorkle\nlaptop-at-home\n";
  // The lock names a host other than this one, so the board must start anyway and may not delete
  // or rewrite it.
  QVERIFY(testfiles::writeBytes(ws.filePath(".corkle.lock"), foreign));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY2(!board.waitForWindow().isEmpty(), "the board did not show");
  QCOMPARE(board.terminate(SIGTERM), 0);
  // The board still saves its workspace despite the foreign lock.
  QVERIFY(readAll(ws.filePath("Corkle.INI")).contains("Version=0.96"));
  // Not ours to remove: that machine's board may still run there.
  QCOMPARE(readAll(ws.filePath(".corkle.lock")), foreign);
}

void TestE2eShell::pictureZoomUnderADecimalCommaLocale() {
  testlocale::GermanLocale german;
  // Where the German locale cannot be built the test is skipped, not failed; any other setup
  // failure fails it.
  if (german.localedefMissing()) QSKIP(qPrintable(german.why()));
  QVERIFY2(german.ok(), qPrintable(german.why()));
  QTemporaryDir ws;
  // A 40 x 20 BMP that matches Image1's size gives the clip a real picture to load.
  QImage pixels(40, 20, QImage::Format_RGB32);
  pixels.fill(Qt::darkCyan);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  QVERIFY(buffer.open(QIODevice::WriteOnly) && pixels.save(&buffer, "BMP"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Image1.BMP"), bmp));
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"),
                                "[General]\r\nVersion=0.96\r\nImageNum=1\r\n[Window]\r\nGridEnable=0\r\n"
                                "[Image1]\r\nType=BMP\r\nLeft=300\r\nTop=100\r\nWidth=40\r\nHeight=20\r\n"
                                "Ratio=1.5\r\nRatioY=1.5\r\n"));
  // The expected text uses a decimal point and this fixed exponent form, whatever the locale.
  const QString zoom = QStringLiteral(" 1.50000000000000E+0000");
  // Run 0 reads the hand-written 1.5, run 1 reads the long form that run 0 wrote, and both must
  // save the same text.
  for (int run = 0; run < 2; ++run) {
    Board board(*m_x, ws.path());
    board.setEnv(QStringLiteral("LANG"), QString::fromLatin1(testlocale::kGerman));
    board.setEnv(QStringLiteral("LC_ALL"), QString::fromLatin1(testlocale::kGerman));
    QVERIFY(board.start());
    QVERIFY(!board.waitForWindow().isEmpty());
    QCOMPARE(board.terminate(SIGTERM), 0);
    const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
    // The second run reads what the first wrote.
    QCOMPARE(keyOf(ini, "Image1", "Ratio"), zoom);
    QCOMPARE(keyOf(ini, "Image1", "RatioY"), zoom);
  }
}

void TestE2eShell::altDigitOnAnEmptyPage() {
  QTemporaryDir ws;
  // Page 1 holds no clip; Alt+1 names the memo on page 2.
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo1.TXT"), "memo\r\n"));
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"),
                                "[General]\r\nVersion=0.96\r\nMemoNum=1\r\n[Window]\r\nShowLayer=0\r\n"
                                "[Memo1]\r\nLeft=300\r\nTop=100\r\nWidth=200\r\nHeight=80\r\nLayer=2\r\n"
                                "[ShortCut]\r\nALT+1=Memo1\r\n"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(!board.waitForWindow().isEmpty());
  xdo({"mousemove", "700", "500", "click", "1"}); // the board's own surface
  xdo({"key", "alt+1"});
  // Saving lets the shown page be read from the file while the board still runs.
  xdo({"key", "ctrl+s"});
  auto shownPage = [&] { return keyOf(readAll(ws.filePath("Corkle.INI")), "Window", "ShowLayer"); };
  // The result is ignored; the comparison below reports the value that was last read.
  waitUntil([&] { return shownPage() == QLatin1String("1"); }, 5000);
  QCOMPARE(shownPage(), QStringLiteral("1"));
  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  // ShowLayer starts at 0 on page 1 and must end at 1, the page where Memo1 (Layer=2) lies;
  // ActiveClip_2 records Memo1 as that page's active clip.
  QCOMPARE(keyOf(ini, "Window", "ShowLayer"), QStringLiteral("1"));
  QCOMPARE(keyOf(ini, "Window", "ActiveClip_2"), QStringLiteral("Memo1"));
}

// The test process needs only a QCoreApplication, since the board runs as a separate process under
// Xvfb.
QTEST_GUILESS_MAIN(TestE2eShell)
#include "tst_e2e_shell.moc"
