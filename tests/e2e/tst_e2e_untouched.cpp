// Files the board only shows are never written by it: a table linked to a
// CSV formatted by hand, and a LocalDoc memo that is a symbolic link to a
// file elsewhere, come through a start and an end byte for byte.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

using testfiles::readAll;

} // namespace

class TestE2eUntouched : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void startAndEndChangeNoFileOfTheUser();

private:
  std::unique_ptr<XServer> m_x;
};

void TestE2eUntouched::startAndEndChangeNoFileOfTheUser() {
  QTemporaryDir ws, elsewhere;
  // What the table codec would rewrite: indentation, short rows, a blank line.
  const QByteArray csv("  name,\tvalue\nalpha\n\n   beta,2,x\n");
  const QByteArray secret("-----BEGIN PRIVATE KEY-----\nnot for the board\n");
  const QString csvPath = elsewhere.filePath("notes.csv");
  const QString secretPath = elsewhere.filePath("id_rsa");
  writeBytes(csvPath, csv);
  writeBytes(secretPath, secret);
  QVERIFY(QDir(ws.path()).mkpath("LocalDoc"));
  QVERIFY(QFile::link(secretPath, ws.filePath("LocalDoc/Memo1.TXT")));
  writeBytes(ws.filePath("Corkle.INI"),
             "[General]\r\nVersion=0.96\r\nMemoNum=1\r\nTableNum=2\r\n"
             "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\nLayer=1\r\nLink=Local\r\n"
             "[Table2]\r\nLeft=503\r\nTop=79\r\nWidth=300\r\nHeight=200\r\nLayer=1\r\nLink=" +
                 csvPath.toUtf8() + "\r\n");

  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(!board.waitForWindow().isEmpty());
  // The start-up reports the memo's file as unreadable, and puts the list
  // of such files on the clipboard.
  QVERIFY2(!board.waitForMessageBox().isEmpty(), "no unreadable report");
  m_x->run(QStringLiteral("xdotool"), {"key", "Return"});
  QTRY_VERIFY_WITH_TIMEOUT(m_x->run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"})
                               .contains(ws.filePath("LocalDoc/Memo1.TXT")),
                           10000);
  QCOMPARE(board.terminate(SIGTERM), 0);

  QCOMPARE(readAll(csvPath), csv);
  QCOMPARE(readAll(secretPath), secret);
  QVERIFY(QFileInfo(ws.filePath("LocalDoc/Memo1.TXT")).isSymLink());
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QVERIFY(ini.contains("[Memo1]\r\n"));
  QVERIFY(ini.contains("[Table1]\r\n"));
  QCOMPARE(keyOf(ini, "Table1", "Link"), csvPath);
  QCOMPARE(keyOf(ini, "Memo1", "Link"), QStringLiteral("Local"));
}

QTEST_GUILESS_MAIN(TestE2eUntouched)
#include "tst_e2e_untouched.moc"
