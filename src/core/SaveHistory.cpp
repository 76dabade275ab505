#include "SaveHistory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace corkle {

namespace {

const QString kManifest = QStringLiteral("manifest");
const QString kWorkspaceNote = QStringLiteral("workspace");
const QString kIniName = QStringLiteral("Corkle.INI");
const QString kLocalDoc = QStringLiteral("LocalDoc");
const QString kRestoreSuffix = QStringLiteral(".corkle-restore");

// What stat says of a file: enough to know that a file is the one a
// generation copied, untouched since (a write in place changes ctime, a
// save's rename gives a new inode).
struct FileIdentity {
  quint64 device = 0, inode = 0;
  qint64 size = -1, mtimeNs = 0, ctimeNs = 0;
  bool operator==(const FileIdentity &) const = default;
};

// A regular file, never a symbolic link: a link in the workspace may lead
// anywhere, and the history copies only the board's own files.
// The workspace file alone may be a link the user made (the board writes
// through it), so it is followed.
enum class Links { Refuse, Follow };
FileIdentity identityFrom(const struct stat &st) {
  FileIdentity id;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  id.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return id;
}

std::optional<FileIdentity> identityOf(const QString &path, Links links = Links::Refuse) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(path);
  const int r = links == Links::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
  if (r != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return identityFrom(st);
}

// The real time now, in nanoseconds since the epoch.
qint64 realTimeNs() {
  struct timespec ts {};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// File systems keep times more coarsely than stat shows (FAT in steps of
// two seconds, the others in the kernel's clock ticks): a file written again
// within that step keeps the times it had.
constexpr qint64 kTimeStepNs = 2000000000;

// A folder held open, for calls that name files inside it.
class OpenFolder {
public:
  explicit OpenFolder(const QString &path)
      : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() {
    if (m_fd >= 0) ::close(m_fd);
  }
  OpenFolder(const OpenFolder &) = delete;
  OpenFolder &operator=(const OpenFolder &) = delete;
  int fd() const { return m_fd; }

private:
  int m_fd;
};

// Makes the names in a folder (files made, linked or renamed there) last
// through a power cut.
bool syncFolder(const QString &path) {
  const OpenFolder folder(path);
  return folder.fd() >= 0 && ::fsync(folder.fd()) == 0;
}

// The regular files of a folder (no links, no folders), by name, with what
// stat says of them; read in one pass of the folder.
QList<std::pair<QByteArray, FileIdentity>> regularFilesIn(const QString &dir) {
  QList<std::pair<QByteArray, FileIdentity>> found;
  const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return found;
  DIR *d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return found;
  }
  while (const dirent *e = ::readdir(d)) {
    if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
    const char *n = e->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
    struct stat st {};
    if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    found.append({QByteArray(n), identityFrom(st)});
  }
  ::closedir(d);
  std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  return found;
}

// The names in a folder, without "." and "..".
QList<QByteArray> namesIn(const QString &dir) {
  QList<QByteArray> names;
  if (DIR *d = ::opendir(QFile::encodeName(dir).constData())) {
    while (const dirent *e = ::readdir(d)) {
      const char *n = e->d_name;
      if (!(n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))) names.append(QByteArray(n));
    }
    ::closedir(d);
  }
  return names;
}

// Removes a folder and everything in it, without following links.
void removeTree(int parentFd, const char *name) {
  const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    if (DIR *d = ::fdopendir(fd)) {
      while (const dirent *e = ::readdir(d)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
          struct stat st {};
          isDir = ::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir)
          removeTree(fd, n);
        else
          ::unlinkat(fd, n, 0);
      }
      ::closedir(d);
    } else {
      ::close(fd);
    }
  }
  ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

void removeTree(const QString &path) {
  removeTree(AT_FDCWD, QFile::encodeName(path).constData());
}

struct ManifestEntry {
  QString name; // "Corkle.INI" or "LocalDoc/<file>"
  FileIdentity source;
};

struct Manifest {
  QDateTime time;
  QString reason;
  int clipCount = 0;
  // The real time just before the files' identities were taken; 0 when
  // unknown.
  qint64 checkedNs = 0;
  QList<ManifestEntry> files;
  QHash<QString, qsizetype> index; // name -> place in files
  void add(ManifestEntry e) {
    index.insert(e.name, files.size());
    files << std::move(e);
  }
  const ManifestEntry *find(const QString &name) const {
    const auto it = index.constFind(name);
    return it == index.cend() ? nullptr : &files[*it];
  }
};

void appendNumber(QByteArray &out, qint64 n) {
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, r.ptr - digits);
}

