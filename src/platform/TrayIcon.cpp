#include "TrayIcon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QMenu>
#include <QPointer>

namespace corkle {

TrayKind trayKindOfSession() {
  // The same test Qt makes when it creates the icon: the watcher must be
  // there and say that a host shows its items.
  const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcher))
    return TrayKind::Embedded;
  QDBusInterface host(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
  return host.isValid() && host.property("IsStatusNotifierHostRegistered").toBool() ? TrayKind::StatusNotifier
                                                                                    : TrayKind::Embedded;
}

bool activationToggles(TrayKind kind, QSystemTrayIcon::ActivationReason reason) {
  if (kind == TrayKind::StatusNotifier) return reason == QSystemTrayIcon::Trigger;
  // An embedded icon reports a click before the double-click: the click alone
  // must not toggle.
  return reason == QSystemTrayIcon::DoubleClick;
}

namespace {

class SystemTrayIcon : public TrayIcon {
public:
  SystemTrayIcon() : m_kind(trayKindOfSession()) {
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      Q_EMIT pointedAt();
      if (activationToggles(m_kind, reason)) Q_EMIT toggleRequested();
    });
  }
  bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  void show(const QIcon &icon, const QString &tip) override {
    m_icon.setIcon(icon);
    m_icon.setToolTip(tip);
    m_icon.show();
  }
  void hide() override { m_icon.hide(); }
  void setMenu(QMenu *menu) override {
    m_menu = menu;
    m_icon.setContextMenu(menu);
  }
  QMenu *menu() const override { return m_menu; }

private:
  QSystemTrayIcon m_icon;
  TrayKind m_kind;
  // The menus belong to the board; one that went is never opened.
  QPointer<QMenu> m_menu;
};

} // namespace

std::unique_ptr<TrayIcon> makeTrayIcon() {
  return std::make_unique<SystemTrayIcon>();
}

} // namespace corkle
