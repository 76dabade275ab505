#pragma once
// SIGTERM, SIGHUP and SIGINT arrive as a Qt signal on the user-interface
// thread (self-pipe), so the close path runs there like any command.

#include <QObject>

class QSocketNotifier;

namespace corkle {

class SignalWatcher : public QObject {
  Q_OBJECT
public:
  explicit SignalWatcher(QObject *parent = nullptr);
  ~SignalWatcher() override;

Q_SIGNALS:
  void terminationRequested(int signalNumber);

private:
  QSocketNotifier *m_notifier = nullptr;
};

} // namespace corkle
