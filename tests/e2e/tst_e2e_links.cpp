// Links on the real board under Xvfb: a label's double-click runs a script
// with its arguments (quotes kept together, shell characters as plain
// words) in its folder, a "!PAGE" link turns the page after the release, and
// Alt+digit jumps to the clip bound to it on another page. Documents go to
// the desktop's handler, here a stand-in `xdg-open` first on the board's
// PATH that records what it was asked to open; editing never runs a file.
#include "E2eHarness.h"
#include "ScreenShots.h"
#include "TestFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

// Records each address; a file ending in ".nohandler" finds no program.
const char *kHandler = "#!/bin/sh\n"
                       "echo \"$1\" >> \"$HANDLER_DIR/opened\"\n"
                       "case \"$1\" in *.nohandler) exit 3 ;; esac\n";

class Handler {
public:
  Handler() {
    QVERIFY(testfiles::writeBytes(m_dir.filePath("bin/xdg-open"), kHandler));
    QFile::setPermissions(m_dir.filePath("bin/xdg-open"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  void prepare(Board &board) const {
    board.setEnv("PATH", m_dir.filePath("bin") + ":" + qEnvironmentVariable("PATH"));
    board.setEnv("HANDLER_DIR", m_dir.path());
  }
  QStringList opened() const {
    return QString::fromUtf8(readAll(m_dir.filePath("opened"))).split('\n', Qt::SkipEmptyParts);
  }

private:
  QTemporaryDir m_dir;
};

constexpr QFileDevice::Permissions kMode755 =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

class TestE2eLinks : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void labelRunsItsScript();
  void altDigitJumpsToItsClip();
  void editingAPictureRunsNothing();
  void documentLinksOpenWithTheHandler();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  void doubleClickAt(QPoint p) {
    // The pointer arrives first: a press sent with the move can reach the
    // board before it has taken the pointer's entry.
    xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    xdo({"click", "--repeat", "2", "--delay", "80", "1"});
  }
  std::unique_ptr<XServer> m_x;
};

void TestE2eLinks::labelRunsItsScript() {
  QTemporaryDir ws, tools;
  const QString script = tools.filePath("record.sh");
  const QString out = tools.filePath("out.txt");
  const QString canary = tools.filePath("canary");
  QVERIFY(testfiles::writeBytes(canary, "still here"));
  QVERIFY(testfiles::writeBytes(
      script, "#!/bin/sh\npwd > out.txt\nfor a in \"$@\"; do echo \"[$a]\" >> out.txt; done\n"));
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Label1 runs the script; Label2 turns to page 3 ("!PAGE" with its argument).
  const QByteArray ini =
      "[General]\r\nLabelNum=2\r\n[Window]\r\nGridEnable=0\r\n"
      "[Label1]\r\nLeft=203\r\nTop=79\r\nWidth=160\r\nHeight=40\r\nExecFile=" +
      script.toUtf8() + "\r\nExecDir=" + tools.path().toUtf8() +
      "\r\nExecDoc=\"two words\" ; rm -rf canary $(touch x) `id`\r\n"
      "[Label2]\r\nLeft=503\r\nTop=79\r\nWidth=160\r\nHeight=40\r\nExecFile=!PAGE\r\nExecDoc=3\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), ini));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label1.TXT"), "run"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label2.TXT"), "page"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  xdo({"mousemove", "363", "99", "click", "--repeat", "2", "--delay", "80", "1"});
  QTRY_COMPARE_WITH_TIMEOUT(
      QString::fromUtf8(readAll(out)),
      tools.path() + "\n[two words]\n[;]\n[rm]\n[-rf]\n[canary]\n[$(touch]\n[x)]\n[`id`]\n", 10000);
  QVERIFY(QFile::exists(canary));
  QVERIFY(!QFile::exists(tools.filePath("x")));
  // Page 3 shows without Label1; the link's page turn waits its turn in the
  // board's queue, so the screen, not a save asked for, shows it taken.
  const QRect label1(283, 79, 160, 40);
  const QImage onPageOne = screenArea(*m_x, label1);
  QVERIFY(!onPageOne.isNull());
  xdo({"mousemove", "663", "99", "click", "--repeat", "2", "--delay", "80", "1"});
  QVERIFY2(waitForScreenChange(*m_x, label1, onPageOne), "no page turn");
  QCOMPARE(board.terminate(SIGTERM), 0);
  QCOMPARE(keyOf(readAll(ws.filePath("Corkle.INI")), "Window", "ShowLayer"), QStringLiteral("2"));
}

void TestE2eLinks::altDigitJumpsToItsClip() {
  QTemporaryDir ws;
  // Memo2 is on pages 3 and 4 and bound to Alt+3; page 1 is shown.
  const QByteArray ini = "[General]\r\nMemoNum=2\r\n[Window]\r\nGridEnable=0\r\n"
                         "[Memo1]\r\nLeft=100\r\nTop=40\r\nWidth=200\r\nHeight=100\r\nLayer=1\r\n"
                         "[Memo2]\r\nLeft=400\r\nTop=300\r\nWidth=200\r\nHeight=100\r\nLayer=12\r\n"
                         "[ShortCut]\r\nALT+3=Memo2\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), ini));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo1.TXT"), "one"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Memo2.TXT"), "two"));
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  QVERIFY(board.waitForFirstPaint());
  const QPoint origin = board.geometry(window).topLeft();
  // Focus Memo1, then the key the board binds, taken after the click: the
  // jump shows once Memo2 does.
  const QRect memo2(origin + QPoint(400, 300), QSize(200, 100));
  const QImage withoutMemo2 = screenArea(*m_x, memo2);
  QVERIFY(!withoutMemo2.isNull());
  xdo({"mousemove", QString::number(origin.x() + 200), QString::number(origin.y() + 90), "click", "1"});
  xdo({"key", "alt+3"});
  QVERIFY2(waitForScreenChange(*m_x, memo2, withoutMemo2), "no jump to Memo2");
  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray saved = readAll(ws.filePath("Corkle.INI"));
  // Page 3, saved as its index.
  QCOMPARE(keyOf(saved, "Window", "ShowLayer"), QStringLiteral("2"));
  QCOMPARE(keyOf(saved, "Window", "ActiveClip_3"), QStringLiteral("Memo2"));
  QCOMPARE(keyOf(saved, "ShortCut", "ALT+3"), QStringLiteral("Memo2"));
}

