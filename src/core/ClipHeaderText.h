#pragma once
// What the header above the current clip and its hint show, and what
// Enter does with a name typed into the header.

#include "Board.h"

#include <QString>
#include <optional>

namespace corkle {

// What the header and the hint show for an item: the data name, the clip
// name, its position and size, or its comment; nothing for any other item.
std::optional<QString> clipItemText(const BoardModel &board, const ClipRecord &clip, ClipItem item);
// Whether that text follows what is typed into the clip: a memo without a
// comment shows its first line.
bool clipItemShowsTypedText(const ClipRecord &clip, ClipItem item);
// True when the item shows the clip's place, which every move changes.
bool clipItemShowsPosition(ClipItem item);

// What Enter in the header does with the name typed into it while the header
// shows the data name.
enum class HeaderFileAction {
  LoadFile,       // the file is loaded into the clip, which links to it
  BindToLocalDoc, // "LOCAL": the clip keeps its data in the LocalDoc folder
  FileNotFound,   // "ファイルが見つかりません"
  PutBack,        // nothing happens; the header shows the data name again
  NotYetOffered,  // "将来装備"
  InsertObject,   // the embedded object's insert dialog opens
  Navigate,       // the web page goes to the address
};
HeaderFileAction headerFileAction(ClipKind kind, const QString &typed, bool fileExists);

} // namespace corkle
