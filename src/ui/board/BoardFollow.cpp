// The board window follows what the board announces about the window as a
// whole: its menu, its wallpaper, its timers and its place. The views, the
// overlays and the scroll controls follow the board on their own.
#include "BoardOverlays.h"
#include "BoardScroller.h"
#include "BoardWindow.h"
#include "CommandDispatcher.h"
#include "Interaction.h"

#include <QAction>

namespace corkle {

void BoardWindow::followBoard() {
  // Ctrl+U works without the menu: its item follows the closed clips.
  connect(&m_board, &BoardModel::clipClosed, this, [this] { m_commands->refreshMainMenu(); });
  connect(&m_board, &BoardModel::clipRestored, this, [this] { m_commands->refreshMainMenu(); });
  connect(&m_board, &BoardModel::pageChanged, this, [this] {
    m_commands->mainActions().find("Corkle1")->setText(pageMenuTitle(m_board));
    update(); // the page's wallpaper
  });
  connect(&m_board, &BoardModel::settingsChanged, this, &BoardWindow::followSettings);
}

void BoardWindow::followSettings(SettingsChanges changes) {
  if (changes & SettingsChange::Placement) m_scroller->fitBoardToScreen();
  if (changes & SettingsChange::ScrollControls) m_scroller->layoutControls();
  if (changes & SettingsChange::AutoSave) applyAutoSaveTimer();
  if (changes & SettingsChange::PageTitle) {
    m_overlays->refreshPageTitle();
    m_commands->mainActions().find("Corkle1")->setText(pageMenuTitle(m_board));
  }
  if (changes & SettingsChange::Wallpaper) update();
  if (changes & SettingsChange::Header) m_overlays->followHeaderSetting();
  if (changes & SettingsChange::Hint) m_overlays->followHintSetting();
  if (changes & SettingsChange::Tabs) m_overlays->followTabSettings();
}

} // namespace corkle
