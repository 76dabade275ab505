// Files another program changes while the board runs: the stamps that tell,
// the save that will not overwrite them unasked, the reload that keeps the
// running board's records, conflict copies, paths stored relative to the
// workspace folder, and whole writes that leave no temporary file behind.
#include "Board.h"
#include "ClipEdits.h"
#include "ConflictCopies.h"
#include "DataPrefetch.h"
#include "DiskStamps.h"
#include "GenerationKeeper.h"
#include "Interaction.h"
#include "OutsideReload.h"
#include "SaveHistory.h"
#include "StoredPaths.h"
#include "TestFiles.h"
#include "TextCodec.h"
#include "WholeFileWrite.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

// The file gets a modification time of its own, as a later write by
// another program would.
void setTime(const QString &path, qint64 secondsAgo) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadWrite));
  QVERIFY(
      f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

struct Workspace {
  QTemporaryDir tmp;
  WorkspacePaths paths{tmp.path()};
  QString ini() const { return tmp.filePath("Corkle.INI"); }
  QString local(const QString &name) const { return tmp.filePath("LocalDoc/" + name); }
  // Two memos and the board saved, as a board leaves its folder.
  void makeBoard() {
    BoardModel b;
    b.screen = {1280, 800};
    loadWorkspace(b, paths);
    setTypedText(b, *addMemoClip(b), QStringLiteral("first"));
    setTypedText(b, *addMemoClip(b), QStringLiteral("second"));
    QVERIFY(saveWorkspace(b, paths).ok);
  }
  std::unique_ptr<BoardModel> load() const {
    auto b = std::make_unique<BoardModel>();
    b->screen = {1280, 800};
    loadWorkspace(*b, paths);
    return b;
  }
  // The workspace file with one key's value replaced, as an editor would.
  void editIni(const QString &from, const QString &to) {
    QString text = QString::fromLatin1(testfiles::readAll(ini()));
    QVERIFY2(text.contains(from), qPrintable(from));
    text.replace(from, to);
    writeBytes(ini(), text.toLatin1());
  }
  QStringList hiddenEntries() const {
    QStringList found;
    for (const QString &dir : {tmp.path(), tmp.filePath("LocalDoc")})
      for (const QString &e : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        if (e.startsWith('.') || e.endsWith(".tmp")) found << e;
    return found;
  }
};

} // namespace

class TestOutsideChanges : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void stampsTellWhatChanged();
  void wholeWritesLeaveNoTemporaryFile();
  void saveRefusesFilesChangedOutside();
  void dataFilesAreStampedWithTheBytesRead_data();
  void dataFilesAreStampedWithTheBytesRead();
  void saveOfItsOwnWritesGoesThrough();
  void unsavedMeansMoreThanWhereTheUserLooks();
  void reloadKeepsRecordsPageAndCurrentClip();
  void reloadLeavesNothingOfTheFilesBehind();
  void rereadTakesAClipsNewData();
  void conflictCopyNames_data();
  void conflictCopyNames();
  void conflictCopiesOfTheBoardsFilesAreFound();
  void storedPaths_data();
  void storedPaths();
  void launcherAndBookmarkFilesAreStoredRelative();
  void wallpapersAndLinkedFilesAreStoredRelative();
  void keptVersionGoesToHistoryAndFolderStaysAsItWas();
};

void TestOutsideChanges::stampsTellWhatChanged() {
  QTemporaryDir tmp;
  const QString path = tmp.filePath("a.txt");
  writeBytes(path, "one");
  setTime(path, 100);
  DiskStamps stamps;
  stamps.remember(path);
  QVERIFY(!stamps.changedOnDisk(path));

  // The same bytes written again (a sync engine touching the file): no change.
  writeBytes(path, "one");
  QVERIFY(!stamps.changedOnDisk(path));
  // Other bytes of the same size, and a later time: a change.
  writeBytes(path, "two");
  QVERIFY(stamps.changedOnDisk(path));
  QCOMPARE(stamps.changedFiles(), QStringList{QDir::cleanPath(path)});
  stamps.remember(path);
  QVERIFY(!stamps.changedOnDisk(path));
  // Gone is a change too; a file never seen is not.
  QFile::remove(path);
  QVERIFY(stamps.changedOnDisk(path));
  QVERIFY(!stamps.changedOnDisk(tmp.filePath("never.txt")));
  // A file that appears where the board knew none.
  stamps.remember(tmp.filePath("new.txt"));
  writeBytes(tmp.filePath("new.txt"), "x");
  QVERIFY(stamps.changedOnDisk(tmp.filePath("new.txt")));
}

