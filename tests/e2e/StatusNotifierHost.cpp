#include "StatusNotifierHost.h"

#include "E2eHarness.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
// callItem and stop look the connection up by this name, so watch() must have opened it first.
const QString kConnection = QStringLiteral("watcher");

// The entries of a com.canonical.dbusmenu layout (ia{sv}av), depth first.
void collectMenu(const QDBusArgument &arg, QList<TrayMenuEntry> &out) {
  // Each node is an id, a property map and an array of children wrapped in variants. Nodes without
  // a label, such as the root, are left out, and the recursion puts each parent before its
  // children.
  int id = 0;
  QVariantMap properties;
  arg.beginStructure();
  arg >> id >> properties;
  if (properties.contains(QStringLiteral("label")))
    out << TrayMenuEntry{id, properties.value(QStringLiteral("label")).toString()};
  arg.beginArray();
  while (!arg.atEnd()) {
    QDBusVariant child;
    arg >> child;
    collectMenu(child.variant().value<QDBusArgument>(), out);
  }
  arg.endArray();
  arg.endStructure();
}

} // namespace

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString &item, const QDBusMessage &message) {
  // An item names its service, or only its path on the caller's own name.
  itemService = item.startsWith(QLatin1Char('/')) ? message.service() : item;
  itemPath = item.startsWith(QLatin1Char('/')) ? item : QStringLiteral("/StatusNotifierItem");
  Q_EMIT StatusNotifierItemRegistered(itemService);
}

QString withoutMnemonic(QString caption) {
  // Both marks are removed everywhere; e.g. "&Quit" and "_Quit" both give "Quit".
  return caption.remove(QLatin1Char('&')).remove(QLatin1Char('_'));
}

bool StatusNotifierHost::start() {
  m_bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
  if (!m_bus.waitForStarted()) return false;
  if (!waitUntil([&] { return m_bus.canReadLine(); }, 5000)) return false;
  m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
  return !m_busAddress.isEmpty();
}

void StatusNotifierHost::stop() {
  // The connection is dropped before the daemon ends.
  QDBusConnection::disconnectFromBus(kConnection);
  if (m_bus.state() == QProcess::NotRunning) return;
  m_bus.terminate();
  m_bus.waitForFinished();
}

bool StatusNotifierHost::watch() {
  QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, kConnection);
  // The object is registered before the name is taken, so a client that sees the name finds the
  // object there.
  return bus.isConnected() &&
         bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                                QDBusConnection::ExportAllSignals) &&
         bus.registerService(kWatcherService);
}

QDBusMessage StatusNotifierHost::callItem(const QString &path, const QString &interface,
                                          const QString &method, const QVariantList &args) {
  QDBusMessage call = QDBusMessage::createMethodCall(m_watcher.itemService, path, interface, method);
  call.setArguments(args);
  QDBusPendingCall pending = QDBusConnection(kConnection).asyncCall(call, 5000);
  // The call times out after 5 s. The wait allows 6 s, so the reply or the timeout error is in
  // before reply() is read.
  waitUntil([&] { return pending.isFinished(); }, 6000);
  return pending.reply();
}

QList<TrayMenuEntry> StatusNotifierHost::itemMenu() {
  const QDBusMessage menuPath =
      callItem(m_watcher.itemPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
               {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu")});
  // Get answers with a variant holding an object path. An error reply leaves the path empty.
  const QString path =
      menuPath.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
  // Kept for click() even when it is empty.
  m_menuPath = path;
  if (path.isEmpty()) return {};
  const QDBusMessage layout = callItem(path, QStringLiteral("com.canonical.dbusmenu"),
                                       QStringLiteral("GetLayout"), {0, -1, QStringList()});
  QList<TrayMenuEntry> entries;
  if (layout.type() == QDBusMessage::ReplyMessage && layout.arguments().size() == 2)
    collectMenu(layout.arguments().at(1).value<QDBusArgument>(), entries);
  return entries;
}

void StatusNotifierHost::click(int id) {
  // The event carries an empty-string variant as data and 0 as an unsigned timestamp.
  callItem(m_menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
           {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
}
