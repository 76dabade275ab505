#pragma once
// The board's scroll bars over its virtual desktop, and scrolling it.

#include "Board.h"
#include "Geometry.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace corkle {

// The scroll bars after a load or a settings change: pages from the board
// window, maxima from the virtual desktop (or the window when it is off).
void layoutScrollBars(BoardModel &board);
VirtualDesk virtualDesk(const BoardModel &board);

// Scrolls the view by (dx, dy), clamped to the virtual desktop; every clip
// moves the other way. Returns the deltas applied.
QPoint clampScroll(BoardModel &board, int dx, int dy);
QString rangeCaption(const BoardModel &board);
// A new size of the virtual desktop: never below the view; when it ends
// before the view's far edge the view scrolls back first. Returns the sizes
// applied.
QSize setVirtualSize(BoardModel &board, int width, int height);

} // namespace corkle
