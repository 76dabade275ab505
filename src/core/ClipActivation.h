#pragma once
// Which clip is current: a press on a clip, a step through the page, and
// the group of clips a Ctrl press gathers.

#include "Board.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace corkle {

// The named clip becomes the current one and the current one of its kind,
// and, unless told otherwise, the one the page remembers. A name no clip
// has leaves no clip current.
enum class RememberOnPage { Yes, No };
void makeCurrent(BoardModel &board, const QString &name, RememberOnPage remember = RememberOnPage::Yes);

// A press on a clip: it comes to the front, joins or leaves the group
// (Ctrl), becomes current and remembered for the page, and arms a drag.
void activateClip(BoardModel &board, const QString &name, bool ctrl, QPoint press);
void leaveGroupMode(BoardModel &board);
bool isGroupMember(const BoardModel &board, const QString &name);

// Which clip of the shown page a selection makes current, starting from the
// current clip (or, when it is not on the page, the page's remembered one).
enum class ClipStep {
  Last,    // that clip, left as it is: nothing comes to the front
  Again,   // that clip, selected anew
  Forward, // the next one in walk order, round to the first
  Back,    // the previous one, round to the last
};
// Makes a clip of the shown page current and announces it; nothing when the
// page has no clips. Except for Last, the clip is selected as a press at its
// top-left corner would: it comes to the front, a group it is not in ends,
// the page remembers it and popups open at its corner; it is scrolled into
// view when the virtual desktop is on. Returns the clip made current.
std::optional<QString> selectClip(BoardModel &board, ClipStep step);

} // namespace corkle
