// Every clip and group menu as built on the board against its table and the
// state the core gives it: each item of a menu has an id in its table and
// each table row is built, under its caption; each item the state names is
// an item of that menu, and the items it ticks are the checkable ones.
#include "BoardAccess.h"
#include "BoardWindow.h"
#include "ClipController.h"
#include "CommandDispatcher.h"
#include "GroupMenu.h"
#include "MenuItems.h"
#include "MenuState.h"
#include "UiFakes.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace corkle;

Q_DECLARE_METATYPE(const corkle::MenuLayout *)

namespace {

// Every item of the menu and its submenus, separators left out.
QList<QAction *> itemsOf(const QMenu *menu) {
  QList<QAction *> items;
  for (QAction *a : menu->actions()) {
    if (a->isSeparator()) continue;
    items << a;
    if (a->menu()) items << itemsOf(a->menu());
  }
  return items;
}

// The records a kind's menu is shown for: as made, and locked with saving
// prohibited, each with and without attribute text on the clipboard.
QList<MenuState> statesOf(ClipKind kind) {
  QList<MenuState> states;
  for (bool changed : {false, true}) {
    auto clip = makeClip(kind, 1);
    clip->locked = changed;
    clip->saveProhibited = changed;
    states << menuStateFor(*clip, MenuContext{changed});
  }
  return states;
}

} // namespace

class TestMenus : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase() { m_form.reset(); }
  void menuMatchesItsTable_data();
  void menuMatchesItsTable();
  void stateNamesItemsOfTheMenu_data();
  void stateNamesItemsOfTheMenu();
  void mainMenuStateNamesItsItems();

private:
  QMenu *menuOf(const MenuLayout &layout) const { return menuNamed(m_form, layout.objectName); }
  QTemporaryDir m_tmp;
  std::unique_ptr<BoardWindow> m_form;
};

void TestMenus::initTestCase() {
  m_form = std::make_unique<BoardWindow>(
      m_tmp.path(), true,
      BoardWindow::Services{std::make_unique<NoBackground>(), std::make_unique<NoLauncher>(), nullptr});
}

void TestMenus::menuMatchesItsTable_data() {
  QTest::addColumn<const MenuLayout *>("layout");
  for (ClipKind kind : {ClipKind::Memo, ClipKind::Label, ClipKind::Image, ClipKind::Table,
                        ClipKind::EmbeddedDoc, ClipKind::WebPage})
    QTest::newRow(clipMenuLayout(kind).objectName) << &clipMenuLayout(kind);
  QTest::newRow("PopupEdit") << &memoEditMenuLayout();
  QTest::newRow("PopupGroup") << &groupMenuLayout();
}

void TestMenus::menuMatchesItsTable() {
  QFETCH(const MenuLayout *, layout);
  const QMenu *menu = menuOf(*layout);
  QVERIFY2(menu, layout->objectName);
  QHash<QString, QAction *> built;
  for (QAction *a : itemsOf(menu)) {
    QVERIFY2(!built.contains(a->objectName()), qPrintable(a->objectName()));
    built.insert(a->objectName(), a);
  }
  QSet<QString> rows;
  for (const MenuItemRow &item : layout->items) {
    const QString name = QString::fromLatin1(item.objectName);
    QVERIFY2(!rows.contains(name), item.objectName);
    rows.insert(name);
    QAction *a = built.value(name);
    QVERIFY2(a, item.objectName);
    // The title shows the clip's name once the menu opens for one.
    if (item.id != ClipCommand::Title || layout == &groupMenuLayout())
      QCOMPARE(a->text(), QString::fromUtf8(item.caption));
  }
  for (auto it = built.cbegin(); it != built.cend(); ++it)
    QVERIFY2(rows.contains(it.key()), qPrintable(it.key() + QStringLiteral(" has no id")));
}

void TestMenus::stateNamesItemsOfTheMenu_data() {
  QTest::addColumn<int>("kind");
  for (ClipKind kind : {ClipKind::Memo, ClipKind::Label, ClipKind::Image, ClipKind::Table,
                        ClipKind::EmbeddedDoc, ClipKind::WebPage})
    QTest::newRow(clipMenuLayout(kind).objectName) << int(kind);
}

void TestMenus::stateNamesItemsOfTheMenu() {
  QFETCH(int, kind);
  const ClipController *controller = m_form->controllers().of(ClipKind(kind));
  QVERIFY(controller);
  const QList<QAction *> items = itemsOf(controller->menu());
  QSet<ClipCommand> ticked;
  for (const MenuState &state : statesOf(ClipKind(kind))) {
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
      QAction *a = controller->actions().find(it.key());
      QVERIFY2(a && items.contains(a), qPrintable(QStringLiteral("id %1").arg(int(it.key()))));
      if (it->checked) ticked.insert(it.key());
    }
  }
  // Each item the state ticks can show its tick, and each checkable item gets one.
  for (QAction *a : items) {
    const MenuItemRow *item = nullptr;
    for (const MenuItemRow &row : clipMenuLayout(ClipKind(kind)).items)
      if (a->objectName() == QLatin1String(row.objectName)) item = &row;
    QVERIFY2(item, qPrintable(a->objectName()));
    QCOMPARE(a->isCheckable(), ticked.contains(item->id));
  }
}

void TestMenus::mainMenuStateNamesItsItems() {
  const QList<QAction *> items = itemsOf(m_form->commands().mainMenu());
  for (bool holds : {false, true}) {
    const MainMenuState state = mainMenuState(m_form->board(), MenuContext{holds});
    QVERIFY(!state.isEmpty());
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
      const bool found = std::any_of(items.cbegin(), items.cend(),
                                     [&](const QAction *a) { return a->objectName() == it.key(); });
      QVERIFY2(found, qPrintable(it.key()));
    }
  }
}

QTEST_MAIN(TestMenus)
#include "tst_menus_ui.moc"
