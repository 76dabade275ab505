// The real board with a notification area under Xvfb, both kinds: an
// embedded icon (trayer) and a status-notifier item on a private session
// bus. The minimise command hides the board, the icon's gesture brings it
// back, and quitting from the icon's menu saves the board.
#include "E2eHarness.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QTest>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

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
  void RegisterStatusNotifierItem(const QString &item, const QDBusMessage &message) {
    // An item names its service, or only its path on the caller's own name.
    itemService = item.startsWith(QLatin1Char('/')) ? message.service() : item;
    itemPath = item.startsWith(QLatin1Char('/')) ? item : QStringLiteral("/StatusNotifierItem");
    Q_EMIT StatusNotifierItemRegistered(itemService);
  }
  void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
  void StatusNotifierItemRegistered(const QString &service);
  void StatusNotifierItemUnregistered(const QString &service);
  void StatusNotifierHostRegistered();
};

struct MenuEntry {
  int id;
  QString label;
};

// The entries of a com.canonical.dbusmenu layout (ia{sv}av), depth first.
void collectMenu(const QDBusArgument &arg, QList<MenuEntry> &out) {
  int id = 0;
  QVariantMap properties;
  arg.beginStructure();
  arg >> id >> properties;
  if (properties.contains(QStringLiteral("label")))
    out << MenuEntry{id, properties.value(QStringLiteral("label")).toString()};
  arg.beginArray();
  while (!arg.atEnd()) {
    QDBusVariant child;
    arg >> child;
    collectMenu(child.variant().value<QDBusArgument>(), out);
  }
  arg.endArray();
  arg.endStructure();
}

// A caption as the menu protocol shows it: its accelerator mark dropped.
QString withoutMnemonic(QString caption) {
  return caption.remove(QLatin1Char('&')).remove(QLatin1Char('_'));
}

} // namespace

class TestE2eTray : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void putAwayBringBackAndQuitFromTheTray();
  void statusNotifierItemTogglesAndOffersItsMenu();

private:
  // Calls a method of the board's status-notifier item and waits for the answer.
  QDBusMessage callItem(const QString &path, const QString &interface, const QString &method,
                        const QVariantList &args);
  QList<MenuEntry> itemMenu();
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  // The program's visible windows (the board and the tray icon).
  QStringList visibleProgramWindows() const {
    return m_x
        ->run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--classname"), QStringLiteral("corkle")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  void doubleClick(const QPoint &p) {
    xdo({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "--repeat", "2", "--delay",
         "80", "1"});
  }

  std::unique_ptr<XServer> m_x;
  QProcess m_tray;
  QProcess m_bus;
  QString m_busAddress;
  QString m_menuPath;
  StatusNotifierWatcher m_watcher;
};

