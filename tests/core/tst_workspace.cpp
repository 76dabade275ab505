// Loading and saving whole workspaces: settings, renumbering, recovery,
// data files and the LocalDoc clean-up.
#include "BackgroundLoad.h"
#include "Board.h"
#include "DataPrefetch.h"
#include "IniFile.h"
#include "Interaction.h"
#include "Settings.h"
#include "TableCodec.h"
#include "TestFiles.h"
#include "TextCodec.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace corkle;

namespace {

using testfiles::readAll;

// QVERIFY returns from the enclosing function, so the check sits in this void wrapper and a failed
// write fails the test.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

// A profile written the way Windows would: CP932, CR LF.
void writeIni(const QString &path, const QString &text) {
  QString t = text;
  // Only '\n' is widened, so callers pass LF text: text that already had CR LF would end up with
  // CR CR LF.
  t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  writeBytes(path, encodeCp932(t));
}

// Each test gets its own temporary folder, removed with the object.
struct Workspace {
  QTemporaryDir tmp;
  // Built after tmp because members are set up in declared order and this one reads tmp.path().
  WorkspacePaths paths{tmp.path()};
  QString ini() const { return tmp.filePath("Corkle.INI"); }
  QString local(const QString &name) const { return tmp.filePath("LocalDoc/" + name); }
  QStringList localFiles() const {
    QStringList l = QDir(tmp.filePath("LocalDoc")).entryList(QDir::Files);
    l.sort();
    return l;
  }
};

// Every load sees a 1280 by 800 screen. The default window, (80, 0, 1200, 800), is that screen
// less the 80-pixel left margin.
std::unique_ptr<BoardModel> loaded(const Workspace &ws, LoadReport *report = nullptr) {
  auto b = std::make_unique<BoardModel>();
  b->screen = {1280, 800};
  const LoadReport r = loadWorkspace(*b, ws.paths);
  if (report) *report = r;
  return b;
}

// Splits on LF only and trims the CR, returning the section headers in file order.
QStringList sectionOrder(const QByteArray &bytes) {
  QStringList out;
  for (const QByteArray &line : bytes.split('\n'))
    if (line.startsWith('[')) out << QString::fromLatin1(line.trimmed());
  return out;
}

} // namespace

class TestWorkspace : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void noFileGivesDefaultsAndFirstSaveLaysItOut();
  void settingsSurviveLoadAndSave();
  void garbageNeverStopsTheLoad();
  void unfinishedFileReadsBackup();
  void valueRules();
  void renumberingClosesGaps();
  void renumberingFollowsTheStackingList();
  void lostWorkspaceFileRecoversLocalDoc();
  void saveSkipsClosedClipsAndCleansLocalDoc();
  void filesClipsLinkToAreKept_data();
  void filesClipsLinkToAreKept();
  void saveLeavesProhibitedAndUnreadableFilesAlone();
  void memoTextKeepsItsEncoding_data();
  void memoTextKeepsItsEncoding();
  void largeMemoIsNeverEmptied();
  void linkedMemoWritesItsOwnFile();
  void untouchedDataFilesKeepTheirBytes_data();
  void untouchedDataFilesKeepTheirBytes();
  void foreignLocalDocFilesAreLeftAlone_data();
  void foreignLocalDocFilesAreLeftAlone();
  void htmlSections();
  void webClipsKeptUnshown();
  void imageShownSize();
  void failedSaveKeepsTheOldFile();
  void failedBackupStopsTheSave();
  void pictureTypeComesFromItsData_data();
  void pictureTypeComesFromItsData();
  void pictureOfAnotherTypeIsUnreadable();
  void labelFileKeepsItsBytes();
  void outOfRangeIntegersReadAsDefault();
  void caseInsensitiveNamesFromWindows();
  void lowerCaseFileIsNotReadTwice();
  void dataReadAheadLoadsAsTheDisk();
  void backgroundLoadGivesTheSameBoard();
};

void TestWorkspace::noFileGivesDefaultsAndFirstSaveLaysItOut() {
  Workspace ws;
  LoadReport report;
  auto b = loaded(ws, &report);
  QVERIFY(!report.backupUsed);
  QVERIFY(report.unreadableFiles.isEmpty());
  QCOMPARE(b->clipsOnAnyPage(), QStringList());
  QCOMPARE(b->window, QRect(80, 0, 1200, 800));
  QCOMPARE(b->settings.pages[9].title, QStringLiteral("PAGE 10"));

  // Memo1.TXT has no clip and is removed by the save, while Notes.TXT is not named like clip data
  // and is kept.
  writeBytes(ws.local("Memo1.TXT"), "stale");
  writeBytes(ws.local("Notes.TXT"), "mine");
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  const QByteArray bytes = readAll(ws.ini());
  // The file must open with this exact layout: the [General] counts, then [Window], every line
  // ending in CR LF.
  QVERIFY(bytes.startsWith("[General]\r\nVersion=0.96\r\nMemoNum=0\r\nLabelNum=0\r\nImageNum=0\r\n"
                           "OLEContainerNum=0\r\nHTMLNum=0\r\nTableNum=0\r\n[Window]\r\nLeftMargin=80\r\n"));
  // No blank lines, and no LF without a CR before it.
  QVERIFY(!bytes.contains("\n\n"));
  QVERIFY(!QByteArray(bytes).replace("\r\n", "").contains('\n'));
  QCOMPARE(sectionOrder(readAll(ws.ini())),
           (QStringList{"[General]", "[Window]", "[Launcher]", "[Z-Order]", "[ShortCut]", "[MemoDefault]",
                        "[LabelDefault]", "[Label2Default]", "[ImageDefault]", "[OLEContainerDefault]",
                        "[HTMLDefault]", "[TableDefault]"}));
  const IniFile ini = IniFile::load(ws.ini());
  const QStringList window = ini.keys("Window");
  // Window keys in written order: the layer keys at positions 8-11, and the sixteen ActiveClip
  // keys, ActiveClip then _1 to _15, last, right after HideIcon.
  QCOMPARE(window.mid(8, 4), (QStringList{"LayerNum", "LayerTitle1", "LayerWall1", "LayerWallTile1"}));
  QCOMPARE(window.last(), QStringLiteral("ActiveClip_15"));
  QCOMPARE(window.at(window.size() - 16), QStringLiteral("ActiveClip"));
  QCOMPARE(window.at(window.size() - 17), QStringLiteral("HideIcon"));
  QCOMPARE(ini.readInteger("Window", "V_Width", 0), 1200); // the window's width while the desktop is off
  QCOMPARE(ini.readString("ShortCut", "ALT+0", ""), QStringLiteral("----"));
  QCOMPARE(ini.keys("ShortCut").first(), QStringLiteral("ALT+1"));
  QCOMPARE(ini.readString("MemoDefault", "FontName", ""), QStringLiteral("ＭＳ Ｐゴシック"));
  QCOMPARE(ini.readInteger("MemoDefault", "Color", 0), -2147483643);
  QCOMPARE(ini.keys("HTMLDefault"), (QStringList{"Width", "Height", "Enabled", "Bookmark", "BookmarkFile"}));
  QCOMPARE(ws.localFiles(), QStringList{"Notes.TXT"});
  // The first save has nothing to back up. The second copies the existing file to Corkle.001
  // before it writes, and since the board did not change, both hold the same bytes.
  QVERIFY(!QFile::exists(ws.tmp.filePath("Corkle.001"))); // nothing to back up yet
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ws.tmp.filePath("Corkle.001")), readAll(ws.ini()));
}

