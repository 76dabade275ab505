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
#include <cstring>
#include <map>
#include <sys/stat.h>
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
std::optional<FileIdentity> identityOf(const QString &path, Links links = Links::Refuse) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(path);
  const int r = links == Links::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
  if (r != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  FileIdentity id;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  id.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return id;
}

struct ManifestEntry {
  QString name; // "Corkle.INI" or "LocalDoc/<file>"
  FileIdentity source;
};

struct Manifest {
  QDateTime time;
  QString reason;
  int clipCount = 0;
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

QByteArray serializeManifest(const Manifest &m) {
  QByteArray out;
  out += "time\t" + m.time.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n';
  out += "reason\t" + QString(m.reason).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + '\n';
  out += "clips\t" + QByteArray::number(m.clipCount) + '\n';
  for (const ManifestEntry &e : m.files) {
    const FileIdentity &s = e.source;
    out += "file\t" + QByteArray::number(s.device) + '\t' + QByteArray::number(s.inode) + '\t' +
           QByteArray::number(s.size) + '\t' + QByteArray::number(s.mtimeNs) + '\t' +
           QByteArray::number(s.ctimeNs) + '\t' + e.name.toUtf8() + '\n';
  }
  return out;
}

// A name a generation may hold: the workspace file, or a plain name in
// LocalDoc. Anything else in a manifest is ignored.
bool isStoredName(const QString &name) {
  if (name == kIniName) return true;
  return name.startsWith(kLocalDoc + QLatin1Char('/')) && isPlainFileName(name.mid(kLocalDoc.size() + 1));
}

// headerOnly: the time, reason and clip count, without the list of files.
std::optional<Manifest> readManifest(const QString &genDir, bool headerOnly = false) {
  QFile f(genDir + QLatin1Char('/') + kManifest);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  Manifest m;
  while (!f.atEnd()) {
    QByteArray line = f.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (headerOnly && line.startsWith("file\t")) break;
    if (line.startsWith("time\t")) {
      m.time = QDateTime::fromString(QString::fromUtf8(line.mid(5)), Qt::ISODateWithMs);
    } else if (line.startsWith("reason\t")) {
      m.reason = QString::fromUtf8(line.mid(7));
    } else if (line.startsWith("clips\t")) {
      m.clipCount = line.mid(6).toInt();
    } else if (line.startsWith("file\t")) {
      const QList<QByteArray> f6 = line.mid(5).split('\t');
      if (f6.size() < 6) continue;
      ManifestEntry e;
      e.source.device = f6[0].toULongLong();
      e.source.inode = f6[1].toULongLong();
      e.source.size = f6[2].toLongLong();
      e.source.mtimeNs = f6[3].toLongLong();
      e.source.ctimeNs = f6[4].toLongLong();
      // The name is the rest of the line: it may hold a tab.
      e.name = QString::fromUtf8(f6.mid(5).join('\t'));
      if (isStoredName(e.name)) m.add(std::move(e));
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
  return true;
}

bool writeNewFile(const QString &to, const QByteArray &bytes, QString *error) {
  QFile out(to);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(bytes) != bytes.size() ||
      !out.flush()) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "ファイル %1 に書き込めません (%2)")
                   .arg(to, out.errorString());
    return false;
  }
  return true;
}

