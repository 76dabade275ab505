#pragma once
// What a clip's menu shows for that clip: which items are enabled, which are
// ticked, and the captions that name the clip. Menus apply it as it is.

#include "Clip.h"
#include "MenuItems.h"

#include <QHash>
#include <QString>
#include <optional>

namespace corkle {

struct MenuItemState {
  std::optional<bool> enabled;
  std::optional<bool> checked;
  std::optional<QString> caption;
};

// A clip menu's items by id.
using MenuState = QHash<ClipCommand, MenuItemState>;
// The board's main menu's items by object name.
using MainMenuState = QHash<QString, MenuItemState>;

// What the menus take from outside the clip when they open.
struct MenuContext {
  // The clipboard's text is an attribute text.
  bool clipboardHoldsAttributes = false;
};

MenuState menuStateFor(const ClipRecord &clip, const MenuContext &context = {});
// The board's own menu: restoring a closed clip needs one; pasting
// attributes as a new clip needs attribute text on the clipboard.
class BoardModel;
MainMenuState mainMenuState(const BoardModel &board, const MenuContext &context);
// Embedded documents can be made: switched on, and not switched off when
// the board was loaded (their stored clips then wait for the next start).
bool embeddedDocsAvailable(const BoardModel &board);

} // namespace corkle
