// Another program changes the board's files while it runs, the way an
// editor or a sync engine does (a new file renamed over the old one): the
// board takes the change when nothing is unsaved, and asks when something
// is, keeping the version it leaves behind in the save history. Neither
// happens while the user works in a clip: only once they leave it.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

const QByteArray kIni = "[General]\r\nVersion=0.96\r\nMemoNum=2\r\n"
                        "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\nLayer=1\r\n"
                        "[Memo2]\r\nLeft=503\r\nTop=79\r\nWidth=200\r\nHeight=100\r\nLayer=1\r\n";

void writeBoard(const QString &dir) {
  QVERIFY(testfiles::writeBytes(dir + "/Corkle.INI", kIni));
  QVERIFY(testfiles::writeBytes(dir + "/LocalDoc/Memo1.TXT", "one\r\n"));
  QVERIFY(testfiles::writeBytes(dir + "/LocalDoc/Memo2.TXT", "two\r\n"));
}

// Memo1 moved down to (303, 295) by another program, written under another
// name and renamed into place.
void moveMemo1Elsewhere(const QString &dir) {
  QByteArray ini = kIni;
  ini.replace("[Memo1]\r\nLeft=103\r\nTop=79", "[Memo1]\r\nLeft=303\r\nTop=295");
  QVERIFY(testfiles::writeBytes(dir + "/.syncing.tmp", ini));
  QVERIFY(::rename(QFile::encodeName(dir + "/.syncing.tmp").constData(),
                   QFile::encodeName(dir + "/Corkle.INI").constData()) == 0);
}

// A file of the save history holding these bytes.
bool historyHolds(const QString &stateDir, const QString &fileName, const QByteArray &bytes) {
  QDirIterator it(stateDir, {fileName}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    if (readAll(it.next()).contains(bytes)) return true;
  return false;
}

} // namespace

class TestE2eOutside : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void changeWithNothingUnsavedIsTakenIn();
  void changeWithTypedTextAsksAndKeepsBoth();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  std::unique_ptr<XServer> m_x;
};

void TestE2eOutside::changeWithNothingUnsavedIsTakenIn() {
  QTemporaryDir ws, state;
  writeBoard(ws.path());
  Board board(*m_x, ws.path());
  board.setEnv("XDG_STATE_HOME", state.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());

  moveMemo1Elsewhere(ws.path());
  // Taken in without a question; the new version goes to the history too.
  QVERIFY2(waitUntil([&] { return historyHolds(state.path(), "Corkle.INI", "Top=295"); }), "not taken in");
  QVERIFY(board.waitForMessageBox(300).isEmpty());

  // The memo is at its new place on the board: typing there goes into it.
  xdo({"mousemove", "503", "355", "click", "1"});
  const QString memo = ws.filePath("LocalDoc/Memo1.TXT");
  const QByteArray before = readAll(memo);
  xdo({"type", "moved"});
  xdo({"key", "ctrl+s"});
  QVERIFY(waitForFileChange(memo, before));
  QCOMPARE(board.terminate(SIGTERM), 0);
  QVERIFY2(readAll(memo).contains("moved"), readAll(memo).constData());
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QCOMPARE(keyOf(ini, "Memo1", "Left"), QStringLiteral("303"));
  QCOMPARE(keyOf(ini, "Memo1", "Top"), QStringLiteral("295"));
  // Nothing of the board's own is left in its folder.
  const QStringList own{"Corkle.001", "Corkle.INI"};
  QCOMPARE(QDir(ws.path()).entryList(QDir::Files | QDir::Hidden), own);
}

void TestE2eOutside::changeWithTypedTextAsksAndKeepsBoth() {
  QTemporaryDir ws, state;
  writeBoard(ws.path());
  Board board(*m_x, ws.path());
  board.setEnv("XDG_STATE_HOME", state.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());

  // Typed into Memo2 and not saved.
  xdo({"mousemove", "683", "129", "click", "1"});
  xdo({"type", "typed"});
  QTest::qWait(200); // the last key reaches the memo before the file changes
  moveMemo1Elsewhere(ws.path());

  // No question while the user works in the memo: it would take their keys.
  QVERIFY(board.waitForMessageBox(1500).isEmpty());
  // Leaving the memo for the empty board brings the question; its default
  // keeps the board's version.
  xdo({"mousemove", "200", "300", "click", "1"});
  QVERIFY2(!board.waitForMessageBox().isEmpty(), "no question");
  xdo({"key", "Return"});
  const QString memo2 = ws.filePath("LocalDoc/Memo2.TXT");
  QVERIFY(waitForFileChange(memo2, "two\r\n"));
  QVERIFY2(readAll(memo2).contains("typed"), readAll(memo2).constData());
  // The other program's version is in the history.
  QVERIFY(historyHolds(state.path(), "Corkle.INI", "Left=303\r\nTop=295"));
  QCOMPARE(board.terminate(SIGTERM), 0);
  QCOMPARE(keyOf(readAll(ws.filePath("Corkle.INI")), "Memo1", "Top"), QStringLiteral("79"));
}

QTEST_GUILESS_MAIN(TestE2eOutside)
#include "tst_e2e_outside.moc"
