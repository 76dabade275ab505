#pragma once
// Memos: the size of file they open, and their reduced view.

#include "Board.h"

namespace corkle {

// The largest text file a memo or label opens, and what a larger one shows.
inline constexpr qint64 kMemoFileLimit = 32000;
inline const char *const kMsgTooLarge = QT_TRANSLATE_NOOP("Messages", "32KB以上のファイルは読み込めません");
bool reduceMemo(BoardModel &board, MemoRecord &memo);  // "縮小表示"
bool restoreMemo(BoardModel &board, MemoRecord &memo); // "等倍表示"

} // namespace corkle
