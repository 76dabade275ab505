/*
 * Turns the board's pages and picks clips by calling the board's free functions on the shared
 * `BoardModel`, then brings the overlays and keyboard focus along. The dialogs run modally and are
 * placed at the board's `lastPopupPoint`. Turning to another page goes through `goToPage`. When
 * the page stays the same, the methods call `showPageAgain` so it is still laid out again. Each
 * layout emits `pageLaidOut`, and the constructor turns that into a clip selection. `m_selecting`
 * keeps a selection from starting inside another.
 */
#include "PageNavigator.h"

#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipListDialog.h"
#include "ClipPagesDialog.h"
#include "ClipViews.h"
#include "Interaction.h"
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
  // A cancelled dialog and a negative page both mean nothing was chosen.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedPage() < 0) return;
  // The page already shown, chosen again, is laid out again.
  const int before = board.settings.showLayer;
  goToPage(board, dialog.selectedPage());
  // `goToPage` leaves `showLayer` unchanged when the page was already shown, so the layout is
  // redone by hand.
  if (board.settings.showLayer == before) showPageAgain(board);
}

void PageNavigator::chooseClipPages() {
  BoardModel &board = *m_parts.board;
  ClipRecord *c = board.currentClip();
  // With no current clip there is nothing whose pages could be set.
  if (!c) return;
  ClipPagesDialog dialog(m_parts.window, board, board.pageMaskOf(c->name()));
  dialog.placeAt(board.lastPopupPoint);
  // The clip's page mask changes only when the dialog is accepted.
  if (dialog.exec() == QDialog::Accepted) board.setPageMask(c->name(), dialog.mask());
}

PageNavigator::PageNavigator(BoardParts &parts) : m_parts(parts) {
  // A page laid out selects its clip; the page's stacking includes it.
  QObject::connect(parts.views, &ClipViews::pageLaidOut, parts.views,
                   [this] { selectClip(ClipStep::Again); });
}

void PageNavigator::jumpToClip(const QString &name) {
  BoardModel &board = *m_parts.board;
  const std::optional<int> page = jumpPageFor(board, name);
  // When `jumpPageFor` gives no page the jump is dropped and the current clip stays.
  if (!page) return;
  if (*page != board.settings.showLayer) {
    // Laying out the page selects the current clip.
    makeCurrent(board, name, RememberOnPage::No);
    // The layout this starts emits `pageLaidOut`, and its selection handler sets the focus.
    goToPage(board, *page);
    return;
  }
  makeCurrent(board, name);
  ClipRecord *c = board.clip(name);
  if (board.settings.gridEnable) {
    // On the page already shown the clip is snapped to the grid first, and views are told of the
    // geometry change.
    snapClip(board, *c);
    board.announceChanged(c, ClipChange::Geometry);
  }
  m_parts.overlays->focusCurrentClip();
  // `Last` does not move the focus again, since `focusCurrentClip` has just set it.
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
    // Without a page from the entry's detail, or with a page equal to the shown one, the page is
    // laid out again below.
    if (const std::optional<int> page = firstPageOfDetail(picked->detail)) goToPage(board, *page);
    if (board.settings.showLayer == before) showPageAgain(board);
  }
  makeCurrent(board, picked->name);
  selectClip(ClipStep::Again);
}

void PageNavigator::runPendingPageJump() {
  BoardModel &board = *m_parts.board;
  const int page = board.settings.showLayer;
  // The page is laid out again only when a jump actually ran and left the shown page as it was.
  if (corkle::runPendingPageJump(board) && board.settings.showLayer == page) showPageAgain(board);
}

void PageNavigator::selectClip(ClipStep step) {
  // A call before the window is visible, or one nested inside a selection that is running, returns
  // at once.
  if (!m_parts.window->isVisible() || m_selecting) return;
  m_selecting = true;
  if (corkle::selectClip(*m_parts.board, step) && step != ClipStep::Last)
    m_parts.overlays->focusCurrentClip();
  m_selecting = false;
}

} // namespace corkle
