#pragma once
// A notification area of the test's own on a private session bus, as a
// desktop's tray shows status-notifier items: the board's item registers
// with its watcher, and the item's menu is read and clicked through
// com.canonical.dbusmenu.

#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Stands in for the desktop's watcher: a host is there, and the item that
// registers is kept for the test to call.
class StatusNotifierWatcher : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
  Q_PROPERTY(int ProtocolVersion READ protocolVersion)
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
public:
  bool isHostRegistered() const { return true; }
  int protocolVersion() const { return 0; }
  QStringList registeredItems() const {
    return itemService.isEmpty() ? QStringList() : QStringList{itemService};
  }

  QString itemService;
  QString itemPath;

public Q_SLOTS:
  void RegisterStatusNotifierItem(const QString &item, const QDBusMessage &message);
  void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
  void StatusNotifierItemRegistered(const QString &service);
  void StatusNotifierItemUnregistered(const QString &service);
  void StatusNotifierHostRegistered();
};

struct TrayMenuEntry {
  int id;
  QString label;
};

// A caption as the menu protocol shows it: its accelerator mark dropped.
QString withoutMnemonic(QString caption);

class StatusNotifierHost {
public:
  ~StatusNotifierHost() { stop(); }
  // Starts the bus; false when dbus-daemon is missing or says nothing.
  bool start();
  void stop();
  // The address a board is given as DBUS_SESSION_BUS_ADDRESS.
  QString busAddress() const { return m_busAddress; }
  // Puts the watcher on the bus: without it an item has no tray to go to.
  bool watch();
  const StatusNotifierWatcher &watcher() const { return m_watcher; }
  bool itemRegistered() const { return !m_watcher.itemService.isEmpty(); }
  // Before the next board starts: the item it registers is the one called.
  void forgetItem() { m_watcher.itemService.clear(); }
  // Calls a method of the registered item and waits for the answer.
  QDBusMessage callItem(const QString &path, const QString &interface, const QString &method,
                        const QVariantList &args);
  // The entries of the item's menu, depth first; empty when it has none.
  QList<TrayMenuEntry> itemMenu();
  // Clicks an entry of the menu itemMenu() last read.
  void click(int id);

private:
  QProcess m_bus;
  QString m_busAddress;
  QString m_menuPath;
  StatusNotifierWatcher m_watcher;
};
