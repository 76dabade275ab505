#pragma once
// What every kind of clip does alike: closing it, a new clip's first steps,
// focus, and the conversions between memos and labels; with them the file
// items, the link and the menu items every kind shares.

#include "BoardParts.h"
#include "ClipLinkCommands.h"
#include "FileCommands.h"
#include "SharedEntries.h"

namespace corkle {

struct LabelRecord;
struct MemoRecord;

namespace clipcommands {

void closeClip(BoardParts &parts, const QString &name);
// A new clip's view, its place in the stacking order, and its selection.
void showNewClip(BoardParts &parts, ClipRecord &clip);
// The label (memo) that takes the memo's (label's) place; the old clip closes.
void convertMemoToLabel(BoardParts &parts, MemoRecord &memo);
void convertLabelToMemo(BoardParts &parts, LabelRecord &label);
// Focus for the current clip: its own control, or the tab's hidden edit.
void focusClip(BoardParts &parts, const ClipRecord &clip);

} // namespace clipcommands
} // namespace corkle
