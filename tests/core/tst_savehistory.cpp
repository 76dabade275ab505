// Generations of a workspace kept outside it: sharing, retention, restore.

#include "SaveHistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace corkle;

namespace {

// Builds a workspace file with CRLF line ends: a General section, then one section per name, each
// with Left=10 and Top=20. For example, {"Memo1"} gives the General lines followed by "[Memo1]",
// "Left=10" and "Top=20".
QByteArray iniWith(const QStringList &sections) {
  QByteArray ini = "[General]\r\nVersion=0.96\r\n";
  for (const QString &s : sections)
    ini += "[" + s.toLatin1() + "]\r\nLeft=10\r\nTop=20\r\n";
  return ini;
}

// Writes the bytes through the existing file in place, so an existing file keeps its inode. This
// is unlike replace below, and the tests rely on that difference to tell in-place editing from a
// save. Parent folders are created first.
void put(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// As a save writes: a new file renamed into place.
void replace(const QString &path, const QByteArray &bytes) {
  QString error;
  // On failure, the message writeDataFile filled in becomes the test's failure text.
  QVERIFY2(writeDataFile(path, bytes, &error), qPrintable(error));
}

QByteArray read(const QString &path) {
  QFile f(path);
  // A file that can't be opened reads as "<missing>" rather than as empty bytes, so a comparison
  // against expected content, including empty content, fails.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

ino_t inodeOf(const QString &path) {
  struct stat st {};
  // Returns 0 when stat fails. Equal inodes for two paths mean they are hard links to the same
  // file, which is how the tests see sharing between generations.
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QDateTime at(const QString &localTime) {
  // Parses local wall-clock times such as "2026-03-02 09:00"; a string not in this form yields an
  // invalid QDateTime.
  return QDateTime::fromString(localTime, QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

// Each test runs against a fresh state folder, which holds the stores, and a fresh workspace
// folder. Generation numbers therefore start at 1 in every test.
class TestSaveHistory : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> m_state;
  std::unique_ptr<QTemporaryDir> m_work;
  WorkspacePaths m_paths;
  std::unique_ptr<SaveHistory> m_history;

  // Path of a file inside the workspace's LocalDoc folder.
  QString local(const QString &name) const { return m_paths.localDocDir() + QLatin1Char('/') + name; }

private Q_SLOTS:
  // QTest calls init before every test function; the earlier dirs and history are dropped as the
  // unique_ptrs are reassigned.
  void init() {
    m_state = std::make_unique<QTemporaryDir>();
    m_work = std::make_unique<QTemporaryDir>();
    m_paths = WorkspacePaths{m_work->path()};
    m_history = std::make_unique<SaveHistory>(m_paths, m_state->path());
  }

  void generationsShareUnchangedFiles() {
    put(m_paths.iniPath(), iniWith({"Memo1", "Memo2"}));
    put(local("Memo1.TXT"), "one");
    put(local("Memo2.TXT"), "two");
    // keepGeneration returns the number of the generation made, or the current newest when nothing
    // changed.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1);
    replace(m_paths.iniPath(), iniWith({"Memo1", "Memo2", "Label1"}));
    replace(local("Memo2.TXT"), "two, edited");
    put(local("Label1.TXT"), "label");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 2);

    const auto gens = m_history->list();
    QCOMPARE(gens.size(), 2);
    // clipCount follows the sections besides General: 2 for Memo1 and Memo2, then 3 once Label1 is
    // added.
    QCOMPARE(gens[0].clipCount, 2);
    QCOMPARE(gens[1].clipCount, 3);
    const QString g1 = gens[0].localDocDir(), g2 = gens[1].localDocDir();
    // Memo1 is unchanged between the two keeps, so both generations link to one file. Memo2 was
    // replaced, so each generation has its own copy.
    QCOMPARE(inodeOf(g1 + "/Memo1.TXT"), inodeOf(g2 + "/Memo1.TXT"));
    QVERIFY(inodeOf(g1 + "/Memo2.TXT") != inodeOf(g2 + "/Memo2.TXT"));
    QCOMPARE(read(g1 + "/Memo2.TXT"), QByteArray("two"));
    QCOMPARE(read(g2 + "/Memo2.TXT"), QByteArray("two, edited"));
    // The workspace's own files are never the history's: an editor writing
    // one in place leaves the generations as they were.
    QVERIFY(inodeOf(local("Memo1.TXT")) != inodeOf(g2 + "/Memo1.TXT"));
    put(local("Memo1.TXT"), "ONE");
    QCOMPARE(read(g1 + "/Memo1.TXT"), QByteArray("one"));
    // The in-place write changed Memo1's bytes, so this keep is a new generation, 3, and it holds
    // "ONE".
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 3);
    QCOMPARE(read(m_history->list().last().localDocDir() + "/Memo1.TXT"), QByteArray("ONE"));

    // Saved again with nothing changed (the workspace file rewritten with
    // the same bytes): no new generation.
    replace(m_paths.iniPath(), iniWith({"Memo1", "Memo2", "Label1"}));
    // replace gives the workspace file a new inode with the same bytes. Returning 3 shows that
    // change is judged by content, not by inode or time.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 3);
    QCOMPARE(m_history->list().size(), 3);
  }

  // Keeps a generation from bytes supplied in memory and checks that the workspace folder is left
  // as it was.
  void aVersionNotOnDiskIsKeptWithoutTouchingTheFolder() {
    put(m_paths.iniPath(), iniWith({"Memo1"}));
    put(local("Memo1.TXT"), "on disk");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1);
    const ino_t iniInode = inodeOf(m_paths.iniPath()), memoInode = inodeOf(local("Memo1.TXT"));
    const QFileInfo before(m_paths.iniPath());
    // The board's unsaved version: its workspace file, an edited memo and
    // a memo that has no file yet.
    QString error;
    // This overload takes path and bytes pairs in place of the files on disk. Memo2.TXT needs no
    // file on disk to be kept.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("unsaved"),
                                       {{m_paths.iniPath(), iniWith({"Memo1", "Memo2"})},
                                        {local("Memo1.TXT"), "typed"},
                                        {local("Memo2.TXT"), "new"}},
                                       &error),
             2);
    const Generation kept = m_history->list().last();
    QCOMPARE(kept.clipCount, 2);
    QCOMPARE(read(kept.localDocDir() + "/Memo1.TXT"), QByteArray("typed"));
    QCOMPARE(read(kept.localDocDir() + "/Memo2.TXT"), QByteArray("new"));
    // Memo2 counts as added because the kept workspace file gains a [Memo2] section over
    // generation 1.
    QCOMPARE(m_history->describeChanges(1, 2).added, QStringList{"Memo2"});
    // The folder is as it was, down to the inodes and times.
    QCOMPARE(read(local("Memo1.TXT")), QByteArray("on disk"));
    QVERIFY(!QFileInfo::exists(local("Memo2.TXT")));
    QCOMPARE(read(m_paths.iniPath()), iniWith({"Memo1"}));
    QCOMPARE(inodeOf(m_paths.iniPath()), iniInode);
    QCOMPARE(inodeOf(local("Memo1.TXT")), memoInode);
    QCOMPARE(QFileInfo(m_paths.iniPath()).lastModified(), before.lastModified());
    // A file outside the workspace file and LocalDoc has no place in it.
    QCOMPARE(
        m_history->keepGeneration(QStringLiteral("x"), {{m_work->filePath("elsewhere.txt"), "x"}}, &error),
        0);
    // A path outside the workspace file and LocalDoc makes the keep return 0 with an error
    // message.
    QVERIFY(!error.isEmpty());
  }

