// Embedded documents on the real board under Xvfb. The desktop's handler is
// a stand-in `xdg-open` first on the board's PATH: it records what it was
// asked to open, keeps a copy of what it found there, and saves an edit into
// the file as an editor would (written in place, or renamed over it).
#include "E2eHarness.h"
#include "EmbeddedObject.h"
#include "ScreenShots.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <csignal>

using namespace corkle;

namespace {

using testfiles::readAll;

void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

QByteArray png(QColor colour) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

const char *kHandler = "#!/bin/sh\n"
                       "path=\"${1#file://}\"\n"
                       "echo \"$1\" >> \"$HANDLER_DIR/opened\"\n"
                       "cp \"$path\" \"$HANDLER_DIR/seen-$(basename \"$path\")\"\n"
                       "edit=\"$HANDLER_DIR/edit-$(basename \"$path\")\"\n"
                       "if [ -f \"$edit\" ]; then\n"
                       "  case \"$path\" in\n"
                       "    *.png) cp \"$edit\" \"$path.part\" && mv \"$path.part\" \"$path\" ;;\n"
                       "    *) cat \"$edit\" > \"$path\" ;;\n"
                       "  esac\n"
                       "  rm \"$edit\"\n"
                       "fi\n";

class Handler {
public:
  Handler() {
    writeBytes(m_dir.filePath("bin/xdg-open"), kHandler);
    QFile::setPermissions(m_dir.filePath("bin/xdg-open"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(m_dir.filePath("tmp"));
  }
  void prepare(Board &board) const {
    board.setEnv("PATH", m_dir.filePath("bin") + ":" + qEnvironmentVariable("PATH"));
    board.setEnv("HANDLER_DIR", m_dir.path());
    board.setEnv("TMPDIR", m_dir.filePath("tmp"));
  }
  void willSave(const QString &name, const QByteArray &bytes) const {
    writeBytes(m_dir.filePath("edit-" + name), bytes);
  }
  QStringList opened() const {
    return QString::fromUtf8(readAll(m_dir.filePath("opened"))).split('\n', Qt::SkipEmptyParts);
  }
  // Waits until the handler ran `count` times in all.
  bool waitForOpened(int count) const {
    return waitUntil([&] { return opened().size() >= count; });
  }
  QByteArray seen(const QString &name) const { return readAll(m_dir.filePath("seen-" + name)); }

private:
  QTemporaryDir m_dir;
};

const EmbeddedObject kNotes{QStringLiteral("notes.txt"), QStringLiteral("text/plain"), "first draft\n"};
const EmbeddedObject kPicture{QStringLiteral("pic.png"), QStringLiteral("image/png"), png(Qt::red)};

// Two embedded objects on page 1: the text at client (103, 79), the picture
// at (503, 79), each 200 x 100.
void writeEmbeddedBoard(const QString &dir, const QByteArray &extra = {}) {
  writeBytes(dir + "/Corkle.INI",
             "[General]\r\nVersion=0.96\r\nOLEContainerNum=2\r\n" + extra +
                 "[OLEContainer1]\r\nLeft=103\r\nTop=79\r\nWidth=200\r\nHeight=100\r\nLink=Local\r\n"
                 "Layer=1\r\nComment=notes\r\n"
                 "[OLEContainer2]\r\nLeft=503\r\nTop=79\r\nWidth=200\r\nHeight=100\r\nLink=Local\r\n"
                 "Layer=1\r\nComment=picture\r\nMode=1\r\n");
  writeBytes(dir + "/LocalDoc/OLEContainer1.OLE", encodeEmbeddedObject(kNotes));
  writeBytes(dir + "/LocalDoc/OLEContainer2.OLE", encodeEmbeddedObject(kPicture));
}

EmbeddedObject objectIn(const QString &path) {
  return decodeEmbeddedObject(readAll(path)).value_or(EmbeddedObject{"unreadable", {}, {}});
}

} // namespace

class TestE2eEmbedded : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void editsComeBackAndSurviveRestart();
  void linkedObjectFollowsItsFile();
  void switchedOffLoadsNoneAndLosesNone();
  void truncatedFileIsReportedAndKept();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  // A double-click in the middle of a clip at client (left, top), 200 x 100,
  // once the pointer is there.
  void doubleClickClip(int left, int top) {
    xdo({"mousemove", "--sync", QString::number(80 + left + 100), QString::number(top + 50)});
    xdo({"click", "--repeat", "2", "--delay", "80", "1"});
  }
  // The inside of that clip on the screen, where its preview shows.
  static QRect previewOf(int left, int top) { return QRect(80 + left + 4, top + 4, 192, 92); }
  std::unique_ptr<XServer> m_x;
};

void TestE2eEmbedded::editsComeBackAndSurviveRestart() {
  QTemporaryDir ws;
  writeEmbeddedBoard(ws.path());
  Handler handler;
  const QByteArray editedText = "second draft\nwith two lines\n";
  const QByteArray editedPicture = png(Qt::blue);
  {
    Board board(*m_x, ws.path());
    handler.prepare(board);
    QVERIFY(board.start());
    QVERIFY(board.waitForFirstPaint());
    const QImage firstDraft = screenArea(*m_x, previewOf(103, 79));
    QVERIFY(!firstDraft.isNull());
    handler.willSave("notes.txt", editedText);
    doubleClickClip(103, 79);
    QVERIFY2(handler.waitForOpened(1), "the text was not opened");
    handler.willSave("pic.png", editedPicture);
    doubleClickClip(503, 79);
    QVERIFY2(handler.waitForOpened(2), "the picture was not opened");
    // The handler was given the objects as they were, in files of their names.
    QCOMPARE(handler.seen("notes.txt"), kNotes.bytes);
    QCOMPARE(handler.seen("pic.png"), kPicture.bytes);
    QVERIFY(handler.opened().at(0).startsWith("file://") && handler.opened().at(0).endsWith("/notes.txt"));
    // The board takes the saved files back, the text first as it was saved
    // first: the previews show the new text and the picture turns blue.
    QVERIFY2(waitForScreenChange(*m_x, previewOf(103, 79), firstDraft), "the text did not come back");
    const QPoint pictureMiddle = previewOf(503, 79).center();
    QVERIFY2(waitUntil([&] {
               const QImage shot = screenArea(*m_x, QRect(pictureMiddle, QSize(1, 1)));
               return !shot.isNull() && QColor(shot.pixel(0, 0)) == QColor(Qt::blue);
             }),
             "the picture did not come back");
    QCOMPARE(board.terminate(SIGTERM), 0);
  }
  QCOMPARE(objectIn(ws.filePath("LocalDoc/OLEContainer1.OLE")),
           (EmbeddedObject{"notes.txt", "text/plain", editedText}));
  QCOMPARE(objectIn(ws.filePath("LocalDoc/OLEContainer2.OLE")),
           (EmbeddedObject{"pic.png", "image/png", editedPicture}));
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QCOMPARE(keyOf(ini, "OLEContainer2", "Mode"), QStringLiteral("1"));
  QCOMPARE(keyOf(ini, "OLEContainer1", "Comment"), QStringLiteral("notes"));

  // After a restart the edited objects are what the handler gets.
  Board again(*m_x, ws.path());
  handler.prepare(again);
  QVERIFY(again.start());
  QVERIFY(again.waitForFirstPaint());
  doubleClickClip(103, 79);
  QVERIFY(handler.waitForOpened(3));
  QCOMPARE(handler.seen("notes.txt"), editedText);
  QCOMPARE(again.terminate(SIGTERM), 0);
  QCOMPARE(objectIn(ws.filePath("LocalDoc/OLEContainer1.OLE")).bytes, editedText);
  QCOMPARE(objectIn(ws.filePath("LocalDoc/OLEContainer2.OLE")).bytes, editedPicture);
}

void TestE2eEmbedded::linkedObjectFollowsItsFile() {
  QTemporaryDir ws;
  const QString source = ws.filePath("docs/report.txt");
  writeBytes(source, "as linked\n");
  writeBytes(ws.filePath("Corkle.INI"),
             "[General]\r\nVersion=0.96\r\nOLEContainerNum=1\r\n[OLEContainer1]\r\nLeft=103\r\nTop=79\r\n"
             "Width=200\r\nHeight=100\r\nLink=" +
                 source.toUtf8() + "\r\nLayer=1\r\n");
  Handler handler;
  Board board(*m_x, ws.path());
  handler.prepare(board);
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  const QImage asLinked = screenArea(*m_x, previewOf(103, 79));
  QVERIFY(!asLinked.isNull());
  handler.willSave("report.txt", "edited where it lies\n");
  doubleClickClip(103, 79);
  QVERIFY(handler.waitForOpened(1));
  // The linked file itself is opened, not a copy.
  QCOMPARE(handler.opened().at(0), "file://" + source);
  // The board takes the edit in: its preview shows the new text.
  QVERIFY2(waitForScreenChange(*m_x, previewOf(103, 79), asLinked), "the edit was not taken in");
  QCOMPARE(board.terminate(SIGTERM), 0);
  QCOMPARE(readAll(source), QByteArray("edited where it lies\n"));
  // A file inside the workspace folder is stored relative to it.
  QCOMPARE(keyOf(readAll(ws.filePath("Corkle.INI")), "OLEContainer1", "Link"), QStringLiteral("docs/report.txt"));
  QVERIFY(!QFile::exists(ws.filePath("LocalDoc/OLEContainer1.OLE")));
}

void TestE2eEmbedded::switchedOffLoadsNoneAndLosesNone() {
  QTemporaryDir ws;
  writeEmbeddedBoard(ws.path(), "[OLEContainerDefault]\r\nEnabled=0\r\n");
  Handler handler;
  Board board(*m_x, ws.path());
  handler.prepare(board);
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint());
  doubleClickClip(103, 79); // nothing lies there
  QTest::qWait(500);        // time for a handler that should not start
  QCOMPARE(board.terminate(SIGTERM), 0);
  QVERIFY(handler.opened().isEmpty());
  const QByteArray ini = readAll(ws.filePath("Corkle.INI"));
  QCOMPARE(keyOf(ini, "General", "OLEContainerNum"), QStringLiteral("2"));
  QCOMPARE(keyOf(ini, "OLEContainer1", "Comment"), QStringLiteral("notes"));
  QCOMPARE(keyOf(ini, "OLEContainer2", "Mode"), QStringLiteral("1"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/OLEContainer1.OLE")), encodeEmbeddedObject(kNotes));
  QCOMPARE(readAll(ws.filePath("LocalDoc/OLEContainer2.OLE")), encodeEmbeddedObject(kPicture));
}

void TestE2eEmbedded::truncatedFileIsReportedAndKept() {
  QTemporaryDir ws;
  writeEmbeddedBoard(ws.path());
  const QByteArray truncated = encodeEmbeddedObject(kNotes).chopped(5);
  writeBytes(ws.filePath("LocalDoc/OLEContainer1.OLE"), truncated);
  Board board(*m_x, ws.path());
  QVERIFY(board.start());
  QVERIFY2(!board.waitForMessageBox().isEmpty(), "no unreadable report");
  xdo({"key", "Return"});
  QVERIFY(board.waitForDialogGone());
  QCOMPARE(board.terminate(SIGTERM), 0);
  QCOMPARE(readAll(ws.filePath("LocalDoc/OLEContainer1.OLE")), truncated);
  QCOMPARE(objectIn(ws.filePath("LocalDoc/OLEContainer2.OLE")), kPicture);
  QVERIFY(readAll(ws.filePath("Corkle.INI")).contains("[OLEContainer1]\r\n"));
}

QTEST_GUILESS_MAIN(TestE2eEmbedded)
#include "tst_e2e_embedded.moc"