void TestWorkspace::settingsSurviveLoadAndSave() {
  Workspace ws;
  auto b = loaded(ws);
  BoardSettings &s = b->settings;
  s.leftMargin = 0;
  s.topMargin = 24;
  b->window = QRect(0, 24, 1280, 776);
  layoutScrollBars(*b);
  s.headerItem = ClipItem::Position;
  s.hintItem = ClipItem::ClipName;
  s.showLayer = 4;
  // One title holds only characters CP932 has and is written as CP932 bytes; the other needs
  // references. Both must read back unchanged.
  s.pages[0].title = QStringLiteral("仕事 ①㈱髙");
  s.pages[1].title = QStringLiteral("Idées 📌 한국어");
  s.pages[2].wall = QStringLiteral("/home/u/壁紙.bmp");
  s.pages[2].wallTile = "1";
  s.gridScale = 16;
  s.gridEnable = false;
  s.autoSave = false;
  s.autoSaveTime = 3;
  s.clipTabColor = 0x123456;
  s.hideIcon = false;
  s.dropMode = DropMode::WriteToFile;
  s.memoDefault.memoApp = QStringLiteral("/usr/bin/mousepad");
  s.memoDefault.font.name = QStringLiteral("ＭＳ 明朝");
  s.memoDefault.font.bold = true;
  s.htmlDefault.bookmark = 1;
  s.tableDefault.colCount = 4;
  b->shortcuts[3] = QStringLiteral("Memo9");
  b->pageActiveClip[4] = QStringLiteral("Label2");
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  const QByteArray first = readAll(ws.ini());
  QVERIFY(first.contains("&#x1F4CC;"));

  auto again = loaded(ws);
  QCOMPARE(again->settings.pages[1].title, s.pages[1].title);
  QCOMPARE(again->settings.pages[0].title, s.pages[0].title);
  QCOMPARE(again->settings.memoDefault.font, s.memoDefault.font);
  QCOMPARE(again->window, QRect(0, 24, 1280, 776));
  // A second save of the reloaded board must give the same bytes, so every setting the first save
  // wrote reads back to the same value.
  QVERIFY(saveWorkspace(*again, ws.paths).ok);
  QCOMPARE(readAll(ws.ini()), first);
}

void TestWorkspace::garbageNeverStopsTheLoad() {
  Workspace ws;
  QByteArray junk(20000, '\0');
  auto *rng = QRandomGenerator::global();
  for (auto &c : junk)
    c = char(rng->generate());
  // Random bytes follow a few bad values. The load must finish with a default for the unreadable
  // value, the minimum for the negative scale and no memos for a count with no sections, and the
  // save must still succeed.
  junk.prepend("[Window]\r\nLeftMargin=abc\r\nGridScale=-4\r\n[General]\r\nMemoNum=999999999\r\n[Z-Order]"
               "\r\nNum=2000000000\r\n");
  writeBytes(ws.ini(), junk);
  auto b = loaded(ws);
  QCOMPARE(b->settings.leftMargin, 80);
  QCOMPARE(b->settings.gridScale, 1);
  QCOMPARE(b->slotCount(ClipKind::Memo), 0);
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
}

void TestWorkspace::unfinishedFileReadsBackup() {
  Workspace ws;
  // Version=---- marks a save that did not finish; the load then prefers Corkle.001 and reports
  // backupUsed.
  writeIni(ws.ini(), "[General]\nVersion=----\n[Window]\nLeftMargin=10\n");
  writeIni(ws.tmp.filePath("Corkle.001"), "[General]\nVersion=0.96\n[Window]\nLeftMargin=20\n");
  LoadReport r;
  auto b = loaded(ws, &r);
  QVERIFY(r.backupUsed);
  QCOMPARE(b->settings.leftMargin, 20);

  // An unfinished backup is read all the same.
  writeIni(ws.tmp.filePath("Corkle.001"), "[General]\nVersion=----\n[Window]\nLeftMargin=30\n");
  b = loaded(ws, &r);
  QVERIFY(r.backupUsed);
  QCOMPARE(b->settings.leftMargin, 30);

  // Without a backup the unfinished file is still better than nothing.
  QFile::remove(ws.tmp.filePath("Corkle.001"));
  b = loaded(ws, &r);
  QVERIFY(!r.backupUsed);
  QCOMPARE(b->settings.leftMargin, 10);
}

void TestWorkspace::valueRules() {
  Workspace ws;
  // Section and key names match in any case, a 0x value is read as hex, and outer double quotes
  // are stripped while inner spaces stay. GridScale 0 is raised to 1, and ShowLayer 99 falls back
  // to 0.
  writeIni(ws.ini(), "[window]\nGRIDSCALE=0\nClipTabColor=0x0000FF\nLayerTitle3=\" quoted \"\n"
                     "ShowLayer=99\n[General]\n");
  auto b = loaded(ws);
  QCOMPARE(b->settings.gridScale, 1);
  QCOMPARE(b->settings.clipTabColor, 255);
  QCOMPARE(b->settings.pages[2].title, QStringLiteral(" quoted "));
  QCOMPARE(b->settings.showLayer, 0);
}

void TestWorkspace::renumberingClosesGaps() {
  Workspace ws;
  // Memo2 has a section but no file. It is reported and dropped, and Memo3 moves down to Memo2
  // with its comment, text, stacking place and shortcut, which names it in lower case.
  writeIni(ws.ini(), "[General]\nVersion=0.96\nMemoNum=3\n"
                     "[Memo1]\nLeft=10\nTop=10\nLink=Local\nComment=one\n"
                     "[Memo2]\nLeft=20\nTop=20\nLink=Local\nComment=two\n"
                     "[Memo3]\nLeft=30\nTop=30\nLink=Local\nComment=three\n"
                     "[Z-Order]\nNum=2\n0=Memo3\n1=Memo1\n[ShortCut]\nALT+1=memo3\n");
  writeBytes(ws.local("Memo1.TXT"), "first\r\n");
  writeBytes(ws.local("Memo3.TXT"), "third\r\n");
  LoadReport r;
  auto b = loaded(ws, &r);
  QCOMPARE(r.unreadableFiles, QStringList{ws.local("Memo2.TXT")});
  QCOMPARE(b->slotCount(ClipKind::Memo), 2);
  auto *m2 = b->clipAs<MemoRecord>("Memo2");
  QCOMPARE(m2->text, QStringLiteral("third"));
  QCOMPARE(m2->comment, QStringLiteral("three"));
  // The load has already renamed Memo3.TXT to Memo2.TXT, before any save.
  QCOMPARE(ws.localFiles(), (QStringList{"Memo1.TXT", "Memo2.TXT"}));
  QCOMPARE(b->shortcuts[1], QStringLiteral("Memo2"));
  const QStringList z = b->zOrder();
  QVERIFY(z.indexOf("Memo1") > z.indexOf("Memo2")); // the stored stacking order
  // The data moved with its clip, and stays there through the save.
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(ws.localFiles(), (QStringList{"Memo1.TXT", "Memo2.TXT"}));
  QCOMPARE(readAll(ws.local("Memo2.TXT")), QByteArray("third\r\n"));
  QCOMPARE(loaded(ws)->clipAs<MemoRecord>("Memo2")->text, QStringLiteral("third"));
}

