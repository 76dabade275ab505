#pragma once
// The program's icon in the desktop's notification area (the status-icon
// service): its tip, the menu a right-click opens, and a double-click.

#include <QIcon>
#include <QObject>
#include <memory>

class QMenu;

namespace corkle {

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
  void doubleClicked();
  // The pointer is on the icon (a click, or the right-click before its menu).
  void pointedAt();
};

std::unique_ptr<TrayIcon> makeTrayIcon();

} // namespace corkle