QByteArray serializeManifest(const Manifest &m) {
  QByteArray out;
  out.reserve(128 + m.files.size() * 96);
  out += "time\t" + m.time.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n';
  out += "reason\t" + QString(m.reason).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + '\n';
  out += "clips\t" + QByteArray::number(m.clipCount) + '\n';
  out += "checked\t" + QByteArray::number(m.checkedNs) + '\n';
  for (const ManifestEntry &e : m.files) {
    const FileIdentity &s = e.source;
    out += "file\t";
    appendNumber(out, qint64(s.device));
    out += '\t';
    appendNumber(out, qint64(s.inode));
    out += '\t';
    appendNumber(out, s.size);
    out += '\t';
    appendNumber(out, s.mtimeNs);
    out += '\t';
    appendNumber(out, s.ctimeNs);
    out += '\t';
    out += e.name.toUtf8();
    out += '\n';
  }
  return out;
}

// A name a generation may hold: the workspace file, or a plain name in
// LocalDoc. Anything else in a manifest is ignored.
bool isStoredName(QStringView name) {
  if (name == kIniName) return true;
  constexpr QStringView prefix = u"LocalDoc/";
  if (!name.startsWith(prefix)) return false;
  const QStringView file = name.sliced(prefix.size());
  return !file.isEmpty() && file != u"." && file != u".." && !file.contains(QLatin1Char('/')) &&
         !file.contains(QChar(0));
}

// Reads a tab-ended number of a manifest line; false when there is none.
template <typename T> bool readNumber(const char *&p, const char *end, T &value) {
  const auto r = std::from_chars(p, end, value);
  if (r.ec != std::errc() || r.ptr == end || *r.ptr != '\t') return false;
  p = r.ptr + 1;
  return true;
}

// headerOnly: the time, reason and clip count, without the list of files.
std::optional<Manifest> readManifest(const QString &genDir, bool headerOnly = false) {
  QFile f(genDir + QLatin1Char('/') + kManifest);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  Manifest m;
  const QByteArray bytes = headerOnly ? f.read(4096) : f.readAll();
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) {
      if (headerOnly && bytes.size() == 4096) break; // cut short: the header is whole before it
      end = bytes.size();
    }
    const QByteArrayView line(bytes.constData() + start, end - start);
    start = end + 1;
    if (line.startsWith("file\t")) {
      if (headerOnly) break;
      const char *p = line.data() + 5;
      const char *lineEnd = line.data() + line.size();
      ManifestEntry e;
      quint64 device = 0, inode = 0;
      if (!readNumber(p, lineEnd, device) || !readNumber(p, lineEnd, inode) ||
          !readNumber(p, lineEnd, e.source.size) || !readNumber(p, lineEnd, e.source.mtimeNs) ||
          !readNumber(p, lineEnd, e.source.ctimeNs))
        continue;
      e.source.device = device;
      e.source.inode = inode;
      // The name is the rest of the line: it may hold a tab.
      e.name = QString::fromUtf8(p, lineEnd - p);
      if (isStoredName(e.name)) m.add(std::move(e));
    } else if (line.startsWith("time\t")) {
      m.time = QDateTime::fromString(QString::fromUtf8(line.sliced(5)), Qt::ISODateWithMs);
    } else if (line.startsWith("reason\t")) {
      m.reason = QString::fromUtf8(line.sliced(7));
    } else if (line.startsWith("clips\t")) {
      std::from_chars(line.data() + 6, line.data() + line.size(), m.clipCount);
    } else if (line.startsWith("checked\t")) {
      std::from_chars(line.data() + 8, line.data() + line.size(), m.checkedNs);
    }
  }
  if (!m.time.isValid()) return std::nullopt;
  return m;
}

bool copyFile(const QString &from, const QString &to, QString *error) {
  QFile in(from);
  QFile out(to);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "ファイル %1 を読み込めません (%2)")
                   .arg(from, in.errorString());
    return false;
  }
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "ファイル %1 に書き込めません (%2)")
                   .arg(to, out.errorString());
    return false;
  }
  char buffer[65536];
  for (;;) {
    const qint64 n = in.read(buffer, sizeof buffer);
    if (n < 0 || (n > 0 && out.write(buffer, n) != n)) {
      if (error)
        *error = QCoreApplication::translate("SaveHistory", "ファイル %1 を複写できません").arg(from);
      return false;
    }
    if (n == 0) break;
  }
  // On disk before anyone trusts it: a file system that allocates late may
  // otherwise leave it empty after a power cut, under its final name.
  const bool flushed = out.flush();
  if (!flushed || ::fsync(out.handle()) != 0) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "ファイル %1 に書き込めません (%2)")
                   .arg(to, flushed ? QString::fromLocal8Bit(std::strerror(errno)) : out.errorString());
    return false;
  }
  return true;
}

bool writeNewFile(const QString &to, const QByteArray &bytes, QString *error) {
  QFile out(to);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(bytes) != bytes.size() ||
      !out.flush() || ::fsync(out.handle()) != 0) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "ファイル %1 に書き込めません (%2)")
                   .arg(to, out.errorString());
    return false;
  }
  return true;
}