// Renamed clips keep their place in the stacking order, also when one's new
// name is another's old one, and a name listed twice is renamed once.
void TestWorkspace::renumberingFollowsTheStackingList() {
  Workspace ws;
  // Slots 1 and 4 are gaps, so two, three and five become Memo1, Memo2 and Memo3. The Z-Order
  // names them in mixed case and lists Memo2 twice.
  writeIni(ws.ini(), "[General]\nVersion=0.96\nMemoNum=5\n"
                     "[Memo2]\nComment=two\n[Memo3]\nComment=three\n[Memo5]\nComment=five\n"
                     "[Z-Order]\nNum=4\n0=Memo2\n1=memo5\n2=Memo3\n3=MEMO2\n[ShortCut]\nALT+1=Memo5\n");
  for (const char *name : {"Memo2.TXT", "Memo3.TXT", "Memo5.TXT"})
    writeBytes(ws.local(name), name);
  auto b = loaded(ws);
  QCOMPARE(b->clipAs<MemoRecord>("Memo1")->comment, QStringLiteral("two"));
  QCOMPARE(b->clipAs<MemoRecord>("Memo2")->comment, QStringLiteral("three"));
  QCOMPARE(b->clipAs<MemoRecord>("Memo3")->comment, QStringLiteral("five"));
  // The shortcut to Memo5 follows five to its new name, Memo3.
  QCOMPARE(b->shortcuts[1], QStringLiteral("Memo3"));
  const QStringList z = b->zOrder();
  // Stored bottom to top: two, five, three. Only the first "Memo2" is the
  // renamed clip; the second stays as it is.
  QVERIFY(z.indexOf("Memo1") < z.indexOf("Memo3"));
  QVERIFY(z.indexOf("Memo3") < z.indexOf("Memo2"));
}

void TestWorkspace::lostWorkspaceFileRecoversLocalDoc() {
  Workspace ws;
  // With no workspace file, numbered data files become clips, 1, 2 and 10 renumbered to 1-3 with
  // Memo10.TXT renamed Memo3.TXT. MemoOld.TXT carries no number and is left as it is.
  writeBytes(ws.local("Memo1.TXT"), "a");
  writeBytes(ws.local("Memo2.TXT"), "b");
  writeBytes(ws.local("Memo10.TXT"), "c");
  writeBytes(ws.local("MemoOld.TXT"), "keep");
  LoadReport r;
  auto b = loaded(ws, &r);
  QVERIFY(r.unreadableFiles.isEmpty());
  QCOMPARE(b->slotCount(ClipKind::Memo), 3);
  auto *m3 = b->clipAs<MemoRecord>("Memo3");
  QCOMPARE(m3->text, QStringLiteral("c"));
  QCOMPARE(QRect(m3->left, m3->top, m3->width, m3->height), QRect(460, 300, 200, 200));
  QCOMPARE(m3->layer, 1);
  QCOMPARE(ws.localFiles(), (QStringList{"Memo1.TXT", "Memo2.TXT", "Memo3.TXT", "MemoOld.TXT"}));
}

void TestWorkspace::saveSkipsClosedClipsAndCleansLocalDoc() {
  Workspace ws;
  auto b = loaded(ws);
  // Three memos; Memo2 is then closed by giving it the closed layer and listing it.
  for (int i = 0; i < 3; ++i)
    static_cast<MemoRecord *>(b->appendClip(ClipKind::Memo))->text = "m";
  b->clipAt(ClipKind::Memo, 2)->layer = kClosedLayer;
  b->closedList(ClipKind::Memo) << "Memo2";
  writeBytes(ws.local("Memo7.TXT"), "orphan");
  writeBytes(ws.local("Notes.TXT"), "user");
  writeBytes(ws.local("Default.bmp"), "shipped");
  writeBytes(ws.local("HTML1.htm"), "old page");
  // The closed Memo2 gets no section, yet MemoNum stays 3. Memo7.TXT, with no clip, and HTML1.htm
  // are removed, while Notes.TXT and Default.bmp stay.
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  const IniFile ini = IniFile::load(ws.ini());
  QVERIFY(ini.hasSection("Memo1"));
  QVERIFY(!ini.hasSection("Memo2"));
  QVERIFY(ini.hasSection("Memo3"));
  QCOMPARE(ini.readInteger("General", "MemoNum", 0), 3);
  QCOMPARE(ws.localFiles(), (QStringList{"Default.bmp", "Memo1.TXT", "Memo3.TXT", "Notes.TXT"}));
  // The nine browsers are always listed in the stacking order.
  QCOMPARE(ini.readInteger("Z-Order", "Num", 0), 12);
}

// A LocalDoc file a clip links to is the user's, whatever its name says.
void TestWorkspace::filesClipsLinkToAreKept_data() {
  QTest::addColumn<QString>("linked");
  QTest::addColumn<bool>("closeSecond");
  QTest::newRow("its own data's name") << "Memo1.TXT" << false;
  QTest::newRow("its own data's name, lower case") << "memo1.txt" << false;
  QTest::newRow("a number beyond the last memo") << "Memo9.TXT" << false;
  QTest::newRow("a kind the board has none of") << "Table1.CSV" << false;
  // Named like the closed Memo2's own data, the file is still kept because Memo1 links to it.
  QTest::newRow("a closed memo's own file") << "Memo2.TXT" << true;
}

void TestWorkspace::filesClipsLinkToAreKept() {
  QFETCH(QString, linked);
  QFETCH(bool, closeSecond);
  Workspace ws;
  auto b = loaded(ws);
  auto *m1 = static_cast<MemoRecord *>(b->appendClip(ClipKind::Memo));
  auto *m2 = static_cast<MemoRecord *>(b->appendClip(ClipKind::Memo));
  writeBytes(ws.local(linked), "the user's");
  writeBytes(ws.local("Memo7.TXT"), "orphan");
  m1->link = ws.local(linked);
  m1->text = "the user's";
  // With dataChanged false the save leaves the linked file to itself, which is what keeps the
  // user's bytes.
  m1->dataChanged = false;
  m2->text = "own";
  if (closeSecond) {
    m2->layer = kClosedLayer;
    b->closedList(ClipKind::Memo) << "Memo2";
  }
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ws.local(linked)), QByteArray("the user's"));
  // Memo7.TXT is linked by no clip and is still removed, so the clean-up did run.
  QVERIFY(!QFile::exists(ws.local("Memo7.TXT")));
  // The next start reads the clip from that file.
  QCOMPARE(loaded(ws)->clipAs<MemoRecord>("Memo1")->text, QString("the user's"));
}

void TestWorkspace::saveLeavesProhibitedAndUnreadableFilesAlone() {
  Workspace ws;
  auto b = loaded(ws);
  auto *m1 = static_cast<MemoRecord *>(b->appendClip(ClipKind::Memo));
  auto *m2 = static_cast<MemoRecord *>(b->appendClip(ClipKind::Memo));
  m1->text = "changed";
  // Bits 1 and 4 give Flag 5. With them set the save leaves Memo1.TXT as it is, even though the
  // text changed.
  m1->setFlagValue(1 | 4);
  m2->text = QString();
  // An unreadable clip's empty text must not replace the file it failed to read.
  m2->dataUnreadable = true;
  writeBytes(ws.local("Memo1.TXT"), "original one");
  writeBytes(ws.local("Memo2.TXT"), "original two");
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ws.local("Memo1.TXT")), QByteArray("original one"));
  QCOMPARE(readAll(ws.local("Memo2.TXT")), QByteArray("original two"));
  QCOMPARE(IniFile::load(ws.ini()).readInteger("Memo1", "Flag", 0), 5);
  // Without a file, a prohibited memo is still written.
  QFile::remove(ws.local("Memo1.TXT"));
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ws.local("Memo1.TXT")), QByteArray("changed\r\n"));
}

