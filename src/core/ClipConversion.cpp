#include "ClipConversion.h"

#include "Interaction.h"

namespace corkle {

namespace {
// What both directions carry over unchanged.
void copyShared(const ClipRecord &from, ClipRecord &to) {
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
  l->transparent = false;
  l->text = memo.text;
  return l;
}

MemoRecord *addMemoFromLabel(BoardModel &board, const LabelRecord &label) {
  MemoRecord *m = addMemoClip(board);
  copyShared(label, *m);
  m->normalWidth = label.width;
  m->normalHeight = label.height;
  m->font = label.font;
  m->color = label.color;
  m->border = false;
  m->text = label.text;
  return m;
}

} // namespace corkle
