#pragma once

#include "Board.h"

namespace corkle {

// New clips at the last popup point, current on the current page.
LabelRecord *addLabelClip(BoardModel &board);
ImageRecord *addPictureClip(BoardModel &board);
TableRecord *addTableClip(BoardModel &board);
// An empty embedded-document clip at the last popup point: the default size
// and mode, its own name as the comment.
EmbeddedDocRecord *addEmbeddedDocClip(BoardModel &board);
MemoRecord *addMemoClip(BoardModel &board);

} // namespace corkle
