// The save history of the real program: saves kept as generations, listed
// and restored from the command line, never while a board runs.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

void writeBoard(const QString &dir, const QStringList &memos) {
  // Builds the board text with MemoNum equal to the number of memos and AutoSave=0; each memo sits
  // 220 pixels right of the one before, so three memos get Left=100, 320 and 540, each with its
  // own LocalDoc text file.
  QByteArray ini = "[General]\r\nVersion=0.96\r\nMemoNum=" + QByteArray::number(memos.size()) +
                   "\r\n[Window]\r\nAutoSave=0\r\n";
  for (int i = 0; i < memos.size(); ++i) {
    ini += "[Memo" + QByteArray::number(i + 1) + "]\r\nLeft=" + QByteArray::number(100 + 220 * i) +
           "\r\nTop=100\r\nLayer=1\r\n";
    QVERIFY(
        testfiles::writeBytes(dir + QStringLiteral("/LocalDoc/Memo%1.TXT").arg(i + 1), memos[i].toUtf8()));
  }
  QVERIFY(testfiles::writeBytes(dir + QStringLiteral("/Corkle.INI"), ini));
}

} // namespace

class TestE2eHistory : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void savesAreListedAndRestored();

private:
  // The program run for its command line alone, without a display.
  int runTool(const QStringList &args, QString *out) {
    QProcess p;
    // DISPLAY and WAYLAND_DISPLAY are removed so the program must answer from its command line
    // alone, and XDG_STATE_HOME points at the same folder the boards are given.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_state.path());
    p.setProcessEnvironment(env);
    p.start(corkleBinary(), args);
    // Gives -1 after 20 seconds without an end, or after a crash; otherwise the exit code, with
    // standard output copied only when out is not null.
    if (!p.waitForFinished(20000)) return -1;
    if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
  // A board started, shown and ended: its close saves.
  void runBoardOnce(const QString &ws) {
    Board board(*m_x, ws);
    board.setEnv(QStringLiteral("XDG_STATE_HOME"), m_state.path());
    QVERIFY(board.start());
    QVERIFY(board.waitForFirstPaint(30000));
    QCOMPARE(board.terminate(SIGTERM), 0);
  }

  std::unique_ptr<XServer> m_x;
  // One folder for every board and tool run of the test, so the generations the boards save are
  // the ones the tool lists and restores.
  QTemporaryDir m_state;
};

void TestE2eHistory::savesAreListedAndRestored() {
  QTemporaryDir ws;
  const QString ini = ws.filePath(QStringLiteral("Corkle.INI"));
  writeBoard(ws.path(), {QStringLiteral("first")});
  runBoardOnce(ws.path());
  const QByteArray firstSaved = testfiles::readAll(ini);
  QVERIFY(firstSaved.contains("[Memo1]"));
  // Each run rewrites the board with one memo more before it starts, so the three closes leave
  // generations of 1, 2 and 3 clips.
  writeBoard(ws.path(), {QStringLiteral("first"), QStringLiteral("second")});
  runBoardOnce(ws.path());
  writeBoard(ws.path(), {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
  runBoardOnce(ws.path());

  QString out;
  QCOMPARE(runTool({"--workspace", ws.path(), "--history"}, &out), 0);
  const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 3);
  // The first line is generation 1 with its single clip and the third is generation 3 with three
  // clips, so the list runs from the oldest save.
  QVERIFY2(lines[0].trimmed().startsWith(QLatin1String("1 ")) && lines[0].endsWith(QLatin1String("1 clips")),
           qPrintable(out));
  QVERIFY2(lines[2].trimmed().startsWith(QLatin1String("3 ")) && lines[2].endsWith(QLatin1String("3 clips")),
           qPrintable(out));

  // Restoring generation 1 must bring back both the saved INI byte for byte and the memo's own
  // text.
  QCOMPARE(runTool({"--workspace", ws.path(), "--restore", "1"}, &out), 0);
  QCOMPARE(testfiles::readAll(ini), firstSaved);
  QCOMPARE(testfiles::readAll(ws.filePath(QStringLiteral("LocalDoc/Memo1.TXT"))), QByteArray("first"));
  // The board it replaced was the last generation already: none is added.
  QCOMPARE(runTool({"--workspace", ws.path(), "--history"}, &out), 0);
  QCOMPARE(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);
  // No generation 99 exists, so the tool ends with 2.
  QCOMPARE(runTool({"--workspace", ws.path(), "--restore", "99"}, nullptr), 2);

  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("XDG_STATE_HOME"), m_state.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint(30000));
  const QByteArray whileRunning = testfiles::readAll(ini);
  // With a board running, the restore ends with 1 and leaves the file untouched.
  QCOMPARE(runTool({"--workspace", ws.path(), "--restore", "3"}, nullptr), 1);
  QCOMPARE(testfiles::readAll(ini), whileRunning);
  QCOMPARE(board.terminate(SIGTERM), 0);

  // Both answers come without a display and end with 0.
  QCOMPARE(runTool({"--help"}, &out), 0);
  QVERIFY(out.contains(QLatin1String("--restore")));
  QCOMPARE(runTool({"--version"}, &out), 0);
  QVERIFY(out.contains(QLatin1String("0.96")));
}

QTEST_GUILESS_MAIN(TestE2eHistory)
#include "tst_e2e_history.moc"
