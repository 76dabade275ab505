/*
 * Shows the closed clips in a list, with the last closed one passed along, and restores the one
 * chosen. A failed restore shows a message and shows the page again; a successful one selects the
 * clip again.
 */
#include "ClosedClips.h"

#include "BoardWindow.h"
#include "Interaction.h"
#include "Messages.h"
#include "NewClips.h"
#include "PageNavigator.h"
#include "RestoreDialog.h"

#include <QCoreApplication>

namespace corkle {

void ClosedClips::chooseAndRestore() {
  BoardModel &board = *m_parts.board;
  RestoreDialog dialog(m_parts.window, closedClipRows(board), board.lastClosedClip);
  dialog.placeAt(board.lastPopupPoint);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString name = dialog.chosen();
  // An empty choice counts as cancelling.
  if (name.isEmpty()) return;
  if (!restoreClosedClip(board, name)) {
    showMessage(m_parts.window, QCoreApplication::translate("ClosedClips", "復活失敗"));
    showPageAgain(board);
    return;
  }
  m_parts.pages->selectClip(ClipStep::Again);
}

} // namespace corkle
