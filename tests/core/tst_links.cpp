// What running a clip's link does: launching, the built-in commands, the
// table's row link, and links that are damaged or name nothing; which files
// start as programs.
#include "Board.h"
#include "ClipLinks.h"
#include "Interaction.h"
#include "ProgramFiles.h"
#include "TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

// Checks how a clip's link becomes a LinkAction through resolveClipLink and resolveLinkCommand,
// and what placeOpenedClip and the page-jump queue then do with that action on a BoardModel. It
// also checks how a table row supplies its own link and how files are sorted into program kinds by
// name and first bytes. Most tests are data-driven: each _data slot fills rows that QtTest feeds
// to the slot of the same name. Every test that resolves a name relies on m_lookup, which
// initTestCase builds over a temporary folder of fixed files, so that slot must run first. The
// enum kinds are registered as metatypes so the data columns can hold them.
Q_DECLARE_METATYPE(corkle::LinkAction::Kind)
Q_DECLARE_METATYPE(corkle::ProgramKind)

namespace {

// A board of 800x600 at (80, 0) over a desktop of 2000x1500, page 1 shown.
void frameBoard(BoardModel &b) {
  // The window's left edge of 80 is what placeOpenedClip subtracts from screen bounds: an asked
  // left of 300 becomes 220 in openedClipTakesTheScreenBoundsLessTheBoard.
  b.window = QRect(80, 0, 800, 600);
  // The 2000 here is the desktop width that far-out bounds are held within, giving a left of 2000
  // - 1 - 32 in that test.
  b.horizontalBar = ScrollState{1, 2000, 800, 1};
  b.verticalBar = ScrollState{1, 1500, 600, 1};
}

// Web page clips are taken from the fixed slot webSlot through clipAt, and every other kind is
// appended. Either way the layer set here is the page the clip lies on, and layer 1 is the page
// shown on a fresh board.
ClipRecord *addOn(BoardModel &b, ClipKind kind, int layer, int webSlot = 0) {
  ClipRecord *c = kind == ClipKind::WebPage ? b.clipAt(kind, webSlot) : b.appendClip(kind);
  c->layer = layer;
  return c;
}

} // namespace

// QtTest calls initTestCase before any other slot. m_dir lives as long as this object, so its
// files stay on disk for every test.
class TestLinks : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void clipLink_data();
  void clipLink();
  void openCommand_data();
  void openCommand();
  void loadChoice_data();
  void loadChoice();
  void loadGoesToACurrentOrFirstClipOfThePage();
  void openedClipTakesTheScreenBoundsLessTheBoard();
  void pageJumpWaitsForTheQueue();
  void tableRowLink();
  void settingsDialogFields();
  void argumentsArePlainWords_data();
  void argumentsArePlainWords();
  void programFiles_data();
  void programFiles();
  void executableDocuments_data();
  void executableDocuments();

private:
  QTemporaryDir m_dir;
  // Finds relative names inside m_dir: the tests expect "doc.txt" to resolve to the absolute path
  // of the file in that folder.
  FileLookup m_lookup;
};

// Writes the fixed files the rows name: a blank inside "my notes.txt" for quoting, an upper-case
// ".HTM" for the case of extensions, a CSV for tables, and a folder that must not count as a file.
// A failure here stops the whole run, since every later test depends on these names.
void TestLinks::initTestCase() {
  QVERIFY(m_dir.isValid());
  QVERIFY(testfiles::writeBytes(m_dir.filePath("doc.txt"), "x"));
  QVERIFY(testfiles::writeBytes(m_dir.filePath("my notes.txt"), "x"));
  QVERIFY(testfiles::writeBytes(m_dir.filePath("page.HTM"), "x"));
  QVERIFY(testfiles::writeBytes(m_dir.filePath("data.csv"), "a,b"));
  QVERIFY(QDir(m_dir.path()).mkdir("folder"));
  m_lookup = existingFileIn(m_dir.path());
}

