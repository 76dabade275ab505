/*
 * Converts a memo into a label or a label into a memo. It adds a new clip of the other kind,
 * copies the shared fields and the kind-specific look, and announces the new clip with one fixed
 * change set. The source clip is left as it was.
 */
#include "ClipConversion.h"

#include "Interaction.h"

namespace corkle {

namespace {
// The new clip shows the old one's place, pages, text and look at once.
constexpr ClipChanges kConvertedChanges = ClipChange::Geometry | ClipChange::Content | ClipChange::Style |
                                          ClipChange::Comment | ClipChange::Lock | ClipChange::Link;

// What both directions carry over unchanged.
void copyShared(const ClipRecord &from, ClipRecord &to) {
  // Kind, number, link and flag bits are not copied; the new clip keeps the ones its add function
  // gave it.
  to.left = from.left;
  to.top = from.top;
  to.width = from.width;
  to.height = from.height;
  to.layer = from.layer;
  to.execFile = from.execFile;
  to.execDir = from.execDir;
  to.execDoc = from.execDoc;
  to.comment = from.comment;
  to.locked = from.locked;
}
} // namespace

LabelRecord *addLabelFromMemo(BoardModel &board, const MemoRecord &memo) {
  LabelRecord *l = addLabelClip(board);
  copyShared(memo, *l);
  l->font = memo.font;
  l->color = memo.color;
  // The label is always opaque, whatever the memo looked like.
  l->transparent = false;
  l->text = memo.text;
  board.announceChanged(l, kConvertedChanges);
  return l;
}

MemoRecord *addMemoFromLabel(BoardModel &board, const LabelRecord &label) {
  MemoRecord *m = addMemoClip(board);
  copyShared(label, *m);
  m->normalWidth = label.width;
  m->normalHeight = label.height;
  m->font = label.font;
  m->color = label.color;
  // The memo's border is always off.
  m->border = false;
  m->text = label.text;
  // Announced only after every field is set, so views see the finished clip at once.
  board.announceChanged(m, kConvertedChanges);
  return m;
}

} // namespace corkle
