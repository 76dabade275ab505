// Page commands: next, previous, go to a page, and the pages of a clip.
#include "BoardWindow.h"
#include "ClipPagesDialog.h"
#include "Interaction.h"
#include "PageJumpDialog.h"

namespace corkle {

void BoardWindow::showNextPage() {
  nextPage(m_board);
}

void BoardWindow::showPreviousPage() {
  previousPage(m_board);
}

void BoardWindow::chooseAndShowPage() {
  leaveGroupMode(m_board);
  PageJumpDialog dialog(this, m_board);
  dialog.placeAt(m_board.lastPopupPoint);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedPage() < 0) return;
  // The page already shown, chosen again, is laid out again.
  const int before = m_board.settings.showLayer;
  goToPage(m_board, dialog.selectedPage());
  if (m_board.settings.showLayer == before) refreshPageVisibility();
}

void BoardWindow::chooseClipPages() {
  ClipRecord *c = m_board.currentClip();
  if (!c) return;
  ClipPagesDialog dialog(this, m_board, m_board.pageMaskOf(c->name()));
  dialog.placeAt(m_board.lastPopupPoint);
  if (dialog.exec() == QDialog::Accepted) m_board.setPageMask(c->name(), dialog.mask());
}

} // namespace corkle
