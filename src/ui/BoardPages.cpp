// Page commands: next, previous, go to a page, and the pages of a clip.
#include "Interaction.h"
#include "Jump.h"
#include "Layer.h"
#include "Main.h"

namespace corkle {

void TForm1::NextPageClick() {
  // The page change runs inside CheckGroupPanelAfter, so the group panel is checked against the
  // new page.
  CheckGroupPanelAfter([this] { NextPage(m_board); });
  VisibleCheck();
}

void TForm1::PreviousPageClick() {
  CheckGroupPanelAfter([this] { PreviousPage(m_board); });
  VisibleCheck();
}

void TForm1::GoToPageClick() {
  CheckGroupPanelAfter([this] { LeaveGroupMode(m_board); });
  TForm5 dialog(this, m_board);
  dialog.placeAt(m_board.lastPopupPoint);
  // A cancelled dialog or no chosen page (below 0) changes nothing beyond leaving group mode.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedPage() < 0) return;
  GoToPage(m_board, dialog.selectedPage());
  VisibleCheck();
}

void TForm1::ClipPagesClick() {
  TClip *c = m_board.currentClip();
  if (!c) return;
  const int before = c->layer;
  TForm4 dialog(this, m_board, m_board.GetPageInfo(c->name()));
  dialog.placeAt(m_board.lastPopupPoint);
  if (dialog.exec() == QDialog::Accepted) m_board.SetPageInfo(c->name(), dialog.mask());
  // Visible clips are checked again only when the new page mask moved the clip to another layer.
  if (c->layer != before) VisibleCheck();
}

void TForm1::CheckGroupPanelAfter(const std::function<void()> &change) {
  change();
  CheckGroupPanel();
}

} // namespace corkle
