#pragma once
// Menus are declared as tables in the order they show.

#include <QHash>
#include <QKeySequence>
#include <QString>
#include <functional>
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

  static MenuEntry separator() { return MenuEntry{}; }
};

// Builds the menu; every item is also recorded by name in `actions`.
// Shortcuts are added to `shortcutOwner` so they work without the menu.
QMenu *buildMenu(QWidget *parent, const QString &name, const std::vector<MenuEntry> &entries,
                 QHash<QString, QAction *> &actions, QWidget *shortcutOwner);

} // namespace corkle