void TestWorkspace::memoTextKeepsItsEncoding_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  // Each row must come back byte for byte: CP932 with CR LF, UTF-8 with LF, and a file with no
  // final break.
  QTest::newRow("cp932 from Windows")
      << encodeCp932(QStringLiteral("日本語の\r\nメモ\r\n")) << QStringLiteral("日本語の\nメモ");
  QTest::newRow("utf-8 with LF from Linux")
      << QStringLiteral("ünïcode 📌\nzwei\n").toUtf8() << QStringLiteral("ünïcode 📌\nzwei");
  QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringLiteral("a\nb");
}

void TestWorkspace::memoTextKeepsItsEncoding() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  Workspace ws;
  writeIni(ws.ini(), "[General]\nMemoNum=1\n[Memo1]\nLeft=0\n");
  writeBytes(ws.local("Memo1.TXT"), bytes);
  auto b = loaded(ws);
  QCOMPARE(b->clipAs<MemoRecord>("Memo1")->text, text);
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  // The save must keep the encoding, break style and final break found on load.
  QCOMPARE(readAll(ws.local("Memo1.TXT")), bytes);
}

void TestWorkspace::largeMemoIsNeverEmptied() {
  Workspace ws;
  writeIni(ws.ini(), "[General]\nMemoNum=1\n[Memo1]\nLeft=0\n");
  QByteArray big;
  // 21-byte lines until 40000 is passed: 1905 lines, 40005 bytes.
  while (big.size() < 40000)
    big += "line of a long memo\r\n";
  writeBytes(ws.local("Memo1.TXT"), big);
  auto b = loaded(ws);
  // Breaks become single LFs and the final one is dropped, so the text is 40005 - 1905 - 1 = 38099
  // characters.
  QCOMPARE(b->clipAs<MemoRecord>("Memo1")->text.size(), big.size() - big.count('\r') - 1);
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ws.local("Memo1.TXT")), big);
}

void TestWorkspace::linkedMemoWritesItsOwnFile() {
  Workspace ws;
  const QString ext = ws.tmp.filePath("elsewhere/notes.txt");
  writeBytes(ext, "outside\r\n");
  // The memo links to a file outside LocalDoc, while a copy also sits in LocalDoc under its own
  // name.
  writeIni(ws.ini(), QStringLiteral("[General]\nMemoNum=1\n[Memo1]\nLeft=0\nLink=%1\n").arg(ext));
  writeBytes(ws.local("Memo1.TXT"), "stale local copy");
  auto b = loaded(ws);
  auto *m = b->clipAs<MemoRecord>("Memo1");
  QCOMPARE(m->text, QStringLiteral("outside"));
  m->text = "edited";
  // markDataChanged makes the save write the edited text to the linked file, and the stale
  // LocalDoc copy is removed.
  m->markDataChanged();
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ext), QByteArray("edited\r\n"));
  QCOMPARE(ws.localFiles(), QStringList());
}

namespace {
// The bytes the codecs would write for the clip now, to compare with the file on disk.
QByteArray encodedData(const ClipRecord &c) {
  if (c.kind == ClipKind::Table) return tableFileBytes(static_cast<const TableRecord &>(c));
  const auto &m = static_cast<const MemoRecord &>(c);
  return encodeDataFile(m.text, m.format);
}

// Edits the first cell of a table or the text of a memo, then marks the data changed so the next
// save writes it.
void editData(ClipRecord &c, const QString &text) {
  if (auto *t = dynamic_cast<TableRecord *>(&c))
    t->cells[0][0] = text;
  else
    static_cast<MemoRecord &>(c).text = text;
  c.markDataChanged();
}
} // namespace

// Files formatted by hand, which the codecs would write otherwise, keep
// their bytes until the clip is edited; linked files outside the workspace
// above all.
void TestWorkspace::untouchedDataFilesKeepTheirBytes_data() {
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("file"); // LocalDoc name, or an outside file the clip links to
  QTest::addColumn<QByteArray>("bytes");
  const auto row = [](const char *name, const char *section, const char *file, const QByteArray &bytes) {
    QTest::newRow(name) << QString(section) << QString(file) << bytes;
  };
  row("linked table, indented, short rows", "Table1", "Ext/notes.csv",
      "  name,\tvalue\nalpha\n\n   beta,2,x\n");
  row("local table, short rows", "Table1", "Table1.CSV", "a,b\r\nc\r\n");
  row("linked memo, mixed line breaks", "Memo1", "Ext/notes.txt", "one\r\ntwo\nthree\r\n");
}

void TestWorkspace::untouchedDataFilesKeepTheirBytes() {
  QFETCH(QString, section);
  QFETCH(QString, file);
  QFETCH(QByteArray, bytes);
  Workspace ws;
  // Names starting "Ext/" stand for a file outside LocalDoc, which the clip's Link then gives in
  // full.
  const bool linked = file.startsWith("Ext/");
  const QString path = linked ? ws.tmp.filePath(file) : ws.local(file);
  writeBytes(path, bytes);
  const QString count = section.startsWith("Table") ? "TableNum" : "MemoNum";
  writeIni(ws.ini(), "[General]\n" + count + "=1\n[" + section +
                         "]\nLeft=0\nTop=0\nLink=" + (linked ? path : QStringLiteral("Local")) + "\n");
  auto b = loaded(ws);
  ClipRecord *c = b->clip(section);
  QVERIFY(c && !c->dataUnreadable);
  // Written again, the file would change: only the lack of an edit keeps it.
  QVERIFY(encodedData(*c) != bytes);
  // Two saves in a row: neither may rewrite the file while the clip is unedited.
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(path), bytes);
  QVERIFY(IniFile::load(ws.ini()).hasSection(section));

  // After an edit the save writes the codec's form of the data, replacing the hand-made layout.
  editData(*c, "edited");
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(path), encodedData(*c));
  QVERIFY(readAll(path).startsWith("edited"));
  // Written once, the data is the file's again: a change made elsewhere
  // since then is not written over.
  writeBytes(path, "changed by another program\n");
  // The data is marked unchanged again after that write, so the file written over elsewhere is
  // left as it is.
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(path), QByteArray("changed by another program\n"));
}

// Entries of LocalDoc that are symbolic links, or names that lead out of it,
// are neither read nor written through: the start-up lists them, the clip
// shows without its data and keeps its section.
void TestWorkspace::foreignLocalDocFilesAreLeftAlone_data() {
  QTest::addColumn<QString>("entry");  // the symbolic link made in LocalDoc, the clip's data file
  QTest::addColumn<QString>("target"); // where it points, from LocalDoc; "@" the workspace folder
  QTest::addColumn<QString>("secret"); // the file reached, in the workspace folder
  QTest::addColumn<bool>("editable");
  const auto row = [](const char *name, const char *entry, const char *target, const char *secret,
                      bool editable) {
    QTest::newRow(name) << QString(entry) << QString(target) << QString(secret) << editable;
  };
  // '@' is replaced below by the workspace folder, giving an absolute target.
  row("memo linked to a key", "Memo1.TXT", "@/outside/id_rsa", "outside/id_rsa", true);
  row("table linked up and out", "Table1.CSV", "../outside/notes.csv", "outside/notes.csv", true);
  // LocalDoc/deep leads to outside/deep/deeper, so deep/.. is outside/deep.
  row("memo through a linked folder and ..", "Memo1.TXT", "deep/../secret.txt", "outside/deep/secret.txt",
      true);
  row("picture", "Image1.JPG", "@/outside/photo.jpg", "outside/photo.jpg", false);
}