bool sameBytes(const QString &a, const QString &b) {
  QFile fa(a), fb(b);
  if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
  while (!fa.atEnd()) {
    if (fa.read(65536) != fb.read(65536)) return false;
  }
  return true;
}

bool sameBytes(const QByteArray &bytes, const QString &path) {
  QFile f(path);
  return f.size() == bytes.size() && f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
}

const QRegularExpression &clipSectionPattern() {
  static const QRegularExpression re(
      QStringLiteral("^(Memo|Label|Image|OLEContainer|HTML|Table)[1-9][0-9]*$"),
      QRegularExpression::CaseInsensitiveOption);
  return re;
}

QStringList clipSections(const IniFile &ini) {
  QStringList names;
  for (const QString &s : ini.sections())
    if (clipSectionPattern().match(s).hasMatch()) names << s;
  return names;
}

// A file the board itself writes into LocalDoc for a clip: a kind word and
// a clip number, then the extension ("Memo3.TXT", "Image12.PNG").
bool isClipDataFileName(const QString &fileName) {
  static const QRegularExpression re(
      QStringLiteral("^(Memo|Label|Image|OLEContainer|HTML|Table)[1-9][0-9]*\\.[A-Za-z0-9]+$"),
      QRegularExpression::CaseInsensitiveOption);
  return re.match(fileName).hasMatch();
}

QString generationDirName(int number) {
  return QStringLiteral("g%1").arg(number, 6, 10, QLatin1Char('0'));
}

int generationNumberOf(const QString &dirName) {
  if (dirName.size() < 2 || dirName[0] != QLatin1Char('g')) return 0;
  bool ok = false;
  const int n = dirName.mid(1).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

// The regular files of LocalDoc, by name, with what stat says of them.
QList<std::pair<QString, FileIdentity>> localDocEntries(const QString &dir) {
  QList<std::pair<QString, FileIdentity>> entries;
  for (const auto &[name, id] : regularFilesIn(dir)) {
    const QString decoded = QFile::decodeName(name);
    if (!decoded.endsWith(kRestoreSuffix)) entries.append({decoded, id});
  }
  return entries;
}

QStringList localDocFiles(const QString &dir) {
  QStringList names;
  for (const auto &[name, id] : localDocEntries(dir))
    names << name;
  return names;
}

// What a workspace file says of itself, read in one pass without building
// a profile: its [General] Version and its number of clip sections.
struct WorkspaceFileFacts {
  QString version;
  int clipCount = 0;
};
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QByteArrayView trimmedView(QByteArrayView v) {
  while (!v.isEmpty() && isBlank(v.front()))
    v = v.sliced(1);
  while (!v.isEmpty() && isBlank(v.back()))
    v.chop(1);
  return v;
}

// A clip's section name: a kind word, then a number without leading zeros
// ("Memo3", "oleContainer12"), in any case.
bool isClipSectionName(QByteArrayView name) {
  static const char *const kinds[] = {"memo", "label", "image", "olecontainer", "html", "table"};
  for (const char *kind : kinds) {
    const qsizetype n = qsizetype(std::strlen(kind));
    if (name.size() <= n || qstrnicmp(name.data(), kind, n) != 0) continue;
    if (name[n] < '1' || name[n] > '9') return false;
    for (qsizetype i = n + 1; i < name.size(); ++i)
      if (name[i] < '0' || name[i] > '9') return false;
    return true;
  }
  return false;
}

WorkspaceFileFacts factsOf(const QByteArray &bytes) {
  WorkspaceFileFacts facts;
  bool inGeneral = false;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    QByteArrayView line(bytes.constData() + start, end - start);
    start = end + 1;
    // Most lines are keys of a clip: neither a section nor the version.
    while (!line.isEmpty() && isBlank(line.front()))
      line = line.sliced(1);
    if (line.isEmpty() || (line.front() != '[' && !(inGeneral && (line.front() | 0x20) == 'v'))) continue;
    line = trimmedView(line);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      const QByteArrayView section = trimmedView(line.sliced(1, line.size() - 2));
      inGeneral = section.size() == 7 && qstrnicmp(section.data(), "General", 7) == 0;
      if (isClipSectionName(section)) ++facts.clipCount;
    } else if (inGeneral && line.size() > 7 && qstrnicmp(line.data(), "version", 7) == 0) {
      const qsizetype eq = line.indexOf('=');
      if (eq > 0 && trimmedView(line.first(eq)).size() == 7)
        facts.version = QString::fromLatin1(trimmedView(line.sliced(eq + 1)));
    }
  }
  return facts;
}

} // namespace

struct SaveHistory::KeptManifest {
  QString path;
  FileIdentity file;
  Manifest manifest;
};

QString Generation::workspaceFile() const {
  return dir + QLatin1Char('/') + kIniName;
}