void TestOutsideChanges::wholeWritesLeaveNoTemporaryFile() {
  QTemporaryDir tmp;
  const QString path = tmp.filePath("Corkle.INI");
  // The temporary name is one sync engines pass over.
  const QString pattern = QFileInfo(temporaryNamePatternFor(path)).fileName();
  QVERIFY(pattern.startsWith(".Corkle.INI."));
  QVERIFY(pattern.endsWith(".tmp"));

  writeBytes(path, "old");
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QString error;
  QVERIFY(writeFileWhole(path, "new", &error));
  QCOMPARE(testfiles::readAll(path), QByteArray("new"));
  const QFileDevice::Permissions others =
      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
  QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Corkle.INI"});

  // A symbolic link keeps leading to its file.
  writeBytes(tmp.filePath("real.txt"), "a");
  QVERIFY(QFile::link(tmp.filePath("real.txt"), tmp.filePath("link.txt")));
  QVERIFY(writeFileWhole(tmp.filePath("link.txt"), "b", &error));
  QVERIFY(QFileInfo(tmp.filePath("link.txt")).isSymLink());
  QCOMPARE(testfiles::readAll(tmp.filePath("real.txt")), QByteArray("b"));

  // A whole save leaves nothing of its own beside the board's files.
  Workspace ws;
  ws.makeBoard();
  QCOMPARE(ws.hiddenEntries(), QStringList());
}

void TestOutsideChanges::saveRefusesFilesChangedOutside() {
  struct Case {
    const char *name;
    bool linked;  // the memo's file lies outside the folder
    bool editIni; // else the memo's file is edited
  };
  for (const Case c : {Case{"workspace file", false, true}, Case{"LocalDoc memo", false, false},
                       Case{"linked memo", true, false}}) {
    Workspace ws;
    ws.makeBoard();
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath("notes.txt");
    if (c.linked) {
      auto b = ws.load();
      b->clip("Memo1")->link = linked;
      b->clip("Memo1")->markDataChanged();
      QVERIFY(saveWorkspace(*b, ws.paths).ok);
    }
    auto board = ws.load();
    const QString memoFile = c.linked ? linked : ws.local("Memo1.TXT");
    QCOMPARE(board->clipAs<MemoRecord>("Memo1")->text, QString("first"));
    if (c.editIni)
      ws.editIni("Left=", "Comment=outside\r\nLeft=");
    else
      writeBytes(memoFile, "typed elsewhere");
    const QByteArray iniBefore = testfiles::readAll(ws.ini());
    setTypedText(*board, *board->clipAs<MemoRecord>("Memo1"), QStringLiteral("typed here"));

    const SaveReport r = saveWorkspace(*board, ws.paths);
    QVERIFY2(!r.ok, c.name);
    QCOMPARE(r.changedOnDisk, QStringList{QDir::cleanPath(c.editIni ? ws.ini() : memoFile)});
    // Nothing was written, the backup neither.
    QCOMPARE(testfiles::readAll(ws.ini()), iniBefore);
    QCOMPARE(testfiles::readAll(memoFile).trimmed(),
             c.editIni ? QByteArray("first") : QByteArray("typed elsewhere"));

    SaveOptions overwrite;
    overwrite.overwriteOutsideChanges = true;
    QVERIFY2(saveWorkspace(*board, ws.paths, overwrite).ok, c.name);
    QCOMPARE(testfiles::readAll(memoFile).trimmed(), QByteArray("typed here"));
    // Written by the board: the next save goes through.
    setTypedText(*board, *board->clipAs<MemoRecord>("Memo1"), QStringLiteral("again"));
    QVERIFY2(saveWorkspace(*board, ws.paths).ok, c.name);
  }
}

void TestOutsideChanges::dataFilesAreStampedWithTheBytesRead_data() {
  QTest::addColumn<bool>("readAhead");
  QTest::newRow("read while loading") << false;
  QTest::newRow("read ahead at start") << true;
}

