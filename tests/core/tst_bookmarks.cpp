// The bookmark file: its lines and fields, the output of a web page to the
// file or as label attributes, shortcut files, and the editor's entries.
#include "AttributePaste.h"
#include "AttributeText.h"
#include "BookmarkFile.h"
#include "TestFiles.h"
#include "TextCodec.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

namespace {
using Entries = QList<BookmarkEntry>;
// Builds the entry that a page output produces. As outputToFilesOnDisk shows by reading one back,
// it has an empty key, the title, "!Load" as program, an empty fourth field and the address.
BookmarkEntry page(const char *title, const char *address) {
  return bookmarkEntryForPage(QString::fromUtf8(title), QString::fromUtf8(address));
}
const QString kHeader = QStringLiteral(",タイトル,,,URL\r\n");
} // namespace

Q_DECLARE_METATYPE(BookmarkEntry)

class TestBookmarks : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void reading_data();
  void reading();
  void writtenFileIsCp932AndReadsBack();
  void pageOutputToFile_data();
  void pageOutputToFile();
  void outputToFilesOnDisk();
  void fileEditedOnLinuxKeepsItsForm();
  void pageOutputAsLabelAttributes();
  void nestedFiles();
  void shortcutFiles_data();
  void shortcutFiles();
  void collectionEditing();
  void collectionFiles();
};

// stoppedAt is 0 when the whole text was read. Otherwise it is the one-based number of the first
// line with too few fields.
void TestBookmarks::reading_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<Entries>("entries");
  QTest::addColumn<int>("stoppedAt");
  const BookmarkEntry news{"", "News", "!Load", "", "http://news.example/"};
  QTest::newRow("header only") << kHeader << Entries{} << 0;
  QTest::newRow("empty file") << QString() << Entries{} << 0;
  QTest::newRow("line 1 skipped whatever it holds")
      << ",X,!Load,,http://skipped/\r\n,News,!Load,,http://news.example/\r\n"
      << Entries{news} << 0;
  QTest::newRow("fields trimmed, LF lines, no final break")
      << "head\n  K1 , Title , prog , kept , /tmp/a.htm "
      << Entries{{"K1", "Title", "prog", "kept", "/tmp/a.htm"}} << 0;
  // A comma in an unquoted title splits the title, and the first five of the six fields are kept.
  // The key is "", the title "A", the program "B", the fourth field "!Load" and the address "", so
  // the real address is lost.
  QTest::newRow("comma in title shifts the fields") << kHeader + ",A, B,!Load,,http://x/\r\n"
                                                    << Entries{{"", "A", "B", "!Load", ""}} << 0;
  QTest::newRow("blank line in the middle hides nothing")
      << kHeader + ",News,!Load,,http://news.example/\r\n\r\n,Two,!Load,,b\r\n\r\n"
      << Entries{news, {"", "Two", "!Load", "", "b"}} << 0;
  QTest::newRow("short line stops, earlier entries stay")
      << kHeader + ",News,!Load,,http://news.example/\r\nonly,three,fields\r\n,Late,!Load,,c\r\n"
      << Entries{news} << 3;
  QTest::newRow("quoted field keeps its comma") << kHeader + ",\"A, B\",!Load,,http://x/\r\n"
                                                << Entries{{"", "A, B", "!Load", "", "http://x/"}} << 0;
}

void TestBookmarks::reading() {
  QFETCH(QString, text);
  QFETCH(Entries, entries);
  QFETCH(int, stoppedAt);
  const BookmarkReading r = readBookmarkText(text);
  QCOMPARE(r.entries, entries);
  QCOMPARE(r.stoppedAtLine, stoppedAt);
}

