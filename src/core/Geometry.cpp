/*
 * Geometry for clips on the board, computed in clip-local coordinates. Adding the desk's scroll
 * offsets px and py gives virtual-desk coordinates, and the clamping and snapping are done in
 * those. dragStep applies one move or resize, clamps it through clampClipBounds and returns the
 * anchor for the next step.
 */
#include "Geometry.h"

#include <QString>
#include <algorithm>

namespace corkle {

void clampClipBounds(const VirtualDesk &d, int &left, int &top, int &width, int &height) {
  if (left + d.px < 0) left = -d.px;
  if (top + d.py < 0) top = -d.py;
  width = std::max(width, 8);
  height = std::max(height, 8);
  // The corner is tested against the extent less 32. For example, mx 1000, px 1 and left 990 give
  // 991 > 968, so left becomes 967.
  if (left + d.px > d.mx - 32) left = d.mx - d.px - 32;
  if (top + d.py > d.my - 32) top = d.my - d.py - 32;
}

QPoint snapToGrid(const VirtualDesk &d, int g, QPoint p) {
  g = std::max(1, g);
  auto snap = [g](int v) { return ((v + g / 2) / g) * g; }; // C++ division truncates toward zero
  int left = snap(d.px + p.x()) - d.px;
  int top = snap(d.py + p.y()) - d.py;
  // A snapped point left of the view is moved one grid step right. For example, g 10, px 1 and x 3
  // snap desk 4 to 0, which gives -1 and then 9.
  if (left < 0) left += g;
  if (top < 0) top += g;
  return {left, top};
}

ResizeDir resizeDirAt(int x, int y, int cw, int ch, int m) {
  ResizeDir r;
  if (x < m) r.dx = -1;
  // When the clip is narrower than twice the margin both tests can hold, and the right edge wins
  // because it is tested second.
  if (x > cw - m) r.dx = 1;
  if (y < m) r.dy = -1;
  if (y > ch - m) r.dy = 1;
  return r;
}

int resizeMarginOf(const BoardSettings &s, ClipKind kind) {
  switch (kind) {
  case ClipKind::Memo:
    return s.memoResizeMargin;
  case ClipKind::Image:
    return s.pictureResizeMargin;
  case ClipKind::EmbeddedDoc:
    return s.embeddedResizeMargin;
  case ClipKind::Label:
    return s.labelResizeMargin;
  case ClipKind::Table:
    return s.tableResizeMargin;
  case ClipKind::WebPage:
    // With a margin of 0, resizeDirAt finds no edge at any point inside the clip.
    return 0;
  }
  return 0;
}

ResizeDir headerResizeDirAt(int x, int headerWidth) {
  if (x < 14) return {-1, -1};
  if (x > headerWidth - 14) return {1, -1};
  return {};
}

ResizeDir handleResizeDir(bool shiftHeld) {
  return shiftHeld ? ResizeDir{-1, -1} : ResizeDir{};
}

QRect boardRectFor(const BoardSettings &s, const ScreenInfo &screen) {
  return QRect(s.leftMargin, s.topMargin, screen.width - s.leftMargin - s.rightMargin,
               screen.height - s.topMargin - s.bottomMargin);
}

DragStep dragStep(const VirtualDesk &desk, const QRect &b, QPoint a, ResizeDir dir, QPoint mouse) {
  int l = b.x(), t = b.y(), w = b.width(), h = b.height();
  const int ddx = mouse.x() - a.x();
  const int ddy = mouse.y() - a.y();
  int shiftX = 0, shiftY = 0;
  if (dir.dx == 0 && dir.dy == 0) {
    l += ddx;
    t += ddy;
    shiftX = ddx;
    shiftY = ddy;
  }
  if (dir.dx == -1) {
    l += ddx;
    w -= ddx;
    shiftX = ddx;
  } else if (dir.dx == 1) {
    w += ddx;
  }
  if (dir.dy == -1) {
    t += ddy;
    h -= ddy;
    shiftY = ddy;
  } else if (dir.dy == 1) {
    h += ddy;
  }
  clampClipBounds(desk, l, t, w, h);
  // The anchor is shifted by however far the clip's left or top moved, so it stays on the pressed
  // point in clip coordinates. For example, a move from anchor (5,5) to mouse (8,9) shifts the
  // clip by (3,4) and keeps the anchor at (5,5).
  return {QRect(l, t, w, h), QPoint(mouse.x() - shiftX, mouse.y() - shiftY)};
}

QString positionText(const QRect &b, QPoint o, int px, int py) {
  const int x1 = o.x() + b.x() + px;
  const int y1 = o.y() + b.y() + py;
  return QStringLiteral("(%1,%2)-(%3,%4) %5x%6")
      .arg(x1)
      .arg(y1)
      .arg(x1 + b.width())
      .arg(y1 + b.height())
      .arg(b.width())
      .arg(b.height());
}

} // namespace corkle
