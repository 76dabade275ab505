// New clips from the clipboard and from files, the launcher file, and
// closed clips coming back.
#include "Interaction.h"
#include "NewClips.h"
#include "TextCodec.h"

#include <QTest>

using namespace corkle;

// Qt Test fixture for new-clip planning, launcher-file entries, and closing and restoring clips.
// Each X_data slot supplies the rows for slot X.
class TestNewClips : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void tableShape_data();
  void tableShape();
  void offers();
  void openFilePlan_data();
  void openFilePlan();
  void dropLayout();
  void linkLabel();
  void launcherEntries_data();
  void launcherEntries();
  void launcherFileKeepsItsForm_data();
  void launcherFileKeepsItsForm();
  void closeAndRestore();
  void restoreRefusals();
};

// Text has table shape when it splits into at least two comma fields per line, with every line
// having the same count. A final line break adds no line, LF works as well as CR LF, and a quoted
// comma does not split.
void TestNewClips::tableShape_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("table");
  QTest::newRow("three by three") << "a,b,c\r\nd,e,f\r\ng,h,i" << true;
  QTest::newRow("one line of two") << "a,b" << true;
  QTest::newRow("one field") << "abc" << false;
  QTest::newRow("3, 3 and 2 fields") << "a,b,c\r\nd,e,f\r\ng,h" << false;
  QTest::newRow("final line break") << "a,b\r\nc,d\r\n" << true;
  QTest::newRow("LF lines from Linux") << "a,b\nc,d" << true;
  QTest::newRow("quoted comma") << "\"a,b\",c\r\nd,e" << true;
  QTest::newRow("empty") << "" << false;
}

void TestNewClips::tableShape() {
  QFETCH(QString, text);
  QFETCH(bool, table);
  QCOMPARE(hasTableShape(text), table);
}

// Empty content offers nothing. Text always offers Text and adds Table only when it is
// table-shaped. Resetting c clears the text, so bitmap and metafile are offered on their own, in
// that order.
void TestNewClips::offers() {
  ClipboardContent c;
  QVERIFY(clipboardOffers(c).isEmpty());
  c.hasText = true;
  c.text = QStringLiteral("a,b,c\r\nd,e,f\r\ng,h,i");
  QCOMPARE(clipboardOffers(c), (QList<ClipboardOffer>{ClipboardOffer::Text, ClipboardOffer::Table}));
  c.text = QStringLiteral("abc");
  QCOMPARE(clipboardOffers(c), QList<ClipboardOffer>{ClipboardOffer::Text});
  c = {};
  c.hasBitmap = c.hasMetafile = true;
  QCOMPARE(clipboardOffers(c), (QList<ClipboardOffer>{ClipboardOffer::Bitmap, ClipboardOffer::Metafile}));
}

// kinds spells the plan's flags in the order m, p, w, l. The extension and the address scheme are
// read in any case, and the last dot decides the extension, so my.tool.exe is EXE. The address of
// a text file offers both a memo and a web page. isProgram makes tool.sh an EXE launcher, while a
// .txt file stays a memo.
void TestNewClips::openFilePlan_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<bool>("isProgram");
  QTest::addColumn<QString>("kinds"); // m memo, p picture, w web page, l link or launcher
  QTest::addColumn<QString>("word");
  QTest::newRow("text") << "/tmp/Readme.TXT" << false << "m"
                        << "Memo";
  QTest::newRow("jpeg") << "/tmp/photo.jpeg" << false << "p"
                        << "Image";
  QTest::newRow("metafile") << "/tmp/c.wmf" << false << "p"
                            << "Image";
  QTest::newRow("page") << "/tmp/index.htm" << false << "w"
                        << "HTML";
  QTest::newRow("address") << "http://example.org/x" << false << "w"
                           << "HTML";
  QTest::newRow("secure address") << "HTTPS://example.org/" << false << "w"
                                  << "HTML";
  QTest::newRow("address of a text") << "http://example.org/a.txt" << false << "mw"
                                     << "HTML";
  // Files with no clip kind of their own, such as CSV, PDF or a folder, get only a link or
  // launcher, with an empty kind word.
  QTest::newRow("csv") << "/tmp/data.csv" << false << "l"
                       << "";
  QTest::newRow("windows program") << "/tmp/my.tool.exe" << false << "l"
                                   << "EXE";
  QTest::newRow("executable script") << "/tmp/tool.sh" << true << "l"
                                     << "EXE";
  QTest::newRow("folder") << "/tmp/folder/" << false << "l"
                          << "";
  QTest::newRow("pdf") << "/tmp/notes.pdf" << false << "l"
                       << "";
  QTest::newRow("executable text stays a memo") << "/tmp/run.txt" << true << "m"
                                                << "Memo";
}