// The writer encodes CP932 with CRLF lines. A character CP932 cannot hold, such as the emoji, is
// written as a hexadecimal character reference, and reading turns it back into the character, so
// the entries compare equal.
void TestBookmarks::writtenFileIsCp932AndReadsBack() {
  QTemporaryDir dir;
  const QString path = dir.filePath("Bookmark.CSV");
  const Entries entries{{"NEWS", "ニュース①", "!Load", "x", "http://news.example/"},
                        {"", "Emoji 😀", "!Load", "", "/home/u/ページ.htm"}};
  QString error;
  QVERIFY(writeBookmarkFile(path, entries, &error));
  const QByteArray bytes = testfiles::readAll(path);
  QByteArray expected = encodeCp932(kHeader);
  expected += "NEWS," + encodeCp932(QStringLiteral("ニュース①")) + ",!Load,x,http://news.example/\r\n";
  expected += ",Emoji &#x1F600;,!Load,," + encodeCp932(QStringLiteral("/home/u/ページ.htm")) + "\r\n";
  QCOMPARE(bytes, expected);
  QVERIFY(!isNonAsciiUtf8(bytes));
  BookmarkReading back;
  QVERIFY(readBookmarkFile(path, &back, &error));
  QCOMPARE(back.entries, entries);
  // A missing file makes the read fail with an error that names the file.
  QVERIFY(!readBookmarkFile(dir.filePath("missing.CSV"), &back, &error));
  QVERIFY(error.contains("missing.CSV"));
}

// bookmarkTextWithPage puts the new line right after the last entry line. That places it before
// trailing blank lines, before a line holding only commas, and after a last line that had no
// break, which first gets a CRLF. Text without a header gets one at the start, even when it holds
// blank lines.
void TestBookmarks::pageOutputToFile_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");
  const QString news = QStringLiteral(",News,!Load,,http://news.example/\r\n");
  const QString old = QStringLiteral("K,Old,!Load,,http://old/\r\n");
  QTest::newRow("empty file gets the header") << QString() << kHeader + news;
  QTest::newRow("blank file gets the header, blanks stay after")
      << QStringLiteral("\r\n\r\n") << kHeader + news + "\r\n\r\n";
  QTest::newRow("header only") << kHeader << kHeader + news;
  QTest::newRow("before trailing blank lines") << kHeader + old + "\r\n\r\n"
                                               << kHeader + old + news + "\r\n\r\n";
  QTest::newRow("after the last entry, not a comma line") << kHeader + old + ",,,,\r\n"
                                                          << kHeader + old + news + ",,,,\r\n";
  QTest::newRow("file without a final break") << kHeader + "K,Old,!Load,,http://old/" << kHeader + old + news;
}

void TestBookmarks::pageOutputToFile() {
  QFETCH(QString, before);
  QFETCH(QString, after);
  QCOMPARE(bookmarkTextWithPage(before, "News", "http://news.example/"), after);
}

