#pragma once

#include "Board.h"

#include <QString>

namespace corkle {

// Closes a clip: off every page, out of the shortcuts, into its kind's
// closed list; the next clip of the page becomes current. Its LocalDoc file
// goes with the next save, so nothing is lost before the board is saved.
void closeClipOnBoard(BoardModel &board, const QString &name);

} // namespace corkle