QString Generation::localDocDir() const {
  return dir + QLatin1Char('/') + kLocalDoc;
}

QString GenerationChanges::summary() const {
  QStringList parts;
  if (!added.isEmpty())
    parts << QCoreApplication::translate("SaveHistory", "追加 ") + added.join(QStringLiteral(", "));
  if (!removed.isEmpty())
    parts << QCoreApplication::translate("SaveHistory", "削除 ") + removed.join(QStringLiteral(", "));
  if (!changed.isEmpty())
    parts << QCoreApplication::translate("SaveHistory", "変更 ") + changed.join(QStringLiteral(", "));
  return parts.join(QStringLiteral(" / "));
}

QList<int> generationsToPrune(const QList<GenerationStamp> &generations, const QDateTime &now, int keepLast,
                              int keepDays) {
  QSet<int> keep;
  for (qsizetype i = std::max<qsizetype>(0, generations.size() - keepLast); i < generations.size(); ++i)
    keep.insert(generations[i].number);
  // The last generation of each day, counted in the user's own days.
  const QDate today = now.toLocalTime().date();
  std::map<QDate, GenerationStamp> lastOfDay;
  for (const GenerationStamp &g : generations) {
    const QDate day = g.time.toLocalTime().date();
    if (day.daysTo(today) >= keepDays) continue;
    auto it = lastOfDay.find(day);
    if (it == lastOfDay.end() || it->second.time <= g.time) lastOfDay[day] = g;
  }
  for (const auto &[day, g] : lastOfDay)
    keep.insert(g.number);
  QList<int> drop;
  for (const GenerationStamp &g : generations)
    if (!keep.contains(g.number)) drop << g.number;
  return drop;
}

int clipCountOf(const QString &workspaceFile) {
  QFile f(workspaceFile);
  return f.open(QIODevice::ReadOnly) ? factsOf(f.readAll()).clipCount : 0;
}

SaveHistory::SaveHistory(WorkspacePaths workspace, QString historyRoot) : m_workspace(std::move(workspace)) {
  if (historyRoot.isEmpty()) historyRoot = defaultHistoryRoot();
  m_storeDir = historyRoot + QLatin1Char('/') + storeNameFor(m_workspace.dir);
}

QString SaveHistory::defaultHistoryRoot() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || !QDir::isAbsolutePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/corkle/history");
}

QString SaveHistory::storeNameFor(const QString &workspaceDir) {
  QString path = QDir(workspaceDir).canonicalPath();
  if (path.isEmpty()) path = QDir::cleanPath(QDir(workspaceDir).absolutePath());
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  QString tail;
  for (QChar c : QFileInfo(path).fileName()) {
    if (tail.size() >= 40) break;
    tail += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
  }
  return tail.isEmpty() ? hash : hash + QLatin1Char('-') + tail;
}

QList<std::pair<QString, QString>> SaveHistory::stores(const QString &historyRoot) {
  const QString root = historyRoot.isEmpty() ? defaultHistoryRoot() : historyRoot;
  QList<std::pair<QString, QString>> found;
  for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile note(root + QLatin1Char('/') + name + QLatin1Char('/') + kWorkspaceNote);
    if (note.open(QIODevice::ReadOnly))
      found.append({root + QLatin1Char('/') + name, QString::fromUtf8(note.readAll()).trimmed()});
  }
  return found;
}

QDateTime SaveHistory::now() const {
  return m_now ? m_now() : QDateTime::currentDateTimeUtc();
}

