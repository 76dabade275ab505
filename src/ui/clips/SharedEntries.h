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
  // The file items, written once for every kind: the kind's controller
  // opens a file into the clip (ClipController::openFile), and the core
  // makes the file's bytes of the clip's data (clipFileBytes).
  // "再読み込み(&R)"; `reopen` stands in for the kind's opening where a
  // reload must ask more of the file first.
  using Reopen = std::function<bool(ClipRecord &, const QString &path)>;
  MenuEntry reload(Reopen reopen = {}) const;
  // "上書き保存(&S)": a linked picture or document is the user's file and is
  // never written.
  MenuEntry save() const;
  // "名前を付けて保存(&A)" with the file types of the save dialog's filter,
  // and "ローカルデータとして保存(&L)".
  MenuEntry saveAs(int filterIndex) const;
  MenuEntry saveLocal() const;
  // "他のソフトで編集(&G)": the data file is written first, then handed to
  // `program()` (the kind's editing program, or none).
  MenuEntry editElsewhere(std::function<QString()> program) const;
  // "コピー(&C)" and "貼り付け(&P)" of a memo's or label's whole text.
  MenuEntry copyText() const;
  MenuEntry pasteText() const;
  // "背景色(&B)": `changes` says what the colour touches in the kind's view.
  MenuEntry backgroundColour(ClipChanges changes) const;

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
