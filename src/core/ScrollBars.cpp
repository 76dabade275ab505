/*
 * Keeps the board's two scroll bars consistent with its window and virtual desktop, and scrolls by
 * moving clips. layoutScrollBars sets minima and pages, then normalise pulls max, page and
 * position into range. clampScroll trims a delta so the view stays between min and max, shifts
 * every clip the opposite way and advances the positions. setVirtualSize changes the maxima,
 * scrolling back through clampScroll first when the view would overhang the new end.
 */
#include "ScrollBars.h"

#include <algorithm>

namespace corkle {

namespace {
// Repairs in order: max at least min, page no larger than the range, position inside the range and
// no further than the last full page. With min 1, max 1000, page 300, position 900 the last start
// is 700, so position becomes 700.
void normalise(ScrollState &b) {
  if (b.max < b.min) b.max = b.min;
  if (b.max - b.min + 1 < b.page) b.page = b.max - b.min + 1;
  b.position = std::clamp(b.position, b.min, b.max);
  const int last = b.max - b.min - b.page + 1;
  if (b.position > last) b.position = std::max(b.min, last);
}
} // namespace

VirtualDesk virtualDesk(const BoardModel &b) {
  return {b.px(), b.py(), b.horizontalBar.max, b.verticalBar.max};
}

void layoutScrollBars(BoardModel &b) {
  // With the virtual desktop on, the maxima already held are kept; only pages, minima and
  // positions are adjusted.
  b.verticalBar.min = b.horizontalBar.min = 1;
  b.verticalBar.page = b.window.height();
  b.horizontalBar.page = b.window.width();
  if (!b.settings.vEnable) {
    b.verticalBar.max = b.window.height();
    b.horizontalBar.max = b.window.width();
    b.verticalBar.position = b.verticalBar.min;
    b.horizontalBar.position = b.horizontalBar.min;
  }
  normalise(b.verticalBar);
  normalise(b.horizontalBar);
}
QPoint clampScroll(BoardModel &b, int dx, int dy) {
  auto clampDelta = [](const ScrollState &s, int d) {
    // The far-edge check runs first and the near-edge check last, so the near edge wins. With
    // position 700, page 300, max 1000, a delta of +50 becomes 0.
    if (s.position + s.page + d > s.max) d = s.max - (s.position + s.page);
    if (s.position + d < s.min) d = s.min - s.position;
    return d;
  };
  dy = clampDelta(b.verticalBar, dy);
  dx = clampDelta(b.horizontalBar, dx);
  // Clips move only when a delta survives, and only then is the scroll announced.
  if (dx != 0 || dy != 0) {
    for (ClipKind kind : kWalkOrder)
      for (int n = 1; n <= b.slotCount(kind); ++n) {
        ClipRecord *c = b.clipAt(kind, n);
        c->left -= dx;
        c->top -= dy;
      }
  }
  b.verticalBar.position += dy;
  b.horizontalBar.position += dx;
  if (dx != 0 || dy != 0) b.announceScrolled();
  return {dx, dy};
}

QSize setVirtualSize(BoardModel &b, int width, int height) {
  width = std::max(width, b.horizontalBar.page);
  // With page 300, position 800 and a new width of 900, the view scrolls by -200 under the old
  // maximum, then the position is set to 600 before max becomes 900.
  if (width < b.horizontalBar.position + b.horizontalBar.page) {
    clampScroll(b, width - (b.horizontalBar.position + b.horizontalBar.page), 0);
    b.horizontalBar.position = std::max(b.horizontalBar.min, width - b.horizontalBar.page);
  }
  b.horizontalBar.max = width;
  height = std::max(height, b.verticalBar.page);
  if (height < b.verticalBar.position + b.verticalBar.page) {
    clampScroll(b, 0, height - (b.verticalBar.position + b.verticalBar.page));
    b.verticalBar.position = std::max(b.verticalBar.min, height - b.verticalBar.page);
  }
  b.verticalBar.max = height;
  b.settings.vWidth = width;
  b.settings.vHeight = height;
  return {width, height};
}

QString rangeCaption(const BoardModel &b) {
  return QStringLiteral("(%1,%2)-(%3,%4)")
      .arg(b.px())
      .arg(b.py())
      .arg(b.window.width() + b.px())
      .arg(b.window.height() + b.py());
}

} // namespace corkle