// The path and detail columns are read according to kind, as clipLink shows. For a Message row,
// path stays empty and detail is the expected text.
void TestLinks::clipLink_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("directory");
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<LinkAction::Kind>("kind");
  QTest::addColumn<QString>("path");   // Launch: relative to the test folder
  QTest::addColumn<QString>("detail"); // Launch: arguments | directory; Message: the text
  using K = LinkAction::Kind;
  // The file field names the program and the arguments keep their quotes as typed. The expected
  // detail is the arguments, a bar, then the directory.
  QTest::newRow("program with arguments") << "doc.txt"
                                          << "/tmp"
                                          << "-a \"b c\"" << K::Launch << "doc.txt"
                                          << "-a \"b c\"|/tmp";
  // An absolute file name resolves the same as the relative one, and empty arguments and directory
  // give the detail "|".
  QTest::newRow("absolute path") << m_dir.filePath("doc.txt") << ""
                                 << "" << K::Launch << "doc.txt"
                                 << "|";
  // With no file, the arguments field names a document, which opens as a document. The directory
  // "/x" is not carried into the action, so the detail is still "|".
  QTest::newRow("document alone opens as a document") << ""
                                                      << "/x"
                                                      << "my notes.txt" << K::OpenDocument << "my notes.txt"
                                                      << "|";
  QTest::newRow("missing file") << "nothing.txt"
                                << ""
                                << "" << K::Message << "" << kMsgFileMissing;
  // A name that exists as a folder gives the same message as a name that does not exist.
  QTest::newRow("a folder is not a file") << "folder"
                                          << ""
                                          << "" << K::Message << "" << kMsgFileMissing;
  // The name holds a NUL after "doc.txt". A lookup that stopped at the NUL would find the real
  // file, so the row expects the file-missing message instead.
  QTest::newRow("a NUL does not cut the name short")
      << QStringLiteral("doc.txt") + QChar(0) + QStringLiteral("x") << ""
      << "" << K::Message << "" << kMsgFileMissing;
  // An address in the file field is looked up as a file name and is not found.
  QTest::newRow("an address is not a file") << "http://example.org/"
                                            << ""
                                            << "" << K::Message << "" << kMsgFileMissing;
  QTest::newRow("nothing set") << ""
                               << ""
                               << "" << K::Message << "" << kMsgLinkNotSet;
  // With no file, a document that does not exist gives the not-set message, not the file-missing
  // one.
  QTest::newRow("document missing") << ""
                                    << ""
                                    << "gone.txt" << K::Message << "" << kMsgLinkNotSet;
  // A leading "!" marks a built-in command, and blanks around the name and its case do not matter.
  // clipLink expects the command text back exactly as given, blanks included.
  QTest::newRow("page command, any case and blanks") << "! page "
                                                     << ""
                                                     << "3" << K::PageJump << ""
                                                     << "";
  // An unknown command resolves to Nothing, so its arguments are not launched as a program.
  QTest::newRow("unknown command") << "!RUN"
                                   << ""
                                   << "rm -rf /" << K::Nothing << ""
                                   << "";
  // A "!" with no name after it is no command either.
  QTest::newRow("bare bang") << "!"
                             << ""
                             << "3" << K::Nothing << ""
                             << "";
}

void TestLinks::clipLink() {
  QFETCH(QString, file);
  QFETCH(QString, directory);
  QFETCH(QString, arguments);
  QFETCH(LinkAction::Kind, kind);
  QFETCH(QString, path);
  QFETCH(QString, detail);
  BoardModel b;
  // An empty board is enough here: no row needs a clip, only the lookup over the test folder.
  const LinkAction a = resolveClipLink(b, ClipLink{file, directory, arguments}, m_lookup);
  QCOMPARE(a.kind, kind);
  if (kind == LinkAction::Kind::Launch || kind == LinkAction::Kind::OpenDocument) {
    // Expected paths are absolute, built from the folder and the relative path column.
    QCOMPARE(a.path, QFileInfo(m_dir.filePath(path)).absoluteFilePath());
    QCOMPARE(a.arguments + '|' + a.directory, detail);
  } else if (kind == LinkAction::Kind::Message) {
    QCOMPARE(a.message, detail);
  } else if (kind == LinkAction::Kind::PageJump) {
    QCOMPARE(a.command, file);
    QCOMPARE(a.argument, arguments);
  }
}