void TestOutsideChanges::dataFilesAreStampedWithTheBytesRead() {
  // Another program writes Memo1's file after the board read it but while
  // the load still runs: the board shows what it read, and must know the
  // file on disk is another version.
  QFETCH(bool, readAhead);
  Workspace ws;
  ws.makeBoard();
  const QString memo1 = ws.local("Memo1.TXT");
  setTime(memo1, 100);
  const QByteArray before = testfiles::readAll(memo1);
  QByteArray theirs = before;
  theirs.replace("first", "FIRST"); // the same size
  std::optional<DataPrefetch> prefetch;
  LoadOptions options;
  if (readAhead) options.prefetch = &prefetch.emplace(ws.paths.localDocDir());
  options.status = [&](const QString &text) {
    if (text.startsWith("Memo2")) writeBytes(memo1, theirs);
  };
  BoardModel board;
  board.screen = {1280, 800};
  loadWorkspace(board, ws.paths, std::move(options));
  QCOMPARE(testfiles::readAll(memo1), theirs);
  QCOMPARE(board.clipAs<MemoRecord>("Memo1")->text, QString("first"));
  QVERIFY(board.diskStamps.changedOnDisk(memo1));
  QVERIFY(!board.diskStamps.changedOnDisk(ws.local("Memo2.TXT")));

  setTypedText(board, *board.clipAs<MemoRecord>("Memo1"), QStringLiteral("typed here"));
  const SaveReport r = saveWorkspace(board, ws.paths);
  QVERIFY(!r.ok);
  QCOMPARE(r.changedOnDisk, QStringList{QDir::cleanPath(memo1)});
  QCOMPARE(testfiles::readAll(memo1), theirs);
}

void TestOutsideChanges::saveOfItsOwnWritesGoesThrough() {
  // A clip's file the board does not write this time may change outside
  // without stopping the save: only what it would replace counts.
  Workspace ws;
  ws.makeBoard();
  auto board = ws.load();
  writeBytes(ws.local("Memo2.TXT"), "changed elsewhere");
  setTypedText(*board, *board->clipAs<MemoRecord>("Memo1"), QStringLiteral("mine"));
  QVERIFY(saveWorkspace(*board, ws.paths).ok);
  QCOMPARE(testfiles::readAll(ws.local("Memo2.TXT")), QByteArray("changed elsewhere"));
}

void TestOutsideChanges::unsavedMeansMoreThanWhereTheUserLooks() {
  Workspace ws;
  ws.makeBoard();
  auto board = ws.load();
  QVERIFY(!changedSinceLastReadOrWrite(*board));
  nextPage(*board);
  board->setCurrentClip(QString());
  QVERIFY(!changedSinceLastReadOrWrite(*board));

  auto moved = ws.load();
  moved->clip("Memo2")->left += 40;
  QVERIFY(changedSinceLastReadOrWrite(*moved));
  QVERIFY(saveWorkspace(*moved, ws.paths).ok);
  QVERIFY(!changedSinceLastReadOrWrite(*moved));

  auto typed = ws.load();
  setTypedText(*typed, *typed->clipAs<MemoRecord>("Memo1"), QStringLiteral("x"));
  QVERIFY(changedSinceLastReadOrWrite(*typed));
}

