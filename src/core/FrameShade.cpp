/*
 * Shades a bevel into a transparent ARGB image the size of `beneath`: Box and Frame rings take
 * each border pixel from beneath, made opaque, and lighten or darken it, while the four line
 * shapes draw two one-pixel lines of the given colours along one edge.
 */
#include "FrameShade.h"

namespace corkle {

QRgb lighten(QRgb c) {
  // Halfway toward white, and darken halfway toward black: 100 becomes 177 or 50; alpha is kept.
  auto up = [](int v) { return v + (255 - v) / 2; };
  return qRgba(up(qRed(c)), up(qGreen(c)), up(qBlue(c)), qAlpha(c));
}

QRgb darken(QRgb c) {
  return qRgba(qRed(c) / 2, qGreen(c) / 2, qBlue(c) / 2, qAlpha(c));
}

namespace {

struct Ring {
  const QImage &src;
  QImage &dst;
  void set(int x, int y, bool light) {
    if (x < 0 || y < 0 || x >= dst.width() || y >= dst.height()) return;
    const QRgb c = src.pixel(x, y) | 0xFF000000u;
    dst.setPixel(x, y, light ? lighten(c) : darken(c));
  }
  // Rings over (l, t, r, b), inclusive; corners belong to the top and bottom edges.
  void rings(int l, int t, int r, int b, bool lightA, bool lightB, int width) {
    // Ring k is inset by k pixels on every side, so `width` rings make a border that many pixels
    // thick.
    for (int k = 0; k < width; ++k) {
      for (int x = l + k; x <= r - k; ++x) {
        set(x, t + k, lightA);
        set(x, b - k, lightB);
      }
      for (int y = t + k + 1; y <= b - 1 - k; ++y) {
        set(l + k, y, lightA);
        set(r - k, y, lightB);
      }
    }
  }
};

void line(QImage &dst, int x0, int y0, int x1, int y1, QRgb c) {
  // The end point is not drawn.
  if (y0 == y1) {
    for (int x = x0; x < x1; ++x)
      if (x >= 0 && x < dst.width() && y0 >= 0 && y0 < dst.height()) dst.setPixel(x, y0, c);
  } else {
    for (int y = y0; y < y1; ++y)
      if (y >= 0 && y < dst.height() && x0 >= 0 && x0 < dst.width()) dst.setPixel(x0, y, c);
  }
}

} // namespace

void shadeBevel(QImage &out, const QImage &beneath, bool raised, int bw, BevelShape shape, QRgb lineLight,
                QRgb lineDark) {
  out = QImage(beneath.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  const int w = beneath.width(), h = beneath.height();
  // Raised lightens top and left and darkens bottom and right; lowered swaps both the shading and
  // the line colours.
  const bool a = raised;  // top-left lightens when raised
  const bool b = !raised; // bottom-right
  Ring ring{beneath, out};
  const QRgb la = raised ? lineLight : lineDark;
  const QRgb lb = raised ? lineDark : lineLight;
  switch (shape) {
  case BevelShape::Box:
    ring.rings(0, 0, w - 1, h - 1, a, b, bw);
    break;
  case BevelShape::Frame:
    // Two rings offset by one pixel: the one shifted right and down is drawn first, and the other
    // overwrites it where they overlap, so each edge shows one light and one dark band.
    ring.rings(1, 1, w - 1, h - 1, b, b, bw);
    ring.rings(0, 0, w - 2, h - 2, a, a, bw);
    break;
  case BevelShape::TopLine:
    line(out, 0, 0, w, 0, la);
    line(out, 0, 1, w, 1, lb);
    break;
  case BevelShape::BottomLine:
    line(out, 0, h - 2, w, h - 2, la);
    line(out, 0, h - 1, w, h - 1, lb);
    break;
  case BevelShape::LeftLine:
    line(out, 0, 0, 0, h, la);
    line(out, 1, 0, 1, h, lb);
    break;
  case BevelShape::RightLine:
    line(out, w - 2, 0, w - 2, h, la);
    line(out, w - 1, 0, w - 1, h, lb);
    break;
  }
}

} // namespace corkle
