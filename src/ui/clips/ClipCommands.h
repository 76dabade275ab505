#pragma once
// What every kind of clip does alike: the items its menu shares with the
// other kinds, its data file's path, opening and saving text files, a new
// clip's first steps, and the conversions between memos and labels.

#include "BoardParts.h"
#include "MenuTable.h"
#include "TextCodec.h"

#include <functional>

namespace corkle {

struct LabelRecord;
struct MemoRecord;

namespace clipcommands {

QString dataFilePath(const BoardParts &parts, const ClipRecord &clip);
// Reads a text file the user opens into a clip: refused over 32000 bytes or
// when unreadable, with the message shown.
bool readOpenedTextFile(BoardParts &parts, const QString &path, QString *text, TextFileFormat *format);
// Writes a clip's data file; shows the error and returns false when it fails.
bool writeClipFile(BoardParts &parts, ClipRecord &clip, const QString &path, const QByteArray &bytes);
// "名前を付けて保存" and "ローカルデータとして保存" of the text kinds.
void saveClipAs(BoardParts &parts, ClipRecord &clip, int filterIndex,
                const std::function<bool(const QString &)> &write);
void saveClipLocal(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &write);
// Opens the file in the program the kind's settings name, or in the
// desktop's handler for documents; a file that is itself a program is
// refused with a message, and so is a failed start.
void openElsewhere(BoardParts &parts, const QString &path, const QString &program);

void closeClip(BoardParts &parts, const QString &name);
// A new clip's view, its place in the stacking order, and its selection.
void showNewClip(BoardParts &parts, ClipRecord &clip);
// The label (memo) that takes the memo's (label's) place; the old clip closes.
void convertMemoToLabel(BoardParts &parts, MemoRecord &memo);
void convertLabelToMemo(BoardParts &parts, LabelRecord &label);
// Runs the clip's link: launches its program or document, shows why it
// cannot, or carries out its built-in command. A page jump waits in the
// queue; `runLinkNow` runs it at once, as menus and keys do.
void runClipLink(BoardParts &parts, ClipRecord &clip);
void runLinkNow(BoardParts &parts, ClipRecord &clip);
// Focus for the current clip: its own control, or the tab's hidden edit.
void focusClip(BoardParts &parts, const ClipRecord &clip);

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

} // namespace clipcommands
} // namespace corkle
