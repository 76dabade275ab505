// Embedded documents: the LocalDoc file format, and how the workspace loads
// and saves them (damaged files, linked files, the kind switched off).
#include "Board.h"
#include "ClipDefaults.h"
#include "EmbeddedObject.h"
#include "Interaction.h"
#include "MenuState.h"
#include "TestFiles.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace corkle;

namespace {

// Returns the four little-endian bytes of v, the form the LocalDoc layout uses for its name and
// type lengths, so expected files and damaged files can be put together byte by byte.
QByteArray le32(quint32 v) {
  char raw[4];
  qToLittleEndian(v, raw);
  return QByteArray(raw, 4);
}

// The same in eight bytes, for the data length field that follows the type.
QByteArray le64(quint64 v) {
  char raw[8];
  qToLittleEndian(v, raw);
  return QByteArray(raw, 8);
}

// A workspace in a temporary directory that is removed with the struct; paths is built from
// tmp.path(), so tmp must stay declared before paths, because members are initialised in
// declaration order.
struct Workspace {
  QTemporaryDir tmp;
  WorkspacePaths paths{tmp.path()};
  QString local(const QString &name) const { return tmp.filePath("LocalDoc/" + name); }
  void writeIni(const QString &text) const {
    QString t = text;
    // The tests write sections with plain newlines; they are turned into CRLF line ends before the
    // file is written.
    t.replace("\n", "\r\n");
    QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"), t.toLatin1()));
  }
  QByteArray ini() const { return testfiles::readAll(tmp.filePath("Corkle.INI")); }
};

// Gives a new board with a fixed 1280x800 screen, loaded from the workspace; the load report is
// copied out only when a pointer is passed.
std::unique_ptr<BoardModel> load(const Workspace &ws, LoadReport *report = nullptr) {
  auto b = std::make_unique<BoardModel>();
  b->screen = {1280, 800};
  const LoadReport r = loadWorkspace(*b, ws.paths);
  if (report) *report = r;
  return b;
}

// A name with non-ASCII characters and text with two lines; several tests use it as the known-good
// object.
const EmbeddedObject kNotes{QStringLiteral("メモ.txt"), QStringLiteral("text/plain"),
                            QByteArray("line 1\nline 2\n")};

} // namespace

