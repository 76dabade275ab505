/*
 * Keeps track of which clip on the board is current, for presses, for steps through the shown page
 * and for the Ctrl-gathered group. All state lives in BoardModel: groupMode and groupMembers, the
 * current clip, and one remembered clip per page, indexed by settings.showLayer. Both activateClip
 * and selectClip end in makeCurrent, which sets the current clip and then refreshes the per-kind
 * currents.
 */
#include "ClipActivation.h"

#include "ScrollBars.h"

namespace corkle {

bool isGroupMember(const BoardModel &b, const QString &name) {
  return b.groupMembers.contains(name);
}

void leaveGroupMode(BoardModel &b) {
  // Already outside any group: no announcement, so repeated calls stay silent.
  if (!b.groupMode && b.groupMembers.isEmpty()) return;
  b.groupMode = false;
  b.groupMembers.clear();
  b.announceGroup();
}

void makeCurrent(BoardModel &b, const QString &name, RememberOnPage remember) {
  b.setCurrentClip(name);
  b.refreshKindCurrents();
  if (remember == RememberOnPage::Yes) b.pageActiveClip[static_cast<size_t>(b.settings.showLayer)] = name;
}

void activateClip(BoardModel &b, const QString &name, bool ctrl, QPoint press) {
  b.dragControl = name;
  b.bringToFront(name);
  const bool wasGroup = b.groupMode;
  // The state before the press, compared at the end to decide whether to announce.
  const QStringList members = b.groupMembers;
  if (!ctrl) {
    // A plain press on a member keeps the group.
    if (!isGroupMember(b, name)) leaveGroupMode(b);
  } else if (b.groupMode) {
    if (!isGroupMember(b, name)) {
      b.groupMembers << name;
    } else {
      // A Ctrl press on a member removes it; removing the last member ends the group.
      b.groupMembers.removeAll(name);
      if (b.groupMembers.isEmpty()) leaveGroupMode(b);
    }
  } else {
    // A Ctrl press outside group mode starts a group of just this clip.
    b.groupMode = true;
    b.groupMembers = QStringList{name};
  }
  b.dragAnchor = press;
  makeCurrent(b, name);
  // Leaving the group announced itself already.
  if (b.groupMode && (wasGroup != b.groupMode || members != b.groupMembers)) b.announceGroup();
}

std::optional<QString> selectClip(BoardModel &b, ClipStep step) {
  const QStringList list = b.clipsOnPage();
  if (list.isEmpty()) return std::nullopt;
  // Fallback order: current clip, then the page's remembered clip, then the first on the page.
  QString name = b.currentClipName;
  if (!list.contains(name)) {
    name = b.pageActiveClip[static_cast<size_t>(b.settings.showLayer)];
    if (!list.contains(name)) name = list.first();
  }
  if (step == ClipStep::Last) {
    makeCurrent(b, name, RememberOnPage::No);
    return name;
  }
  // The clip the step starts from is its kind's current one, even when the
  // step moves on to a clip of another kind.
  if (ClipRecord *from = b.clip(name)) b.setCurrentOf(from->kind, name);
  // Back from index 0 wraps to the last clip, and Forward from the last wraps to index 0.
  const qsizetype i = list.indexOf(name);
  if (step == ClipStep::Back)
    name = list.at(i == 0 ? list.size() - 1 : i - 1);
  else if (step == ClipStep::Forward)
    name = list.at(i == list.size() - 1 ? 0 : i + 1);
  ClipRecord *c = b.clip(name);
  b.bringToFront(name);
  if (!isGroupMember(b, name)) leaveGroupMode(b);
  makeCurrent(b, name);
  if (b.settings.vEnable) {
    const int fw = b.window.width(), fh = b.window.height();
    int dx = 0, dy = 0;
    // Scrolls only when the clip is within 32 px of an edge or past it. With fw = 800, left = 780
    // and width = 100: 912 > 800, so dx = 780 - 350 = 430 centres it, subject to clampScroll.
    if (c->left + c->width + 32 > fw || c->left - 32 < 0) dx = c->left - (fw - c->width) / 2;
    if (c->top + c->height + 32 > fh || c->top - 32 < 0) dy = c->top - (fh - c->height) / 2;
    clampScroll(b, dx, dy);
  }
  b.lastPopupPoint = b.window.topLeft() + QPoint(c->left, c->top);
  return name;
}

} // namespace corkle