// Each argument is split into a path and, optionally, four whole numbers of screen bounds.
// notWhole names the word that failed to parse as a whole number.
void TestLinks::openCommand_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<bool>("opens");
  QTest::addColumn<QString>("path"); // "@" stands for the test folder
  QTest::addColumn<QList<int>>("bounds");
  QTest::addColumn<QString>("notWhole");
  QTest::newRow("quoted path with blanks and a place")
      << "\"my notes.txt\" 100 50 300 200" << true << "@/my notes.txt" << QList<int>{100, 50, 300, 200} << "";
  QTest::newRow("path alone") << "doc.txt" << true << "@/doc.txt" << QList<int>{} << "";
  // Bounds need all four numbers. With three, the path opens with no bounds and nothing is
  // reported.
  QTest::newRow("three numbers are no place") << "doc.txt 1 2 3" << true << "@/doc.txt" << QList<int>{} << "";
  // A word that is not a whole number leaves the bounds unset and is returned in notWhole, while
  // the path still opens.
  QTest::newRow("a number that is not whole")
      << "doc.txt 1 two 3 4" << true << "@/doc.txt" << QList<int>{} << "two";
  // The path is not checked for existence here: an absolute name that is missing comes back
  // unchanged.
  QTest::newRow("missing file goes on as given")
      << "/no/such.txt" << true << "/no/such.txt" << QList<int>{} << "";
  // An opening quote with no close takes the rest of the text, numbers included, as the path and
  // gives no bounds. The expected path has no "@", so it is not joined to the folder.
  QTest::newRow("unclosed quote") << "\"my notes.txt 1 2 3 4" << true << "my notes.txt 1 2 3 4"
                                  << QList<int>{} << "";
  // An argument of blanks alone gives Nothing rather than OpenAsClip.
  QTest::newRow("nothing to open") << "  " << false << "" << QList<int>{} << "";
}

void TestLinks::openCommand() {
  QFETCH(QString, argument);
  QFETCH(bool, opens);
  QFETCH(QString, path);
  QFETCH(QList<int>, bounds);
  QFETCH(QString, notWhole);
  BoardModel b;
  // The command name is passed in mixed case, as it might be typed in a link.
  const LinkAction a = resolveLinkCommand(b, "!Open", argument, m_lookup);
  QCOMPARE(a.kind, opens ? LinkAction::Kind::OpenAsClip : LinkAction::Kind::Nothing);
  if (!opens) return;
  // Each "@" in the expected path becomes the folder's path before comparing.
  QCOMPARE(a.path, QString(path).replace('@', m_dir.path()));
  QCOMPARE(a.screenBounds.has_value(), !bounds.isEmpty());
  // The bounds are copied into a QList so they can be compared with the row's list. For the first
  // row that list is 100, 50, 300, 200, in the order given.
  if (a.screenBounds) QCOMPARE(QList<int>(a.screenBounds->begin(), a.screenBounds->end()), bounds);
  QCOMPARE(a.notWhole, notWhole);
}

// Each row decides whether a load argument goes into a web page clip, a table clip or nowhere.
void TestLinks::loadChoice_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<int>("into");
  QTest::addColumn<QString>("path"); // relative to the folder, or an address; empty: the argument itself
  // The choices are kept as int so the column needs no registered metatype.
  const int nothing = int(LoadChoice::Into::Nothing), page = int(LoadChoice::Into::WebPage),
            table = int(LoadChoice::Into::Table);
  QTest::newRow("web address") << "http://example.org/" << page << "";
  // The scheme is matched in any case of letters, while "ftp" below is refused.
  QTest::newRow("secure, any case") << "HTTPS://example.org/" << page << "";
  // File extensions also match in any case, but only for files that exist: the missing .htm and
  // .csv rows give Nothing.
  QTest::newRow("existing page file") << "page.HTM" << page << "page.HTM";
  QTest::newRow("existing CSV file") << "data.csv" << table << "data.csv";
  QTest::newRow("missing page file") << "gone.htm" << nothing << "";
  QTest::newRow("missing CSV file") << "gone.csv" << nothing << "";
  QTest::newRow("a document") << "doc.txt" << nothing << "";
  QTest::newRow("a folder") << "folder" << nothing << "";
  QTest::newRow("another scheme") << "ftp://example.org/page.htm" << nothing << "";
  QTest::newRow("a host") << "www.example.com" << page << "https://www.example.com";
  QTest::newRow("a host and its page") << "example.com/page.htm" << page << "https://example.com/page.htm";
  QTest::newRow("missing memo file") << "gone.txt" << nothing << "";
  QTest::newRow("empty") << "" << nothing << "";
}