// The flags are spelled in a fixed order so each row can name them as one string.
void TestNewClips::openFilePlan() {
  QFETCH(QString, path);
  QFETCH(bool, isProgram);
  QFETCH(QString, kinds);
  QFETCH(QString, word);
  const OpenFilePlan plan = planOpenFile(path, isProgram);
  QString got;
  if (plan.memo) got += 'm';
  if (plan.picture) got += 'p';
  if (plan.webPage) got += 'w';
  if (plan.linkOrLauncher) got += 'l';
  QCOMPARE(got, kinds);
  QCOMPARE(plan.kindWord, word);
}

// The rows agree with each further drop shifting both coordinates by 16, so the third drop lands
// at 100 + 48, 50 + 48. In the wrap row, x goes 1270 + 16 = 1286, past the right edge at 1280, and
// returns as 80 + 6. Likewise y goes 790 + 16 = 806, past 800, and returns as 6.
void TestNewClips::dropLayout() {
  const QRect window(80, 0, 1200, 800);
  const QPoint first(100, 50);
  QCOMPARE(dropPoint(first, 0, window), first);
  QCOMPARE(dropPoint(first, 3, window), QPoint(148, 98));
  // Each coordinate wraps around within the window.
  QCOMPARE(dropPoint(QPoint(1270, 790), 1, window), QPoint(80 + 6, 6));
  // A pointer that never was over the board: just inside its corner.
  QCOMPARE(dropOrigin(QPoint(0, 0), window), QPoint(112, 32));
  // A point inside the window is used as given. The point outside it above became the window
  // corner plus 32: 80 + 32 and 0 + 32.
  QCOMPARE(dropOrigin(first, window), first);
}

// The label takes the last path part as its text and comment and keeps the whole path to run. The
// defaults' colour, transparency and frame width carry over, and the Lowered style leaves raised
// off. A trailing slash is skipped, so a folder is named by its last part.
void TestNewClips::linkLabel() {
  LabelRecord l(1);
  LinkLabelDefaults d;
  d.color = 0x00FF00;
  d.transparent = true;
  d.frameWidth = 3;
  d.style = QStringLiteral("Lowered");
  makeLinkLabel(l, QStringLiteral("/usr/local/bin/tool.sh"), d);
  QCOMPARE(l.text, QStringLiteral("tool.sh"));
  QCOMPARE(l.comment, QStringLiteral("tool.sh"));
  QCOMPARE(l.execFile, QStringLiteral("/usr/local/bin/tool.sh"));
  QCOMPARE(l.color, 0x00FF00);
  QVERIFY(l.transparent && !l.raised);
  QCOMPARE(l.bevelWidth, 3);
  makeLinkLabel(l, QStringLiteral("/home/me/folder/"), d);
  QCOMPARE(l.text, QStringLiteral("folder"));
}

