// What the board reads whole, and where it stops: a file beyond its kind's
// limit is not read, is reported, and is never written over; a workspace
// file beyond its limit stops the board before anything is saved.
#include "AttributeFiles.h"
#include "Board.h"
#include "BookmarkFile.h"
#include "FileLimits.h"
#include "TableCodec.h"
#include "TestFiles.h"
#include "Workspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace corkle;

namespace {

// A file of that many bytes that takes no room on the disk.
void makeSparse(const QString &path, qint64 size) {
  // The file is created first so that resize has a file to extend; QVERIFY here returns only from
  // this helper, and the test that called it goes on.
  QVERIFY(testfiles::writeBytes(path, "x"));
  QFile f(path);
  QVERIFY(f.resize(size));
}

qint64 sizeOf(const QString &path) {
  // The size is read from the file's metadata, without reading its bytes.
  return QFileInfo(path).size();
}

// The report must not be null: it is written on every call.
std::unique_ptr<BoardModel> loaded(const WorkspacePaths &paths, LoadReport *report) {
  auto b = std::make_unique<BoardModel>();
  b->screen = {1280, 800};
  *report = loadWorkspace(*b, paths);
  return b;
}

} // namespace

class TestFileLimits : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void readStopsAtTheLimit();
  void oversizedWorkspaceFileStopsTheLoad_data();
  void oversizedWorkspaceFileStopsTheLoad();
  void oversizedDataFilesAreReportedAndKept();
  void oversizedSmallFilesAreNotRead();
};

void TestFileLimits::readStopsAtTheLimit() {
  QTemporaryDir tmp;
  const QString path = tmp.filePath("f");
  QVERIFY(testfiles::writeBytes(path, "12345"));
  QByteArray bytes;
  // The limit is inclusive: five bytes read whole under a limit of 5.
  QCOMPARE(readFileUpTo(path, 5, &bytes), FileRead::Read);
  QCOMPARE(bytes, QByteArray("12345"));
  QCOMPARE(readFileUpTo(path, 4, &bytes), FileRead::TooLarge);
  // A refused read also clears the bytes left in the buffer by the read before it.
  QVERIFY(bytes.isEmpty());
  QCOMPARE(readFileUpTo(tmp.filePath("missing"), 5, &bytes), FileRead::Unreadable);
  // A directory counts as unreadable, the same as a missing file.
  QCOMPARE(readFileUpTo(tmp.path(), 5, &bytes), FileRead::Unreadable);
  // A pipe in a file's place is passed over, not waited on.
  const QString fifo = tmp.filePath("pipe");
  // Opening a FIFO for reading blocks until a writer appears, so a reader that waited would hang
  // the test.
  QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QCOMPARE(readFileUpTo(fifo, 5, &bytes), FileRead::Unreadable);
  // The message gives kSmallFileLimit as 4 MB.
  QVERIFY(fileTooLargeMessage(path, kSmallFileLimit).contains(QStringLiteral("上限 4 MB")));
}

void TestFileLimits::oversizedWorkspaceFileStopsTheLoad_data() {
  QTest::addColumn<bool>("unfinished");
  QTest::newRow("workspace file") << false;
  QTest::newRow("backup of an unfinished save") << true;
}

void TestFileLimits::oversizedWorkspaceFileStopsTheLoad() {
  QFETCH(bool, unfinished);
  QTemporaryDir tmp;
  const WorkspacePaths paths{tmp.path()};
  // A memo file is in place, so a board with no memos shows that nothing was loaded.
  QVERIFY(testfiles::writeBytes(paths.localDocDir() + "/Memo1.TXT", "memo"));
  if (unfinished) {
    // Version=---- marks an unfinished save; the load then turns to the backup, which is the file
    // that is too large.
    QVERIFY(testfiles::writeBytes(paths.iniPath(), "[General]\r\nVersion=----\r\nMemoNum=1\r\n"));
    makeSparse(paths.backupPath(), kWorkspaceFileLimit + 1);
  } else {
    makeSparse(paths.iniPath(), kWorkspaceFileLimit + 1);
  }
  const QString oversized = unfinished ? paths.backupPath() : paths.iniPath();
  LoadReport report;
  const auto board = loaded(paths, &report);
  QVERIFY(report.refusal.contains(oversized));
  QCOMPARE(board->slotCount(ClipKind::Memo), 0);
  // The oversized file is not cut down or written over.
  QCOMPARE(sizeOf(oversized), kWorkspaceFileLimit + 1);

  // Just within the limit the file is read.
  QVERIFY(QFile(oversized).resize(kWorkspaceFileLimit));
  // The board is thrown away; only the new report is checked.
  loaded(paths, &report);
  QVERIFY(report.refusal.isEmpty());
}