void TestE2eTray::initTestCase() {
  m_x = std::make_unique<XServer>();
  QVERIFY2(m_x->ok(), "Xvfb did not start");
  m_tray.setProcessEnvironment(m_x->environment());
  m_tray.start(QStringLiteral("trayer"), {"--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                                          "--width", "100", "--heighttype", "pixel", "--height", "24"});
  QVERIFY2(m_tray.waitForStarted(), "trayer is missing (scripts/install-deps.sh test installs it)");
  // A session bus of the test's own, so that the desktop the tests run on
  // decides nothing; without a watcher on it the icon is an embedded one.
  m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
  QVERIFY2(m_bus.waitForStarted(), "dbus-daemon is missing (scripts/install-deps.sh test installs it)");
  QVERIFY(waitUntil([&] { return m_bus.canReadLine(); }, 5000));
  m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
  QVERIFY(!m_busAddress.isEmpty());
}

void TestE2eTray::cleanupTestCase() {
  QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
  m_tray.terminate();
  m_tray.waitForFinished();
  m_bus.terminate();
  m_bus.waitForFinished();
}

QDBusMessage TestE2eTray::callItem(const QString &path, const QString &interface, const QString &method,
                                   const QVariantList &args) {
  QDBusMessage call = QDBusMessage::createMethodCall(m_watcher.itemService, path, interface, method);
  call.setArguments(args);
  QDBusPendingCall pending = QDBusConnection(QStringLiteral("watcher")).asyncCall(call, 5000);
  waitUntil([&] { return pending.isFinished(); }, 6000);
  return pending.reply();
}

QList<MenuEntry> TestE2eTray::itemMenu() {
  const QDBusMessage menuPath =
      callItem(m_watcher.itemPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
               {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu")});
  const QString path =
      menuPath.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
  m_menuPath = path;
  if (path.isEmpty()) return {};
  const QDBusMessage layout = callItem(path, QStringLiteral("com.canonical.dbusmenu"),
                                       QStringLiteral("GetLayout"), {0, -1, QStringList()});
  QList<MenuEntry> entries;
  if (layout.type() == QDBusMessage::ReplyMessage && layout.arguments().size() == 2)
    collectMenu(layout.arguments().at(1).value<QDBusArgument>(), entries);
  return entries;
}

void TestE2eTray::putAwayBringBackAndQuitFromTheTray() {
  QTemporaryDir ws;
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
  QVERIFY(board.start());
  const QString win = board.waitForWindow();
  QVERIFY2(!win.isEmpty(), "no board window");
  // The icon: the program's other visible window, at the tray.
  QString icon;
  QVERIFY2(waitUntil([&] {
             for (const QString &w : visibleProgramWindows())
               if (w != win) icon = w;
             return !icon.isEmpty();
           }),
           "no tray icon");
  const QPoint iconCentre = board.geometry(icon).center();
  auto boardShows = [&] { return visibleProgramWindows().contains(win); };

  // "最小化(&N)" from the board's menu hides the board.
  xdo({"mousemove", "600", "400", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "n"});
  QVERIFY(waitUntil([&] { return !boardShows(); }));
  // A single click on an embedded icon does nothing; a double-click toggles.
  xdo({"mousemove", QString::number(iconCentre.x()), QString::number(iconCentre.y()), "click", "1"});
  QTest::qWait(400);
  QVERIFY(!boardShows());
  doubleClick(iconCentre);
  QVERIFY(waitUntil(boardShows));
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  doubleClick(iconCentre);
  QVERIFY(waitUntil([&] { return !boardShows(); }));

  // The icon's menu while the board is away: "Corkle を終了する(&X)" saves.
  QVERIFY(!QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
  xdo({"mousemove", QString::number(iconCentre.x()), QString::number(iconCentre.y()), "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "x"});
  QVERIFY(board.process().waitForFinished(15000));
  QCOMPARE(board.process().exitCode(), 0);
  QVERIFY(QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
}

void TestE2eTray::statusNotifierItemTogglesAndOffersItsMenu() {
  QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("watcher"));
  QVERIFY(bus.isConnected());
  QVERIFY(bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                                 QDBusConnection::ExportAllSignals));
  QVERIFY(bus.registerService(kWatcherService));

  QTemporaryDir ws;
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
  QVERIFY(board.start());
  const QString win = board.waitForWindow();
  QVERIFY2(!win.isEmpty(), "no board window");
  QVERIFY2(waitUntil([&] { return !m_watcher.itemService.isEmpty(); }), "no item registered");
  auto boardShows = [&] { return visibleProgramWindows().contains(win); };
  auto activate = [&] {
    return callItem(m_watcher.itemPath, QStringLiteral("org.kde.StatusNotifierItem"),
                    QStringLiteral("Activate"), {0, 0})
               .type() == QDBusMessage::ReplyMessage;
  };
  auto captions = [&] {
    QStringList out;
    for (const MenuEntry &e : itemMenu())
      out << withoutMnemonic(e.label);
    return out;
  };

  // While the board shows, the item offers the board's menu; the board's own
  // right-click menu still opens on the board.
  QVERIFY(waitUntil(
      [&] { return captions().contains(withoutMnemonic(QStringLiteral("現在のデータを保存(&S)"))); }));
  xdo({"mousemove", "600", "400", "click", "3"});
  QVERIFY(!board.waitForPopup().isEmpty());
  xdo({"key", "n"});
  QVERIFY(waitUntil([&] { return !boardShows(); }));

  // One activation brings the board back, the next puts it away again.
  QVERIFY(activate());
  QVERIFY(waitUntil(boardShows));
  QCOMPARE(board.geometry(win), QRect(80, 0, 1200, 800));
  QVERIFY(activate());
  QVERIFY(waitUntil([&] { return !boardShows(); }));

  // While it is away the item offers the tray menu, whose quit saves.
  QList<MenuEntry> menu;
  QVERIFY(waitUntil([&] {
    menu = itemMenu();
    return menu.size() == 2;
  }));
  QCOMPARE(withoutMnemonic(menu.at(0).label),
           withoutMnemonic(QStringLiteral("Corkle を元のサイズに戻す(&R)")));
  QCOMPARE(withoutMnemonic(menu.at(1).label), withoutMnemonic(QStringLiteral("Corkle を終了する(&X)")));
  QVERIFY(!QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
  callItem(m_menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
           {menu.at(1).id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
  QVERIFY(board.process().waitForFinished(15000));
  QCOMPARE(board.process().exitCode(), 0);
  QVERIFY(QFile::exists(ws.filePath(QStringLiteral("Corkle.INI"))));
}

QTEST_GUILESS_MAIN(TestE2eTray)
#include "tst_e2e_tray.moc"
