/*
 * Applies mouse drags to clips on a board. Each drag step either moves or resizes the dragged
 * clip, or, in group mode, shifts every unlocked group member by the same deltas. A geometry
 * change is announced only for clips whose bounds actually changed. The drag is tied to the
 * board's dragControl name and dragAnchor: dragClip acts only while dragControl equals the clip's
 * name, and endDrag clears it. On release, and on demand for every slot, positions snap to the
 * grid.
 */
#include "ClipMoves.h"

#include "ClipActivation.h"
#include "Geometry.h"
#include "ScrollBars.h"

namespace corkle {

QList<ClipRecord *> dragClip(BoardModel &b, const QString &name, bool leftHeld, QPoint mouse) {
  QList<ClipRecord *> moved;
  // Releasing the left button mid-drag ends the drag without moving anything, so later steps are
  // ignored until dragControl is set again.
  if (!leftHeld) {
    b.dragControl.clear();
    return moved;
  }
  ClipRecord *c = b.clip(name);
  // A step for a name with no clip, or for a clip other than the one being dragged, returns an
  // empty list and leaves the anchor untouched.
  if (!c || b.dragControl != name) return moved;
  const QRect before(c->left, c->top, c->width, c->height);
  QList<ClipRecord *> changed;
  const DragStep step =
      dragStep(virtualDesk(b), before, b.dragAnchor, ResizeDir{b.resizeDx, b.resizeDy}, mouse);
  const QRect after = step.bounds;
  if (b.groupMode) {
    // The dragged clip's change is applied to the group as deltas: a step from (10,10) 50x40 to
    // (15,10) 50x40 gives dl 5, and each member moves 5 to the right.
    const int dl = after.x() - before.x(), dt = after.y() - before.y();
    const int dw = after.width() - before.width(), dh = after.height() - before.height();
    for (const QString &member : std::as_const(b.groupMembers)) {
      ClipRecord *m = b.clip(member);
      // Locked members stay put and are left out of both lists.
      if (!m || m->isLocked()) continue;
      m->left += dl;
      m->top += dt;
      m->width += dw;
      m->height += dh;
      moved << m;
      if (dl != 0 || dt != 0 || dw != 0 || dh != 0) changed << m;
    }
  } else {
    c->left = after.x();
    c->top = after.y();
    c->width = after.width();
    c->height = after.height();
    moved << c;
    if (after != before) changed << c;
  }
  // The anchor is stored after the step is applied, so the next step measures from the point
  // dragStep returned.
  b.dragAnchor = step.anchor;
  makeCurrent(b, name);
  for (ClipRecord *m : std::as_const(changed))
    b.announceChanged(m, ClipChange::Geometry);
  return moved;
}

void snapClip(const BoardModel &b, ClipRecord &c) {
  const QPoint p = snapToGrid(virtualDesk(b), b.settings.gridScale, QPoint(c.left, c.top));
  c.left = p.x();
  c.top = p.y();
}

namespace {
void snapAndAnnounce(BoardModel &b, ClipRecord &c) {
  const QPoint before(c.left, c.top);
  snapClip(b, c);
  if (QPoint(c.left, c.top) != before) b.announceChanged(&c, ClipChange::Geometry);
}
} // namespace

QList<ClipRecord *> endDrag(BoardModel &b) {
  b.dragControl.clear();
  QList<ClipRecord *> snapped;
  if (!b.settings.gridEnable) return snapped;
  const QStringList names = b.groupMode ? b.groupMembers : QStringList{b.currentClipName};
  for (const QString &n : names) {
    if (ClipRecord *c = b.clip(n)) {
      snapAndAnnounce(b, *c);
      snapped << c;
    }
  }
  return snapped;
}

QList<ClipRecord *> snapAllToGrid(BoardModel &b) {
  QList<ClipRecord *> all;
  for (ClipKind kind : kWalkOrder) {
    for (int n = 1; n <= b.slotCount(kind); ++n) {
      ClipRecord *c = b.clipAt(kind, n);
      // Every slot from 1 to slotCount of each kind is dereferenced, so clipAt must return a clip
      // for each of them.
      snapAndAnnounce(b, *c);
      all << c;
    }
  }
  return all;
}

void keepPictureAspect(ImageRecord &img) {
  // With natural 200x100 and width 300 the height becomes 150; a natural width of zero or less
  // leaves the height alone and keeps the division defined.
  if (!img.keepAspect || img.naturalWidth <= 0) return;
  // Held to the int range: a pasted width may be far beyond any screen.
  img.height = roundHalfEven(static_cast<double>(img.naturalHeight) * img.width /
                             static_cast<double>(img.naturalWidth));
}

void toggleLock(BoardModel &b, ClipRecord &c) {
  c.locked = !c.locked;
  b.announceChanged(&c, ClipChange::Lock);
}

} // namespace corkle