void TestWorkspace::foreignLocalDocFilesAreLeftAlone() {
  QFETCH(QString, entry);
  QFETCH(QString, target);
  QFETCH(QString, secret);
  QFETCH(bool, editable);
  // The section is the data file name before its first dot: "Memo1.TXT" gives "Memo1".
  const QString section = entry.section('.', 0, 0);
  // Image sections need a Type key to name their file; the other kinds take none.
  const QString keys = section.startsWith("Image") ? "Type=JPG\n" : "";
  Workspace ws;
  const QByteArray secretBytes("  private,\tkey\n\n");
  writeBytes(ws.tmp.filePath(secret), secretBytes);
  // LocalDoc must exist before links are made inside it.
  QVERIFY(QDir(ws.tmp.path()).mkpath("LocalDoc"));
  target.replace("@", ws.tmp.path());
  QVERIFY(QDir(ws.tmp.path()).mkpath("outside/deep/deeper"));
  QVERIFY(QFile::link(ws.tmp.filePath("outside/deep/deeper"), ws.local("deep")));
  QVERIFY(QFile::link(target, ws.local(entry)));
  // Drops the slot digit and adds Num: Table1 gives TableNum.
  const QString count = section.left(section.size() - 1) + "Num";
  writeIni(ws.ini(), "[General]\n" + count + "=1\n[" + section + "]\n" + keys + "Left=0\nTop=0\n");

  // Two rounds: the first save must leave the link and the section as they were, so the second
  // load meets the same case.
  for (int round = 0; round < 2; ++round) {
    auto b = std::make_unique<BoardModel>();
    b->screen = {1280, 800};
    DataPrefetch prefetch(ws.paths.localDocDir());
    LoadOptions options;
    options.prefetch = &prefetch;
    const LoadReport report = loadWorkspace(*b, ws.paths, std::move(options));
    // Not even read ahead.
    QVERIFY(!prefetch.take(ws.local(entry)));
    // The entry is reported unreadable while the clip itself still loads.
    QCOMPARE(report.unreadableFiles, QStringList{ws.local(entry)});
    ClipRecord *c = b->clip(section);
    QVERIFY(c);
    QVERIFY(c->dataUnreadable);
    if (auto *m = dynamic_cast<MemoRecord *>(c)) QCOMPARE(m->text, QString());
    // A table with no data encodes to commas and breaks only, so with the commas removed and
    // trimmed nothing is left.
    if (auto *t = dynamic_cast<TableRecord *>(c))
      QCOMPARE(encodeTable(*t, true).remove(',').trimmed(), QString());
    if (auto *i = dynamic_cast<ImageRecord *>(c)) QCOMPARE(i->pictureBytes, QByteArray());
    QVERIFY(saveWorkspace(*b, ws.paths).ok);
    QCOMPARE(readAll(ws.tmp.filePath(secret)), secretBytes);
    QVERIFY(QFileInfo(ws.local(entry)).isSymLink());
    QVERIFY(IniFile::load(ws.ini()).hasSection(section));
  }
  if (!editable) return;
  // What the user types into such a clip replaces the link in LocalDoc;
  // the file it led to stays as it was.
  auto b = loaded(ws);
  // The edit gives the clip data to write, which replaces the link in LocalDoc with a plain file.
  editData(*b->clip(section), "typed");
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ws.tmp.filePath(secret)), secretBytes);
  QVERIFY(!QFileInfo(ws.local(entry)).isSymLink());
  QVERIFY(readAll(ws.local(entry)).startsWith("typed"));
}

void TestWorkspace::htmlSections() {
  Workspace ws;
  // HTML1's link is a Windows document path. It is reported and dropped, so HTML2 and HTML3 move
  // down to slots 1 and 2.
  writeIni(ws.ini(), "[General]\nVersion=0.80\nHTMLNum=3\n"
                     "[HTML1]\nLeft=5\nTop=5\nLayer=3\nLink=C:\\docs\\report.doc\n"
                     "[HTML2]\nLeft=6\nTop=6\nLayer=3\nLink=https://example.org/\nComment=not read\n"
                     "[HTML3]\nLeft=7\nTop=7\nLayer=1\nLink=/tmp/page.htm\n");
  LoadReport r;
  auto b = loaded(ws, &r);
  QCOMPARE(r.unreadableFiles, QStringList{"C:\\docs\\report.doc"});
  auto *h1 = b->clipAs<WebPageRecord>("HTML1");
  QCOMPARE(h1->link, QStringLiteral("https://example.org/"));
  QCOMPARE(h1->layer, 4); // page 3 of an old file
  QCOMPARE(b->clipAs<WebPageRecord>("HTML2")->link, QStringLiteral("/tmp/page.htm"));

  // Slots 1 and 2 in use, slot 1 closed: the save writes one section.
  h1->layer = kClosedLayer;
  // The closed clip in slot 1 is left out, and the open one in slot 2 is written as HTML1 with
  // HTMLNum 1.
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  const IniFile ini = IniFile::load(ws.ini());
  QCOMPARE(ini.readInteger("General", "HTMLNum", 0), 1);
  QCOMPARE(ini.readString("HTML1", "Link", ""), QStringLiteral("/tmp/page.htm"));
  QVERIFY(!ini.hasSection("HTML2"));
}

void TestWorkspace::webClipsKeptUnshown() {
  // A clip whose page never showed keeps its title; web clips switched off
  // keep every key, an old page number turned into a mask.
  Workspace ws;
  // A saved title of a page that never loaded is written back unchanged.
  writeIni(ws.ini(), "[General]\nVersion=0.96\nHTMLNum=1\n"
                     "[HTML1]\nLeft=5\nTop=5\nLayer=2\nComment=Old title\nLink=http://example.org/\n");
  auto b = loaded(ws);
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(IniFile::load(ws.ini()).readString("HTML1", "Comment", ""), QStringLiteral("Old title"));

  // Enabled=0 in HTMLDefault switches web clips off: no clip shows on any page, and the save
  // writes both sections back with HTMLNum still 2.
  writeIni(ws.ini(), "[General]\nVersion=0.80\nHTMLNum=2\n[HTMLDefault]\nEnabled=0\n"
                     "[HTML1]\nLeft=5\nTop=5\nLayer=3\nComment=Kept\nLink=https://a.example/\nLock=Lock\n"
                     "[HTML2]\nLeft=6\nTop=6\nLayer=1\nLink=C:\\x.doc\n");
  b = loaded(ws);
  QCOMPARE(b->clipsOnAnyPage(), QStringList());
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  const IniFile ini = IniFile::load(ws.ini());
  QCOMPARE(ini.readInteger("General", "HTMLNum", 0), 2);
  QCOMPARE(ini.readString("HTML1", "Layer", ""), QStringLiteral("4"));
  QCOMPARE(ini.readString("HTML1", "Comment", ""), QStringLiteral("Kept"));
  QCOMPARE(ini.readString("HTML1", "Lock", ""), QStringLiteral("Lock"));
  QCOMPARE(ini.readString("HTML2", "Link", ""), QStringLiteral("C:\\x.doc"));
  // Read back with web clips still off: nothing is lost on the second save.
  b = loaded(ws);
  // A second round with web clips still off must keep the converted Layer value, not convert it
  // again.
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(IniFile::load(ws.ini()).readString("HTML1", "Layer", ""), QStringLiteral("4"));
}

