#pragma once
// A memo turned into a label and back: a new clip of the other kind that
// takes the old one's place, look, page, launch entries, comment, lock and
// text. The old clip stays as it is; the caller closes it.

#include "Board.h"

namespace corkle {

LabelRecord *addLabelFromMemo(BoardModel &board, const MemoRecord &memo);
MemoRecord *addMemoFromLabel(BoardModel &board, const LabelRecord &label);

} // namespace corkle