  // A generation folder cut short (a power cut as its manifest was
  // written) is no generation, but the next keeps neither give its number
  // again nor take anything from it.
  void aBrokenGenerationKeepsItsNumber_data() {
    QTest::addColumn<QByteArray>("manifest"); // null: none at all
    QTest::newRow("empty manifest") << QByteArray("");
    QTest::newRow("no manifest") << QByteArray();
    QTest::newRow("manifest without its time") << QByteArray("reason\tsave\nclips\t1\n");
  }
  void aBrokenGenerationKeepsItsNumber() {
    QFETCH(QByteArray, manifest);
    put(m_paths.iniPath(), iniWith({"Memo1"}));
    put(local("Memo1.TXT"), "one");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1);
    const QString broken = m_history->storeDir() + "/g000002";
    put(broken + "/Corkle.INI", "");
    put(broken + "/LocalDoc/Memo1.TXT", "");
    // A null QByteArray writes no manifest at all, while the empty-string row writes an empty
    // manifest file; isNull tells the two apart.
    if (!manifest.isNull()) put(broken + "/manifest", manifest);

    replace(m_paths.iniPath(), iniWith({"Memo1", "Memo2"}));
    put(local("Memo2.TXT"), "two");
    QString error;
    // Number 2 is taken by the broken folder, so the next keep is 3, with no error reported.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save"), &error), 3);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    replace(local("Memo2.TXT"), "two, edited");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save"), &error), 4);