void TestOutsideChanges::reloadKeepsRecordsPageAndCurrentClip() {
  Workspace ws;
  ws.makeBoard();
  auto live = ws.load();
  live->settings.showLayer = 2;
  live->setCurrentClip("Memo1");
  MemoRecord *memo1 = live->clipAs<MemoRecord>("Memo1");
  ClipRecord *memo2 = live->clip("Memo2");

  // Another machine moved Memo1, changed its text, closed Memo2 and added a
  // label.
  {
    auto other = ws.load();
    other->clip("Memo1")->left = 321;
    setTypedText(*other, *other->clipAs<MemoRecord>("Memo1"), QStringLiteral("from elsewhere"));
    closeClipOnBoard(*other, "Memo2");
    addLabelClip(*other);
    QVERIFY(saveWorkspace(*other, ws.paths).ok);
  }
  auto fresh = ws.load();
  QSignalSpy added(live.get(), &BoardModel::clipAdded);
  QSignalSpy changed(live.get(), &BoardModel::clipChanged);
  QSignalSpy closed(live.get(), &BoardModel::clipClosed);
  takeReloadedBoard(*live, *fresh);

  QCOMPARE(live->clipAs<MemoRecord>("Memo1"), memo1);
  QCOMPARE(memo1->left, 321);
  QCOMPARE(memo1->text, QString("from elsewhere"));
  QCOMPARE(memo2->layer, kClosedLayer);
  QVERIFY(live->clip("Label1"));
  QCOMPARE(added.size(), 1);
  QCOMPARE(closed.size(), 1);
  QVERIFY(!changed.isEmpty());
  QCOMPARE(live->settings.showLayer, 2);
  QCOMPARE(live->currentClipName, QString("Memo1"));
  // Nothing is unsaved, and nothing looks changed on disk.
  QVERIFY(!changedSinceLastReadOrWrite(*live));
  QCOMPARE(live->diskStamps.changedFiles(), QStringList());
  QVERIFY(saveWorkspace(*live, ws.paths).ok);
  QCOMPARE(ws.load()->clip("Memo1")->left, 321);
}

// Whatever the files say comes over, every field of the board and of each
// clip: the reloaded board is what a fresh load of the folder is.
void TestOutsideChanges::reloadLeavesNothingOfTheFilesBehind() {
  Workspace ws;
  ws.makeBoard();
  auto live = ws.load();
  {
    auto other = ws.load();
    other->settings.gridScale = 13;
    other->settings.pages[3].title = QStringLiteral("elsewhere");
    other->shortcuts[4] = QStringLiteral("Memo2");
    auto *memo = other->clipAs<MemoRecord>("Memo1");
    memo->color = 0x123456;
    memo->font.bold = true;
    memo->border = false;
    memo->readOnly = true;
    memo->comment = QStringLiteral("note");
    memo->execFile = QStringLiteral("/bin/true");
    memo->saveProhibited = true;
    LabelRecord *label = addLabelClip(*other);
    label->alignment = LabelAlignment::Right;
    label->bevelWidth = 4;
    setTypedText(*other, *memo, QStringLiteral("changed"));
    TableRecord *table = addTableClip(*other);
    setCell(*other, *table, 1, 2, QStringLiteral("cell"));
    QVERIFY(saveWorkspace(*other, ws.paths).ok);
  }
  auto fresh = ws.load();
  const QByteArray profile = comparableProfile(*fresh);
  const QStringList names{"Memo1", "Memo2", "Label1", "Table1"};
  QList<std::optional<QByteArray>> data;
  for (const QString &name : names)
    data << clipDataBytes(*fresh->clip(name));
  takeReloadedBoard(*live, *fresh);

  QCOMPARE(comparableProfile(*live), profile);
  QList<std::optional<QByteArray>> taken;
  for (const QString &name : names)
    taken << clipDataBytes(*live->clip(name));
  QCOMPARE(taken, data);
  QCOMPARE(live->shortcuts[4], QStringLiteral("Memo2"));
  QVERIFY(!changedSinceLastReadOrWrite(*live));
}

void TestOutsideChanges::rereadTakesAClipsNewData() {
  Workspace ws;
  ws.makeBoard();
  auto board = ws.load();
  MemoRecord *memo = board->clipAs<MemoRecord>("Memo2");
  writeBytes(ws.local("Memo2.TXT"), "line 1\r\nline 2");
  QVERIFY(board->diskStamps.changedOnDisk(ws.local("Memo2.TXT")));
  QSignalSpy changed(board.get(), &BoardModel::clipChanged);
  QVERIFY(rereadClipData(*board, *memo, ws.local("Memo2.TXT")));
  QCOMPARE(memo->text, QString("line 1\nline 2"));
  QVERIFY(!memo->dataChanged);
  QCOMPARE(changed.size(), 1);
  QVERIFY(!board->diskStamps.changedOnDisk(ws.local("Memo2.TXT")));
  // A file that cannot be read leaves the text alone.
  QVERIFY(!rereadClipData(*board, *memo, ws.local("gone.TXT")));
  QCOMPARE(memo->text, QString("line 1\nline 2"));

  // A table takes the file's cells whole.
  TableRecord *table = addTableClip(*board);
  table->link = ws.tmp.filePath("list.csv");
  writeBytes(table->link, "a,b\nc,d\n");
  QVERIFY(rereadClipData(*board, *table, table->link));
  QCOMPARE(table->cells.at(1).at(1), QString("d"));
  QVERIFY(!board->diskStamps.changedOnDisk(table->link));
  // What no table can hold is refused whole, and the file still counts as
  // changed: a save asks before writing over it.
  writeBytes(table->link, QByteArray(300, ',') + "\n");
  QVERIFY(!rereadClipData(*board, *table, table->link));
  QCOMPARE(table->cells.at(1).at(1), QString("d"));
  QVERIFY(board->diskStamps.changedOnDisk(table->link));
}

