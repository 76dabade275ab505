#pragma once
// The items every clip menu shares, each written once.

#include "BoardParts.h"
#include "MenuTable.h"

#include <functional>

namespace corkle::clipcommands {

// The items every clip menu has, each written once and named by the menu's
// table. `current` gives the current clip of the menu's kind; an item does
// nothing without one.
class SharedEntries {
public:
  using Current = std::function<ClipRecord *()>;
  SharedEntries(BoardParts &parts, const MenuLayout &menu, Current current)
      : m_parts(parts), m_menu(menu), m_current(std::move(current)) {}

  // An item of the kind's own.
  MenuEntry item(ClipCommand id, std::function<void()> handler) const;

  MenuEntry title() const;
  MenuEntry close() const;
  MenuEntry saveProhibited() const;
  MenuEntry bringToFront() const;
  MenuEntry sendToBack() const;
  MenuEntry lock() const;
  MenuEntry pages() const;
  MenuEntry comment() const;
  MenuEntry storeDefaults() const;
  // `changes`: what the kind's defaults touch.
  MenuEntry loadDefaults(ClipChanges changes) const;
  MenuEntry mainMenu() const;
  // Attribute copy, paste and files (AttributeCommands.cpp).
  MenuEntry attributeCopy() const;
  MenuEntry attributePaste() const;
  MenuEntry attributeLoad() const;
  // "開く(&O)": `choose` runs the kind's file dialog from the clip's own
  // file and gives the file chosen, or nothing; the clip opens it, and the
  // attribute file beside it is offered.
  using ChooseFile = std::function<QString(const QString &preset)>;
  MenuEntry open(ChooseFile choose) const;
  MenuEntry runLink() const;
  MenuEntry linkSettings() const;
  MenuEntry shortcut() const;

  // A handler that runs `f` on the current clip of the kind.
  std::function<void()> onCurrent(std::function<void(ClipRecord &)> f) const;

private:
  BoardParts &m_parts;
  const MenuLayout &m_menu;
  Current m_current;
};

} // namespace corkle::clipcommands