void TestBookmarks::outputToFilesOnDisk() {
  QTemporaryDir dir;
  // The "sub" folder does not exist yet; the first append creates both the folder and the file,
  // header included.
  const QString path = dir.filePath("sub/Bookmark.CSV");
  QString error;
  QVERIFY(appendBookmark(path, "ニュース", "http://news.example/", &error));
  // The comma in "A, B" is written as is, so this entry's fields shift when it is read back, as in
  // reading_data.
  QVERIFY(appendBookmark(path, "A, B", "http://ab.example/", &error));
  QCOMPARE(
      testfiles::readAll(path),
      encodeCp932(kHeader + ",ニュース,!Load,,http://news.example/\r\n,A, B,!Load,,http://ab.example/\r\n"));
  BookmarkReading r;
  QVERIFY(readBookmarkFile(path, &r, &error));
  QCOMPARE(r.entries, (Entries{page("ニュース", "http://news.example/"), {"", "A", "B", "!Load", ""}}));

  // A failed write says so.
  QVERIFY(testfiles::writeBytes(dir.filePath("plain"), "a file, not a folder"));
  QVERIFY(!appendBookmark(dir.filePath("plain/Bookmark.CSV"), "News", "http://news.example/", &error));
  QVERIFY(error.contains("plain"));
  // A file that cannot be replaced stays as it was.
  const QString locked = dir.filePath("locked");
  QVERIFY(QDir().mkpath(locked));
  const QString kept = locked + "/Bookmark.CSV";
  QVERIFY(testfiles::writeBytes(kept, encodeCp932(kHeader)));
  // The folder keeps only read and execute rights, so nothing in it can be created or renamed.
  // Where the process has rights that ignore permissions, the rest is skipped.
  QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  if (QFileInfo(locked).isWritable()) QSKIP("running with rights that ignore file permissions");
  error.clear();
  QVERIFY(!appendBookmark(kept, "News", "http://news.example/", &error));
  QVERIFY(!error.isEmpty());
  // The failed append left the file's bytes untouched.
  QCOMPARE(testfiles::readAll(kept), encodeCp932(kHeader));
  // Write permission is given back so the temporary directory can be removed.
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestBookmarks::fileEditedOnLinuxKeepsItsForm() {
  QTemporaryDir dir;
  const QString path = dir.filePath("Bookmark.CSV");
  const QString old = ",天気,!Load,,http://old/\n";
  // The file is UTF-8 with LF lines and two trailing blank lines.
  QVERIFY(testfiles::writeBytes(path, (",タイトル,,,URL\n" + old + "\n\n").toUtf8()));
  QString error;
  QVERIFY(appendBookmark(path, "ニュース", "http://news.example/", &error));
  // appendBookmark keeps the file's UTF-8 encoding and LF line ends, and puts the new entry before
  // the blank lines.
  QCOMPARE(testfiles::readAll(path),
           (",タイトル,,,URL\n" + old + ",ニュース,!Load,,http://news.example/\n\n\n").toUtf8());
  BookmarkReading r;
  QVERIFY(readBookmarkFile(path, &r, &error));
  QCOMPARE(r.entries.size(), 2);
  QCOMPARE(r.entries.last().title, QStringLiteral("ニュース"));

  // The editor's save keeps the file's form too; a file from Windows stays CP932.
  BookmarkCollection c;
  // The collection reads both entries, and removing entry 0 leaves only the one just appended.
  QVERIFY(c.appendFile(path, &error));
  c.remove(0);
  QVERIFY(c.save(path, &error));
  // Saving to the same path writes UTF-8 with LF lines and drops the blank lines. Saving the same
  // entries over the CP932 CRLF file below keeps that file's form, so the output follows the
  // target file, not the file the entries came from.
  QCOMPARE(testfiles::readAll(path), QByteArray(",タイトル,,,URL\n,ニュース,!Load,,http://news.example/\n"));
  const QString windows = dir.filePath("Windows.CSV");
  QVERIFY(testfiles::writeBytes(windows, encodeCp932(kHeader)));
  QVERIFY(c.save(windows, &error));
  QCOMPARE(testfiles::readAll(windows), encodeCp932(kHeader + ",ニュース,!Load,,http://news.example/\r\n"));
}

void TestBookmarks::pageOutputAsLabelAttributes() {
  // The attribute text is a command line, a DefaultClip line and key=value lines, each ending in
  // CRLF. The title appears twice, once under the comment key and once under the data key.
  QCOMPARE(bookmarkLabelAttributeText("ニュース", "http://news.example/"),
           QStringLiteral("!CorkleCommand\r\nDefaultClip=Label\r\nコメント=ニュース\r\n"
                          "リンク/プログラム名=!Load\r\nリンク/引数など=http://news.example/\r\n"
                          "データ=ニュース\r\n"));
  // Pasted onto a label, it gives the title and a link that loads the page,
  // whole even when the address or title holds "=".
  BoardModel board;
  // Both the title and the address hold "=", and both must reach the label unchanged. The title
  // goes to the comment and the text, "!Load" to execFile, and the address to execDoc.
  auto *label = static_cast<LabelRecord *>(board.appendClip(ClipKind::Label));
  const PasteOutcome out =
      pasteAttributes(board, *label, bookmarkLabelAttributeText("a=b news", "http://news.example/?a=1&b=2"));
  QVERIFY(out.isAttributeText);
  QVERIFY(out.error.isEmpty());
  QVERIFY(out.fitLabelToText);
  QCOMPARE(label->comment, QStringLiteral("a=b news"));
  QCOMPARE(label->text, QStringLiteral("a=b news"));
  QCOMPARE(label->execFile, QStringLiteral("!Load"));
  QCOMPARE(label->execDoc, QStringLiteral("http://news.example/?a=1&b=2"));
}

// A nested bookmark file is any local path ending in ".csv" in any case, with either path
// separator. An http or https address does not count even with that ending, and "csv" without a
// dot does not count either.
void TestBookmarks::nestedFiles() {
  QVERIFY(isNestedBookmarkFile("C:\\Links\\more.csv"));
  QVERIFY(isNestedBookmarkFile("/home/u/More.Csv"));
  QVERIFY(!isNestedBookmarkFile("http://example.com/data.csv"));
  QVERIFY(!isNestedBookmarkFile("HTTPS://example.com/data.CSV"));
  QVERIFY(!isNestedBookmarkFile("/home/u/page.htm"));
  QVERIFY(!isNestedBookmarkFile("/home/u/csv"));
  // A relative name is resolved in the folder of the bookmark file that lists it; an absolute path
  // is kept.
  QCOMPARE(nestedBookmarkPath("more.csv", "/home/u/Bookmark.CSV"), QStringLiteral("/home/u/more.csv"));
  QCOMPARE(nestedBookmarkPath("/data/more.csv", "/home/u/Bookmark.CSV"), QStringLiteral("/data/more.csv"));
}

void TestBookmarks::shortcutFiles_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("address");
  // The title is the file name up to its first dot, so "News.Site.url" gives "News". With several
  // URL= lines, the last one wins.
  QTest::newRow("title up to the first dot, last URL line")
      << "/dl/News.Site.url"
      << "[InternetShortcut]\r\nURL=http://first/\r\nIconIndex=0\r\nURL=http://news.example/\r\n"
      << "News"
      << "http://news.example/";
  // Only upper-case "URL=" is read; the "url=" line is ignored.
  QTest::newRow("case of URL= as written") << "/dl/a.url"
                                           << "[InternetShortcut]\nurl=http://lower/\nURL=http://upper/"
                                           << "a"
                                           << "http://upper/";
  QTest::newRow("no URL line") << "/dl/b.url"
                               << "[InternetShortcut]\r\n"
                               << "b"
                               << "";
  // A name without a dot gives an empty title. The URL line is still read, even from text with no
  // section header.
  QTest::newRow("name without a dot") << "/dl/plain"
                                      << "URL=http://p/"
                                      << ""
                                      << "http://p/";
}