void TestOutsideChanges::conflictCopyNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("original");
  QTest::newRow("syncthing") << "Corkle.sync-conflict-20261217-120102-ABCDEFG.INI"
                             << "Corkle.INI";
  QTest::newRow("syncthing, no device") << "Memo1.sync-conflict-20261217-120102.TXT"
                                        << "Memo1.TXT";
  QTest::newRow("dropbox") << "Corkle (conflicted copy).INI"
                           << "Corkle.INI";
  QTest::newRow("dropbox, machine and date") << "Memo1 (desk's conflicted copy 2026-12-17).TXT"
                                             << "Memo1.TXT";
  QTest::newRow("nextcloud") << "Memo1 (conflicted copy 2026-12-17 120102).TXT"
                             << "Memo1.TXT";
  QTest::newRow("nextcloud, other words") << "Corkle (conflict 1).INI"
                                          << "Corkle.INI";
  QTest::newRow("older client") << "Memo1_conflict-20261217-120102.TXT"
                                << "Memo1.TXT";
  QTest::newRow("plain") << "Memo1.TXT"
                         << "";
  QTest::newRow("a user's own parentheses") << "Memo1 (draft).TXT"
                                            << "";
  QTest::newRow("our own kept copy") << "notes.corkle-20261217-120102.txt"
                                     << "";
}

void TestOutsideChanges::conflictCopyNames() {
  QFETCH(QString, name);
  QFETCH(QString, original);
  QCOMPARE(conflictOriginalName(name), original);
}

void TestOutsideChanges::conflictCopiesOfTheBoardsFilesAreFound() {
  Workspace ws;
  ws.makeBoard();
  writeBytes(ws.tmp.filePath("CORKLE.sync-conflict-20261217-120102-ABCDEFG.INI"), "x");
  writeBytes(ws.local("Memo2 (conflicted copy).TXT"), "y");
  // Copies of files that are not the board's stay out of it.
  writeBytes(ws.local("Notes (conflicted copy).TXT"), "z");
  // Nor does a link dressed up as a copy.
  QVERIFY(QFile::link(ws.ini(), ws.local("Memo1.sync-conflict-20261217-120102-ABCDEFG.TXT")));
  const QList<ConflictCopy> found =
      findConflictCopies({ws.ini(), ws.local("Memo1.TXT"), ws.local("Memo2.TXT")});
  QCOMPARE(found.size(), 2);
  QCOMPARE(found.at(0).path, ws.tmp.filePath("CORKLE.sync-conflict-20261217-120102-ABCDEFG.INI"));
  QCOMPARE(found.at(0).original, ws.ini());
  QCOMPARE(found.at(1).original, ws.local("Memo2.TXT"));
}

void TestOutsideChanges::storedPaths_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("stored");
  QTest::newRow("inside") << "/home/a/board/Launcher.CSV"
                          << "Launcher.CSV";
  QTest::newRow("below") << "/home/a/board/lists/Bookmark.CSV"
                         << "lists/Bookmark.CSV";
  QTest::newRow("outside") << "/home/a/other/Launcher.CSV"
                           << "/home/a/other/Launcher.CSV";
  QTest::newRow("a sibling named alike") << "/home/a/board2/Launcher.CSV"
                                         << "/home/a/board2/Launcher.CSV";
  QTest::newRow("drive letter") << "C:\\Corkle\\Launcher.CSV"
                                << "C:\\Corkle\\Launcher.CSV";
  QTest::newRow("dot backslash") << ".\\Launcher.CSV"
                                 << ".\\Launcher.CSV";
  QTest::newRow("empty") << ""
                         << "";
  // Relative forms that would read back as something else stay whole.
  QTest::newRow("named like a clip's own data") << "/home/a/board/Local"
                                                << "/home/a/board/Local";
  QTest::newRow("below, named like a clip's own data") << "/home/a/board/x/Local"
                                                       << "x/Local";
  QTest::newRow("colon after a letter") << "/home/a/board/C:notes.txt"
                                        << "/home/a/board/C:notes.txt";
  QTest::newRow("backslash in a name") << "/home/a/board/a\\b.txt"
                                       << "/home/a/board/a\\b.txt";
}

