#pragma once
// One path for the board's commands: the main menu, the keys and the tray
// run them by id.

#include "BoardParts.h"
#include "Commands.h"
#include "MenuTable.h"

class QMenu;

namespace corkle {

class CommandDispatcher {
public:
  explicit CommandDispatcher(BoardParts &parts) : m_parts(parts) {}

  void run(BoardCommand command);
  // A menu item that runs the command.
  std::function<void()> handler(BoardCommand command) {
    return [this, command] { run(command); };
  }

  // The board's main menu; its shortcuts work on the board without it.
  void buildMainMenu();
  QMenu *mainMenu() const { return m_mainMenu; }
  const ActionRegistry &mainActions() const { return m_mainActions; }
  // The items whose state depends on the board and the clipboard; also done
  // each time the menu opens. The keys reach the items without the menu.
  void refreshMainMenu();
  // The tray icon's menu while the board is put away.
  void buildTrayMenu();
  QMenu *trayMenu() const { return m_trayMenu; }
  const ActionRegistry &trayActions() const { return m_trayActions; }

private:
  void openSettings();
  void showHelp();
  class WebController &webClips() const;

  BoardParts &m_parts;
  QMenu *m_mainMenu = nullptr;
  ActionRegistry m_mainActions;
  QMenu *m_trayMenu = nullptr;
  ActionRegistry m_trayActions;
  int m_settingsPage = 0; // the settings tab shown when the dialog last closed
};

} // namespace corkle
