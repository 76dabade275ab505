#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corkle {

namespace {

// The name of the lock and the socket of one workspace.
QString workspaceKey(const QString &dir) {
  // A folder not made yet has no canonical path.
  QString path = QDir(dir).canonicalPath();
  if (path.isEmpty()) path = QDir::cleanPath(QDir(dir).absolutePath());
  return QString::fromLatin1(
      QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool privateFolderAt(const QString &path, bool followLink) {
  struct stat st {};
  const QByteArray native = QFile::encodeName(path);
  if ((followLink ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0) return false;
  return isPrivateFolder(S_ISDIR(st.st_mode), st.st_uid, st.st_mode, ::getuid());
}

} // namespace

bool isPrivateFolder(bool isDir, uid_t owner, mode_t mode, uid_t me) {
  return isDir && owner == me && (mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString runtimeFolder(QString *problem) {
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg) && privateFolderAt(xdg, true)) return xdg;
  // Without one (a session that set none), a folder of ours; one that
  // someone else made first, or can write to, is not used.
  const QString own = QDir::tempPath() + QStringLiteral("/corkle-%1").arg(::getuid());
  if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST) {
    if (problem)
      *problem = QStringLiteral("cannot make %1: %2").arg(own, QString::fromLocal8Bit(strerror(errno)));
    return {};
  }
  if (!privateFolderAt(own, false)) {
    if (problem) *problem = QStringLiteral("%1 belongs to another user or others can write to it").arg(own);
    return {};
  }
  return own;
}

std::optional<uid_t> peerUser(qintptr socketDescriptor) {
  if (socketDescriptor < 0) return std::nullopt;
  struct ucred cred {};
  socklen_t length = sizeof cred;
  if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 ||
      length != sizeof cred)
    return std::nullopt;
  return cred.uid;
}

SingleInstance::SingleInstance(const QString &workspaceDir, QObject *parent)
    : QObject(parent), m_dir(workspaceDir) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath() const {
  if (m_runtimeDir.isEmpty()) return {};
  return m_runtimeDir + QStringLiteral("/corkle-%1.socket").arg(workspaceKey(m_dir));
}

bool SingleInstance::running() {
  QString problem;
  m_runtimeDir = runtimeFolder(&problem);
  if (m_runtimeDir.isEmpty()) {
    qWarning("Corkle: no private folder for the lock of this workspace (%s); this board runs without "
             "checking for another one.",
             qPrintable(problem));
    return false;
  }
  forgetOldWorkspaceLock();
  m_lock =
      std::make_unique<QLockFile>(m_runtimeDir + QStringLiteral("/corkle-%1.lock").arg(workspaceKey(m_dir)));
  // A lock left by a board that died is taken over (its process is gone).
  m_lock->setStaleLockTime(0);
  if (m_lock->tryLock(0)) return false;
  if (m_lock->error() == QLockFile::LockFailedError) return true;
  qWarning("Corkle: cannot take the lock of this workspace in %s; this board runs without checking for "
           "another one.",
           qPrintable(m_runtimeDir));
  return false;
}

void SingleInstance::forgetOldWorkspaceLock() const {
  // Earlier boards kept their lock in the workspace itself. One this machine
  // left behind is removed; one from another machine is no business of ours.
  const QString old = QDir(m_dir).filePath(QStringLiteral(".corkle.lock"));
  if (!QFileInfo(old).isFile()) return;
  QFile file(old);
  if (!file.open(QIODevice::ReadOnly)) return;
  // The process id, the program's name and the host's, a line each.
  const QList<QByteArray> lines = file.read(4096).split('\n');
  if (lines.size() < 3 || QString::fromUtf8(lines.at(2)) != QSysInfo::machineHostName()) return;
  bool ok = false;
  const qint64 pid = lines.at(0).toLongLong(&ok);
  if (!ok || pid <= 0) return;
  if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) return;
  file.close();
  QFile::remove(old);
}

bool SingleInstance::handOver(const QStringList &files) {
  const QString path = socketPath();
  if (path.isEmpty()) return false;
  QLocalSocket socket;
  // The running board may be a moment away from listening.
  const QDeadlineTimer deadline(2000);
  for (;;) {
    socket.connectToServer(path);
    if (socket.waitForConnected(1000)) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);
  }
  if (peerUser(socket.socketDescriptor()) != ::getuid()) {
    socket.abort();
    return false;
  }
  QByteArray payload;
  QDataStream out(&payload, QIODevice::WriteOnly);
  out << files;
  socket.write(payload);
  const bool written = socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  return written;
}

void SingleInstance::listen() {
  const QString path = socketPath();
  if (path.isEmpty()) return;
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  // Only the lock's holder gets here: a socket file left is a dead board's.
  QLocalServer::removeServer(path);
  if (!m_server->listen(path)) {
    qWarning("Corkle: cannot listen at %s (%s); files from later starts will not reach this board.",
             qPrintable(path), qPrintable(m_server->errorString()));
    return;
  }
  connect(m_server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
      if (peerUser(socket->socketDescriptor()) != ::getuid()) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
        QDataStream in(socket->readAll());
        QStringList files;
        in >> files;
        // No files: the program was only started again, which brings a
        // board that was put away back.
        if (in.status() == QDataStream::Ok) Q_EMIT filesReceived(files);
        socket->deleteLater();
      });
    }
  });
}

} // namespace corkle
