/*
 * Works out where a clip shows on the board and, once the user takes hold of it, writes that place
 * back into its record. boardArea turns the scroll bars' ranges into a rectangle, shiftIntoArea
 * finds the offset that moves the saved rectangle inside it, and shownRectOf applies that offset.
 */
#include "ShownPlace.h"

#include "Board.h"

namespace corkle {

QPoint shiftIntoArea(const QRect &clip, const QRect &area) {
  auto shift = [](int low, int high, int areaLow, int areaHigh) {
    int d = 0;
    if (high > areaHigh) d = areaHigh - high;
    // Applied after the far-edge shift, so the near edge wins. Example: a clip from 100 to 300 in
    // an area from 0 to 199 first gets d = -101; 100 - 101 = -1 is below 0, so d becomes -100.
    if (low + d < areaLow) d = areaLow - low;
    return d;
  };
  return {shift(clip.left(), clip.right(), area.left(), area.right()),
          shift(clip.top(), clip.bottom(), area.top(), area.bottom())};
}

QRect boardArea(const BoardModel &board) {
  const ScrollState &h = board.horizontalBar;
  const ScrollState &v = board.verticalBar;
  return QRect(h.min - h.position, v.min - v.position, h.max - h.min + 1, v.max - v.min + 1);
}

QRect shownRectOf(const BoardModel &board, const ClipRecord &clip) {
  const QRect saved(clip.left, clip.top, clip.width, clip.height);
  return saved.translated(shiftIntoArea(saved, boardArea(board)));
}

void settleShownPlace(BoardModel &board, ClipRecord &clip) {
  const QRect shown = shownRectOf(board, clip);
  // Already in place: nothing is written or announced.
  if (shown.topLeft() == QPoint(clip.left, clip.top)) return;
  clip.left = shown.left();
  clip.top = shown.top();
  board.announceChanged(&clip, ClipChange::Geometry);
}

} // namespace corkle