    QList<int> numbers;
    for (const Generation &g : m_history->list())
      numbers << g.number;
    QCOMPARE(numbers, (QList<int>{1, 3, 4}));
    const Generation newest = m_history->list().last();
    // The broken folder's Memo1.TXT is empty, while the newest generation holds "one". The new
    // generations were therefore built from the real generation 1 and not linked to the broken
    // one.
    QCOMPARE(read(newest.localDocDir() + "/Memo1.TXT"), QByteArray("one"));
    QCOMPARE(read(newest.localDocDir() + "/Memo2.TXT"), QByteArray("two, edited"));
    // The broken folder itself is left untouched.
    QCOMPARE(read(broken + "/LocalDoc/Memo1.TXT"), QByteArray());
  }

  void onlyFinishedWorkspaceFilesAreKept() {
    QString error;
    // With no workspace file yet, keep makes nothing, returns 0 and reports why.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save"), &error), 0); // no file yet
    QVERIFY(!error.isEmpty());
    // In this workspace file the Version value is dashes rather than the number iniWith writes.
    // The keep still returns 0 and lists nothing.
    put(m_paths.iniPath(), "[General]\r\nVersion=----\r\n[Memo1]\r\nLeft=1\r\n");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 0);
    QVERIFY(m_history->list().isEmpty());
  }

  void retention_data() {
    QTest::addColumn<QStringList>("times"); // oldest first, numbered from 1
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("keepLast");
    // Numbers of the generations expected to be pruned, in ascending order.
    QTest::addColumn<QList<int>>("dropped");
    QTest::newRow("fewer than the last ones")
        << QStringList{"2026-01-01 10:00", "2026-01-01 11:00"} << "2026-06-01 12:00" << 50 << QList<int>{};
    QTest::newRow("same day: the last of the day stays")
        << QStringList{"2026-03-01 09:00", "2026-03-01 10:00", "2026-03-01 23:59", "2026-03-02 08:00"}
        << "2026-03-02 12:00" << 1 << QList<int>{1, 2};
    // With keepLast 2, generations 4 and 5 stay. Generation 2 is the last of 1 March and stays,
    // and 4 is already the last of 5 March; that leaves 1 and 3.
    QTest::newRow("one per day within 60 days")
        << QStringList{"2026-03-01 09:00", "2026-03-01 18:00", "2026-03-05 10:00", "2026-03-05 11:00",
                       "2026-03-06 10:00"}
        << "2026-03-10 12:00" << 2 << QList<int>{1, 3};
    // Generation 1, at 1 January 10:00, is less than 60×24 hours before 2 March 09:00, yet the row
    // expects it dropped. Generation 2, at 2 January, stays.
    QTest::newRow("older than 60 days goes, day 59 stays")
        << QStringList{"2026-01-01 10:00", "2026-01-02 10:00", "2026-03-01 10:00"} << "2026-03-02 09:00" << 1
        << QList<int>{1};
    QTest::newRow("old but among the last ones")
        << QStringList{"2020-01-01 10:00", "2020-01-01 11:00"} << "2026-03-02 09:00" << 2 << QList<int>{};
  }
  void retention() {
    QFETCH(QStringList, times);
    QFETCH(QString, now);
    QFETCH(int, keepLast);
    QFETCH(QList<int>, dropped);
    QList<GenerationStamp> stamps;
    for (int i = 0; i < times.size(); ++i)
      stamps << GenerationStamp{i + 1, at(times[i])};
    // The last argument is the 60-day window the rows are written against.
    QCOMPARE(generationsToPrune(stamps, at(now), keepLast, 60), dropped);
  }

  void pruningRemovesOldGenerations() {
    QDateTime clock = at("2026-01-01 10:00");
    // The lambda captures clock by reference, so advancing clock changes the time that later keeps
    // record.
    m_history->setClockForTests([&clock] { return clock; });
    for (int i = 0; i < 53; ++i) {
      // Each round names a different section, so every keep sees a change and makes a new
      // generation.
      replace(m_paths.iniPath(), iniWith({QStringLiteral("Memo%1").arg(i + 1)}));
      QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), i + 1);
      // All 53 keeps fall on 1 January, one minute apart; only the last 50, numbers 4 to 53, stay.
      clock = clock.addSecs(60);
    }
    // The last 50, and the last of 1 January, which they include.
    const auto gens = m_history->list();
    QCOMPARE(gens.size(), 50);
    QCOMPARE(gens.first().number, 4);
    QCOMPARE(gens.last().number, 53);

    // The oldest one chosen for a restore outlives the keep made first.
    m_history->keepFromPruning(4);
    // This keep makes 54, which would push 4 out of the last 50. The earlier keepFromPruning(4)
    // keeps it for the restore.
    replace(m_paths.iniPath(), iniWith({QStringLiteral("Before the restore")}));
    QCOMPARE(m_history->keepGeneration(QStringLiteral("restore")), 54);
    QVERIFY(m_history->generation(4));
    QVERIFY(m_history->restore(4));
    QCOMPARE(read(m_paths.iniPath()), iniWith({QStringLiteral("Memo4")}));
  }

  // The generation the retention drops is made into the new one: what it
  // held of its own goes, the other generations keep their bytes, and the
  // new one shares its unchanged files with the one before.
  void aDroppedGenerationLeavesNothingInTheNextOne() {
    QDateTime clock = at("2026-01-01 10:00");
    m_history->setClockForTests([&clock] { return clock; });
    put(local("Memo1.TXT"), "kept all along");
    put(local("Notes.TXT"), "only at first");
    for (int i = 1; i <= 51; ++i) {
      // The "; i" suffix makes each round's workspace file differ, so each round adds a
      // generation.
      replace(m_paths.iniPath(), iniWith({QStringLiteral("Memo1"), QStringLiteral("Memo2")}) + "; " +
                                     QByteArray::number(i));
      replace(local("Memo2.TXT"), "round " + QByteArray::number(i));
      // Notes.TXT exists only in generation 1. Generation 1 is the one pruned at round 51, so no
      // listed generation may hold it.
      if (i == 2) QVERIFY(QFile::remove(local("Notes.TXT")));
      QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), i);
      clock = clock.addSecs(60);
    }
    const auto gens = m_history->list();
    QCOMPARE(gens.size(), 50);
    QCOMPARE(gens.first().number, 2);
    for (const Generation &g : gens) {
      const QString n = QByteArray::number(g.number);
      QCOMPARE(QDir(g.localDocDir()).entryList(QDir::Files), QStringList({"Memo1.TXT", "Memo2.TXT"}));
      QCOMPARE(read(g.localDocDir() + "/Memo2.TXT"), "round " + n.toLatin1());
      QVERIFY(read(g.workspaceFile()).endsWith("; " + n.toLatin1()));
      // Only the workspace file and the manifest sit as files in a generation folder; LocalDoc is
      // a subfolder and isn't listed.
      QCOMPARE(QDir(g.dir).entryList(QDir::Files), QStringList({"Corkle.INI", "manifest"}));
    }
    // Memo1 never changed, so the oldest and newest kept generations still share one file.
    QCOMPARE(inodeOf(gens.last().localDocDir() + "/Memo1.TXT"), inodeOf(gens.first().localDocDir() + "/Memo1.TXT"));
    // A generation a keep cut short left half built goes with the next keep.
    const QString leftOver = m_history->storeDir() + "/.new-999999";
    put(leftOver + "/LocalDoc/Memo2.TXT", "half built");
    replace(local("Memo2.TXT"), "round 52");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 52);
    QVERIFY(!QFileInfo::exists(leftOver));
    QVERIFY(m_history->restore(51));
    QCOMPARE(read(local("Memo2.TXT")), QByteArray("round 51"));
    QCOMPARE(read(local("Memo1.TXT")), QByteArray("kept all along"));
  }

  void aFileOfTheUsersThatCantBeReadLeavesTheHistoryOn() {
    // For root, removing the permissions would not make the file unreadable, so the test can't
    // apply.
    if (::geteuid() == 0) QSKIP("root reads every file");
    put(m_paths.iniPath(), iniWith({"Memo1"}));
    put(local("Memo1.TXT"), "one");
    put(local("private.txt"), "mine");
    QVERIFY(QFile::setPermissions(local("private.txt"), QFileDevice::Permissions()));
    // The unreadable file is left out, and the keep still succeeds with the readable files.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1);
    QCOMPARE(read(m_history->list().last().localDocDir() + "/Memo1.TXT"), QByteArray("one"));
    QVERIFY(!QFileInfo::exists(m_history->list().last().localDocDir() + "/private.txt"));
    QFile::setPermissions(local("private.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  void aLinkedWorkspaceFileIsKept() {
    QTemporaryDir elsewhere;
    put(elsewhere.filePath("real.INI"), iniWith({"Memo1"}));
    // The workspace file is a symbolic link to a file outside the workspace.
    QVERIFY(QFile::link(elsewhere.filePath("real.INI"), m_paths.iniPath()));
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1);
    // The generation holds the linked file's bytes under Corkle.INI.
    QCOMPARE(read(m_history->list().last().dir + "/Corkle.INI"), iniWith({"Memo1"}));
    // Keeping again with nothing changed still returns 1.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1); // nothing changed
  }

  void restoreBringsBackTheBoard() {
    const QByteArray first = iniWith({"Memo1", "Memo2"});
    put(m_paths.iniPath(), first);
    put(local("Memo1.TXT"), "one");
    put(local("Memo2.TXT"), "two");
    put(local("Default.bmp"), "user's picture");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1);

    const QByteArray second = iniWith({"Memo1", "Memo3"});
    replace(m_paths.iniPath(), second);
    replace(local("Memo1.TXT"), "one, edited");
    QFile::remove(local("Memo2.TXT"));
    put(local("Memo3.TXT"), "three");
    QFile::remove(local("Default.bmp"));
    put(local("Notes.txt"), "user's notes");
    // Generation 2 holds the state about to be replaced by the restore.
    QCOMPARE(m_history->keepGeneration(QStringLiteral("restore")), 2);
    // Appeared after the last generation: not ours to remove.
    put(local("Memo9.TXT"), "not kept anywhere");
    put(local("Mine.txt"), "user's");

    QString error;
    QVERIFY2(m_history->restore(1, &error), qPrintable(error));
    QCOMPARE(read(m_paths.iniPath()), first);
    // The workspace file being replaced is left at backupPath.
    QCOMPARE(read(m_paths.backupPath()), second);
    QCOMPARE(read(local("Memo1.TXT")), QByteArray("one"));
    QCOMPARE(read(local("Memo2.TXT")), QByteArray("two"));
    QCOMPARE(read(local("Default.bmp")), QByteArray("user's picture"));
    // Memo3 has a section in the current workspace file but none in generation 1, so the restore
    // removes its file. Notes.txt has no section and stays.
    QVERIFY(!QFile::exists(local("Memo3.TXT")));
    QCOMPARE(read(local("Notes.txt")), QByteArray("user's notes"));
    QCOMPARE(read(local("Memo9.TXT")), QByteArray("not kept anywhere"));
    QCOMPARE(read(local("Mine.txt")), QByteArray("user's"));
    // The pattern also matches hidden files, so no *.corkle-restore files of any kind may be left
    // in LocalDoc.
    QCOMPARE(QDir(m_paths.localDocDir()).entryList({"*.corkle-restore"}, QDir::Files | QDir::Hidden),
             QStringList());
    // Restoring a generation leaves the generations as they were.
    QCOMPARE(read(m_history->list().last().localDocDir() + "/Memo3.TXT"), QByteArray("three"));

    // Generation 7 doesn't exist: restore returns false and sets the error.
    QVERIFY(!m_history->restore(7, &error));
    QVERIFY(!error.isEmpty());
  }

  void describesWhatChanged() {
    put(m_paths.iniPath(), iniWith({"Memo1", "Memo2", "Label1", "Table1"}));
    put(local("Memo1.TXT"), "one");
    put(local("Memo2.TXT"), "two");
    put(local("Table1.CSV"), "a,b");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 1);
    QByteArray ini = iniWith({"Memo1", "Memo2", "Table1", "Image1"});
    // Only Table1's Left value changes. Table1 is reported as changed from the workspace file
    // alone, since Table1.CSV is untouched.
    ini.replace("[Table1]\r\nLeft=10", "[Table1]\r\nLeft=99");
    replace(m_paths.iniPath(), ini);
    replace(local("Memo2.TXT"), "two, edited");
    QCOMPARE(m_history->keepGeneration(QStringLiteral("save")), 2);

    const GenerationChanges c = m_history->describeChanges(1, 2);
    QCOMPARE(c.added, QStringList{"Image1"});
    QCOMPARE(c.removed, QStringList{"Label1"});
    QCOMPARE(c.changed, (QStringList{"Memo2", "Table1"}));
    // The summary joins the added, removed and changed names in that order, separated by " / ",
    // with names within a group separated by ", ".
    QCOMPARE(c.summary(), QStringLiteral("追加 Image1 / 削除 Label1 / 変更 Memo2, Table1"));
    // Comparing a generation with itself finds no changes.
    QVERIFY(m_history->describeChanges(2, 2).isEmpty());
  }

  void storeForAPathWithSpacesAndJapanese() {
    const QString dir = m_work->path() + QStringLiteral("/私の ボード (1)");
    QVERIFY(QDir().mkpath(dir));
    const WorkspacePaths paths{dir};
    put(paths.iniPath(), iniWith({"Memo1"}));
    SaveHistory history(paths, m_state->path());
    // In the store name, each space, "(" and ")" of the folder name becomes "_": "私の ボード (1)" ends
    // as "私の_ボード__1_".
    QVERIFY(QFileInfo(history.storeDir()).fileName().endsWith(QStringLiteral("-私の_ボード__1_")));
    QCOMPARE(history.keepGeneration(QStringLiteral("save")), 1);
    QCOMPARE(history.list().size(), 1);
    const auto stores = SaveHistory::stores(m_state->path());
    QCOMPARE(stores.size(), 1);
    // Each entry of stores pairs a store with its workspace's canonical path.
    QCOMPARE(stores[0].second, QDir(dir).canonicalPath());
    // Another workspace of the same folder name gets a store of its own.
    QVERIFY(SaveHistory::storeNameFor(m_work->path() + "/x/私の ボード (1)") !=
            SaveHistory::storeNameFor(dir));
  }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSaveHistory)
#include "tst_savehistory.moc"
