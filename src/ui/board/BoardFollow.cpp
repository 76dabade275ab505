// The board window follows the board's announcements: each change redoes
// the views and overlays it touches, so that commands only change the board.
#include "BoardOverlays.h"
#include "BoardScroller.h"
#include "BoardWindow.h"
#include "ClipViews.h"
#include "CommandDispatcher.h"
#include "Interaction.h"
#include "Overlays.h"
#include "PageNavigator.h"

#include <QAction>

namespace corkle {

void BoardWindow::followBoard() {
  connect(&m_board, &BoardModel::clipChanged, this, &BoardWindow::followClipChange);
  connect(&m_board, &BoardModel::clipClosed, this, &BoardWindow::followClosedClip);
  // Ctrl+U works without the menu: its item follows the closed clips.
  connect(&m_board, &BoardModel::clipClosed, this, [this] { m_commands->refreshMainMenu(); });
  connect(&m_board, &BoardModel::clipRestored, this, [this] { m_commands->refreshMainMenu(); });
  connect(&m_board, &BoardModel::currentClipChanged, this, [this] { m_overlays->followCurrentClip(); });
  connect(&m_board, &BoardModel::groupChanged, this, [this] { m_overlays->refreshGroupTabs(); });
  connect(&m_board, &BoardModel::pageChanged, this, [this] { m_pages->refreshPageVisibility(); });
  connect(&m_board, &BoardModel::scrolled, this, [this] { m_scroller->followScroll(); });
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
  if (changes & SettingsChange::Header) {
    if (m_board.settings.headerItem > 0)
      m_overlays->refreshHeader();
    else
      m_overlays->header()->hide();
  }
  if (changes & SettingsChange::Hint)
    for (const QString &name : m_board.clipsOnPage())
      m_overlays->refreshHint(name);
  if (changes & SettingsChange::Tabs) {
    m_overlays->refreshClipTab(m_board.currentClipName);
    m_overlays->refreshGroupTabs();
  }
}

void BoardWindow::followClipChange(ClipRecord *clip, ClipChanges changes) {
  const QString name = clip->name();
  // Text and pictures are read into their views again only when they change.
  if (changes & ClipChange::Content) m_views->reloadContent(*clip);
  if (changes & (ClipChange::Content | ClipChange::Style)) {
    m_views->applyRecord(*clip);
    m_overlays->refreshHeader();
    m_overlays->refreshHint(name);
    m_overlays->refreshClipTab(name);
  } else if (changes & (ClipChange::Geometry | ClipChange::Visibility)) {
    m_views->applyGeometry(*clip);
  }
  if (changes & (ClipChange::Comment | ClipChange::Link)) {
    m_overlays->refreshHeader();
    m_overlays->refreshHint(name);
  }
  if (changes & ClipChange::ZOrder) m_views->queueZOrder();
  if (changes & ClipChange::Pages)
    m_pages->refreshPageVisibility();
  else if (name == m_board.currentClipName && (changes & (ClipChange::Geometry | ClipChange::Visibility)))
    m_overlays->followCurrentClip();
  // Typing announces every key: only a header or hint showing the text follows.
  if (changes & ClipChange::Edited) {
    if (name == m_board.currentClipName && clipItemShowsTypedText(*clip, m_board.settings.headerItem))
      m_overlays->refreshHeader();
    if (clipItemShowsTypedText(*clip, m_board.settings.hintItem)) m_overlays->refreshHint(name);
  }
}

void BoardWindow::followClosedClip(ClipRecord *clip) {
  m_overlays->header()->hide();
  m_views->applyGeometry(*clip);
  m_overlays->refreshGroupTabs(); // the closed member's tab hides
}

} // namespace corkle
