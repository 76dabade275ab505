#pragma once
// Where a clip shows when its saved place lies off the board: after the
// screen shrank or a monitor went, a clip beyond the new edge shows inside
// it, while its record keeps the place the user gave it. Back on the larger
// screen it shows there again.

#include <QPoint>
#include <QRect>

namespace corkle {

class BoardModel;
struct ClipRecord;

// The shift that brings `clip` inside `area`; the left and top edges win
// when the clip is larger than the area. Nothing for a clip inside.
QPoint shiftIntoArea(const QRect &clip, const QRect &area);

// The board's whole desktop in the window's client coordinates: the window
// itself, or the virtual desktop when it is on.
QRect boardArea(const BoardModel &board);

// The clip's place as the board shows it.
QRect shownRectOf(const BoardModel &board, const ClipRecord &clip);

// The user takes hold of a clip shown away from its saved place: the shown
// place becomes its place, so the move starts where the user sees it.
void settleShownPlace(BoardModel &board, ClipRecord &clip);

} // namespace corkle