void TestWorkspace::imageShownSize() {
  Workspace ws;
  // With Keep, Ratio scales both sides, so 100x50 becomes 200x100. With Free, Ratio scales the
  // width and RatioY the height, giving 200x150.
  writeIni(ws.ini(),
           "[General]\nImageNum=2\n"
           "[Image1]\nType=BMP\nLeft=0\nTop=0\nWidth=100\nHeight=50\nRatio=2\nRatioY=3\nAspect=Keep\n"
           "[Image2]\nType=JPG\nLeft=0\nTop=0\nWidth=100\nHeight=50\nRatio=2\nRatioY=3\nAspect=Free\n");
  writeBytes(ws.local("Image1.BMP"), "BMbytes");
  writeBytes(ws.local("Image2.JPG"), "jpegbytes");
  auto b = loaded(ws);
  auto *i1 = b->clipAs<ImageRecord>("Image1");
  auto *i2 = b->clipAs<ImageRecord>("Image2");
  QCOMPARE(QSize(i1->width, i1->height), QSize(200, 100));
  QCOMPARE(QSize(i2->width, i2->height), QSize(200, 150));
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  const IniFile ini = IniFile::load(ws.ini());
  // Ratios are written in a fixed floating-point form with a space after '=', and still read back
  // as numbers.
  QVERIFY(readAll(ws.ini()).contains("\r\nRatioY= 3.00000000000000E+0000\r\n"));
  QCOMPARE(ini.readFloat("Image2", "RatioY", 0), 3.0);
  QCOMPARE(ini.keys("Image1").first(), QStringLiteral("Type"));
  // The picture bytes are kept as they were, not decoded and written again.
  QCOMPARE(readAll(ws.local("Image2.JPG")), QByteArray("jpegbytes"));
  // A damaged ratio: the picture that keeps its aspect is limited as a
  // whole, keeps its shape, and reads back the same from what was saved.
  writeIni(ws.ini(), "[General]\nImageNum=1\n"
                     "[Image1]\nType=BMP\nLeft=0\nTop=0\nWidth=200\nHeight=100\nRatio=1e300\nAspect=Keep\n");
  b = loaded(ws);
  i1 = b->clipAs<ImageRecord>("Image1");
  // Ratio 1e300 scales 200x100 far past the limit: the width is held at 32767 and the height keeps
  // the 2:1 shape, 16383.5 rounded to 16384.
  QCOMPARE(QSize(i1->width, i1->height), QSize(32767, 16384));
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  b = loaded(ws);
  i1 = b->clipAs<ImageRecord>("Image1");
  QCOMPARE(QSize(i1->width, i1->height), QSize(32767, 16384));
}

void TestWorkspace::failedSaveKeepsTheOldFile() {
  Workspace ws;
  auto b = loaded(ws);
  static_cast<MemoRecord *>(b->appendClip(ClipKind::Memo))->text = "new";
  writeIni(ws.ini(), "[General]\nVersion=0.96\nMemoNum=0\n");
  const QByteArray before = readAll(ws.ini());
  // LocalDoc cannot be created: a file stands in its way.
  writeBytes(ws.tmp.filePath("LocalDoc"), "not a folder");
  const SaveReport r = saveWorkspace(*b, ws.paths);
  QVERIFY(!r.ok);
  QVERIFY(!r.error.isEmpty());
  QCOMPARE(readAll(ws.ini()), before);
}

void TestWorkspace::failedBackupStopsTheSave() {
  Workspace ws;
  writeIni(ws.ini(), "[General]\nVersion=0.96\nMemoNum=0\n");
  const QByteArray before = readAll(ws.ini());
  auto b = loaded(ws);
  b->settings.tSize = 77;
  // The backup cannot be written: a folder holds its name.
  QVERIFY(QDir(ws.tmp.path()).mkpath("Corkle.001/kept"));
  const SaveReport r = saveWorkspace(*b, ws.paths);
  QVERIFY(!r.ok);
  QVERIFY2(r.error.contains("Corkle.001"), qPrintable(r.error));
  QCOMPARE(readAll(ws.ini()), before);
  QVERIFY(QFileInfo(ws.tmp.filePath("Corkle.001/kept")).isDir());
}

void TestWorkspace::pictureTypeComesFromItsData_data() {
  QTest::addColumn<QString>("file"); // LocalDoc name, or an outside file the clip links to
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("type");
  const QByteArray jpeg("\xFF\xD8\xFF\xE0jpeg");
  // Recognised headers decide the type; a .jpeg name keeps its own spelling of the same type.
  QTest::newRow("linked JPEG") << "Ext/photo.jpg" << jpeg << "JPG";
  QTest::newRow("linked JPEG spelt JPEG") << "Ext/photo.jpeg" << jpeg << "JPEG";
  QTest::newRow("linked JPEG named BMP") << "Ext/photo.bmp" << jpeg << "JPG";
  QTest::newRow("linked icon") << "Ext/app.ico" << QByteArray("\0\0\1\0icon", 8) << "ICO";
  // Unknown bytes take the type from a .wmf name but fall back to BMP for a .png name.
  QTest::newRow("linked unknown bytes") << "Ext/drawing.wmf" << QByteArray("????") << "WMF";
  QTest::newRow("linked unknown, odd name") << "Ext/drawing.png" << QByteArray("????") << "BMP";
  // What the old fault left behind: JPEG bytes under a BMP name.
  QTest::newRow("local JPEG named BMP") << "Image1.BMP" << jpeg << "JPG";
  QTest::newRow("local bitmap") << "Image1.BMP" << QByteArray("BMbytes") << "BMP";
}

void TestWorkspace::pictureTypeComesFromItsData() {
  QFETCH(QString, file);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, type);
  Workspace ws;
  const bool linked = file.startsWith("Ext/");
  const QString path = linked ? ws.tmp.filePath(file) : ws.local(file);
  writeBytes(path, bytes);
  writeIni(ws.ini(), "[General]\nImageNum=1\n[Image1]\nType=BMP\nLeft=0\nTop=0\nLink=" +
                         (linked ? path : QStringLiteral("Local")) + "\n");
  auto b = loaded(ws);
  auto *img = b->clipAs<ImageRecord>("Image1");
  QVERIFY(img);
  QCOMPARE(img->type, type);
  // Kept as local data (the menu command), the next save names the file by
  // that type.
  img->link = "Local";
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(IniFile::load(ws.ini()).readString("Image1", "Type", "?"), type);
  // The LocalDoc copy is named Image1 plus the detected type, and a linked source stays unchanged.
  QCOMPARE(readAll(ws.local("Image1." + type)), bytes);
  if (linked) QCOMPARE(readAll(path), bytes);
  b = loaded(ws);
  QCOMPARE(b->clipAs<ImageRecord>("Image1")->pictureBytes, bytes);
}

