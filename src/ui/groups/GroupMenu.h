#pragma once
// The group menu: while clips are picked as a group it takes the place of
// every clip's own menu and acts on all members, in the order they were
// picked.

#include "BoardParts.h"
#include "MenuTable.h"

#include <QPoint>

class QMenu;

namespace corkle {

class GroupMenu {
public:
  explicit GroupMenu(BoardParts &parts) : m_parts(parts) {}

  // Builds the menu; once, after every part exists.
  void buildMenu();
  QMenu *menu() const { return m_menu; }
  const ActionRegistry &actions() const { return m_actions; }
  void open(QPoint globalPos);

  // The menu's commands.
  void showMembers();
  void closeMembers();
  void copyMembers();
  void pasteAttributesOnMembers();
  void lockMembers(bool locked);
  void alignMembers();
  void setMembersPages();
  void leaveGroup();

private:
  // The group tabs, the header and the clip tab after members moved or changed.

  BoardParts &m_parts;
  QMenu *m_menu = nullptr;
  ActionRegistry m_actions;
};

} // namespace corkle
