// Kills the real board at random instants while it saves over and over,
// then checks that every clip comes back. CORKLE_CRASH_ROUNDS sets how
// many kills (a short run by default).
#include "Board.h"
#include "E2eHarness.h"
#include "TestFiles.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <csignal>

namespace {

constexpr int kMemos = 400;
constexpr int kLabels = 60;
constexpr int kTables = 20;

void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

QString memoText(int n) {
  return QStringLiteral("memo %1 のテキスト\nsecond line").arg(n);
}

void writeBoard(const QString &dir) {
  QByteArray ini = "[General]\r\nVersion=0.96\r\nMemoNum=" + QByteArray::number(kMemos) +
                   "\r\nLabelNum=" + QByteArray::number(kLabels) +
                   "\r\nTableNum=" + QByteArray::number(kTables) + "\r\n[Window]\r\nAutoSave=0\r\n";
  for (int i = 1; i <= kMemos; ++i) {
    ini += "[Memo" + QByteArray::number(i) + "]\r\nLeft=" + QByteArray::number((i * 37) % 1000) +
           "\r\nTop=" + QByteArray::number((i * 53) % 700) +
           "\r\nWidth=120\r\nHeight=40\r\nLayer=" + QByteArray::number(1 << (i % 15)) + "\r\n";
    writeBytes(dir + QStringLiteral("/LocalDoc/Memo%1.TXT").arg(i), memoText(i).toUtf8());
  }
  for (int i = 1; i <= kLabels; ++i) {
    ini += "[Label" + QByteArray::number(i) + "]\r\nLeft=" + QByteArray::number(i * 9) +
           "\r\nTop=20\r\nLayer=1\r\n";
    writeBytes(dir + QStringLiteral("/LocalDoc/Label%1.TXT").arg(i), "label " + QByteArray::number(i));
  }
  for (int i = 1; i <= kTables; ++i) {
    ini += "[Table" + QByteArray::number(i) + "]\r\nLeft=" + QByteArray::number(i * 20) +
           "\r\nTop=500\r\nLayer=2\r\n";
    writeBytes(dir + QStringLiteral("/LocalDoc/Table%1.CSV").arg(i),
               "a,b,c\r\n" + QByteArray::number(i) + ",x,y\r\n");
  }
  writeBytes(dir + "/Corkle.INI", ini);
}

// The board as the next start would see it.
QString checkBoard(const QString &dir) {
  corkle::TBoard board;
  board.screen = {1280, 800};
  const corkle::LoadReport report = corkle::LoadWorkspace(board, corkle::WorkspacePaths{dir});
  if (!report.unreadableFiles.isEmpty())
    return QStringLiteral("unreadable: ") + report.unreadableFiles.join(',');
  if (board.slotCount(corkle::TClipKind::ckMemo) != kMemos) return QStringLiteral("memos lost");
  if (board.slotCount(corkle::TClipKind::ckLabel) != kLabels) return QStringLiteral("labels lost");
  if (board.slotCount(corkle::TClipKind::ckTable) != kTables) return QStringLiteral("tables lost");
  for (int i = 1; i <= kMemos; ++i) {
    auto *m = board.clipAs<corkle::TMemoClip>(QStringLiteral("Memo%1").arg(i));
    if (!m || m->text != memoText(i)) return QStringLiteral("Memo%1 changed").arg(i);
    if (m->layer != (1 << (i % 15))) return QStringLiteral("Memo%1 lost its pages").arg(i);
  }
  auto *t = board.clipAs<corkle::TTableClip>(QStringLiteral("Table7"));
  if (!t || t->cells.value(1).value(0) != QStringLiteral("7")) return QStringLiteral("Table7 changed");
  return {};
}

} // namespace

class TestE2eCrash : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void killDuringSavesNeverCostsAClip();

private:
  std::unique_ptr<XServer> m_x;
};

void TestE2eCrash::killDuringSavesNeverCostsAClip() {
  const int rounds = qEnvironmentVariableIsSet("CORKLE_CRASH_ROUNDS")
                         ? qEnvironmentVariableIntValue("CORKLE_CRASH_ROUNDS")
                         : 6;
  QTemporaryDir ws;
  writeBoard(ws.path());
  QRandomGenerator rng(20261216);
  for (int round = 0; round < rounds; ++round) {
    Board board(*m_x, ws.path());
    QVERIFY(board.start());
    const QString win = board.waitForWindow(30000);
    QVERIFY2(!win.isEmpty(), "no board window");
    // Saves over and over: Ctrl+S on the focused board.
    m_x->run(QStringLiteral("xdotool"), {"mousemove", "1200", "700", "click", "1"});
    QProcess storm;
    storm.setProcessEnvironment(m_x->environment());
    storm.start(QStringLiteral("xdotool"), {"key", "--delay", "2", "--repeat", "400", "ctrl+s"});
    QThread::msleep(50 + rng.bounded(700));
    QCOMPARE(board.terminate(SIGKILL), -1); // killed, not ended
    storm.kill();
    storm.waitForFinished();
    const QString problem = checkBoard(ws.path());
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
  }
}

QTEST_GUILESS_MAIN(TestE2eCrash)
#include "tst_e2e_crash.moc"