// Pictures whose double-click edits them: one of type "desktop" whose file
// is a desktop launcher, and one linked to a launcher file. Neither runs.
void TestE2eLinks::editingAPictureRunsNothing() {
  QTemporaryDir ws, tools;
  Handler handler;
  const QString marker = tools.filePath("marker");
  const QByteArray entry = "[Desktop Entry]\nType=Application\nName=x\nExec=touch " + marker.toUtf8() + "\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Image1.desktop"), entry));
  QVERIFY(testfiles::writeBytes(tools.filePath("pic.desktop"), entry));
  QFile::setPermissions(ws.filePath("LocalDoc/Image1.desktop"), kMode755);
  QFile::setPermissions(tools.filePath("pic.desktop"), kMode755);
  const QByteArray ini = "[General]\r\nImageNum=2\r\n[Window]\r\nGridEnable=0\r\n"
                         "[ImageDefault]\r\nImageDbl=Edit\r\n"
                         "[Image1]\r\nType=desktop\r\nLeft=103\r\nTop=79\r\nWidth=100\r\nHeight=80\r\n"
                         "[Image2]\r\nLink=" +
                         tools.filePath("pic.desktop").toUtf8() +
                         "\r\nLeft=403\r\nTop=79\r\nWidth=100\r\nHeight=80\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), ini));
  Board board(*m_x, ws.path());
  handler.prepare(board);
  QVERIFY(board.start());
  // The picture of type "desktop" is listed as unreadable.
  QVERIFY2(!board.waitForMessageBox().isEmpty(), "no unreadable report");
  xdo({"key", "Return"});
  QTRY_VERIFY_WITH_TIMEOUT(m_x->run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"})
                               .contains(ws.filePath("LocalDoc/Image1.desktop")),
                           10000);
  QTRY_VERIFY_WITH_TIMEOUT(board.waitForMessageBox(100).isEmpty(), 5000);
  QVERIFY(board.waitForFirstPaint());
  // Only now: the report can show before the board's own window does.
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  const QPoint origin = board.geometry(window).topLeft();
  // The linked launcher is refused with a message.
  doubleClickAt(origin + QPoint(450, 120));
  QVERIFY2(!board.waitForMessageBox().isEmpty(), "no message for the launcher");
  xdo({"key", "Return"});
  QTRY_VERIFY_WITH_TIMEOUT(board.waitForMessageBox(100).isEmpty(), 5000);
  // Where the other picture would be, the board's background takes the
  // double-click (and puts the board away).
  doubleClickAt(origin + QPoint(150, 120));
  QTest::qWait(1000); // time for anything started to act
  QVERIFY(!QFile::exists(marker));
  QCOMPARE(handler.opened(), QStringList());
  QCOMPARE(board.terminate(SIGTERM), 0);
  QVERIFY(!QFile::exists(marker));
}

// A label that names only a document opens it with the handler, even with
// the execute bit; a document nothing can open gives the program's message.
void TestE2eLinks::documentLinksOpenWithTheHandler() {
  QTemporaryDir ws, docs;
  Handler handler;
  const QString notes = docs.filePath("notes.txt");
  const QString marker = docs.filePath("marker");
  QVERIFY(testfiles::writeBytes(notes, "touch " + marker.toUtf8() + "\n"));
  QFile::setPermissions(notes, kMode755);
  QVERIFY(testfiles::writeBytes(docs.filePath("odd.nohandler"), "data"));
  const QByteArray ini = "[General]\r\nLabelNum=2\r\n[Window]\r\nGridEnable=0\r\n"
                         "[Label1]\r\nLeft=203\r\nTop=79\r\nWidth=160\r\nHeight=40\r\nExecDoc=" +
                         notes.toUtf8() +
                         "\r\n[Label2]\r\nLeft=503\r\nTop=79\r\nWidth=160\r\nHeight=40\r\nExecDoc=" +
                         docs.filePath("odd.nohandler").toUtf8() + "\r\n";
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"), ini));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label1.TXT"), "notes"));
  QVERIFY(testfiles::writeBytes(ws.filePath("LocalDoc/Label2.TXT"), "odd"));
  Board board(*m_x, ws.path());
  handler.prepare(board);
  QVERIFY(board.start());
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  QVERIFY(board.waitForFirstPaint());
  const QPoint origin = board.geometry(window).topLeft();
  doubleClickAt(origin + QPoint(283, 99));
  QTRY_COMPARE_WITH_TIMEOUT(handler.opened(), QStringList{"file://" + notes}, 10000);
  QVERIFY2(board.waitForMessageBox(500).isEmpty(), "a message for a document that opened");
  doubleClickAt(origin + QPoint(583, 99));
  QVERIFY2(!board.waitForMessageBox().isEmpty(), "no message for a document nothing opens");
  QCOMPARE(handler.opened().size(), 2);
  xdo({"key", "Return"});
  QVERIFY(!QFile::exists(marker));
  QCOMPARE(board.terminate(SIGTERM), 0);
}

QTEST_GUILESS_MAIN(TestE2eLinks)
#include "tst_e2e_links.moc"