QList<Generation> SaveHistory::list() const {
  QList<Generation> gens;
  for (const QString &name : QDir(m_storeDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const int number = generationNumberOf(name);
    if (number == 0) continue;
    const QString dir = m_storeDir + QLatin1Char('/') + name;
    const auto manifest = readManifest(dir, true);
    if (!manifest) continue;
    gens << Generation{number, manifest->time, manifest->reason, manifest->clipCount, dir};
  }
  std::sort(gens.begin(), gens.end(),
            [](const Generation &a, const Generation &b) { return a.number < b.number; });
  return gens;
}

std::optional<Generation> SaveHistory::generation(int number) const {
  for (const Generation &g : list())
    if (g.number == number) return g;
  return std::nullopt;
}

int SaveHistory::keepGeneration(const QString &reason, QString *error) {
  return keepGeneration(reason, {}, error);
}

int SaveHistory::keepGeneration(const QString &reason,
                                const QList<std::pair<QString, QByteArray>> &replacements, QString *error) {
  const QString iniPath = m_workspace.iniPath();
  const QString localDocDir = m_workspace.localDocDir();
  // The replacements by their names in a generation; a path outside the
  // workspace file and LocalDoc has no place in one.
  QHash<QString, QByteArray> replaced;
  for (const auto &[path, bytes] : replacements) {
    const QFileInfo info(path);
    QString name;
    if (info.absoluteFilePath() == QFileInfo(iniPath).absoluteFilePath())
      name = kIniName;
    else if (info.absolutePath() == QFileInfo(localDocDir).absoluteFilePath())
      name = kLocalDoc + QLatin1Char('/') + info.fileName();
    if (name.isEmpty() || !isStoredName(name)) {
      if (error)
        *error =
            QCoreApplication::translate("SaveHistory", "ファイル %1 はワークスペースのファイルではありません")
                .arg(path);
      return 0;
    }
    replaced.insert(name, bytes);
  }
  // The identities are taken after this moment: a file whose times are a
  // time step older than it was settled then, and any later change to it
  // changes its times.
  const qint64 checkedNs = realTimeNs();
  // Only a finished workspace file is worth keeping: an unfinished or
  // unreadable one would be restored as a broken board. It is read once:
  // its facts and its copy come from the same bytes.
  WorkspaceFileFacts facts;
  QByteArray iniBytes;
  std::optional<FileIdentity> iniId;
  if (const auto it = replaced.constFind(kIniName); it != replaced.cend()) {
    facts = factsOf(*it);
  } else {
    QFile ini(iniPath);
    struct stat st {};
    if (!ini.open(QIODevice::ReadOnly) || ::fstat(ini.handle(), &st) != 0 || !S_ISREG(st.st_mode)) {
      if (error)
        *error = QCoreApplication::translate("SaveHistory", "ファイル %1 を読み込めません").arg(iniPath);
      return 0;
    }
    iniBytes = ini.readAll();
    if (ini.error() != QFileDevice::NoError) {
      if (error)
        *error = QCoreApplication::translate("SaveHistory", "ファイル %1 を読み込めません").arg(iniPath);
      return 0;
    }
    iniId = identityFrom(st);
    facts = factsOf(iniBytes);
  }
  if (facts.version == QLatin1String("----")) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "ファイル %1 は保存の途中です").arg(iniPath);
    return 0;
  }
  if (!QDir().mkpath(m_storeDir)) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "フォルダ %1 を作成できません").arg(m_storeDir);
    return 0;
  }
  QLockFile lock(m_storeDir + QStringLiteral("/.lock"));
  if (!lock.tryLock(10000)) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "保存履歴 %1 は使用中です").arg(m_storeDir);
    return 0;
  }
  const QString note = m_storeDir + QLatin1Char('/') + kWorkspaceNote;
  if (!QFileInfo::exists(note)) {
    QSaveFile f(note);
    QString path = QDir(m_workspace.dir).canonicalPath();
    if (path.isEmpty()) path = QDir::cleanPath(QDir(m_workspace.dir).absolutePath());
    if (f.open(QIODevice::WriteOnly)) {
      f.write(path.toUtf8() + '\n');
      f.commit();
    }
  }

  const QList<Generation> existing = list();
  std::optional<Manifest> previous;
  QString previousDir;
  if (!existing.isEmpty()) {
    previousDir = existing.last().dir;
    // A manifest is written once: the same file is the same manifest.
    const QString manifestPath = previousDir + QLatin1Char('/') + kManifest;
    const auto id = m_lastKept && m_lastKept->path == manifestPath ? identityOf(manifestPath) : std::nullopt;
    previous = id && *id == m_lastKept->file ? m_lastKept->manifest : readManifest(previousDir);
  }

  // Built under a temporary name: a generation is either whole or absent.
  // One left by a keep that was cut short (its process ended) is no
  // generation: nobody else builds while the store is locked.
  const QString building = m_storeDir + QStringLiteral("/.new-%1").arg(::getpid());
  // The new generation's number comes after every generation folder, even
  // one whose manifest can't be read (it is no generation, but its name is
  // taken).
  int highestNumber = existing.isEmpty() ? 0 : existing.last().number;
  for (const QByteArray &name : namesIn(m_storeDir)) {
    if (name.startsWith(".new-")) removeTree(m_storeDir + QLatin1Char('/') + QFile::decodeName(name));
    highestNumber = std::max(highestNumber, generationNumberOf(QFile::decodeName(name)));
  }
  const auto fail = [&](const QString &why) {
    removeTree(building);
    if (error) *error = why;
    return 0;
  };

  Manifest manifest;
  manifest.time = now();
  manifest.reason = reason;
  manifest.clipCount = facts.clipCount;
  manifest.checkedNs = checkedNs;
  manifest.files.reserve(1024);

  // What is kept of one file: its name in the generation, its identity, and
  // its bytes when they are in memory (a replacement, the workspace file
  // read); else they are the workspace's file.
  struct Source {
    QString name;
    FileIdentity id;
    const QByteArray *bytes = nullptr; // bytes already in memory
    bool replacement = false;          // bytes that are not on disk
  };
  QList<Source> sources;
  if (const auto it = replaced.constFind(kIniName); it != replaced.cend())
    sources.append({kIniName, FileIdentity{0, 0, it->size(), 0, 0}, &*it, true});
  else
    sources.append({kIniName, *iniId, &iniBytes, false});
  const QString localDocPrefix = kLocalDoc + QLatin1Char('/');
  for (const auto &[f, id] : localDocEntries(localDocDir)) {
    // A name a manifest could not hold back is no file of the board's.
    if (f.contains(QLatin1Char('\n'))) continue;
    const QString name = localDocPrefix + f;
    const auto it = replaced.constFind(name);
    if (it != replaced.cend())
      sources.append({name, FileIdentity{0, 0, it->size(), 0, 0}, &*it, true});
    else
      sources.append({name, id, nullptr, false});
  }
  // A replaced file that is not on disk at all.
  for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
    const bool listed = std::any_of(sources.cbegin(), sources.cend(),
                                    [&](const Source &src) { return src.name == it.key(); });
    if (!listed) sources.append({it.key(), FileIdentity{0, 0, it->size(), 0, 0}, &*it, true});
  }
  // Where a file of the workspace is; made only for the few files read.
  const auto workspacePathOf = [&](const Source &src) {
    return src.name == kIniName ? iniPath : localDocDir + QLatin1Char('/') + src.name.mid(kLocalDoc.size() + 1);
  };

  // First what changed: a file is copied once, when it is new or changed,
  // and generations share that copy by hard links. The workspace's files
  // themselves are never linked: an editor that writes one in place would
  // change the history with it.
  QList<bool> unchangedFiles;
  unchangedFiles.reserve(sources.size());
  for (const Source &src : std::as_const(sources)) {
    const ManifestEntry *before = previous ? previous->find(src.name) : nullptr;
    bool unchanged = false;
    if (before) {
      const QString beforePath = previousDir + QLatin1Char('/') + src.name;
      // Times tell only when they were a time step old as the previous
      // generation took them: a file rewritten with as many bytes within
      // the step looks the same. Otherwise the bytes tell.
      const bool settled =
          !src.replacement && previous->checkedNs > 0 &&
          std::max(before->source.mtimeNs, before->source.ctimeNs) < previous->checkedNs - kTimeStepNs;
      if (settled && before->source == src.id)
        unchanged = true;
      else if (src.bytes)
        unchanged = sameBytes(*src.bytes, beforePath);
      else
        unchanged = sameBytes(workspacePathOf(src), beforePath);
    }
    unchangedFiles << unchanged;
  }
  // Every file is the previous generation's, and it had no others.
  if (previous && previous->files.size() == sources.size() &&
      std::all_of(unchangedFiles.cbegin(), unchangedFiles.cend(), [](bool u) { return u; }))
    return existing.last().number;

  // The generation the new one pushes out of the retention, if any, becomes
  // the new one's folder: most of its files are already the links the new
  // one needs, so they need not be removed there and made here again.
  const int number = highestNumber + 1;
  QList<GenerationStamp> stamps;
  for (const Generation &g : existing)
    stamps << GenerationStamp{g.number, g.time};
  stamps << GenerationStamp{number, manifest.time};
  const QList<int> dropped = generationsToPrune(stamps, now());
  removeTree(building);
  bool recycled = false;
  for (const Generation &g : existing) {
    if (!dropped.contains(g.number) || g.number == m_keepFromPruning) continue;
    if (::rename(QFile::encodeName(g.dir).constData(), QFile::encodeName(building).constData()) == 0) {
      recycled = true;
      // No longer a generation: only what the new one holds stays.
      QFile::remove(building + QLatin1Char('/') + kManifest);
      QSet<QString> wanted;
      for (const Source &src : std::as_const(sources))
        wanted.insert(src.name);
      for (const QString &dir : {building, building + QLatin1Char('/') + kLocalDoc}) {
        const OpenFolder folder(dir);
        const QString prefix = dir == building ? QString() : kLocalDoc + QLatin1Char('/');
        for (const QByteArray &name : namesIn(dir)) {
          const QString stored = prefix + QFile::decodeName(name);
          if (stored == kLocalDoc || wanted.contains(stored)) continue;
          if (::unlinkat(folder.fd(), name.constData(), 0) != 0) removeTree(folder.fd(), name.constData());
        }
      }
    }
    break;
  }
  if (!QDir().mkpath(building + QLatin1Char('/') + kLocalDoc)) {
    if (error) *error = QCoreApplication::translate("SaveHistory", "フォルダ %1 を作成できません").arg(building);
    return 0;
  }

  const OpenFolder previousFolder(previousDir.isEmpty() ? QString() : previousDir);
  const OpenFolder newFolder(building);
  for (qsizetype i = 0; i < sources.size(); ++i) {
    const Source &src = sources[i];
    const bool unchanged = unchangedFiles[i];
    const auto target = [&] { return building + QLatin1Char('/') + src.name; };
    const QByteArray name = QFile::encodeName(src.name);
    QString why;
    bool done = false;
    if (unchanged) {
      struct stat here {}, there {};
      const bool alreadyLinked =
          recycled && ::fstatat(newFolder.fd(), name.constData(), &here, AT_SYMLINK_NOFOLLOW) == 0 &&
          ::fstatat(previousFolder.fd(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
          here.st_dev == there.st_dev && here.st_ino == there.st_ino;
      if (recycled && !alreadyLinked) ::unlinkat(newFolder.fd(), name.constData(), 0);
      done = alreadyLinked ||
             (previousFolder.fd() >= 0 && newFolder.fd() >= 0 &&
              ::linkat(previousFolder.fd(), name.constData(), newFolder.fd(), name.constData(), 0) == 0) ||
             copyFile(previousDir + QLatin1Char('/') + src.name, target(), &why);
    } else {
      if (recycled) ::unlinkat(newFolder.fd(), name.constData(), 0);
      done = src.bytes ? writeNewFile(target(), *src.bytes, &why) : copyFile(workspacePathOf(src), target(), &why);
    }
    if (!done) {
      // A file of the user's own that can't be read (locked, mode 000)
      // leaves the history of the board's own files intact.
      const QString fileName = src.name.mid(kLocalDoc.size() + 1);
      if (!src.replacement && src.name != kIniName && !isClipDataFileName(fileName)) {
        QFile::remove(target());
        continue;
      }
      return fail(why);
    }
    manifest.add(ManifestEntry{src.name, src.id});
  }
  {
    QFile f(building + QLatin1Char('/') + kManifest);
    if (!f.open(QIODevice::WriteOnly) || f.write(serializeManifest(manifest)) < 0 || !f.flush() ||
        ::fsync(f.handle()) != 0)
      return fail(QCoreApplication::translate("SaveHistory", "保存履歴 %1 に書き込めません").arg(building));
  }
  // Every file the generation wrote is on disk (each was synced as it was
  // written) before it takes its name: a generation that survives a power
  // cut is whole, never one whose copies are empty for a later keep to link
  // forward and a restore to write back. The names made in its folders, the
  // links among them, reach the disk no later than the rename that follows
  // them.
  const QString finalDir = m_storeDir + QLatin1Char('/') + generationDirName(number);
  if (!QDir().rename(building, finalDir))
    return fail(QCoreApplication::translate("SaveHistory", "保存履歴 %1 に書き込めません").arg(finalDir));
  // The new name itself. Should this fail the generation is in place all
  // the same; at worst a power cut loses it whole.
  syncFolder(m_storeDir);
  QList<Generation> all = existing;
  all << Generation{number, manifest.time, manifest.reason, manifest.clipCount, finalDir};
  const QString manifestPath = finalDir + QLatin1Char('/') + kManifest;
  if (const auto id = identityOf(manifestPath))
    m_lastKept = std::make_shared<const KeptManifest>(KeptManifest{manifestPath, *id, std::move(manifest)});
  else
    m_lastKept.reset();
  prune(all);
  return number;
}

void SaveHistory::prune(const QList<Generation> &gens) {
  QList<GenerationStamp> stamps;
  for (const Generation &g : gens)
    stamps << GenerationStamp{g.number, g.time};
  const QList<int> drop = generationsToPrune(stamps, now());
  for (const Generation &g : gens)
    if (drop.contains(g.number) && g.number != m_keepFromPruning) removeTree(g.dir);
}

bool SaveHistory::restore(int number, QString *error) {
  const auto gen = generation(number);
  const auto manifest = gen ? readManifest(gen->dir) : std::nullopt;
  if (!manifest || !manifest->find(kIniName)) {
    if (error) *error = QCoreApplication::translate("SaveHistory", "保存履歴 %1 はありません").arg(number);
    return false;
  }
  QLockFile lock(m_storeDir + QStringLiteral("/.lock"));
  if (!lock.tryLock(10000)) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "保存履歴 %1 は使用中です").arg(m_storeDir);
    return false;
  }
  const QString localDocDir = m_workspace.localDocDir();
  LocalDoc localDoc(localDocDir);
  const QString iniPath = m_workspace.iniPath();

  // Every file is first written beside its place under a temporary name.
  struct Pending {
    QString temp, target;
  };
  QList<Pending> pending;
  const auto cleanUp = [&](const QString &why) {
    for (const Pending &p : pending)
      QFile::remove(p.temp);
    if (error) *error = why;
    return false;
  };
  QSet<QString> keptNames; // case-folded LocalDoc names of the generation
  for (const ManifestEntry &e : manifest->files) {
    const bool isIni = e.name == kIniName;
    const QString stored = gen->dir + QLatin1Char('/') + e.name;
    QString target;
    if (isIni) {
      target = iniPath;
    } else {
      const QString fileName = e.name.mid(kLocalDoc.size() + 1);
      keptNames.insert(fileName.toCaseFolded());
      target = localDoc.pathFor(fileName);
      if (identityOf(target) && sameBytes(stored, target)) continue;
      if (!QDir().mkpath(localDocDir))
        return cleanUp(
            QCoreApplication::translate("SaveHistory", "フォルダ %1 を作成できません").arg(localDocDir));
    }
    const QString temp = target + kRestoreSuffix;
    QFile::remove(temp);
    QString why;
    if (!copyFile(stored, temp, &why)) return cleanUp(why);
    pending << Pending{temp, target};
  }
  // The workspace file as it was becomes the backup, as a save would.
  if (QFileInfo::exists(iniPath)) {
    QFile old(iniPath);
    QString why;
    if (!old.open(QIODevice::ReadOnly) || !writeDataFile(m_workspace.backupPath(), old.readAll(), &why))
      return cleanUp(
          why.isEmpty()
              ? QCoreApplication::translate("SaveHistory", "ファイル %1 を読み込めません").arg(iniPath)
              : why);
  }
  // The workspace file last: until it is in place, the board on disk is
  // the old one with some data files already back.
  std::stable_partition(pending.begin(), pending.end(),
                        [&](const Pending &p) { return p.target != iniPath; });
  for (const Pending &p : pending) {
    if (::rename(QFile::encodeName(p.temp).constData(), QFile::encodeName(p.target).constData()) != 0)
      return cleanUp(QCoreApplication::translate("SaveHistory", "ファイル %1 に書き込めません (%2)")
                         .arg(p.target, QString::fromLocal8Bit(strerror(errno))));
  }
  // Clip files the generation lacks go, but only those the newest
  // generation holds as they are now: nothing is removed that cannot be
  // restored, and a user's own files are never touched.
  const QList<Generation> gens = list();
  const auto newest = gens.isEmpty() ? std::nullopt : readManifest(gens.last().dir);
  for (const QString &name : localDocFiles(localDocDir)) {
    if (keptNames.contains(name.toCaseFolded()) || !isClipDataFileName(name)) continue;
    const ManifestEntry *held = newest ? newest->find(kLocalDoc + QLatin1Char('/') + name) : nullptr;
    const auto id = identityOf(localDocDir + QLatin1Char('/') + name);
    if (held && id && held->source == *id) QFile::remove(localDocDir + QLatin1Char('/') + name);
  }
  return true;
}