void TestBookmarks::shortcutFiles() {
  QFETCH(QString, path);
  QFETCH(QString, text);
  QFETCH(QString, title);
  QFETCH(QString, address);
  // Every shortcut entry has an empty key and fourth field, with "!Load" as program.
  const BookmarkEntry e = bookmarkEntryOfShortcut(path, text);
  QCOMPARE(e, (BookmarkEntry{"", title, "!Load", "", address}));
}

// Each editing call returns the index to select afterwards, or -1 when no entry remains.
void TestBookmarks::collectionEditing() {
  BookmarkCollection c;
  // On an empty collection, remove returns 0 and changes nothing, unlike removing the last
  // remaining entry below, which returns -1.
  QCOMPARE(c.remove(0), 0); // nothing selected, nothing happens
  c.append({"k", "A", "prog", "r", "a"});
  // appendTyped takes title, address and key, and fills in "!Load" with an empty fourth field, as
  // the saved lines in collectionFiles show.
  c.appendTyped("B", "b", "");
  c.appendTyped("C", "c", "KC");
  QCOMPARE(c.titles(), (QStringList{"A", "B", "C"}));
  // edit takes title, address and key, and leaves the program and the fourth field as they were.
  c.edit(0, "A2", "a2", "k2");
  QCOMPARE(c.entries().at(0), (BookmarkEntry{"k2", "A2", "prog", "r", "a2"})); // program and field 4 stay
  // Moving the first entry up, or the last entry down, leaves the order as it is and returns the
  // same index.
  QCOMPARE(c.moveUp(0), 0);
  QCOMPARE(c.moveDown(2), 2);
  QCOMPARE(c.titles(), (QStringList{"A2", "B", "C"}));
  QCOMPARE(c.moveDown(0), 1);
  QCOMPARE(c.titles(), (QStringList{"B", "A2", "C"}));
  QCOMPARE(c.moveUp(2), 1);
  QCOMPARE(c.titles(), (QStringList{"B", "C", "A2"}));
  // Removing the last entry selects the new last one. Removing entry 0 next selects index 0, which
  // is now "C".
  QCOMPARE(c.remove(2), 1); // the last one: the new last is selected
  QCOMPARE(c.remove(0), 0);
  QCOMPARE(c.titles(), QStringList{"C"});
  QCOMPARE(c.remove(0), -1);
  QCOMPARE(c.size(), 0);
}

