/*
 * Board-level clip commands: closing a clip, focusing a newly shown one, and converting a memo to
 * a label and back. A conversion adds the replacement clip, closes the original and makes the
 * replacement current.
 */
#include "ClipCommands.h"

#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipConversion.h"
#include "ClipViews.h"
#include "Interaction.h"
#include "Overlays.h"
#include "PageNavigator.h"

namespace corkle::clipcommands {

void closeClip(BoardParts &parts, const QString &name) {
  // A name not on the board is ignored. In group mode the selection is left where it was.
  if (!parts.board->clip(name)) return;
  closeClipOnBoard(*parts.board, name);
  if (!parts.board->groupMode) parts.pages->selectClip(ClipStep::Again);
}

void showNewClip(BoardParts &parts, ClipRecord &clip) {
  parts.pages->selectClip(ClipStep::Last);
  focusClip(parts, clip);
}

void focusClip(BoardParts &parts, const ClipRecord &clip) {
  // Nothing takes focus while the window is hidden. Kinds that take the keyboard focus their view;
  // others focus the clip tab's edit field, if the tab is showing.
  if (!parts.window->isVisible()) return;
  if (takesKeyboard(clip.kind)) {
    if (QWidget *v = parts.views->viewOf(clip.name())) v->setFocus();
  } else if (parts.overlays->clipTab()->isVisible()) {
    parts.overlays->clipTab()->selEdit()->setFocus();
  }
}

namespace {
// The new clip takes the old one's place: the old one closes, the new one
// is current.
void replaceClip(BoardParts &parts, ClipRecord &old, ClipRecord &replacement) {
  makeCurrent(*parts.board, old.name(), RememberOnPage::No);
  closeClip(parts, old.name());
  // The replacement is made current only after the close, so the reselection lands on it.
  makeCurrent(*parts.board, replacement.name(), RememberOnPage::No);
  parts.pages->selectClip(ClipStep::Again);
}
} // namespace

void convertMemoToLabel(BoardParts &parts, MemoRecord &memo) {
  // A memo no longer on the board is not converted. The added label is dereferenced without a
  // check.
  if (!parts.board->clip(memo.name())) return;
  replaceClip(parts, memo, *addLabelFromMemo(*parts.board, memo));
}

void convertLabelToMemo(BoardParts &parts, LabelRecord &label) {
  if (!parts.board->clip(label.name())) return;
  replaceClip(parts, label, *addMemoFromLabel(*parts.board, label));
}

} // namespace corkle::clipcommands
