/*
 * Turns menu tables into Qt menus and keeps each built item findable in an ActionRegistry, by
 * object name and, for clip and group items, by command id. buildMenu creates the menu and hands
 * it to fill, which walks the entries recursively. Afterwards markCheckable and applyMenuState
 * look items up in the same registry to set whether they are checkable, enabled or checked, and to
 * set their caption.
 */
#include "MenuTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <cstdlib>

namespace corkle {

namespace {
// Entries become items in table order. A child list makes a submenu, filled by this same function,
// and the submenu's own action is the one that gets registered.
void fill(QMenu *menu, const std::vector<MenuEntry> &entries, ActionRegistry &actions,
          QWidget *shortcutOwner) {
  for (const MenuEntry &e : entries) {
    if (e.name.isEmpty()) {
      menu->addSeparator();
      continue;
    }
    QAction *action = nullptr;
    if (!e.children.empty()) {
      QMenu *sub = menu->addMenu(e.caption);
      sub->setObjectName(e.name + QStringLiteral("Menu"));
      action = sub->menuAction();
      fill(sub, e.children, actions, shortcutOwner);
    } else {
      action = menu->addAction(e.caption);
      if (e.handler) {
        // The handler is copied into the lambda so the entry table need not outlive the menu.
        // Using the menu as the connection's context ends the connection when the menu is deleted.
        auto handler = e.handler;
        QObject::connect(action, &QAction::triggered, menu, [handler] { handler(); });
      } else {
        action->setEnabled(false);
      }
      if (!e.shortcut.isEmpty()) {
        action->setShortcut(e.shortcut);
        // Adding the action to the owner widget as well lets its shortcut fire while the menu is
        // closed.
        if (shortcutOwner) shortcutOwner->addAction(action);
      }
    }
    action->setObjectName(e.name);
    if (e.isDefault) {
      QFont f = action->font();
      f.setBold(true);
      action->setFont(f);
      menu->setDefaultAction(action);
    }
    // QHash insert replaces an existing key, so a repeated name or id leaves the registry pointing
    // at the later item.
    actions.insert(e.name, action);
    if (e.command) actions.insert(*e.command, action);
  }
}

// Only the fields the state holds are set, and keys with no registered item are skipped.
template <class State> void apply(const ActionRegistry &actions, const State &state) {
  for (auto it = state.cbegin(); it != state.cend(); ++it) {
    QAction *a = actions.find(it.key());
    if (!a) continue;
    if (it->enabled) a->setEnabled(*it->enabled);
    if (it->checked) a->setChecked(*it->checked);
    if (it->caption) a->setText(*it->caption);
  }
}
} // namespace

MenuEntry MenuEntry::of(const MenuLayout &menu, ClipCommand id, std::function<void()> handler) {
  const MenuItemRow *item = menu.find(id);
  // A menu built with an item its table lacks is a programming error.
  if (!item) std::abort();
  MenuEntry e{QString::fromLatin1(item->objectName),
              QCoreApplication::translate(menu.objectName, item->caption), std::move(handler)};
  e.command = id;
  return e;
}

QMenu *buildMenu(QWidget *parent, const QString &name, const std::vector<MenuEntry> &entries,
                 ActionRegistry &actions, QWidget *shortcutOwner) {
  auto *menu = new QMenu(parent);
  menu->setObjectName(name);
  fill(menu, entries, actions, shortcutOwner);
  return menu;
}

// No shortcut owner is passed, so these items' shortcuts are added to no widget besides the menu.
QMenu *buildMenu(QWidget *parent, const MenuLayout &menu, const std::vector<MenuEntry> &entries,
                 ActionRegistry &actions) {
  return buildMenu(parent, QString::fromLatin1(menu.objectName), entries, actions, nullptr);
}

// This must run before applyMenuState ticks anything, because QAction::setChecked does nothing on
// an action that is not checkable.
void markCheckable(const ActionRegistry &actions, const MenuState &state) {
  for (auto it = state.cbegin(); it != state.cend(); ++it)
    if (it->checked)
      if (QAction *a = actions.find(it.key())) a->setCheckable(true);
}

void applyMenuState(const ActionRegistry &actions, const MenuState &state) {
  apply(actions, state);
}

void applyMenuState(const ActionRegistry &actions, const MainMenuState &state) {
  apply(actions, state);
}

} // namespace corkle
