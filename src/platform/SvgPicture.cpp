/*
 * Rasterises SVG bytes on white at their declared size, or at their view box size when none is
 * declared, with both sides capped at kSvgLongestSide.
 */
#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace corkle {

QImage drawSvgPicture(const QByteArray &svg) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QSizeF size = renderer.defaultSize();
  if (size.isEmpty()) size = renderer.viewBoxF().size();
  if (size.isEmpty() || !std::isfinite(size.width()) || !std::isfinite(size.height())) return {};
  // A drawing of 8192 × 2048 is scaled to 4096 × 1024.
  if (size.width() > kSvgLongestSide || size.height() > kSvgLongestSide)
    size.scale(kSvgLongestSide, kSvgLongestSide, Qt::KeepAspectRatio);
  // Rounding keeps at least one pixel per side, so a 0.3-unit side still gives a 1-pixel image.
  const QSize pixels(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())));
  QImage image(pixels, QImage::Format_RGB32);
  // A size too large to allocate leaves the image null.
  if (image.isNull()) return {};
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
  return image;
}

} // namespace corkle
