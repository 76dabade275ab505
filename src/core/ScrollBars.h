#pragma once

#include "Board.h"
#include "Geometry.h"

namespace corkle {

// The scroll bars after a load or a settings change: pages from the board
// window, maxima from the virtual desktop (or the window when it is off).
void layoutScrollBars(BoardModel &board);
VirtualDesk virtualDesk(const BoardModel &board);

} // namespace corkle
