// Page commands: next, previous, go to a page, and the pages of a clip.
#include "BoardWindow.h"
#include "ClipPagesDialog.h"
#include "Interaction.h"
#include "PageJumpDialog.h"

namespace corkle {

void BoardWindow::showNextPage() {
  refreshGroupTabsAfter([this] { nextPage(m_board); });
  refreshPageVisibility();
}

void BoardWindow::showPreviousPage() {
  refreshGroupTabsAfter([this] { previousPage(m_board); });
  refreshPageVisibility();
}

void BoardWindow::chooseAndShowPage() {
  refreshGroupTabsAfter([this] { leaveGroupMode(m_board); });
  PageJumpDialog dialog(this, m_board);
  dialog.placeAt(m_board.lastPopupPoint);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedPage() < 0) return;
  goToPage(m_board, dialog.selectedPage());
  refreshPageVisibility();
}

void BoardWindow::chooseClipPages() {
  ClipRecord *c = m_board.currentClip();
  if (!c) return;
  const int before = c->layer;
  ClipPagesDialog dialog(this, m_board, m_board.pageMaskOf(c->name()));
  dialog.placeAt(m_board.lastPopupPoint);
  if (dialog.exec() == QDialog::Accepted) m_board.setPageMask(c->name(), dialog.mask());
  if (c->layer != before) refreshPageVisibility();
}

void BoardWindow::refreshGroupTabsAfter(const std::function<void()> &change) {
  change();
  refreshGroupTabs();
}

} // namespace corkle