void TestLinks::loadChoice() {
  QFETCH(QString, argument);
  QFETCH(int, into);
  QFETCH(QString, path);
  const LoadChoice choice = loadChoiceOf(argument, m_lookup);
  QCOMPARE(int(choice.into), into);
  // The path is checked only when something was chosen. An empty path column means the argument
  // unchanged, a path beginning "https:" is compared as is, and any other is joined to the folder,
  // so "data.csv" must come back as the absolute file.
  if (choice.into != LoadChoice::Into::Nothing)
    QCOMPARE(choice.path, path.isEmpty()                             ? argument
                          : path.startsWith(QLatin1String("https:")) ? path
                                                                     : m_dir.filePath(path));
}

// Three web page clips and two tables are set up, with the current one of each kind on layer 2,
// off the shown page. A load goes to the first clip of its kind on the shown page, here HTML2 and
// Table2. Only a current clip that lies on that page takes the load instead.
void TestLinks::loadGoesToACurrentOrFirstClipOfThePage() {
  BoardModel b;
  frameBoard(b);
  // Slots 1 to 3 give the names HTML1 to HTML3, and the two appended tables become Table1 and
  // Table2, as the expected targets show.
  addOn(b, ClipKind::WebPage, 2, 1); // the current browser, on page 2
  addOn(b, ClipKind::WebPage, 1, 2);
  addOn(b, ClipKind::WebPage, 1, 3);
  addOn(b, ClipKind::Table, 2);
  addOn(b, ClipKind::Table, 1);
  b.setCurrentOf(ClipKind::WebPage, "HTML1");
  b.setCurrentOf(ClipKind::Table, "Table1");

  LinkAction a = resolveLinkCommand(b, "!LOAD", "https://example.org/", m_lookup);
  QCOMPARE(a.kind, LinkAction::Kind::LoadWebPage);
  // HTML1 is current but lies on layer 2, so the first web page clip on page 1, HTML2, takes the
  // address.
  QCOMPARE(a.target, QStringLiteral("HTML2"));
  QCOMPARE(a.path, QStringLiteral("https://example.org/"));

  a = resolveLinkCommand(b, "!load", "data.csv", m_lookup);
  QCOMPARE(a.kind, LinkAction::Kind::LoadTable);
  QCOMPARE(a.target, QStringLiteral("Table2"));
  // A CSV file goes to a table, with its path made absolute.
  QCOMPARE(a.path, m_dir.filePath("data.csv"));

  // The current one wins when it is on the page.
  b.setCurrentOf(ClipKind::WebPage, "HTML3");
  a = resolveLinkCommand(b, "!Load", "page.HTM", m_lookup);
  QCOMPARE(a.kind, LinkAction::Kind::LoadWebPage);
  QCOMPARE(a.target, QStringLiteral("HTML3"));

  // Neither an address, nor a page or table file, nor a clip to take it.
  QCOMPARE(resolveLinkCommand(b, "!Load", "doc.txt", m_lookup).kind, LinkAction::Kind::Nothing);
  QCOMPARE(resolveLinkCommand(b, "!Load", "gone.csv", m_lookup).kind, LinkAction::Kind::Nothing);
  QCOMPARE(resolveLinkCommand(b, "!Load", "ftp://example.org/", m_lookup).kind, LinkAction::Kind::Nothing);
  // showLayer counts pages from zero, as pageJumpWaitsForTheQueue shows with page 3 giving 2. Page
  // 3 holds no clip, so even a valid address has no target.
  b.settings.showLayer = 2;
  QCOMPARE(resolveLinkCommand(b, "!Load", "http://example.org/", m_lookup).kind, LinkAction::Kind::Nothing);
}

