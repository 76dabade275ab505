#pragma once
// The commands of the group menu. Each visits the members in the order in
// which they were picked; joining and leaving the group is in Interaction.h.

#include "Board.h"

#include <QList>
#include <QString>
#include <functional>

namespace corkle {

// The members that still name a clip, in group order.
QList<ClipRecord *> groupMemberClips(const BoardModel &board);

// Alignment needs two members at least; otherwise the menu shows this.
inline const char *const kMsgSelectTwoClips =
    QT_TRANSLATE_NOOP("Messages", "２個以上のクリップを選択してください");
bool canAlignGroup(const BoardModel &board);

// The text of the group menu's title item: "選択中のクリップ" and, for every
// member, a line "  i : name".
QString groupMembersMessage(const BoardModel &board);

// Locks ("Lock") or frees ("Free") the position and size of every member.
// The group stays.
void setGroupLock(BoardModel &board, bool locked);

// Gives every member the page mask (what the pages dialog returned for the
// current clip). The group stays; the menu command then leaves it and shows
// the page again.
void setGroupPages(BoardModel &board, int mask);

// Closes every member and leaves group mode. The caller then selects a clip
// of the page.
void closeGroup(BoardModel &board);

// Pastes attributes onto every member that is not a table: each member
// becomes the current clip of its kind before `paste` runs for it. The
// current clip's kind gets the current clip back afterwards, so that its own
// menu acts on it again.
void pasteOnGroup(BoardModel &board, const std::function<void(ClipRecord &)> &paste);

} // namespace corkle