void TestBookmarks::collectionFiles() {
  QTemporaryDir dir;
  const QString path = dir.filePath("Bookmark.CSV");
  QString error;
  BookmarkCollection c;
  // A missing file adds nothing and still counts as success.
  QVERIFY(c.appendFile(dir.filePath("none.CSV"), &error)); // missing: nothing, no error
  QCOMPARE(c.size(), 0);
  QVERIFY(c.save(path, &error));
  // Saving an empty collection still writes the header.
  QCOMPARE(testfiles::readAll(path), encodeCp932(kHeader));

  c.appendTyped("A, B", "http://ab/", "");
  c.append({"K", "T", "prog", "kept", "/x.htm"});
  QVERIFY(c.save(path, &error));
  QCOMPARE(testfiles::readAll(path),
           encodeCp932(kHeader + ",A, B,!Load,,http://ab/\r\nK,T,prog,kept,/x.htm\r\n"));
  // Merging the file into itself doubles it; the typed comma shifted fields.
  QVERIFY(c.appendFile(path, &error));
  QCOMPARE(c.titles(), (QStringList{"A, B", "T", "A", "T"}));
  QCOMPARE(c.entries().at(2), (BookmarkEntry{"", "A", "B", "!Load", ""}));
  QCOMPARE(c.entries().at(3), (BookmarkEntry{"K", "T", "prog", "kept", "/x.htm"}));

  const QString shortLine = dir.filePath("short.CSV");
  QVERIFY(testfiles::writeBytes(shortLine,
                                encodeCp932(kHeader + ",One,!Load,,1\r\nbroken\r\n,Two,!Load,,2\r\n")));
  BookmarkCollection s;
  QVERIFY(!s.appendFile(shortLine, &error));
  QCOMPARE(error, bookmarkLineError(shortLine, 3));
  QCOMPARE(s.titles(), QStringList{"One"});

  const QString url = dir.filePath("News.Site.url");
  QVERIFY(testfiles::writeBytes(url, "[InternetShortcut]\r\nURL=http://news.example/\r\n"));
  // appendShortcut reads a .url file and adds the entry made from its name and URL line. A
  // shortcut that does not exist fails and adds nothing, so the size stays 2.
  QVERIFY(s.appendShortcut(url, &error));
  QCOMPARE(s.entries().last(), page("News", "http://news.example/"));
  QVERIFY(!s.appendShortcut(dir.filePath("gone.url"), &error));
  QCOMPARE(s.size(), 2);
}

QTEST_GUILESS_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
