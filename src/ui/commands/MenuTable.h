#pragma once
// Menus are declared as tables in the order they show.

#include "MenuState.h"

#include <QHash>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace corkle {

struct MenuEntry {
  QString name; // the item's object name; empty for a separator
  QString caption;
  std::function<void()> handler; // none: the item is disabled until its feature exists
  QKeySequence shortcut = {};
  bool isDefault = false;
  std::vector<MenuEntry> children = {};
  std::optional<ClipCommand> command = {}; // the id of a clip or group menu's item

  static MenuEntry separator() { return MenuEntry{}; }
  // The item of a clip or group menu, named and worded by its menu's table.
  static MenuEntry of(const MenuLayout &menu, ClipCommand id, std::function<void()> handler);
};

// The items of one menu by object name, and by id where they have one.
// Every menu has its own, so the same name may stand for different items in
// different menus.
class ActionRegistry {
public:
  QAction *find(const QString &name) const { return m_actions.value(name); }
  QAction *find(const char *name) const { return find(QString::fromLatin1(name)); }
  QAction *find(ClipCommand id) const { return m_byCommand.value(id); }
  void insert(const QString &name, QAction *action) { m_actions.insert(name, action); }
  void insert(ClipCommand id, QAction *action) { m_byCommand.insert(id, action); }

private:
  QHash<QString, QAction *> m_actions;
  QHash<ClipCommand, QAction *> m_byCommand;
};

// Builds the menu; every item is also recorded by name in `actions`.
// Shortcuts are added to `shortcutOwner` so they work without the menu.
QMenu *buildMenu(QWidget *parent, const QString &name, const std::vector<MenuEntry> &entries,
                 ActionRegistry &actions, QWidget *shortcutOwner);
// A clip or group menu, named by its table.
QMenu *buildMenu(QWidget *parent, const MenuLayout &menu, const std::vector<MenuEntry> &entries,
                 ActionRegistry &actions);

// Items the state ticks become checkable; call once with any clip's state.
void markCheckable(const ActionRegistry &actions, const MenuState &state);
// Sets what the state gives for each item it names; leaves the rest alone.
void applyMenuState(const ActionRegistry &actions, const MenuState &state);
void applyMenuState(const ActionRegistry &actions, const MainMenuState &state);

} // namespace corkle