void TestLinks::openedClipTakesTheScreenBoundsLessTheBoard() {
  BoardModel b;
  frameBoard(b);
  ClipRecord *memo = addOn(b, ClipKind::Memo, 1);
  makeCurrent(b, memo->name());
  // The bounds are screen coordinates. Left 300 less the board's left of 80 gives 220, top 40 less
  // 0 stays 40, width 250 is kept, and the asked height 2 comes back as 8.
  const LinkAction a = resolveLinkCommand(b, "!OPEN", "doc.txt 300 40 250 2", m_lookup);
  QVERIFY(placeOpenedClip(b, "Memo", a));
  QCOMPARE(QRect(memo->left, memo->top, memo->width, memo->height), QRect(220, 40, 250, 8));

  // Held inside the virtual desktop, even with numbers far out.
  const LinkAction far = resolveLinkCommand(b, "!OPEN", "doc.txt 2147483647 -2147483648 9 9", m_lookup);
  QVERIFY(placeOpenedClip(b, "Memo", far));
  QCOMPARE(QPoint(memo->left, memo->top), QPoint(2000 - 1 - 32, -1));

  // A web page keeps its place, and so does a clip given a number that is not whole.
  const LinkAction web = resolveLinkCommand(b, "!OPEN", "page.HTM 0 0 50 50", m_lookup);
  // The board has no web page clip, and web pages keep their place, so this returns true. The memo
  // keeps the width 9 from the step before.
  QVERIFY(placeOpenedClip(b, "HTML", web));
  QCOMPARE(memo->width, 9);
  // The last number is "5O", with a letter O, so it is not whole. Placing a memo with it fails and
  // changes nothing.
  const LinkAction bad = resolveLinkCommand(b, "!OPEN", "doc.txt 0 0 50 5O", m_lookup);
  QVERIFY(!placeOpenedClip(b, "Memo", bad));
  QCOMPARE(memo->width, 9);
  QVERIFY(placeOpenedClip(b, "HTML", bad)); // no place asked of a web page, so no error
}

// A page jump is only queued while the mouse action lasts, and it takes effect when
// runPendingPageJump runs the queue.
void TestLinks::pageJumpWaitsForTheQueue() {
  BoardModel b;
  const ClipLink page3{"!PAGE", "", "3"};
  queuePageJump(b, resolveClipLink(b, page3, m_lookup));
  QCOMPARE(b.settings.showLayer, 0); // nothing until the mouse action ends
  // Page 3 becomes showLayer 2, since pages count from zero there.
  QVERIFY(runPendingPageJump(b));
  QCOMPARE(b.settings.showLayer, 2);
  // Pages 0 and 16 and a word all fall outside what a jump accepts. The queued jump still runs and
  // returns true, but the shown page stays 2.
  for (const char *outside : {"16", "0", "x"}) {
    queuePageJump(b, resolveClipLink(b, ClipLink{"!PAGE", "", outside}, m_lookup));
    QVERIFY(runPendingPageJump(b));
    QCOMPARE(b.settings.showLayer, 2);
  }
}

// With rowLink off, a table runs its own execFile. With it on, the file, directory and document
// come from cells of the given row, the column settings being 1-based texts.
void TestLinks::tableRowLink() {
  BoardModel b;
  auto *t = static_cast<TableRecord *>(addOn(b, ClipKind::Table, 1));
  t->execFile = "own";
  t->cells = {{"prog", "/dir", "args"}, {"p2", "d2", "a2"}};
  // Columns "1", "2" and "3" pick the first, second and third cell of a row.
  t->fileCol = "1", t->dirCol = "2", t->docCol = "3";
  QCOMPARE(linkToRun(*t, 1), (ClipLink{"own", "", ""})); // row link off

  t->rowLink = true;
  QCOMPARE(linkToRun(*t, 1), (ClipLink{"p2", "d2", "a2"}));
  t->docCol = "9"; // beyond the table: empty
  // Column "0" names no cell, so the directory is empty as well. With docCol "9" past the table,
  // row 0 gives only "prog".
  t->dirCol = "0";
  QCOMPARE(linkToRun(*t, 0), (ClipLink{"prog", "", ""}));
  // A row past the end gives an entirely empty link rather than a failure.
  QCOMPARE(linkToRun(*t, 5), (ClipLink{"", "", ""}));
  // A column that is not a whole number makes the result test false and reports the text in
  // notWhole.
  t->dirCol = "two";
  QString notWhole;
  QVERIFY(!linkToRun(*t, 0, &notWhole));
  QCOMPARE(notWhole, QStringLiteral("two"));
}

