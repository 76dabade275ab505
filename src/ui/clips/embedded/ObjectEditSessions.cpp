#include "ObjectEditSessions.h"

#include "Board.h"
#include "Launcher.h"
#include "ProgramFiles.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTemporaryDir>
#include <QTimer>

namespace corkle {

namespace {
// Programs save by writing a new file and renaming it over the old one, or
// in several writes: the object is read back once the file has settled.
constexpr int kSettleMs = 300;
} // namespace

ObjectEditSessions::ObjectEditSessions(BoardModel &board, Launcher &launcher, QObject *parent)
    : QObject(parent), m_board(board), m_launcher(launcher), m_watcher(new QFileSystemWatcher(this)) {
  connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ObjectEditSessions::fileTouched);
  connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &dir) {
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
      if (QFileInfo(*it).absolutePath() == QFileInfo(dir).absoluteFilePath()) fileTouched(*it);
  });
}

ObjectEditSessions::~ObjectEditSessions() = default;

QString ObjectEditSessions::writeTemporaryFile(EmbeddedDocRecord &record) {
  if (!m_dir) {
    m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("corkle-objects-XXXXXX")));
    if (!m_dir->isValid()) {
      m_dir.reset();
      return {};
    }
  }
  // One folder per clip, so that two objects of the same name never meet.
  const QString folder = m_dir->filePath(record.name());
  if (!QDir().mkpath(folder)) return {};
  const QString path = QDir(folder).filePath(safeEmbeddedName(record.object.name));
  QFile f(path);
  // Readable and writable by the user only, and never executable: the file
  // is opened as a document whatever it holds.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(record.object.bytes) != record.object.bytes.size())
    return {};
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return path;
}

namespace {
// Judged by every name the object goes by, its stored type and its bytes:
// the desktop picks a handler by any of them.
bool runsAsProgram(const EmbeddedDocRecord &record) {
  if (record.isLocal()) {
    const QByteArray head = record.object.bytes.left(kProgramHeadBytes);
    return isExecutableDocument(record.object.name, record.object.type, head) ||
           isExecutableDocument(safeEmbeddedName(record.object.name), record.object.type, head);
  }
  return isExecutableDocument(record.link, record.object.type, readFileHead(record.link)) ||
         isExecutableDocument(record.object.name, QString(), QByteArray());
}
} // namespace

ObjectEditSessions::OpenResult ObjectEditSessions::open(EmbeddedDocRecord &record, QString *file) {
  if (file) *file = record.isLocal() ? safeEmbeddedName(record.object.name) : record.link;
  if (runsAsProgram(record)) return OpenResult::Program;
  QString path;
  const QString open = m_files.value(record.name());
  if (record.isLocal() && m_dir && open.startsWith(m_dir->path() + QLatin1Char('/')) &&
      QFileInfo::exists(open)) {
    // Already open in a program: what it saved comes back first, and the
    // file stays as it is rather than being written over with older bytes.
    delete m_pending.take(record.name());
    takeBack(record.name());
    path = open;
  } else if (record.isLocal()) {
    forget(record.name());
    path = writeTemporaryFile(record);
    if (path.isEmpty()) return OpenResult::NoFile;
    m_files.insert(record.name(), path);
    m_watcher->addPath(path);
    m_watcher->addPath(QFileInfo(path).absolutePath());
  } else {
    if (!QFileInfo(record.link).isFile()) return OpenResult::NoFile;
    follow(record);
    path = record.link;
  }
  if (file) *file = path;
  return m_launcher.openDocument(path) ? OpenResult::Opened : OpenResult::NoHandler;
}

void ObjectEditSessions::follow(EmbeddedDocRecord &record) {
  if (record.isLocal() || !QFileInfo(record.link).isFile()) return;
  const QString path = QFileInfo(record.link).absoluteFilePath();
  if (m_files.value(record.name()) == path) return;
  forget(record.name());
  m_files.insert(record.name(), path);
  // The file alone: a busy folder beside it must not make the clip read it
  // again. A file replaced by a rename is watched anew once it is read.
  m_watcher->addPath(path);
}

QStringList ObjectEditSessions::watchedPaths() const {
  return m_watcher->files() + m_watcher->directories();
}

void ObjectEditSessions::forget(const QString &clipName) {
  const QString path = m_files.take(clipName);
  if (path.isEmpty()) return;
  m_watcher->removePath(path);
  bool folderShared = false;
  for (const QString &other : std::as_const(m_files))
    folderShared = folderShared || QFileInfo(other).absolutePath() == QFileInfo(path).absolutePath();
  if (!folderShared) m_watcher->removePath(QFileInfo(path).absolutePath());
  delete m_pending.take(clipName);
}

void ObjectEditSessions::fileTouched(const QString &path) {
  for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
    if (*it != path) continue;
    const QString name = it.key();
    QTimer *&timer = m_pending[name];
    if (!timer) {
      timer = new QTimer(this);
      timer->setSingleShot(true);
      connect(timer, &QTimer::timeout, this, [this, name] { takeBack(name); });
    }
    timer->start(kSettleMs);
  }
}

void ObjectEditSessions::takeBackPending() {
  // The watcher may not have told of the last save yet: every open
  // temporary file is read, besides the files already known to have changed.
  QStringList names = m_pending.keys();
  for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
    if (m_dir && it->startsWith(m_dir->path() + QLatin1Char('/')) && !names.contains(it.key()))
      names << it.key();
  for (const QString &name : std::as_const(names)) {
    delete m_pending.take(name);
    takeBack(name);
  }
}

void ObjectEditSessions::takeBack(const QString &clipName) {
  const QString path = m_files.value(clipName);
  // A file replaced by a rename is a new file to the watcher.
  if (QFileInfo::exists(path) && !m_watcher->files().contains(path)) m_watcher->addPath(path);
  auto *record = m_board.clipAs<EmbeddedDocRecord>(clipName);
  if (!record || record->isClosed()) return;
  if (!record->isLocal()) {
    // Only what the preview shows is read again; the file stays the user's.
    EmbeddedObject fresh;
    if (!readLinkedObject(path, &fresh) || fresh == record->object) return;
    record->object = std::move(fresh);
    m_board.announceChanged(record, ClipChange::Content);
    return;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return; // gone for a moment while being replaced
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError || bytes == record->object.bytes) return;
  record->object.bytes = bytes;
  record->markDataChanged();
  m_board.announceChanged(record, ClipChange::Content);
}

} // namespace corkle
