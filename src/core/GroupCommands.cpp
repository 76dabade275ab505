/*
 * Implements the group menu's commands over BoardModel::groupMembers, a list of clip names in pick
 * order. groupMemberClips resolves those names to the clips that still exist, and the other
 * commands run over that list. Changes reach the board through announceChanged, setPageMask or
 * setCurrentOf.
 */
#include "GroupCommands.h"

#include "Interaction.h"

#include <QCoreApplication>

namespace corkle {

QList<ClipRecord *> groupMemberClips(const BoardModel &b) {
  QList<ClipRecord *> clips;
  for (const QString &name : b.groupMembers)
    if (ClipRecord *c = b.clip(name)) clips << c;
  return clips;
}

bool canAlignGroup(const BoardModel &b) {
  // The count is of names, so a name whose clip is gone still counts toward the two members
  // needed.
  return b.groupMembers.size() >= 2;
}

QString groupMembersMessage(const BoardModel &b) {
  QString text = QCoreApplication::translate("Group", "選択中のクリップ");
  for (qsizetype i = 0; i < b.groupMembers.size(); ++i)
    text += QStringLiteral("\r\n  %1 : %2").arg(i + 1).arg(b.groupMembers.at(i));
  return text;
}

void setGroupLock(BoardModel &b, bool locked) {
  for (ClipRecord *c : groupMemberClips(b)) {
    if (c->locked == locked) continue;
    c->locked = locked;
    // Only clips whose lock actually changed are announced.
    b.announceChanged(c, ClipChange::Lock);
  }
}

void setGroupPages(BoardModel &b, int mask) {
  for (ClipRecord *c : groupMemberClips(b))
    b.setPageMask(c->name(), mask);
}

void closeGroup(BoardModel &b) {
  // Each close picks the next current clip of the page; in group mode it
  // leaves the selection to us.
  for (ClipRecord *c : groupMemberClips(b))
    closeClipOnBoard(b, c->name());
  // The clip list is collected before the loop, and group mode is left only after every member is
  // closed.
  leaveGroupMode(b);
}

void pasteOnGroup(BoardModel &b, const std::function<void(ClipRecord &)> &paste) {
  for (ClipRecord *c : groupMemberClips(b)) {
    if (c->kind == ClipKind::Table) continue;
    // Each member is made current of its kind first, so that `paste` acts on it.
    b.setCurrentOf(c->kind, c->name());
    paste(*c);
  }
  // Runs once after all members have been visited.
  b.refreshKindCurrents();
}

} // namespace corkle
