#include "ScrollBars.h"

#include <algorithm>

namespace corkle {

namespace {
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
} // namespace corkle