// An entry reads key, file name, path and two empty fields. The key is the name up to its first
// dot in upper case, empty for a folder, and Japanese letters pass unchanged. The entry goes right
// after the last entry line, ahead of trailing blank lines and comma-only lines. A missing final
// break is added first, and the file's own line break is used.
void TestNewClips::launcherEntries_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");
  const QString grep = "GREP,Grep.exe,C:/Tools/Grep.exe,,";
  QTest::newRow("new file") << "C:/Tools/Grep.exe"
                            << "" << grep + "\r\n";
  QTest::newRow("key to the first dot") << "/opt/my.tool.exe"
                                        << ""
                                        << "MY,my.tool.exe,/opt/my.tool.exe,,\r\n";
  QTest::newRow("folder: empty key") << "/home/me/folder"
                                     << ""
                                     << ",folder,/home/me/folder,,\r\n";
  QTest::newRow("before trailing blank lines") << "C:/Tools/Grep.exe"
                                               << "A,a.exe,a.exe,,\r\n\r\n\r\n"
                                               << "A,a.exe,a.exe,,\r\n" + grep + "\r\n\r\n\r\n";
  QTest::newRow("after the last entry, not after a comma line") << "C:/Tools/Grep.exe"
                                                                << "A,a,a,,\r\n,,,,\r\n"
                                                                << "A,a,a,,\r\n" + grep + "\r\n,,,,\r\n";
  QTest::newRow("file without a final break") << "C:/Tools/Grep.exe"
                                              << "A,a,a,,"
                                              << "A,a,a,,\r\n" + grep + "\r\n";
  QTest::newRow("Japanese key stays") << "/opt/ツール.sh"
                                      << ""
                                      << "ツール,ツール.sh,/opt/ツール.sh,,\r\n";
  QTest::newRow("LF lines: before trailing blank lines, LF kept") << "C:/Tools/Grep.exe"
                                                                  << "A,a.exe,a.exe,,\n\n"
                                                                  << "A,a.exe,a.exe,,\n" + grep + "\n\n";
}

void TestNewClips::launcherEntries() {
  QFETCH(QString, path);
  QFETCH(QString, before);
  QFETCH(QString, after);
  QCOMPARE(appendAfterLastEntry(before, launcherEntryFor(path)), after);
}

// CP932 with CR LF stays so, and UTF-8 with LF stays so and keeps its byte order mark. Pure ASCII
// with LF is written as UTF-8, and with CR LF as CP932. A new file is CP932 with CR LF. In a file
// of blank LF lines the entry goes first.
void TestNewClips::launcherFileKeepsItsForm_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QByteArray>("after");
  const QString memo = "メモ,メモ.txt,C:/メモ.txt,,";
  const QString tool = "ツール,ツール.sh,/opt/ツール.sh,,";
  const QString grep = "GREP,grep.sh,/opt/grep.sh,,";
  QTest::newRow("CP932 CR LF, ASCII entry")
      << encodeCp932(memo + "\r\n\r\n") << "/opt/grep.sh" << encodeCp932(memo + "\r\n" + grep + "\r\n\r\n");
  QTest::newRow("CP932 stays CP932 for a Japanese entry")
      << encodeCp932(memo + "\r\n") << "/opt/ツール.sh" << encodeCp932(memo + "\r\n" + tool + "\r\n");
  QTest::newRow("UTF-8 LF, after the last entry, before trailing blank lines")
      << (memo + "\n\n\n").toUtf8() << "/opt/ツール.sh" << (memo + "\n" + tool + "\n\n\n").toUtf8();
  QTest::newRow("UTF-8 without a line break")
      << memo.toUtf8() << "/opt/ツール.sh" << (memo + "\n" + tool + "\n").toUtf8();
  QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + (memo + "\n").toUtf8() << "/opt/ツール.sh"
                                                << "\xEF\xBB\xBF" + (memo + "\n" + tool + "\n").toUtf8();
  QTest::newRow("ASCII with LF is a Linux file: UTF-8")
      << QByteArray("A,a,/a,,\n\n") << "/opt/ツール.sh" << ("A,a,/a,,\n" + tool + "\n\n").toUtf8();
  QTest::newRow("ASCII with CR LF is a Windows file: CP932")
      << QByteArray("A,a,/a,,\r\n") << "/opt/ツール.sh" << encodeCp932("A,a,/a,,\r\n" + tool + "\r\n");
  QTest::newRow("new file: CP932 with CR LF")
      << QByteArray() << "/opt/ツール.sh" << encodeCp932(tool + "\r\n");
  QTest::newRow("blank LF file: the entry goes first")
      << QByteArray("\n\n") << "/opt/grep.sh" << QByteArray(grep.toLatin1() + "\n\n\n");
  // Bytes CP932 cannot decode stay as they were on the other lines.
  QTest::newRow("other lines keep their bytes")
      << QByteArray("X,\xFF\x81,x,,\r\n,,,,\r\n") << "/opt/grep.sh"
      << QByteArray("X,\xFF\x81,x,,\r\n" + grep.toLatin1() + "\r\n,,,,\r\n");
}

