#pragma once
// One board per workspace and user on this machine. A second start finds the
// lock taken, hands the files named on its command line to the running board
// and ends. Lock and socket live in the user's runtime folder, named after
// the workspace's canonical path: a workspace on a USB stick or in a synced
// folder carries no lock of another machine, and no other user can take the
// socket's name first.

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <sys/types.h>

class QLocalServer;

namespace corkle {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  explicit SingleInstance(const QString &workspaceDir, QObject *parent = nullptr);
  ~SingleInstance() override;

  // True when another board already runs on this workspace. When the check
  // cannot be made at all, says why on stderr and counts as the only board.
  bool running();
  // Sends files to the running board (none: only checks that it answers);
  // returns false when it cannot be reached.
  bool handOver(const QStringList &files);
  // Starts listening for files from later starts; says on stderr when it
  // cannot.
  void listen();
  // Where the socket is (empty without a usable runtime folder).
  QString socketPath() const;

Q_SIGNALS:
  // A later start handed these files over; none when it was only started.
  void filesReceived(const QStringList &files);

private:
  void forgetOldWorkspaceLock() const;
  QString m_dir;
  QString m_runtimeDir;
  std::unique_ptr<QLockFile> m_lock;
  QLocalServer *m_server = nullptr;
};

// The folder of this user's lock and socket: $XDG_RUNTIME_DIR when it is
// private to the user, else a folder of our own in the temporary folder,
// made 0700. Empty, with the reason, when neither can be trusted.
QString runtimeFolder(QString *problem = nullptr);
// A folder may hold the socket when it is a real folder of ours that no one
// else can write to.
bool isPrivateFolder(bool isDir, uid_t owner, mode_t mode, uid_t me);
// The user at the other end of a local socket; none when the descriptor is
// no socket or the system does not say.
std::optional<uid_t> peerUser(qintptr socketDescriptor);

} // namespace corkle