// Only the picture types name a picture's file: Image1 of type "desktop" is
// reported and not loaded, as a missing file is, and its neighbour moves down.
void TestWorkspace::pictureOfAnotherTypeIsUnreadable() {
  Workspace ws;
  writeBytes(ws.local("Image1.desktop"), "[Desktop Entry]\nType=Application\nExec=touch x\n");
  writeBytes(ws.local("Image2.BMP"), "BMbytes");
  writeIni(ws.ini(), "[General]\nImageNum=2\n[Image1]\nType=desktop\nLeft=0\nTop=0\n"
                     "[Image2]\nType=bmp\nLeft=0\nTop=0\nComment=second\n");
  LoadReport r;
  auto b = loaded(ws, &r);
  QCOMPARE(r.unreadableFiles, QStringList{ws.local("Image1.desktop")});
  // Image1 is dropped, so Image2 moves down to Image1 and its lower-case type is read in capitals.
  QCOMPARE(b->slotCount(ClipKind::Image), 1);
  QCOMPARE(b->clipAs<ImageRecord>("Image1")->comment, QStringLiteral("second"));
  QCOMPARE(b->clipAs<ImageRecord>("Image1")->type, QStringLiteral("BMP"));
}

void TestWorkspace::labelFileKeepsItsBytes() {
  // Whoever writes a label's file, the menu or the workspace save, writes
  // the same bytes: the ones it was read from.
  for (const QByteArray &bytes :
       {QByteArray("one\r\ntwo\r\n"), QByteArray("one\r\ntwo"), QByteArray("\n"), QByteArray("x\n\n")}) {
    Workspace ws;
    writeBytes(ws.local("Label1.TXT"), bytes);
    writeIni(ws.ini(), "[General]\nLabelNum=1\n[Label1]\nLeft=0\nTop=0\n");
    auto b = loaded(ws);
    const auto *l = b->clipAs<LabelRecord>("Label1");
    QCOMPARE(labelFileBytes(*l), bytes);
    // With the file removed, the save must write it anew from the bytes the clip kept, not copy
    // them from disk.
    QVERIFY(QFile::remove(ws.local("Label1.TXT")));
    QVERIFY(saveWorkspace(*b, ws.paths).ok);
    QCOMPARE(readAll(ws.local("Label1.TXT")), bytes);
  }
  // A label that never had a file holds its text and nothing more.
  BoardModel board;
  LabelRecord *fresh = addLabelClip(board);
  fresh->text = "caption\nline";
  // A new label is written with CR LF and no final break.
  QCOMPARE(labelFileBytes(*fresh), QByteArray("caption\r\nline"));
}

