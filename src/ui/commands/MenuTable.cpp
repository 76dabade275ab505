#include "MenuTable.h"

#include <QAction>
#include <QMenu>

namespace corkle {

namespace {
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
        auto handler = e.handler;
        QObject::connect(action, &QAction::triggered, menu, [handler] { handler(); });
      } else {
        action->setEnabled(false);
      }
      if (!e.shortcut.isEmpty()) {
        action->setShortcut(e.shortcut);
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
    actions.insert(e.name, action);
  }
}
} // namespace

QMenu *buildMenu(QWidget *parent, const QString &name, const std::vector<MenuEntry> &entries,
                 ActionRegistry &actions, QWidget *shortcutOwner) {
  auto *menu = new QMenu(parent);
  menu->setObjectName(name);
  fill(menu, entries, actions, shortcutOwner);
  return menu;
}

void markCheckable(const ActionRegistry &actions, const MenuState &state) {
  for (auto it = state.cbegin(); it != state.cend(); ++it)
    if (it->checked)
      if (QAction *a = actions.find(it.key())) a->setCheckable(true);
}

void applyMenuState(const ActionRegistry &actions, const MenuState &state) {
  for (auto it = state.cbegin(); it != state.cend(); ++it) {
    QAction *a = actions.find(it.key());
    if (!a) continue;
    if (it->enabled) a->setEnabled(*it->enabled);
    if (it->checked) a->setChecked(*it->checked);
    if (it->caption) a->setText(*it->caption);
  }
}

} // namespace corkle
