#include "PageNavigator.h"

#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipListDialog.h"
#include "ClipPagesDialog.h"
#include "ClipViews.h"
#include "CommandDispatcher.h"
#include "Interaction.h"
#include "Overlays.h"
#include "PageJumpDialog.h"
#include "Shortcuts.h"

#include <QAction>
#include <QCheckBox>

namespace corkle {

void PageNavigator::showNextPage() {
  nextPage(*m_parts.board);
}

void PageNavigator::showPreviousPage() {
  previousPage(*m_parts.board);
}

void PageNavigator::chooseAndShowPage() {
  BoardModel &board = *m_parts.board;
  leaveGroupMode(board);
  PageJumpDialog dialog(m_parts.window, board);
  dialog.placeAt(board.lastPopupPoint);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedPage() < 0) return;
  // The page already shown, chosen again, is laid out again.
  const int before = board.settings.showLayer;
  goToPage(board, dialog.selectedPage());
  if (board.settings.showLayer == before) refreshPageVisibility();
}

void PageNavigator::chooseClipPages() {
  BoardModel &board = *m_parts.board;
  ClipRecord *c = board.currentClip();
  if (!c) return;
  ClipPagesDialog dialog(m_parts.window, board, board.pageMaskOf(c->name()));
  dialog.placeAt(board.lastPopupPoint);
  if (dialog.exec() == QDialog::Accepted) board.setPageMask(c->name(), dialog.mask());
}

void PageNavigator::refreshPageVisibility() {
  m_parts.overlays->hideFollowers();
  corkle::refreshPageVisibility(*m_parts.board);
  m_parts.views->createForPage();
  m_parts.views->applyAllGeometry();
  // Selecting first lets the one restack below include the selected clip.
  if (m_parts.window->isVisible()) selectClip(ClipStep::Again);
  m_parts.views->applyZOrder();
  m_parts.commands->mainActions().find("Corkle1")->setText(pageMenuTitle(*m_parts.board));
  m_parts.overlays->refreshPageTitle();
  m_parts.window->update(); // the page's wallpaper
  m_parts.views->repaintCovers();
  // The page's clip may have been current before the turn.
  m_parts.overlays->followCurrentClip();
}

void PageNavigator::jumpToClip(const QString &name) {
  BoardModel &board = *m_parts.board;
  const std::optional<int> page = jumpPageFor(board, name);
  if (!page) return;
  if (*page != board.settings.showLayer) {
    // Laying out the page selects the current clip.
    makeCurrent(board, name, RememberOnPage::No);
    goToPage(board, *page);
    return;
  }
  makeCurrent(board, name);
  ClipRecord *c = board.clip(name);
  if (board.settings.gridEnable) {
    snapClip(board, *c);
    board.announceChanged(c, ClipChange::Geometry);
  }
  m_parts.overlays->refreshHeader();
  m_parts.overlays->refreshHint(name);
  m_parts.overlays->focusCurrentClip();
  selectClip(ClipStep::Last);
}

void PageNavigator::chooseClipFromList() {
  BoardModel &board = *m_parts.board;
  leaveGroupMode(board);
  ClipListDialog dialog(m_parts.window, board);
  dialog.placeAt(board.lastPopupPoint);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::optional<ClipListEntry> picked = dialog.picked();
  if (!picked) return;
  board.setCurrentClip(picked->name);
  if (dialog.allPages()->isChecked()) {
    const int before = board.settings.showLayer;
    if (const std::optional<int> page = firstPageOfDetail(picked->detail)) goToPage(board, *page);
    if (board.settings.showLayer == before) refreshPageVisibility();
  }
  makeCurrent(board, picked->name);
  selectClip(ClipStep::Again);
}

void PageNavigator::runPendingPageJump() {
  BoardModel &board = *m_parts.board;
  const int page = board.settings.showLayer;
  if (corkle::runPendingPageJump(board) && board.settings.showLayer == page) refreshPageVisibility();
}

void PageNavigator::selectClip(ClipStep step) {
  if (!m_parts.window->isVisible() || m_selecting) return;
  m_selecting = true;
  if (corkle::selectClip(*m_parts.board, step)) {
    // A clip selected again announces nothing, yet a close or a page turn
    // may have hidden its header and tab.
    m_parts.overlays->followCurrentClip();
    if (step != ClipStep::Last) m_parts.overlays->focusCurrentClip();
  }
  m_selecting = false;
}

} // namespace corkle