void TestWorkspace::outOfRangeIntegersReadAsDefault() {
  Workspace ws;
  // Values outside the 32-bit signed range read as the defaults, not as wrapped numbers.
  // 0x80000005 fits 32 bits and reads as its two's-complement value, -2147483648 + 5 =
  // -2147483643.
  writeIni(ws.ini(), "[Window]\nTSize=2147483648\nGridScale=4294967295\nHintItem=-2147483649\n"
                     "ClipTabColor=0x80000005\n");
  auto b = loaded(ws);
  QCOMPARE(b->settings.tSize, 100);
  QCOMPARE(b->settings.gridScale, 8);
  QCOMPARE(b->settings.hintItem, ClipItem::Comment);
  QCOMPARE(b->settings.clipTabColor, -2147483643); // a system colour
  // A timer counts milliseconds in an int: a long autosave period is held
  // at the longest one it can take, never wrapped round.
  QCOMPARE(autoSaveIntervalMs(10), 600000);
  // 35791 minutes is 2147460000 ms, under INT_MAX; 35792 would be 2147520000, so it is held at
  // 2147483647.
  QCOMPARE(autoSaveIntervalMs(35791), 35791 * 60000);
  QCOMPARE(autoSaveIntervalMs(35792), std::numeric_limits<int>::max());
  QCOMPARE(autoSaveIntervalMs(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  // Zero and negative periods are raised to one minute.
  QCOMPARE(autoSaveIntervalMs(0), 60000);
  QCOMPARE(autoSaveIntervalMs(-5), 60000);
}

void TestWorkspace::caseInsensitiveNamesFromWindows() {
  Workspace ws;
  // The workspace file, the data folder and the data file all named in capitals are found.
  writeIni(ws.tmp.filePath("CORKLE.INI"), "[GENERAL]\nMEMONUM=1\n[MEMO1]\nLEFT=3\n");
  writeBytes(ws.tmp.filePath("localdoc/MEMO1.TXT"), "upper");
  auto b = loaded(ws);
  QCOMPARE(b->clipAs<MemoRecord>("Memo1")->text, QStringLiteral("upper"));
  QCOMPARE(b->clip("Memo1")->left, 3);
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  QCOMPARE(readAll(ws.tmp.filePath("localdoc/MEMO1.TXT")), QByteArray("upper"));
  // The save writes into the names found and adds no second file in another case.
  QCOMPARE(QDir(ws.tmp.filePath("localdoc")).entryList(QDir::Files), QStringList{"MEMO1.TXT"});
  QVERIFY(IniFile::load(ws.tmp.filePath("CORKLE.INI")).hasSection("Memo1"));
}

void TestWorkspace::lowerCaseFileIsNotReadTwice() {
  Workspace ws;
  // Memo1 links to a file that does not exist, while memo3.txt in lower case sits in LocalDoc.
  writeIni(ws.ini(), "[General]\nMemoNum=1\n[Memo1]\nLeft=1\nLink=/nonexistent/Gone.TXT\n");
  writeBytes(ws.local("Memo1.TXT"), "old");
  writeBytes(ws.local("memo3.txt"), "three");
  auto b = loaded(ws);
  QCOMPARE(b->slotCount(ClipKind::Memo), 1);
  QVERIFY(saveWorkspace(*b, ws.paths).ok);
  b = loaded(ws);
  QCOMPARE(b->slotCount(ClipKind::Memo), 1);
  // After a save and a second load there is still one memo, holding memo3.txt's text: the
  // lower-case file does not give a second clip.
  QCOMPARE(b->clipAs<MemoRecord>("Memo1")->text, QStringLiteral("three"));
}

// The start-up reads the data folder on another thread while it parses the
// workspace file: the board it loads and saves must be the one the disk
// gives, with gaps renumbered (a renamed file), a file too large to read
// ahead, and a data file named in another case.
void TestWorkspace::dataReadAheadLoadsAsTheDisk() {
  auto fill = [](const Workspace &ws) {
    writeIni(ws.ini(), "[General]\nVersion=0.96\nMemoNum=4\nLabelNum=1\nTableNum=1\n"
                       "[Memo1]\nLeft=10\n[Memo2]\nLeft=20\n[Memo3]\nLeft=30\n[Memo4]\nLeft=40\n"
                       "[Label1]\nLeft=50\n[Table1]\nLeft=60\n");
    writeBytes(ws.local("Memo2.TXT"), "second\r\n");
    // 4000 bytes, over the 1000-byte limit given to DataPrefetch below, so this file is read from
    // disk.
    writeBytes(ws.local("Memo3.TXT"), QByteArray(4000, 'x'));
    writeBytes(ws.local("memo4.txt"), encodeCp932(QStringLiteral("四番目")));
    writeBytes(ws.local("Label1.TXT"), encodeCp932(QStringLiteral("ラベル")));
    writeBytes(ws.local("Table1.CSV"), "a,b\r\nc,d\r\n");
  };
  Workspace plain, ahead;
  fill(plain);
  fill(ahead);
  auto fromDisk = loaded(plain);
  auto fromPrefetch = std::make_unique<BoardModel>();
  fromPrefetch->screen = {1280, 800};
  {
    DataPrefetch prefetch(ahead.paths.localDocDir(), 1000);
    LoadOptions options;
    options.prefetch = &prefetch;
    loadWorkspace(*fromPrefetch, ahead.paths, std::move(options));
    // Each file is handed out once, and only files of its folder.
    QVERIFY(!prefetch.take(ahead.local("Label1.TXT")));
    // A path in the other workspace is never handed out.
    QVERIFY(!prefetch.take(plain.local("Label1.TXT")));
  }
  // Memo1 has no file, so Memo2-4 move down to Memo1-3, the lower-case memo4.txt included.
  QCOMPARE(fromPrefetch->clipAs<MemoRecord>("Memo1")->text, QStringLiteral("second"));
  QCOMPARE(fromPrefetch->clipAs<MemoRecord>("Memo2")->text, QString(4000, u'x'));
  QCOMPARE(fromPrefetch->clipAs<MemoRecord>("Memo3")->text, QStringLiteral("四番目"));
  QVERIFY(saveWorkspace(*fromDisk, plain.paths).ok);
  QVERIFY(saveWorkspace(*fromPrefetch, ahead.paths).ok);
  // The same file but for the folder it names (the bookmark file's default).
  QCOMPARE(readAll(ahead.ini()).replace(ahead.tmp.path().toUtf8(), "W"),
           readAll(plain.ini()).replace(plain.tmp.path().toUtf8(), "W"));
  QCOMPARE(ahead.localFiles(), plain.localFiles());
  for (const QString &name : plain.localFiles())
    QCOMPARE(readAll(ahead.local(name)), readAll(plain.local(name)));

  // A file renamed over after it was read ahead is read from the disk.
  writeBytes(ahead.local("Memo9.TXT"), "old");
  DataPrefetch prefetch(ahead.paths.localDocDir());
  const QString path = QDir(ahead.paths.localDocDir()).filePath("Memo9.TXT");
  // After forget, take returns nothing for that path.
  prefetch.forget(path);
  QVERIFY(!prefetch.take(path));
}

// The start-up loads on a thread of its own into a board of its own, which
// the window's board then takes over: it must be the board a load on the
// spot gives, with an unfinished file's backup, closed clips, the stacking
// order, the current clip and the window type, and the same file once saved.
void TestWorkspace::backgroundLoadGivesTheSameBoard() {
  auto fill = [](const Workspace &ws) {
    // The main file is unfinished, so both loads must use the backup at backupPath.
    writeIni(ws.ini(), "[General]\nVersion=----\n");
    writeIni(ws.paths.backupPath(),
             "[General]\nVersion=0.96\nMemoNum=3\nTableNum=1\n[Window]\nHideIcon=0\nShowLayer=1\n"
             "ActiveClip=Memo1\nActiveClip_2=Table1\n[Z-Order]\nNum=3\n0=Memo3\n1=Table1\n2=Memo1\n"
             "[Memo1]\nLeft=10\nLayer=2\n[Memo2]\nLeft=20\nLayer=0\n[Memo3]\nLeft=30\nLayer=6\n"
             "[Table1]\nLeft=40\nLayer=2\n[ShortCut]\nALT+1=Memo3\n");
    writeBytes(ws.local("Memo1.TXT"), encodeCp932(QStringLiteral("一番目")));
    writeBytes(ws.local("Memo3.TXT"), "third\r\n");
    writeBytes(ws.local("Table1.CSV"), "a,b\r\nc,d\r\n");
  };
  Workspace plain, ahead;
  fill(plain);
  fill(ahead);
  LoadReport plainReport;
  auto onTheSpot = loaded(plain, &plainReport);

  // The board taking over had clips of its own.
  BoardModel board;
  board.screen = {640, 480};
  board.appendClip(ClipKind::Memo);
  board.appendClip(ClipKind::Label)->layer = 2;
  board.setCurrentClip(QStringLiteral("Label1"));
  // The spies count the signals adoptLoadedState sends: one slotsReset and one currentClipChanged.
  const QSignalSpy reset(&board, &BoardModel::slotsReset);
  const QSignalSpy current(&board, &BoardModel::currentClipChanged);

  BackgroundLoad load(ahead.paths, {1280, 800});
  QStringList lines;
  // Progress lines go to the callback, and each must end with the loading word checked below.
  BackgroundLoad::Result result = load.take([&lines](const QString &line) { lines << line; }, 1);
  QVERIFY(result.board);
  QVERIFY(!result.hideIcon);
  QVERIFY(result.report.backupUsed);
  QCOMPARE(result.report.backupUsed, plainReport.backupUsed);
  for (const QString &line : std::as_const(lines))
    QVERIFY2(line.endsWith(QStringLiteral(" 読込中")), qPrintable(line));
  // adoptLoadedState replaces the board's own clips and screen with the loaded ones: Label1 and
  // the 640x480 screen are gone afterwards.
  board.adoptLoadedState(*result.board);
  QVERIFY(!load.take().board); // once only

  QCOMPARE(reset.count(), 1);
  QCOMPARE(current.count(), 1);
  QVERIFY(!onTheSpot->currentClipName.isEmpty());
  QCOMPARE(current.at(0).at(0).toString(), onTheSpot->currentClipName);
  QCOMPARE(board.currentClipName, onTheSpot->currentClipName);
  QCOMPARE(board.currentOf(ClipKind::Memo), onTheSpot->currentOf(ClipKind::Memo));
  QCOMPARE(board.screen.width, 1280);
  QCOMPARE(board.window, onTheSpot->window);
  QCOMPARE(board.zOrder(), onTheSpot->zOrder());
  QCOMPARE(board.slotCount(ClipKind::Label), 0);
  QCOMPARE(board.closedList(ClipKind::Memo), onTheSpot->closedList(ClipKind::Memo));
  QCOMPARE(board.pageActiveClip, onTheSpot->pageActiveClip);
  QCOMPARE(board.shortcuts, onTheSpot->shortcuts);
  QCOMPARE(board.clipAs<MemoRecord>("Memo1")->text, QStringLiteral("一番目"));
  // The board it came from is left empty.
  QCOMPARE(result.board->slotCount(ClipKind::Memo), 0);

  // Saved, both boards must give the same workspace file, apart from the folder path, and the same
  // data files.
  QVERIFY(saveWorkspace(*onTheSpot, plain.paths).ok);
  QVERIFY(saveWorkspace(board, ahead.paths).ok);
  QCOMPARE(readAll(ahead.ini()).replace(ahead.tmp.path().toUtf8(), "W"),
           readAll(plain.ini()).replace(plain.tmp.path().toUtf8(), "W"));
  QCOMPARE(ahead.localFiles(), plain.localFiles());
  for (const QString &name : plain.localFiles())
    QCOMPARE(readAll(ahead.local(name)), readAll(plain.local(name)));
}

QTEST_GUILESS_MAIN(TestWorkspace)
#include "tst_workspace.moc"
