#pragma once
// The program's icon in the desktop's notification area (the status-icon
// service): its tip, the menu a right-click opens, and the gesture that
// toggles the board.

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

class QMenu;

namespace corkle {

// How the desktop hosts the icon. An embedded icon (an X11 tray such as
// trayer or stalonetray) reports a double-click; a status-notifier item
// (Plasma, GNOME's AppIndicator extension, Xfce, waybar) only ever reports
// one activation per click.
enum class TrayKind { Embedded, StatusNotifier };

// The kind Qt picks for this session: a status-notifier item when a watcher
// with a registered host is on the session bus, else an embedded icon.
TrayKind trayKindOfSession();

// Whether an activation of the icon toggles the board on that kind of tray.
bool activationToggles(TrayKind kind, QSystemTrayIcon::ActivationReason reason);

class TrayIcon : public QObject {
  Q_OBJECT
public:
  // False when the desktop has no notification area (a bare X server, a
  // desktop without a status-icon host): the icon then never shows.
  virtual bool isAvailable() const = 0;
  virtual void show(const QIcon &icon, const QString &tip) = 0;
  virtual void hide() = 0;
  // The menu a right-click opens; not owned.
  virtual void setMenu(QMenu *menu) = 0;
  virtual QMenu *menu() const = 0;

Q_SIGNALS:
  // The user asked to put the board away or bring it back: a double-click
  // on an embedded icon, a click on a status-notifier item.
  void toggleRequested();
  // The pointer is on the icon (a click, or the right-click before its menu).
  void pointedAt();
};

std::unique_ptr<TrayIcon> makeTrayIcon();

} // namespace corkle