// The link fields are stored exactly as typed, a single-blank directory included. Setting the same
// fields again emits no second signal, so two identical calls give one clipChanged.
void TestLinks::settingsDialogFields() {
  BoardModel b;
  ClipRecord *label = addOn(b, ClipKind::Label, 1);
  QSignalSpy changed(&b, &BoardModel::clipChanged);
  setLinkFields(b, *label, ClipLink{"!PAGE", " ", "2"});
  QCOMPARE(linkFieldsOf(*label), (ClipLink{"!PAGE", " ", "2"})); // as typed
  setLinkFields(b, *label, ClipLink{"!PAGE", " ", "2"});
  QCOMPARE(changed.count(), 1);
  // The directory of a chosen file keeps its trailing slash.
  QCOMPARE(directoryOfChosenFile(m_dir.filePath("doc.txt")), m_dir.path() + '/');
  // Web page clips have no link fields, while tables do.
  QVERIFY(!hasLinkFields(ClipKind::WebPage));
  QVERIFY(hasLinkFields(ClipKind::Table));
}

// Arguments split into plain words. Double quotes group blanks into one word and are dropped.
// Shell characters such as ;, $( ), backquotes, > and | come back as ordinary literal words.
void TestLinks::argumentsArePlainWords_data() {
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("quotes keep blanks") << R"(-o "my file.txt" x)" << QStringList{"-o", "my file.txt", "x"};
  QTest::newRow("no shell") << R"(a; rm -rf / $(id) `id` > out | b)"
                            << QStringList{"a;", "rm", "-rf", "/", "$(id)", "`id`", ">", "out", "|", "b"};
  QTest::newRow("empty") << "" << QStringList{};
}

void TestLinks::argumentsArePlainWords() {
  QFETCH(QString, arguments);
  QFETCH(QStringList, expected);
  QCOMPARE(launchArguments(arguments), expected);
}

// Each row gives a file name, its first bytes, whether the execute bits are set, and the kind
// expected.
void TestLinks::programFiles_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("executeBit");
  QTest::addColumn<ProgramKind>("kind");
  using K = ProgramKind;
  // The size 10 is passed because the bytes hold NULs, which would otherwise end the array early.
  // The literal is split after \x7F so that the E is not read as another hex digit of that escape.
  const QByteArray elf("\x7F"
                       "ELF\x02\x01\x01\0\0\0",
                       10);
  const QByteArray entry("[Desktop Entry]\nType=Application\nExec=touch x\n");
  QTest::newRow("ELF binary") << "tool" << elf << true << K::Binary;
  // ELF bytes make a binary even under a document's name and without the execute bits.
  QTest::newRow("ELF without the bit, under a document's name") << "notes.txt" << elf << false << K::Binary;
  QTest::newRow("script") << "run" << QByteArray("#!/bin/sh\necho\n") << true << K::Script;
  // The execute bits alone do not make a program in these rows: text, a PDF and an empty file with
  // them set are all None.
  QTest::newRow("text file with the bit") << "notes.txt" << QByteArray("plain text\n") << true << K::None;
  QTest::newRow("pdf with the bit") << "report.pdf" << QByteArray("%PDF-1.4\n") << true << K::None;
  QTest::newRow("empty file with the bit") << "empty" << QByteArray() << true << K::None;
  // A .desktop name decides in any case of letters, whatever the content.
  QTest::newRow("desktop file") << "app.desktop" << QByteArray("x") << false << K::DesktopEntry;
  QTest::newRow("desktop file, capitals") << "APP.DESKTOP" << QByteArray() << false << K::DesktopEntry;
  // The desktop entry header still counts after comment and blank lines, but not after a line of
  // other text.
  QTest::newRow("desktop entry under another name")
      << "pic.bmp" << QByteArray("# made by hand\n\n" + entry) << false << K::DesktopEntry;
  QTest::newRow("desktop entry later in the file is text")
      << "notes.txt" << QByteArray("see this:\n" + entry) << false << K::None;
  // Windows program extensions here are exe, bat, com and pif in any case of letters, while cmd is
  // not one of them.
  QTest::newRow("EXE") << "SETUP.EXE" << QByteArray("MZ") << false << K::WindowsProgram;
  QTest::newRow("bat, lower case") << "go.bat" << QByteArray("echo") << false << K::WindowsProgram;
  QTest::newRow("com") << "x.com" << QByteArray() << false << K::WindowsProgram;
  QTest::newRow("pif") << "x.Pif" << QByteArray() << false << K::WindowsProgram;
  QTest::newRow("cmd is no program here") << "x.cmd" << QByteArray("echo") << true << K::None;
  // A script needs "#!" as its very first bytes: a .sh name or a leading blank is not enough.
  QTest::newRow("shell name without #!") << "x.sh" << QByteArray("echo hi\n") << true << K::None;
  QTest::newRow("#! not at the start") << "x" << QByteArray(" #!/bin/sh\n") << true << K::None;
}

