/*
 * Collects screen changes and runs the fitting callback once, 50 ms after the last one. Geometry
 * signals are watched only for the current primary screen.
 */
#include "ScreenFollower.h"

#include <QGuiApplication>
#include <QScreen>

namespace corkle {

ScreenFollower::ScreenFollower(std::function<void()> fit, QObject *parent)
    : QObject(parent), m_fit(std::move(fit)) {
  m_settle.setSingleShot(true);
  m_settle.setInterval(50);
  connect(&m_settle, &QTimer::timeout, this, [this] { m_fit(); });
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] {
    watchPrimary();
    scheduleFit();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { scheduleFit(); });
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this] { scheduleFit(); });
  watchPrimary();
}

void ScreenFollower::watchPrimary() {
  // The earlier primary screen's geometry signals are cut, so only the new one reaches this
  // object.
  if (m_watched) disconnect(m_watched, nullptr, this, nullptr);
  m_watched = QGuiApplication::primaryScreen();
  if (!m_watched) return;
  connect(m_watched, &QScreen::geometryChanged, this, [this] { scheduleFit(); });
  connect(m_watched, &QScreen::availableGeometryChanged, this, [this] { scheduleFit(); });
}

void ScreenFollower::scheduleFit() {
  // Restarting the single-shot timer pushes the fit back by 50 ms at every signal.
  m_settle.start();
}

} // namespace corkle