void TestOutsideChanges::storedPaths() {
  QFETCH(QString, path);
  QFETCH(QString, stored);
  const QString dir = QStringLiteral("/home/a/board");
  QCOMPARE(storedPathFor(dir, path), stored);
  QCOMPARE(resolveStoredPath(dir, stored), path);
  // Read on a machine where the folder lies elsewhere.
  if (stored == QLatin1String("Launcher.CSV"))
    QCOMPARE(resolveStoredPath(QStringLiteral("/media/b/board"), stored),
             QString("/media/b/board/Launcher.CSV"));
}

void TestOutsideChanges::launcherAndBookmarkFilesAreStoredRelative() {
  Workspace ws;
  ws.makeBoard();
  const IniFile saved = IniFile::load(ws.ini());
  QCOMPARE(saved.readString("Launcher", "File", {}), QString("Launcher.CSV"));
  QCOMPARE(saved.readString("HTMLDefault", "BookmarkFile", {}), QString("Bookmark.CSV"));

  // The folder moved to another place: the files are found there.
  QTemporaryDir moved;
  QVERIFY(QFile::copy(ws.ini(), moved.filePath("Corkle.INI")));
  BoardModel b;
  b.screen = {1280, 800};
  loadWorkspace(b, WorkspacePaths{moved.path()});
  QCOMPARE(b.settings.launcherFile, moved.filePath("Launcher.CSV"));
  QCOMPARE(b.settings.htmlDefault.bookmarkFile, moved.filePath("Bookmark.CSV"));

  // An absolute path the Windows program wrote stays as it was.
  ws.editIni("File=Launcher.CSV", "File=C:\\Corkle\\Launcher.CSV");
  auto again = ws.load();
  QCOMPARE(again->settings.launcherFile, QString("C:\\Corkle\\Launcher.CSV"));
  QVERIFY(saveWorkspace(*again, ws.paths).ok);
  QCOMPARE(IniFile::load(ws.ini()).readString("Launcher", "File", {}), QString("C:\\Corkle\\Launcher.CSV"));
}

