#pragma once
// Geometry rules of the board: keeping a clip inside the virtual desktop,
// snapping to the grid and one step of a drag.

#include "Settings.h"

#include <QPoint>
#include <QRect>

namespace corkle {

struct VirtualDesk {
  int px = 1, py = 1; // scroll offsets
  int mx = 0, my = 0; // extent (maximum of the scroll bars)
};

// Size at least 8 x 8; the top-left corner kept inside the virtual desktop
// with 32 pixels to spare.
void clampClipBounds(const VirtualDesk &desk, int &left, int &top, int &width, int &height);

// The position snapped to the nearest grid point of the virtual desktop (a
// half step goes up), never pushed out of view to the left or top.
QPoint snapToGrid(const VirtualDesk &desk, int gridScale, QPoint topLeft);

// Which edges a press moves: -1 left/top, +1 right/bottom, 0 none.
struct ResizeDir {
  int dx = 0, dy = 0;
  bool operator==(const ResizeDir &) const = default;
};
ResizeDir resizeDirAt(int x, int y, int clientWidth, int clientHeight, int margin);

// How far in from its edges a clip of the kind is resized rather than moved.
int resizeMarginOf(const BoardSettings &settings, ClipKind kind);

// The header above the current clip resizes from its two top corners
// (14 pixels in from either end) and moves the clip elsewhere.
ResizeDir headerResizeDirAt(int x, int headerWidth);

// A web clip's grab handle at its top-left corner moves the clip, and with
// Shift held sizes it from that corner.
ResizeDir handleResizeDir(bool shiftHeld);

// The board window's place on the screen: the screen less the margins.
QRect boardRectFor(const BoardSettings &settings, const ScreenInfo &screen);

struct DragStep {
  QRect bounds;  // clamped
  QPoint anchor; // the next anchor
};
// One drag step from the current bounds, anchor and direction to the mouse
// point (all in the pressed clip's coordinates).
DragStep dragStep(const VirtualDesk &desk, const QRect &bounds, QPoint anchor, ResizeDir dir, QPoint mouse);

// The text "(X1,Y1)-(X2,Y2) WxH" of a clip's place on the virtual desktop.
QString positionText(const QRect &bounds, QPoint windowOrigin, int px, int py);

} // namespace corkle
