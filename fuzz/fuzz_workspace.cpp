// A whole workspace folder: loaded, saved into the same folder and loaded
// again. Nothing may crash, hang or leak; the save succeeds and keeps every
// data file the load read, and the second load gives the board the first
// one gave (the same workspace file would be written).
//
// Input: one byte for the number of files, then per file one byte choosing
// its name, two bytes of length (little-endian) and the bytes; a length
// running past the end takes what is left. make_workspace_seed.py writes
// such inputs.
#include "Board.h"
#include "FuzzCheck.h"
#include "IniFile.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

using namespace corkle;

namespace {

const char *const kNames[] = {
    "Corkle.INI",          "Corkle.001",          "LocalDoc/Memo1.TXT",  "LocalDoc/Memo2.TXT",
    "LocalDoc/Label1.TXT", "LocalDoc/Table1.CSV", "LocalDoc/Image1.BMP", "LocalDoc/OLEContainer1.OLE",
    "LocalDoc/memo3.txt",  "LocalDoc/Table2.CSV", "LocalDoc/Label2.TXT", "LocalDoc/Image2.PNG",
    "Ext/Doc.TXT",         "Ext/Sheet.CSV",
};
constexpr int kNameCount = int(std::size(kNames));

const QTemporaryDir &tempDir() {
  // One folder for the whole run; TMPDIR on a RAM disk keeps it fast.
  static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/corkle-fuzz-XXXXXX"));
  return dir;
}

// A linked clip reads and writes the file it names. Any link is pointed into
// Ext/ of the temporary folder, so that no input reaches files elsewhere.
QString confined(const QString &root, const QString &link) {
  QString name;
  for (const QChar c : link)
    if ((c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'.' || c == u'_' || c == u'-') name += c;
  if (name.isEmpty()) name = QStringLiteral("none");
  return root + QStringLiteral("/Ext/") + name.left(40);
}

// The largest table any clip of the input may get: a table grows to lines
// times fields of its CSV file (the square of the file at worst) and to the
// counts of its section. Big grids only cost time (see fuzz_tabledecode).
struct Grid {
  qint64 rows = 1, cols = 1;
  void include(qint64 r, qint64 c) {
    rows = std::max(rows, r);
    cols = std::max(cols, c);
  }
  bool small() const { return rows * cols <= 20000; }
};

void includeCsv(Grid &grid, const uint8_t *data, size_t len) {
  qint64 lines = 1, fields = 1, widest = 1;
  for (size_t i = 0; i < len; ++i) {
    if (data[i] == '\n' || data[i] == '\r') {
      ++lines;
      fields = 1;
    } else if (data[i] == ',') {
      widest = std::max(widest, ++fields);
    }
  }
  grid.include(lines, widest);
}

// Points the links into Ext/ and takes in the table counts.
void prepareProfile(const QString &root, const QString &path, Grid &grid) {
  if (!QFileInfo::exists(path)) return;
  IniFile ini = IniFile::load(path);
  bool changed = false;
  const QString link = QStringLiteral("Link"), rowCount = QStringLiteral("RowCount"),
                colCount = QStringLiteral("ColCount"), tableDefault = QStringLiteral("TableDefault");
  const int defaultRows = ini.readInteger(tableDefault, rowCount, 10);
  const int defaultCols = ini.readInteger(tableDefault, colCount, 10);
  for (const QString &section : ini.sections()) {
    if (section.startsWith(QLatin1String("Table"), Qt::CaseInsensitive))
      grid.include(ini.readInteger(section, rowCount, defaultRows),
                   ini.readInteger(section, colCount, defaultCols));
    if (!ini.hasKey(section, link)) continue;
    const QString value = ini.readString(section, link, QString());
    if (value == QLatin1String("Local")) continue;
    ini.writeString(section, link, confined(root, value));
    changed = true;
  }
  if (changed) ini.save(path);
}

void writeFiles(const QString &root, const uint8_t *data, size_t size, Grid &grid) {
  if (size == 0) return;
  const int count = 1 + data[0] % 8;
  size_t pos = 1;
  for (int i = 0; i < count && pos + 3 <= size; ++i) {
    const int index = data[pos] % kNameCount;
    size_t len = size_t(data[pos + 1]) | size_t(data[pos + 2]) << 8;
    pos += 3;
    len = std::min(len, size - pos);
    const QString path = root + u'/' + QString::fromLatin1(kNames[index]);
    if (path.endsWith(QLatin1String(".CSV"))) includeCsv(grid, data + pos, len);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(reinterpret_cast<const char *>(data + pos), qint64(len));
    pos += len;
  }
}

// The data files the clips of a loaded board were read from.
QStringList dataFilesRead(const BoardModel &board, const WorkspacePaths &paths) {
  const LocalDoc localDoc(paths.localDocDir());
  QStringList files;
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n)
      if (const ClipRecord *c = board.clipAt(kind, n)) files << dataPathOf(*c, localDoc);
  }
  return files;
}

// Shows the first lines that differ.
void checkSameProfile(const QByteArray &first, const QByteArray &second) {
  if (first == second) return;
  const QList<QByteArray> a = first.split('\n'), b = second.split('\n');
  for (qsizetype i = 0, shown = 0; i < std::max(a.size(), b.size()) && shown < 6; ++i) {
    const QByteArray l = a.value(i), r = b.value(i);
    if (l == r) continue;
    std::fprintf(stderr, "line %d: first load  %s\n        second load %s\n", int(i + 1),
                 l.trimmed().constData(), r.trimmed().constData());
    ++shown;
  }
  FUZZ_CHECK(first == second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString root = tempDir().path();
  QDir(root).removeRecursively();
  QDir().mkpath(root);
  Grid grid;
  writeFiles(root, data, size, grid);
  const WorkspacePaths paths{root};
  prepareProfile(root, paths.iniPath(), grid);
  prepareProfile(root, paths.backupPath(), grid);
  if (!grid.small()) return 0;

  auto board = std::make_unique<BoardModel>();
  board->screen = {1280, 800};
  loadWorkspace(*board, paths);
  const QStringList read = dataFilesRead(*board, paths);
  const SaveReport saved = saveWorkspace(*board, paths);
  if (!saved.ok) std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.error));
  FUZZ_CHECK(saved.ok);
  for (const QString &file : read) {
    if (!QFileInfo(file).isFile()) std::fprintf(stderr, "deleted: %s\n", qPrintable(file));
    FUZZ_CHECK(QFileInfo(file).isFile());
  }

  auto again = std::make_unique<BoardModel>();
  again->screen = {1280, 800};
  loadWorkspace(*again, paths);
  checkSameProfile(buildWorkspaceProfile(*board).serialize(), buildWorkspaceProfile(*again).serialize());
  return 0;
}