void TestNewClips::launcherFileKeepsItsForm() {
  QFETCH(QByteArray, before);
  QFETCH(QString, path);
  QFETCH(QByteArray, after);
  // The entry is added to the bytes as read, and the result must decode back to text that holds
  // the whole entry.
  QCOMPARE(appendEntryToFile(before, launcherEntryFor(path)), after);
  // What was written reads back with the entry whole.
  QVERIFY(decodeProfileText(after).contains(launcherEntryFor(path)));
}

// Each memo's layer is (1 << 2) | (1 << 5) = 36, and page 6 is showing, so all three memos are on
// it. Only Memo2 lacks a comment, and shortcut slot 3 points at it.
void TestNewClips::closeAndRestore() {
  BoardModel b;
  for (int i = 0; i < 3; ++i) {
    auto *m = static_cast<MemoRecord *>(b.appendClip(ClipKind::Memo));
    m->layer = (1 << 2) | (1 << 5); // pages 3 and 6
    m->comment = i == 1 ? QString() : QStringLiteral("c%1").arg(i);
    m->text = QStringLiteral("first line\nsecond");
  }
  b.settings.showLayer = 5;
  b.shortcuts[3] = QStringLiteral("Memo2");
  makeCurrent(b, QStringLiteral("Memo2"));
  // Closing the current clip moves current to the next clip, records it as the last closed clip
  // and resets its shortcut slot to ----.
  closeClipOnBoard(b, QStringLiteral("Memo2"));
  QCOMPARE(b.currentClipName, QStringLiteral("Memo3")); // the next one
  QCOMPARE(b.lastClosedClip, QStringLiteral("Memo2"));
  QCOMPARE(b.shortcuts[3], QStringLiteral("----"));
  const QList<ClosedClipRow> rows = closedClipRows(b);
  QCOMPARE(rows.size(), 1);
  QCOMPARE(rows.first().line, QStringLiteral("Memo2 / first line")); // a memo without comment: its first line
  QCOMPARE(rows.first().dataName, QStringLiteral("Local"));
  // Restored while page 1 shows: on page 1 only, current, without its shortcut.
  b.settings.showLayer = 0;
  // Restoring sets layer to the shown page's bit, which is 1 for page 1. It drops the last-closed
  // mark and the closed-list entry, and does not give back the shortcut.
  QVERIFY(restoreClosedClip(b, QStringLiteral("Memo2")));
  QCOMPARE(b.clip("Memo2")->layer, 1);
  QVERIFY(b.isOnCurrentPage(*b.clip("Memo2")));
  QCOMPARE(b.currentClipName, QStringLiteral("Memo2"));
  QVERIFY(b.lastClosedClip.isEmpty());
  QCOMPARE(b.shortcuts[3], QStringLiteral("----"));
  QVERIFY(b.closedList(ClipKind::Memo).isEmpty());
}

// Restore works only for a clip in the closed list. An open clip, an unknown name, and a clip
// closed only by setting its layer are all refused, and the refused clip keeps kClosedLayer.
void TestNewClips::restoreRefusals() {
  BoardModel b;
  b.appendClip(ClipKind::Memo)->layer = 1;
  QVERIFY(!restoreClosedClip(b, QStringLiteral("Memo1"))); // not closed
  QVERIFY(!restoreClosedClip(b, QStringLiteral("Memo9"))); // no such clip
  b.clip("Memo1")->layer = kClosedLayer;                   // closed, but not by a close: not in the list
  QVERIFY(!restoreClosedClip(b, QStringLiteral("Memo1")));
  QCOMPARE(b.clip("Memo1")->layer, kClosedLayer);
}

QTEST_GUILESS_MAIN(TestNewClips)
#include "tst_newclips.moc"
