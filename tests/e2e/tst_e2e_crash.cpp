// Kills the real board at random instants while it saves over and over and
// the user types into one memo and moves another, then checks that every
// clip comes back with what was saved. CORKLE_CRASH_ROUNDS sets how many
// kills (a short run by default).
#include "Board.h"
#include "E2eHarness.h"
#include "ScreenShots.h"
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

constexpr int kTyped = 1; // typed into
constexpr int kMoved = 2; // dragged up and down

int memoLayer(int i) {
  return i == kTyped || i == kMoved ? 1 : 1 << (i % 15);
}

QString memoText(int n) {
  return QStringLiteral("memo %1 のテキスト\nsecond line").arg(n);
}

void writeBoard(const QString &dir) {
  QByteArray ini = "[General]\r\nVersion=0.96\r\nMemoNum=" + QByteArray::number(kMemos) +
                   "\r\nLabelNum=" + QByteArray::number(kLabels) +
                   "\r\nTableNum=" + QByteArray::number(kTables) + "\r\n[Window]\r\nAutoSave=0\r\n";
  for (int i = 1; i <= kMemos; ++i) {
    // The memos the user works on stand apart on page 1.
    const bool worked = i == kTyped || i == kMoved;
    const int left = worked ? 1039 : (i * 37) % 1000;
    const int top = i == kTyped ? 559 : i == kMoved ? 639 : (i * 53) % 700;
    ini += "[Memo" + QByteArray::number(i) + "]\r\nLeft=" + QByteArray::number(left) +
           "\r\nTop=" + QByteArray::number(top) +
           "\r\nWidth=120\r\nHeight=40\r\nLayer=" + QByteArray::number(memoLayer(i)) + "\r\n";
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

// What the user has done to the two memos, as the last save shows it.
struct Edits {
  QString typedText = memoText(kTyped);
  QPoint movedTo;
};

// The board as the next start would see it. Memo kTyped must hold the text
// it had before plus a part of what was typed since; `edits` becomes what
// was found.
QString checkBoard(const QString &dir, Edits *edits, const QString &typedSince = QString()) {
  corkle::BoardModel board;
  board.screen = {1280, 800};
  const corkle::LoadReport report = corkle::loadWorkspace(board, corkle::WorkspacePaths{dir});
  if (!report.unreadableFiles.isEmpty())
    return QStringLiteral("unreadable: ") + report.unreadableFiles.join(',');
  if (board.slotCount(corkle::ClipKind::Memo) != kMemos) return QStringLiteral("memos lost");
  if (board.slotCount(corkle::ClipKind::Label) != kLabels) return QStringLiteral("labels lost");
  if (board.slotCount(corkle::ClipKind::Table) != kTables) return QStringLiteral("tables lost");
  for (int i = 1; i <= kMemos; ++i) {
    auto *m = board.clipAs<corkle::MemoRecord>(QStringLiteral("Memo%1").arg(i));
    if (!m) return QStringLiteral("Memo%1 lost").arg(i);
    if (i == kTyped) {
      if (!m->text.startsWith(edits->typedText) || !(edits->typedText + typedSince).startsWith(m->text))
        return QStringLiteral("Memo%1 holds \"%2\"").arg(i).arg(m->text);
      edits->typedText = m->text;
    } else if (m->text != memoText(i)) {
      return QStringLiteral("Memo%1 changed").arg(i);
    }
    if (m->layer != memoLayer(i)) return QStringLiteral("Memo%1 lost its pages").arg(i);
    if (i == kMoved) edits->movedTo = QPoint(m->left, m->top);
  }
  auto *t = board.clipAs<corkle::TableRecord>(QStringLiteral("Table7"));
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
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  std::unique_ptr<XServer> m_x;
};

void TestE2eCrash::killDuringSavesNeverCostsAClip() {
  const int rounds = qEnvironmentVariableIsSet("CORKLE_CRASH_ROUNDS")
                         ? qEnvironmentVariableIntValue("CORKLE_CRASH_ROUNDS")
                         : 6;
  QTemporaryDir ws;
  writeBoard(ws.path());
  Edits edits;
  QVERIFY(checkBoard(ws.path(), &edits).isEmpty());
  const QString typedFile = ws.filePath(QStringLiteral("LocalDoc/Memo%1.TXT").arg(kTyped));
  const QString iniFile = ws.filePath(QStringLiteral("Corkle.INI"));
  QRandomGenerator rng(20261216);
  for (int round = 0; round < rounds; ++round) {
    Board board(*m_x, ws.path());
    QVERIFY(board.start());
    const QString win = board.waitForWindow(30000);
    QVERIFY2(!win.isEmpty(), "no board window");
    QVERIFY(board.waitForFirstPaint(30000));
    const QByteArray textBefore = testfiles::readAll(typedFile);
    const QByteArray iniBefore = testfiles::readAll(iniFile);
    // Move one memo 48 pixels down, or back up (screen = client + 80, 0).
    const QPoint from = edits.movedTo + QPoint(80 + 60, 20);
    const int dy = round % 2 == 0 ? 48 : -48;
    // Each step of the drag goes once the memo's top edge has followed the
    // last; what comes after is taken in the order it is sent.
    const QRect topEdge(from.x() - 20, from.y() - 20 - 60, 120, 130);
    xdo({"mousemove", QString::number(from.x()), QString::number(from.y())});
    xdo({"mousedown", "1"});
    for (int step = 1; step <= 4; ++step) {
      const QImage before = screenArea(*m_x, topEdge);
      xdo({"mousemove", QString::number(from.x()), QString::number(from.y() + dy * step / 4)});
      QVERIFY2(waitForScreenChange(*m_x, topEdge, before), qPrintable(QStringLiteral("step %1").arg(step)));
    }
    xdo({"mouseup", "1"});
    // Type into the other memo, at its end, and save after every key.
    xdo({"mousemove", "1180", "580", "click", "1"});
    xdo({"key", "ctrl+End"});
    // Words and saves by separate runs of xdotool, so that no letter meets
    // the Ctrl of a save.
    QString typed;
    QString script;
    for (int k = 0; k < 60; ++k) {
      QString word;
      for (int c = 0; c < 3; ++c)
        word += QChar(u'a' + (round * 7 + k * 3 + c) % 26);
      typed += word;
      script += QStringLiteral("xdotool type --delay 3 %1; xdotool key ctrl+s\n").arg(word);
    }
    QProcess storm;
    storm.setProcessEnvironment(m_x->environment());
    storm.start(QStringLiteral("sh"), {"-c", script});
    // A save has happened (the typed text and the move are on disk); kill
    // while the saves go on.
    waitUntil(
        [&] {
          return testfiles::readAll(typedFile) != textBefore && testfiles::readAll(iniFile) != iniBefore;
        },
        15000);
    QVERIFY2(testfiles::readAll(typedFile) != textBefore, "the typed text was never saved");
    QVERIFY2(testfiles::readAll(iniFile) != iniBefore, "the workspace file was never saved");
    QThread::msleep(rng.bounded(400));
    QCOMPARE(board.terminate(SIGKILL), -1); // killed, not ended
    storm.kill();
    storm.waitForFinished();
    const QPoint movedFrom = edits.movedTo;
    const QString typedBefore = edits.typedText;
    const QString problem = checkBoard(ws.path(), &edits, typed);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
    QVERIFY2(edits.typedText.size() > typedBefore.size(), qPrintable(QStringLiteral("round %1").arg(round)));
    QCOMPARE(edits.movedTo, movedFrom + QPoint(0, dy));
  }
}

QTEST_GUILESS_MAIN(TestE2eCrash)
#include "tst_e2e_crash.moc"
