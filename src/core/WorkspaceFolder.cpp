#include "WorkspaceFolder.h"

#include "ClipKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace corkle {

namespace {

// A file or folder in dir whose name matches without regard to case.
QString findInDir(const QString &dir, const QString &name) {
  const QString exact = QDir(dir).filePath(name);
  if (QFileInfo::exists(exact)) return exact;
  const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString &e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return QDir(dir).filePath(e);
  return exact;
}

// An entry of dir that is a file of its own, or nothing yet. A plain name
// that is no symbolic link cannot lead out of the folder.
bool isOwnEntry(const QString &dir, const QString &fileName) {
  if (!isPlainFileName(fileName)) return false;
  struct stat st {};
  if (::lstat(QFile::encodeName(QDir(dir).filePath(fileName)).constData(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

} // namespace

bool isPlainFileName(const QString &fileName) {
  return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..") &&
         !fileName.contains(QLatin1Char('/')) && !fileName.contains(QChar(0));
}

namespace {
// The name within LocalDoc of a path the folder's QDir made (its own path,
// cleaned, and the name as given); nothing for a path elsewhere.
std::optional<QString> nameInLocalDoc(const QString &localDocDir, const QString &path) {
  const QString prefix = QDir(localDocDir).path() + QLatin1Char('/');
  if (!path.startsWith(prefix)) return std::nullopt;
  return path.mid(prefix.size());
}
} // namespace

bool isForeignLocalDocPath(const QString &localDocDir, const QString &path) {
  const std::optional<QString> name = nameInLocalDoc(localDocDir, path);
  return name && !isOwnEntry(localDocDir, *name);
}

bool releaseLocalDocPath(const QString &localDocDir, const QString &path) {
  const std::optional<QString> name = nameInLocalDoc(localDocDir, path);
  if (!name || isOwnEntry(localDocDir, *name)) return true;
  return isPlainFileName(*name) && QFile::remove(path);
}

// --- paths -------------------------------------------------------------------

QString WorkspacePaths::iniPath() const {
  return findInDir(dir, QStringLiteral("Corkle.INI"));
}
QString WorkspacePaths::backupPath() const {
  return findInDir(dir, QStringLiteral("Corkle.001"));
}
QString WorkspacePaths::localDocDir() const {
  return findInDir(dir, QStringLiteral("LocalDoc"));
}

LocalDoc::LocalDoc(QString dir) : m_dir(std::move(dir)) {
  rescan();
}

LocalDoc::LocalDoc(QString dir, const QStringList &fileNames) : m_dir(std::move(dir)) {
  take(fileNames);
}

void LocalDoc::rescan() {
  take(QDir(m_dir).entryList(QDir::Files | QDir::Hidden));
}

void LocalDoc::take(const QStringList &entries) {
  m_files.clear();
  m_files.reserve(entries.size());
  for (const QString &e : entries) {
    const QString folded = e.toCaseFolded();
    // Two names differing only in case: keep the one in our own spelling.
    if (!m_files.contains(folded) || kindOfName(e)) m_files.insert(folded, e);
  }
}

QString LocalDoc::pathFor(const QString &fileName) const {
  const auto it = m_files.constFind(fileName.toCaseFolded());
  return QDir(m_dir).filePath(it != m_files.constEnd() ? *it : fileName);
}

bool LocalDoc::exists(const QString &fileName) const {
  return m_files.contains(fileName.toCaseFolded());
}

QStringList LocalDoc::fileNames() const {
  return m_files.values();
}

bool LocalDoc::rename(const QString &from, const QString &to) {
  if (!isPlainFileName(from) || !isPlainFileName(to)) return false;
  const QString src = pathFor(from);
  if (exists(to)) return false;
  if (!QFile::rename(src, QDir(m_dir).filePath(to))) return false;
  m_files.remove(from.toCaseFolded());
  m_files.insert(to.toCaseFolded(), to);
  return true;
}

bool LocalDoc::remove(const QString &fileName) {
  if (!isPlainFileName(fileName) || !QFile::remove(pathFor(fileName))) return false;
  m_files.remove(fileName.toCaseFolded());
  return true;
}

bool LocalDoc::isOwnFile(const QString &fileName) const {
  return isPlainFileName(fileName) && isOwnEntry(m_dir, QFileInfo(pathFor(fileName)).fileName());
}

QString localFileName(const ClipRecord &c) {
  if (c.kind == ClipKind::Image)
    return c.name() + QLatin1Char('.') + static_cast<const ImageRecord &>(c).type;
  return c.name() + kindDataExtension(c.kind);
}

QString dataPathOf(const ClipRecord &c, const LocalDoc &localDoc) {
  return c.isLocal() ? localDoc.pathFor(localFileName(c)) : c.link;
}
} // namespace corkle
