#pragma once
// Fits the board as soon as the screens change (a new resolution, a monitor
// unplugged, another primary screen) rather than at the next tick of the
// fitting timer.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QScreen;

namespace corkle {

class ScreenFollower : public QObject {
public:
  ScreenFollower(std::function<void()> fit, QObject *parent);

private:
  void watchPrimary();
  void scheduleFit();

  std::function<void()> m_fit;
  QPointer<QScreen> m_watched;
  // One change arrives as a burst of signals; the board is fitted once.
  QTimer m_settle;
};

} // namespace corkle
