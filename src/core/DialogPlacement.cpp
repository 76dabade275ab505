/*
 * Centres the dialog on the point, then clamps each axis to a 32-pixel margin; the far-edge clamp
 * wins when both apply.
 */
#include "DialogPlacement.h"

namespace corkle {

QPoint placeDialog(QPoint p, QSize d, QSize screen) {
  int left = p.x() - d.width() / 2;
  if (left < 32) left = 32;
  if (left + d.width() + 32 > screen.width()) left = screen.width() - d.width() - 32;
  int top = p.y() - d.height() / 2;
  if (top < 32) top = 32;
  if (top + d.height() + 32 > screen.height()) top = screen.height() - d.height() - 32;
  return {left, top};
}

} // namespace corkle