class TestEmbeddedObject : public QObject {
  Q_OBJECT
private slots:
  // The rows cover CRLF text, an empty payload, binary bytes holding zeros and the magic itself,
  // and an empty name and type.
  void roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << "メモ.txt"
                          << "text/plain" << QByteArray("a\r\nb");
    QTest::newRow("empty document") << "文書.txt"
                                    << "text/plain" << QByteArray();
    QTest::newRow("binary with zeros")
        << "x.bin"
        << "application/octet-stream" << QByteArray("\0\x01\xff\0CORKLEOB", 13);
    QTest::newRow("no name") << ""
                             << "" << QByteArray("z");
  }
  void roundTrip() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    const EmbeddedObject o{name, type, bytes};
    const QByteArray file = encodeEmbeddedObject(o);
    QVERIFY(file.startsWith("CORKLEOB\x01\x00"));
    // Decoding gives an empty result on failure, so it is checked before it is dereferenced.
    const auto back = decodeEmbeddedObject(file);
    QVERIFY(back);
    QCOMPARE(*back, o);
  }

  // The layout other programs rely on, byte by byte.
  void layoutIsFixed() {
    const QByteArray file = encodeEmbeddedObject({"a.txt", "text/plain", "hi"});
    // Magic, version 1 as two little-endian bytes, then each of name, type and data as a length
    // and its bytes; here 8 + 2 + 4 + 5 + 4 + 10 + 8 + 2 = 43 bytes.
    const QByteArray expected = QByteArray("CORKLEOB") + QByteArray("\x01\x00", 2) + le32(5) + "a.txt" +
                                le32(10) + "text/plain" + le64(2) + "hi";
    QCOMPARE(file, expected);
  }

  void damagedRejected_data() {
    QTest::addColumn<QByteArray>("file");
    // For kNotes the name is 10 UTF-8 bytes, so the fields sit at: version 8-9, name length 10-13,
    // name 14-23, type length 24-27, type 28-37, data length 38-45, data 46-59; the cuts below are
    // counted from these.
    const QByteArray good = encodeEmbeddedObject(kNotes);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other magic") << QByteArray("CORKLEOX") + good.mid(8);
    QTest::newRow("cut in the magic") << good.left(5);
    // Nine bytes hold the magic and only one of the version's two bytes.
    QTest::newRow("cut in the version") << good.left(9);
    // mid(10) keeps everything after the version field, so only the version differs from a good
    // file.
    QTest::newRow("version 0") << QByteArray("CORKLEOB") + QByteArray("\0\0", 2) + good.mid(10);
    QTest::newRow("later version") << QByteArray("CORKLEOB") + QByteArray("\x02\0", 2) + good.mid(10);
    // The name length at bytes 10-13 is whole, but only 2 of the 10 name bytes follow it.
    QTest::newRow("cut in the name") << good.left(16);
    // 60 - 14 - 3 = 43 bytes, which ends five bytes into the eight-byte data length.
    QTest::newRow("cut in the size") << good.left(good.size() - kNotes.bytes.size() - 3);
    QTest::newRow("one byte short") << good.chopped(1);
    // A byte after the stated data is rejected too, so a file must end exactly where its data
    // ends.
    QTest::newRow("one byte over") << good + 'x';
    // The largest name length, with no bytes at all after it.
    QTest::newRow("huge name length") << QByteArray("CORKLEOB\x01\0", 10) + le32(0xFFFFFFFFu);
    QTest::newRow("huge data length")
        << QByteArray("CORKLEOB\x01\0", 10) + le32(1) + "a" + le32(0) + le64(0xFFFFFFFFFFFFFFFFull) + "abc";
    QTest::newRow("name ends inside a character")
        << QByteArray("CORKLEOB\x01\0", 10) + le32(2) + "a\xf4" + le32(0) + le64(0);
    // The bytes 0xFF and 0xFE never occur in UTF-8.
    QTest::newRow("name not UTF-8") << QByteArray("CORKLEOB\x01\0", 10) + le32(2) + "\xff\xfe" + le32(0) +
                                           le64(0);
  }
  void damagedRejected() {
    QFETCH(QByteArray, file);
    QString error;
    // Every damaged row must fail and must also fill in the error text.
    QVERIFY(!decodeEmbeddedObject(file, &error));
    QVERIFY(!error.isEmpty());
  }

  // Over-long names are cut between characters: the file still reads.
  void longNamesStayReadable() {
    // The kEmbeddedNameLimit - 1 ASCII characters leave room for one more byte only, too few for
    // the next character's three UTF-8 bytes, so the decoded name is the run of 'a's alone.
    const QString name = QString(kEmbeddedNameLimit - 1, QChar(u'a')) + QStringLiteral("日本.txt");
    const auto back = decodeEmbeddedObject(encodeEmbeddedObject({name, "text/plain", "x"}));
    QVERIFY(back);
    QVERIFY(name.startsWith(back->name));
    QCOMPARE(back->name.size(), kEmbeddedNameLimit - 1);
  }

  void previewKinds() {
    QCOMPARE(previewKindOf(kNotes), ObjectPreview::Text);
    // The second of the new-document types gives a picture preview.
    QCOMPARE(previewKindOf(newEmptyDocument(newDocumentTypes().at(1))), ObjectPreview::Picture);
    // A picture type whose bytes are no picture falls back to the icon.
    QCOMPARE(previewKindOf({"x.png", "image/png", "garbage"}), ObjectPreview::Icon);
    QCOMPARE(previewKindOf({"x.bin", "application/octet-stream", "abc"}), ObjectPreview::Icon);
    // Both CRLF and LF end a line, the line ends are dropped, and only the first two lines are
    // returned.
    QCOMPARE(firstLinesOf({"a", "text/plain", "1\r\n2\n3\n4"}, 2), (QStringList{"1", "2"}));
  }

  void safeNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "a.txt"
                           << "a.txt";
    QTest::newRow("folders dropped") << "../../etc/passwd"
                                     << "passwd";
    // Backslashes are removed, not taken as folder separators, so the drive letter and folder
    // names stay in the result.
    QTest::newRow("backslashes") << "C:\\docs\\a.txt"
                                 << "C:docsa.txt";
    // Names that would mean a folder, and empty names, both become "object".
    QTest::newRow("dot dot") << ".."
                             << "object";
    QTest::newRow("control characters") << "a\nb\tc"
                                        << "abc";
    QTest::newRow("empty") << ""
                           << "object";
    // 200 bytes of UTF-8 at most, the extension kept: 65 three-byte
    // characters and ".txt".
    QTest::newRow("long Japanese name")
        << QString(300, QChar(0x6587)) + ".txt" << QString(65, QChar(0x6587)) + ".txt";
    // Each repeat is one four-byte UTF-8 character made of two UTF-16 units: 100 of them are 400
    // bytes, and 50 are exactly 200, so the limit is inclusive and the cut never splits a pair.
    QTest::newRow("long name of pairs") << QString::fromUtf8("\xF0\x9F\x93\x8C").repeated(100)
                                        << QString::fromUtf8("\xF0\x9F\x93\x8C").repeated(50);
  }
  void safeNames() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(safeEmbeddedName(name), expected);
  }

  // Saved, loaded back, saved again: the object and its file survive.
  void workspaceRoundTrip() {
    // The first board is built inside its own block, so it is gone before the workspace is loaded
    // back.
    Workspace ws;
    {
      BoardModel b;
      b.screen = {1280, 800};
      b.lastPopupPoint = QPoint(300, 200);
      EmbeddedDocRecord *o = addEmbeddedDocClip(b);
      // A new clip takes its own name as its comment.
      QCOMPARE(o->comment, QString("OLEContainer1"));
      o->object = kNotes;
      o->mode = EmbeddedMode::Scaled;
      QVERIFY(saveWorkspace(b, ws.paths).ok);
    }
    // The object is stored under LocalDoc as <clip name>.OLE, holding exactly the encoded bytes.
    QCOMPARE(testfiles::readAll(ws.local("OLEContainer1.OLE")), encodeEmbeddedObject(kNotes));
    LoadReport report;
    auto b = load(ws, &report);
    QVERIFY(report.unreadableFiles.isEmpty());
    auto *o = b->clipAs<EmbeddedDocRecord>("OLEContainer1");
    QVERIFY(o);
    QCOMPARE(o->object, kNotes);
    QCOMPARE(o->mode, EmbeddedMode::Scaled);
    QVERIFY(o->isLocal());
  }

  // A damaged file is reported, and the save leaves every byte of it alone.
  void damagedFileKeptBySave() {
    Workspace ws;
    ws.writeIni("[General]\nVersion=0.96\nOLEContainerNum=1\n[OLEContainer1]\nLeft=10\nTop=10\nLink=Local\n");
    // Cutting four bytes lands inside the data, so decoding fails.
    const QByteArray damaged = encodeEmbeddedObject(kNotes).chopped(4);
    QVERIFY(testfiles::writeBytes(ws.local("OLEContainer1.OLE"), damaged));
    LoadReport report;
    auto b = load(ws, &report);
    // The load still goes on, and it reports only the one file.
    QCOMPARE(report.unreadableFiles.size(), 1);
    QVERIFY(report.unreadableFiles.first().endsWith("OLEContainer1.OLE"));
    QVERIFY(saveWorkspace(*b, ws.paths).ok);
    // The save leaves the file byte for byte as it was, and it still writes the clip's section.
    QCOMPARE(testfiles::readAll(ws.local("OLEContainer1.OLE")), damaged);
    QVERIFY(ws.ini().contains("[OLEContainer1]"));
  }

  // A linked object is read from its file and never written.
  void linkedObjectFollowsItsFile() {
    Workspace ws;
    const QString source = ws.tmp.filePath("docs/report.txt");
    QVERIFY(testfiles::writeBytes(source, "first"));
    // Link holds the source file's path, where Link=Local would mean a file under LocalDoc.
    ws.writeIni("[General]\nVersion=0.96\nOLEContainerNum=1\n[OLEContainer1]\nLink=" + source + "\n");
    auto b = load(ws);
    auto *o = b->clipAs<EmbeddedDocRecord>("OLEContainer1");
    QVERIFY(o);
    QCOMPARE(o->object.bytes, QByteArray("first"));
    // The object's name is taken from the linked file's name.
    QCOMPARE(o->object.name, QString("report.txt"));
    // The source changes after the load and the bytes held in memory change too, yet the save
    // writes neither of them.
    QVERIFY(testfiles::writeBytes(source, "second"));
    o->object.bytes = "in memory";
    QVERIFY(saveWorkspace(*b, ws.paths).ok);
    QCOMPARE(testfiles::readAll(source), QByteArray("second"));
    // A linked object gets no copy under LocalDoc.
    QVERIFY(!QFile::exists(ws.local("OLEContainer1.OLE")));
    QCOMPARE(load(ws)->clipAs<EmbeddedDocRecord>("OLEContainer1")->object.bytes, QByteArray("second"));
  }

  // A linked document, loaded with the board, holds only what its preview
  // shows, however large its file.
  void linkedDocumentHoldsOnlyItsPreview_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("held");
    QTest::newRow("large text: its start") << "log.txt" << qint64(10) << kLinkedTextHead;
    QTest::newRow("large other file: nothing") << "film.bin" << qint64(10) << qint64(0);
    // The cap in bytes, rounded down to whole MiB, plus one MiB is always above the cap.
    QTest::newRow("picture beyond the cap: an icon")
        << "huge.png" << (kLinkedPictureLimit >> 20) + 1 << qint64(0);
    QTest::newRow("small text: whole") << "a.txt" << qint64(-100) << qint64(100);
  }
  void linkedDocumentHoldsOnlyItsPreview() {
    QFETCH(QString, name);
    QFETCH(qint64, size); // MiB, or bytes when negative
    QFETCH(qint64, held);
    Workspace ws;
    const QString source = ws.tmp.filePath("docs/" + name);
    QVERIFY(testfiles::writeBytes(source, ""));
    // Negative sizes are bytes; positive sizes are MiB, so 10 becomes 10 << 20 bytes.
    QVERIFY(QFile::resize(source, size < 0 ? -size : size << 20)); // sparse: no disk used
    ws.writeIni("[General]\nVersion=0.96\nOLEContainerNum=1\n[OLEContainer1]\nLink=" + source + "\n");
    auto b = load(ws);
    auto *o = b->clipAs<EmbeddedDocRecord>("OLEContainer1");
    // Holding less than the whole file is not an unreadable file.
    QVERIFY(o && !o->dataUnreadable);
    QCOMPARE(o->object.bytes.size(), held);
    QCOMPARE(o->object.name, name);
  }

  void embeddingRefusesLargeFiles() {
    QTemporaryDir dir;
    const QString large = dir.filePath("disk.img");
    QVERIFY(testfiles::writeBytes(large, ""));
    // One byte over the embed limit is enough to be refused.
    QVERIFY(QFile::resize(large, kEmbedFileLimit + 1));
    EmbeddedObject o;
    QString error;
    QVERIFY(!objectFromFile(large, false, &o, &error));
    QVERIFY2(error.contains(large) && error.contains("64 MiB"), qPrintable(error));
    // After a refusal the object passed in has no bytes.
    QVERIFY(o.bytes.isEmpty());
    // Linked, it is taken, and read no further than its preview.
    QVERIFY(objectFromFile(large, true, &o, &error));
    QCOMPARE(o.name, QString("disk.img"));
    QVERIFY(o.bytes.isEmpty());
    // A file within the limit is embedded whole.
    const QString small = dir.filePath("n.txt");
    QVERIFY(testfiles::writeBytes(small, "whole"));
    QVERIFY(objectFromFile(small, false, &o, &error));
    QCOMPARE(o, (EmbeddedObject{"n.txt", "text/plain", "whole"}));
    // A missing file fails even when linked, and the error names it.
    QVERIFY(!objectFromFile(dir.filePath("gone.txt"), true, &o, &error));
    QVERIFY(error.contains("gone.txt"));
  }

  // Switched off: nothing is made, nothing is lost, and switching back on
  // brings every clip back.
  void switchedOffLosesNothing() {
    Workspace ws;
    // OLEContainerDefault's Enabled=0 switches the kind off; Mode=1 is read as Scaled, as the
    // checks after switching back on show.
    ws.writeIni("[General]\nVersion=0.96\nOLEContainerNum=2\n[OLEContainerDefault]\nEnabled=0\n"
                "[OLEContainer1]\nLeft=10\nTop=20\nWidth=150\nHeight=90\nLink=Local\nComment=first\nMode=1\n"
                "[OLEContainer2]\nLeft=30\nLink=Local\nComment=second\n");
    const QByteArray one = encodeEmbeddedObject(kNotes);
    const QByteArray two = encodeEmbeddedObject({"b.bin", "application/octet-stream", "\x01\x02"});
    QVERIFY(testfiles::writeBytes(ws.local("OLEContainer1.OLE"), one));
    QVERIFY(testfiles::writeBytes(ws.local("OLEContainer2.OLE"), two));
    // A file whose section was lost is kept too.
    QVERIFY(testfiles::writeBytes(ws.local("OLEContainer3.OLE"), one));
    auto b = load(ws);
    QCOMPARE(b->slotCount(ClipKind::EmbeddedDoc), 0);
    QVERIFY(!mainMenuState(*b, {}).value("O1").enabled.value());
    QVERIFY(saveWorkspace(*b, ws.paths).ok);
    // A second save from a board with no such clips must still leave every file in place.
    QVERIFY(saveWorkspace(*b, ws.paths).ok);
    QCOMPARE(testfiles::readAll(ws.local("OLEContainer1.OLE")), one);
    QCOMPARE(testfiles::readAll(ws.local("OLEContainer2.OLE")), two);
    QVERIFY(QFile::exists(ws.local("OLEContainer3.OLE")));

    // Switched on again by hand in the file.
    QByteArray ini = ws.ini();
    // The saved file still holds Enabled=0, so the save kept the switch and the sections it did
    // not load.
    ini.replace("Enabled=0", "Enabled=1");
    QVERIFY(testfiles::writeBytes(ws.tmp.filePath("Corkle.INI"), ini));
    auto on = load(ws);
    // The two sections, plus the file that had none.
    QCOMPARE(on->slotCount(ClipKind::EmbeddedDoc), 3);
    auto *first = on->clipAs<EmbeddedDocRecord>("OLEContainer1");
    QCOMPARE(first->comment, QString("first"));
    QCOMPARE(QRect(first->left, first->top, first->width, first->height), QRect(10, 20, 150, 90));
    QCOMPARE(first->mode, EmbeddedMode::Scaled);
    QCOMPARE(first->object, kNotes);
    QCOMPARE(on->clipAs<EmbeddedDocRecord>("OLEContainer2")->comment, QString("second"));
    QVERIFY(mainMenuState(*on, {}).value("O1").enabled.value());
  }

  // "デフォルト設定" and "デフォルト読込" carry the size and the mode.
  void defaultsCarryMode() {
    BoardModel b;
    b.screen = {1280, 800};
    EmbeddedDocRecord *o = addEmbeddedDocClip(b);
    // A new clip starts at its actual size until defaults say otherwise.
    QCOMPARE(o->mode, EmbeddedMode::ActualSize);
    o->mode = EmbeddedMode::Scaled;
    o->width = 321;
    // Storing the defaults copies both the mode and the size into settings.oleDefault, and the
    // next new clip takes them from there.
    storeAsDefaults(*o, b.settings);
    QCOMPARE(b.settings.oleDefault.mode, EmbeddedMode::Scaled);
    EmbeddedDocRecord *next = addEmbeddedDocClip(b);
    QCOMPARE(next->mode, EmbeddedMode::Scaled);
    QCOMPARE(next->width, 321);
  }

  void menuState() {
    // The clip is numbered 3, which shows in the title as OLE3.
    EmbeddedDocRecord o(3);
    MenuState s = menuStateFor(o);
    QCOMPARE(s.value(ClipCommand::Title).caption.value(), QString("// OLEオブジェクト [OLE3]"));
    // The actual-size mode shows as a ticked NaturalSize.
    QVERIFY(s.value(ClipCommand::NaturalSize).checked.value());
    QVERIFY(s.value(ClipCommand::AutoSize).enabled.value());
    QVERIFY(!s.value(ClipCommand::PasteAttributes).enabled.value());
    o.locked = true;
    o.mode = EmbeddedMode::Scaled;
    // With the clip locked, automatic and natural sizing are turned off; PasteAttributes follows
    // the context that is passed, not the clip.
    s = menuStateFor(o, MenuContext{true});
    QVERIFY(!s.value(ClipCommand::NaturalSize).checked.value());
    QVERIFY(s.value(ClipCommand::Lock).checked.value());
    QVERIFY(!s.value(ClipCommand::AutoSize).enabled.value());
    QVERIFY(!s.value(ClipCommand::NaturalSize).enabled.value());
    QVERIFY(s.value(ClipCommand::PasteAttributes).enabled.value());
  }
};

// The tests run with QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestEmbeddedObject)
#include "tst_embeddedobject.moc"