void TestOutsideChanges::wallpapersAndLinkedFilesAreStoredRelative() {
  Workspace ws;
  ws.makeBoard();
  QTemporaryDir elsewhere;
  writeBytes(ws.tmp.filePath("pictures/wall.png"), "png");
  writeBytes(ws.tmp.filePath("notes/todo.txt"), "to do");
  writeBytes(elsewhere.filePath("outside.txt"), "outside");
  {
    auto b = ws.load();
    b->settings.pages[0].wall = ws.tmp.filePath("pictures/wall.png");
    b->settings.pages[1].wall = QStringLiteral("C:\\Windows\\wall.bmp");
    b->settings.pages[2].wall = elsewhere.filePath("wall.png");
    b->clip("Memo1")->link = ws.tmp.filePath("notes/todo.txt");
    b->clip("Memo2")->link = elsewhere.filePath("outside.txt");
    QVERIFY(saveWorkspace(*b, ws.paths).ok);
  }
  const IniFile saved = IniFile::load(ws.ini());
  QCOMPARE(saved.readString("Window", "LayerWall1", {}), QString("pictures/wall.png"));
  QCOMPARE(saved.readString("Window", "LayerWall2", {}), QString("C:\\Windows\\wall.bmp"));
  QCOMPARE(saved.readString("Window", "LayerWall3", {}), elsewhere.filePath("wall.png"));
  QCOMPARE(saved.readString("Memo1", "Link", {}), QString("notes/todo.txt"));
  QCOMPARE(saved.readString("Memo2", "Link", {}), elsewhere.filePath("outside.txt"));

  // The folder copied to another place: what lies in it is found there.
  QTemporaryDir moved;
  for (const char *name : {"Corkle.INI", "pictures/wall.png", "notes/todo.txt"})
    writeBytes(moved.filePath(name), testfiles::readAll(ws.tmp.filePath(name)));
  BoardModel b;
  b.screen = {1280, 800};
  loadWorkspace(b, WorkspacePaths{moved.path()});
  QCOMPARE(b.settings.pages[0].wall, moved.filePath("pictures/wall.png"));
  QCOMPARE(b.settings.pages[1].wall, QString("C:\\Windows\\wall.bmp"));
  QCOMPARE(b.clip("Memo1")->link, moved.filePath("notes/todo.txt"));
  QCOMPARE(b.clipAs<MemoRecord>("Memo1")->text, QString("to do"));
  QCOMPARE(b.clip("Memo2")->link, elsewhere.filePath("outside.txt"));

  // Absolute paths into the folder, as older boards wrote them, are read as
  // before and stored relative from the next save on.
  ws.editIni("LayerWall1=pictures/wall.png", "LayerWall1=" + ws.tmp.filePath("pictures/wall.png"));
  ws.editIni("Link=notes/todo.txt", "Link=" + ws.tmp.filePath("notes/todo.txt"));
  auto old = ws.load();
  QCOMPARE(old->settings.pages[0].wall, ws.tmp.filePath("pictures/wall.png"));
  QCOMPARE(old->clipAs<MemoRecord>("Memo1")->text, QString("to do"));
  QVERIFY(saveWorkspace(*old, ws.paths).ok);
  QCOMPARE(IniFile::load(ws.ini()).readString("Memo1", "Link", {}), QString("notes/todo.txt"));
  QCOMPARE(IniFile::load(ws.ini()).readString("Window", "LayerWall1", {}), QString("pictures/wall.png"));

  // A file named "Local" in the folder is still the linked file at the next
  // start, and its clip keeps its section.
  writeBytes(ws.tmp.filePath("Local"), "named Local");
  old->clip("Memo2")->link = ws.tmp.filePath("Local");
  QVERIFY(saveWorkspace(*old, ws.paths).ok);
  auto named = ws.load();
  QVERIFY(named->clip("Memo2"));
  QCOMPARE(named->clip("Memo2")->link, ws.tmp.filePath("Local"));
  QCOMPARE(named->clipAs<MemoRecord>("Memo2")->text, QString("named Local"));
  QVERIFY(saveWorkspace(*named, ws.paths).ok);
  QVERIFY(IniFile::load(ws.ini()).hasSection("Memo2"));
}

void TestOutsideChanges::keptVersionGoesToHistoryAndFolderStaysAsItWas() {
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  Workspace ws;
  ws.makeBoard();
  const QByteArray ini = testfiles::readAll(ws.ini());
  auto board = ws.load();
  setTypedText(*board, *board->clipAs<MemoRecord>("Memo1"), QStringLiteral("unsaved"));

  std::unique_ptr<GenerationKeeper> keeper = makeHistoryKeeper(ws.paths);
  QString error;
  QVERIFY2(keeper->keepWithFiles("board", workspaceFilesOf(*board, ws.paths), &error), qPrintable(error));
  // The folder is as it was, a new LocalDoc file included.
  QCOMPARE(testfiles::readAll(ws.ini()), ini);
  QCOMPARE(testfiles::readAll(ws.local("Memo1.TXT")).trimmed(), QByteArray("first"));
  QVERIFY(keeper->keepWithFiles("copy", {{ws.local("Memo9.TXT"), "nine"}}, &error));
  QVERIFY(!QFile::exists(ws.local("Memo9.TXT")));

  const QList<Generation> gens = SaveHistory(ws.paths).list();
  QVERIFY(gens.size() >= 2);
  QCOMPARE(gens.at(gens.size() - 2).reason, QString("board"));
  QCOMPARE(testfiles::readAll(gens.at(gens.size() - 2).localDocDir() + "/Memo1.TXT").trimmed(),
           QByteArray("unsaved"));
  QCOMPARE(testfiles::readAll(gens.last().localDocDir() + "/Memo9.TXT"), QByteArray("nine"));
  qunsetenv("XDG_STATE_HOME");
}

QTEST_GUILESS_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