void TestFileLimits::oversizedDataFilesAreReportedAndKept() {
  QTemporaryDir tmp;
  const WorkspacePaths paths{tmp.path()};
  const QString memo = paths.localDocDir() + "/Memo1.TXT";
  const QString picture = paths.localDocDir() + "/Image1.BMP";
  const QString table = paths.localDocDir() + "/Table1.CSV";
  const QString smallTable = paths.localDocDir() + "/Table2.CSV";
  makeSparse(memo, kTextDataFileLimit + 1);
  makeSparse(picture, kBinaryDataFileLimit + 1);
  // 6 KB that would make a table of 4 million cells.
  const QByteArray wide = QByteArray(2000, ',') + QByteArray("\r\n").repeated(2000);
  QVERIFY(testfiles::writeBytes(table, wide));
  QVERIFY(testfiles::writeBytes(smallTable, "a,b\r\n"));
  QVERIFY(testfiles::writeBytes(paths.iniPath(),
                                "[General]\r\nMemoNum=1\r\nImageNum=1\r\nTableNum=2\r\n"
                                "[Memo1]\r\n[Image1]\r\nType=BMP\r\n[Table1]\r\n[Table2]\r\n"));
  LoadReport report;
  const auto board = loaded(paths, &report);
  // Oversized data files do not stop the load; only the workspace file does that.
  QVERIFY(report.refusal.isEmpty());
  for (const QString &path : {memo, picture, table})
    QVERIFY2(report.unreadableFiles.contains(path), qPrintable(path));
  QVERIFY(!report.unreadableFiles.contains(smallTable));
  QVERIFY(board->clip(QStringLiteral("Memo1"))->dataUnreadable);
  QVERIFY(board->clip(QStringLiteral("Image1"))->dataUnreadable);
  const auto *t = board->clipAs<TableRecord>(QStringLiteral("Table1"));
  QVERIFY(t->dataUnreadable);
  // Even the refused table keeps its dimensions inside the limits.
  QVERIFY(t->colCount <= kMaxTableCols && t->rowCount <= kMaxTableRows);
  // Cells are indexed by row, then column.
  QCOMPARE(board->clipAs<TableRecord>(QStringLiteral("Table2"))->cells.at(0).at(1), QStringLiteral("b"));

  // The save leaves all three refused files as they were: the same sizes, and the same bytes for
  // the table.
  QVERIFY(saveWorkspace(*board, paths).ok);
  QCOMPARE(sizeOf(memo), kTextDataFileLimit + 1);
  QCOMPARE(sizeOf(picture), kBinaryDataFileLimit + 1);
  QCOMPARE(testfiles::readAll(table), wide);
}

void TestFileLimits::oversizedSmallFilesAreNotRead() {
  QTemporaryDir tmp;
  const QString attributes = tmp.filePath("a.CKA");
  const QString bookmarks = tmp.filePath("marks.csv");
  makeSparse(attributes, kSmallFileLimit + 1);
  makeSparse(bookmarks, kSmallFileLimit + 1);
  QString error;
  // A refused attribute file gives no text and a size message.
  QCOMPARE(readAttributeFile(attributes, &error), std::nullopt);
  QVERIFY(error.contains(QStringLiteral("大きすぎる")));
  BookmarkReading reading;
  error.clear();
  QVERIFY(!readBookmarkFile(bookmarks, &reading, &error));
  QVERIFY(error.contains(QStringLiteral("大きすぎる")));
  // Adding a page to it would write the file anew from a part of it.
  error.clear();
  // The append is refused too, and the file keeps its size.
  QVERIFY(!appendBookmark(bookmarks, QStringLiteral("t"), QStringLiteral("https://example.org/"), &error));
  QCOMPARE(sizeOf(bookmarks), kSmallFileLimit + 1);

  QVERIFY(testfiles::writeBytes(attributes, "!CorkleCommand\r\n"));
  // Within the limit the attribute file is read whole, and the error argument can be left out.
  QCOMPARE(readAttributeFile(attributes), std::optional<QString>(QStringLiteral("!CorkleCommand\r\n")));
}

QTEST_GUILESS_MAIN(TestFileLimits)
#include "tst_filelimits.moc"