// Small files in a folder: the name and the first bytes decide, never the mode.
void TestLinks::programFiles() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, executeBit);
  QFETCH(ProgramKind, kind);
  // Each row gets its own folder, so files of the same name in different rows never meet.
  QTemporaryDir dir;
  const QString path = dir.filePath(name);
  QVERIFY(testfiles::writeBytes(path, bytes));
  QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (executeBit) mode |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
  QVERIFY(QFile::setPermissions(path, mode));
  // The kind read from the file on disk, the yes-or-no of isProgramFile and programKindOf on the
  // name and bytes alone must all agree.
  QCOMPARE(programKindOfFile(path), kind);
  QCOMPARE(isProgramFile(path), kind != ProgramKind::None);
  QCOMPARE(programKindOf(name, bytes), kind);
}

// isExecutableDocument takes a name, a stored type and the first bytes. In these rows each one
// alone is enough to mark something that runs.
void TestLinks::executableDocuments_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("type");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("executable");
  QTest::newRow("text") << "notes.txt"
                        << "text/plain" << QByteArray("hello\n") << false;
  QTest::newRow("picture") << "pic.png"
                           << "image/png" << QByteArray("\x89PNG\r\n") << false;
  // Split as above to keep the E out of the \x7F escape. Program bytes win over a .txt name and a
  // text type.
  QTest::newRow("ELF named as text") << "notes.txt"
                                     << "text/plain"
                                     << QByteArray("\x7F"
                                                   "ELF")
                                     << true;
  QTest::newRow("script named as text") << "notes.txt"
                                        << "text/plain" << QByteArray("#!/bin/sh\n") << true;
  QTest::newRow("desktop entry named as text")
      << "notes.txt"
      << "text/plain" << QByteArray("[Desktop Entry]\nExec=x\n") << true;
  QTest::newRow("Windows executable named as text") << "notes.txt"
                                                    << "text/plain" << QByteArray("MZ\x90") << true;
  // Unlike programKindOf, this list of runnable names includes .cmd among others, matched in any
  // case of letters, as with MSI and AppImage.
  for (const char *name : {"a.desktop", "a.exe", "a.MSI", "a.jar", "a.sh", "a.bat", "a.com", "a.pif", "a.cmd",
                           "a.scr", "a.ps1", "a.vbs", "a.AppImage", "a.run", "a.bin"})
    QTest::newRow(name) << name << "application/octet-stream" << QByteArray("data") << true;
  QTest::newRow("stored type of a program") << "notes.txt"
                                            << "application/x-executable" << QByteArray("x") << true;
  // Stored types are compared in any case of letters.
  QTest::newRow("stored type of a launcher") << "notes"
                                             << "Application/X-Desktop" << QByteArray("x") << true;
  QTest::newRow("stored type of a script") << "notes"
                                           << "application/x-shellscript" << QByteArray("x") << true;
}

void TestLinks::executableDocuments() {
  QFETCH(QString, name);
  QFETCH(QString, type);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, executable);
  QCOMPARE(isExecutableDocument(name, type, bytes), executable);
}

QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
