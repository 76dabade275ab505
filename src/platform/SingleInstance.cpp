#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace corkle {

SingleInstance::SingleInstance(const QString &workspaceDir, QObject *parent)
    : QObject(parent), m_dir(workspaceDir) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName() const {
  const QByteArray hash =
      QCryptographicHash::hash(QDir(m_dir).canonicalPath().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  return QStringLiteral("corkle-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash));
}

bool SingleInstance::running() {
  m_lock = std::make_unique<QLockFile>(QDir(m_dir).filePath(QStringLiteral(".corkle.lock")));
  // A lock left by a board that died is taken over (its process is gone).
  m_lock->setStaleLockTime(0);
  return !m_lock->tryLock(0);
}

bool SingleInstance::handOver(const QStringList &files) {
  QLocalSocket socket;
  socket.connectToServer(serverName());
  if (!socket.waitForConnected(1000)) return false;
  QByteArray payload;
  QDataStream out(&payload, QIODevice::WriteOnly);
  out << files;
  socket.write(payload);
  socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::listen() {
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(serverName());
  m_server->listen(serverName());
  connect(m_server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
        QDataStream in(socket->readAll());
        QStringList files;
        in >> files;
        if (in.status() == QDataStream::Ok && !files.isEmpty()) Q_EMIT filesReceived(files);
        socket->deleteLater();
      });
    }
  });
}

} // namespace corkle
