#pragma once
// One board per workspace. A second start finds the lock taken, hands the
// files named on its command line to the running board and ends.

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

class QLocalServer;

namespace corkle {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  explicit SingleInstance(const QString &workspaceDir, QObject *parent = nullptr);
  ~SingleInstance() override;

  // True when another board already runs on this workspace (or the lock
  // cannot be had at all).
  bool running();
  // Sends files to the running board; returns false when it cannot be reached.
  bool handOver(const QStringList &files);
  // Starts listening for files from later starts.
  void listen();

Q_SIGNALS:
  void filesReceived(const QStringList &files);

private:
  QString serverName() const;
  QString m_dir;
  std::unique_ptr<QLockFile> m_lock;
  QLocalServer *m_server = nullptr;
};

} // namespace corkle
