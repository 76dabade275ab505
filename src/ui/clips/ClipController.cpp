/*
 * Default behaviour shared by the clip controllers: finding a menu item, preparing the menu, the
 * Shift+Enter link run and the popup, plus the registry that owns one controller per kind.
 */
#include "ClipController.h"

#include "AttributeCommands.h"
#include "ClipCommands.h"
#include "ClipLinks.h"
#include "Interaction.h"
#include "MenuState.h"

#include <QMenu>

namespace corkle {

// Only the kind's own menu is searched, and only when its object name matches; a different name or
// no menu gives null.
QAction *ClipController::menuAction(const QString &menuName, const QString &itemName) const {
  return menu() && menu()->objectName() == menuName ? actions().find(itemName) : nullptr;
}

void ClipController::prepareMenu(const ClipRecord &clip) const {
  applyMenuState(actions(), menuStateFor(clip, MenuContext{clipcommands::clipboardHoldsAttributes(m_parts)}));
}

bool ClipController::clipKey(ClipRecord &clip, ClipKey key) {
  if (key != ClipKey::RunLink || !hasLinkFields(clip.kind)) return false;
  clipcommands::runLinkNow(m_parts, clip);
  return true;
}

void ClipController::openMenu(ClipRecord &clip, QPoint globalPos, bool) {
  // The clip is made current before the menu is prepared, so the ticks and the handlers both see
  // this clip.
  makeCurrent(board(), clip.name(), RememberOnPage::No);
  prepareMenu(clip);
  menu()->popup(globalPos);
}

void ClipControllers::add(std::unique_ptr<ClipController> controller) {
  const int i = kindIndex(controller->kind());
  // A second controller of the same kind replaces the first, which is destroyed here.
  m_byKind[i] = std::move(controller);
}

} // namespace corkle