GenerationChanges SaveHistory::describeChanges(int from, int to) const {
  GenerationChanges changes;
  const auto a = generation(from);
  const auto b = generation(to);
  if (!b) return changes;
  const IniFile iniA = a ? IniFile::load(a->workspaceFile()) : IniFile();
  const IniFile iniB = IniFile::load(b->workspaceFile());
  const QStringList before = clipSections(iniA);
  const QStringList after = clipSections(iniB);
  const auto dataFiles = [](const std::optional<Generation> &g) {
    QHash<QString, QString> files; // case-folded clip name -> path
    if (!g) return files;
    for (const QString &name : QDir(g->localDocDir()).entryList(QDir::Files)) {
      const QString clip = name.section(QLatin1Char('.'), 0, 0).toCaseFolded();
      files.insert(clip, g->localDocDir() + QLatin1Char('/') + name);
    }
    return files;
  };
  const QHash<QString, QString> filesA = dataFiles(a);
  const QHash<QString, QString> filesB = dataFiles(b);
  const auto sameData = [&](const QString &clip) {
    const QString pa = filesA.value(clip.toCaseFolded());
    const QString pb = filesB.value(clip.toCaseFolded());
    if (pa.isEmpty() || pb.isEmpty()) return pa.isEmpty() == pb.isEmpty();
    const auto ia = identityOf(pa), ib = identityOf(pb);
    if (ia && ib && ia->device == ib->device && ia->inode == ib->inode) return true;
    return sameBytes(pa, pb);
  };
  const auto sameSection = [&](const QString &s) {
    const QStringList keys = iniA.keys(s);
    if (keys.size() != iniB.keys(s).size()) return false;
    for (const QString &k : keys)
      if (!iniB.hasKey(s, k) || iniA.readString(s, k, QString()) != iniB.readString(s, k, QString()))
        return false;
    return true;
  };
  const auto contains = [](const QStringList &list, const QString &s) {
    return list.contains(s, Qt::CaseInsensitive);
  };
  for (const QString &s : after) {
    if (!contains(before, s))
      changes.added << s;
    else if (!sameSection(s) || !sameData(s))
      changes.changed << s;
  }
  for (const QString &s : before)
    if (!contains(after, s)) changes.removed << s;
  return changes;
}

} // namespace corkle