// A hard link where the file system has them, else a copy.
bool linkOrCopy(const QString &from, const QString &to, QString *error) {
  if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  return copyFile(from, to, error);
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
  for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (name.endsWith(kRestoreSuffix)) continue;
    if (const auto id = identityOf(dir + QLatin1Char('/') + name)) entries.append({name, *id});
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
WorkspaceFileFacts factsOf(const QByteArray &bytes) {
  WorkspaceFileFacts facts;
  bool inGeneral = false;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    const QByteArray line = bytes.mid(start, end - start).trimmed();
    start = end + 1;
    if (line.startsWith('[') && line.endsWith(']')) {
      const QString section = QString::fromLatin1(line.mid(1, line.size() - 2)).trimmed();
      inGeneral = section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
      if (clipSectionPattern().match(section).hasMatch()) ++facts.clipCount;
    } else if (inGeneral && line.size() > 7 && line.left(7).toLower() == "version") {
      const qsizetype eq = line.indexOf('=');
      if (eq > 0 && line.left(eq).trimmed().toLower() == "version")
        facts.version = QString::fromLatin1(line.mid(eq + 1).trimmed());
    }
  }
  return facts;
}

} // namespace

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
  // Only a finished workspace file is worth keeping: an unfinished or
  // unreadable one would be restored as a broken board.
  WorkspaceFileFacts facts;
  if (const auto it = replaced.constFind(kIniName); it != replaced.cend()) {
    facts = factsOf(*it);
    if (facts.version == QLatin1String("----")) {
      if (error)
        *error = QCoreApplication::translate("SaveHistory", "ファイル %1 は保存の途中です").arg(iniPath);
      return 0;
    }
  } else {
    QFile ini(iniPath);
    if (!ini.open(QIODevice::ReadOnly)) {
      if (error)
        *error = QCoreApplication::translate("SaveHistory", "ファイル %1 を読み込めません").arg(iniPath);
      return 0;
    }
    facts = factsOf(ini.readAll());
    if (ini.error() != QFileDevice::NoError) {
      if (error)
        *error = QCoreApplication::translate("SaveHistory", "ファイル %1 を読み込めません").arg(iniPath);
      return 0;
    }
    if (facts.version == QLatin1String("----")) {
      if (error)
        *error = QCoreApplication::translate("SaveHistory", "ファイル %1 は保存の途中です").arg(iniPath);
      return 0;
    }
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
    previous = readManifest(previousDir);
  }

  // Built under a temporary name: a generation is either whole or absent.
  const QString building = m_storeDir + QStringLiteral("/.new-%1").arg(::getpid());
  QDir(building).removeRecursively();
  if (!QDir().mkpath(building + QLatin1Char('/') + kLocalDoc)) {
    if (error)
      *error = QCoreApplication::translate("SaveHistory", "フォルダ %1 を作成できません").arg(building);
    return 0;
  }
  const auto fail = [&](const QString &why) {
    QDir(building).removeRecursively();
    if (error) *error = why;
    return 0;
  };

  Manifest manifest;
  manifest.time = now();
  manifest.reason = reason;
  manifest.clipCount = facts.clipCount;
  QStringList sources{iniPath};
  QStringList names{kIniName};
  QList<std::optional<FileIdentity>> ids{identityOf(iniPath, Links::Follow)};
  for (const auto &[f, id] : localDocEntries(localDocDir)) {
    sources << localDocDir + QLatin1Char('/') + f;
    names << kLocalDoc + QLatin1Char('/') + f;
    ids << id;
  }
  // A replaced file is kept from its bytes; it has no identity on disk, so
  // the next generation compares it by content.
  for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
    qsizetype i = names.indexOf(it.key());
    if (i < 0) {
      names << it.key();
      sources << QString();
      ids << std::nullopt;
      i = names.size() - 1;
    }
    ids[i] = FileIdentity{0, 0, it.value().size(), 0, 0};
  }
  bool sameAsPrevious = previous.has_value() && previous->files.size() == names.size();
  for (qsizetype i = 0; i < names.size(); ++i) {
    const auto &id = ids[i];
    if (!id) continue;
    const QString target = building + QLatin1Char('/') + names[i];
    const ManifestEntry *before = previous ? previous->find(names[i]) : nullptr;
    const QString beforePath = previousDir + QLatin1Char('/') + names[i];
    // A file is copied once, when it is new or changed, and generations
    // share that copy by hard links. The workspace's files themselves are
    // never linked: an editor that writes one in place would change the
    // history with it.
    const auto replacement = replaced.constFind(names[i]);
    if (replacement != replaced.cend()) {
      const bool unchanged = before && sameBytes(*replacement, beforePath);
      QString why;
      if (unchanged ? !linkOrCopy(beforePath, target, &why) : !writeNewFile(target, *replacement, &why))
        return fail(why);
      if (!unchanged) sameAsPrevious = false;
      manifest.add(ManifestEntry{names[i], *id});
      continue;
    }
    // The times tell only once they are older than the clock's tick: a file
    // rewritten with as many bytes within a tick looks the same.
    const bool settled = id->mtimeNs < (QDateTime::currentMSecsSinceEpoch() - 2000) * 1000000;
    const bool unchanged =
        before && ((settled && before->source == *id) || sameBytes(sources[i], beforePath));
    QString why;
    if (unchanged ? !linkOrCopy(beforePath, target, &why) : !copyFile(sources[i], target, &why)) {
      // A file of the user's own that can't be read (locked, mode 000)
      // leaves the history of the board's own files intact.
      const QString fileName = names[i].mid(kLocalDoc.size() + 1);
      if (names[i] != kIniName && !isClipDataFileName(fileName)) {
        QFile::remove(target);
        continue;
      }
      return fail(why);
    }
    if (!unchanged) sameAsPrevious = false;
    manifest.add(ManifestEntry{names[i], *id});
  }
  if (sameAsPrevious) {
    QDir(building).removeRecursively();
    return existing.last().number;
  }
  {
    QFile f(building + QLatin1Char('/') + kManifest);
    if (!f.open(QIODevice::WriteOnly) || f.write(serializeManifest(manifest)) < 0 || !f.flush())
      return fail(QCoreApplication::translate("SaveHistory", "保存履歴 %1 に書き込めません").arg(building));
  }
  const int number = existing.isEmpty() ? 1 : existing.last().number + 1;
  const QString finalDir = m_storeDir + QLatin1Char('/') + generationDirName(number);
  if (!QDir().rename(building, finalDir))
    return fail(QCoreApplication::translate("SaveHistory", "保存履歴 %1 に書き込めません").arg(finalDir));
  prune();
  return number;
}

void SaveHistory::prune() {
  QList<GenerationStamp> stamps;
  const QList<Generation> gens = list();
  for (const Generation &g : gens)
    stamps << GenerationStamp{g.number, g.time};
  const QList<int> drop = generationsToPrune(stamps, now());
  for (const Generation &g : gens)
    if (drop.contains(g.number) && g.number != m_keepFromPruning) QDir(g.dir).removeRecursively();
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
