/*
 * Turns metafile bytes into a picture. The converter passed in yields SVG with a view box and
 * natural size, memory for that size is reserved, and renderSvg draws it on a transparent
 * premultiplied ARGB image. The Picture keeps the raster, the SVG and the memory share together,
 * and encoding to these formats is always refused.
 */
#include "PictureFamilies.h"

#include <QPainter>
#include <QSvgRenderer>

namespace corkle::pictures {

QImage renderSvg(const QByteArray &svg, const QRectF &view, QSize size) {
  // Empty bytes or an invalid view rectangle give a null image without building a renderer.
  if (svg.isEmpty() || !sizeAllowed(size) || !view.isValid()) return {};
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  // The view box picks the part of the drawing that is stretched over the whole image.
  renderer.setViewBox(view);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

bool decodeMetafile(const QByteArray &bytes, const QString &format, MetafileToSvg toSvg, Picture &pic,
                    QString &message) {
  VectorPicture vector;
  if (!toSvg(bytes, vector, message)) return false;
  // Reserving before rendering keeps an image from being allocated when the budget is full; on the
  // failure paths below, share is dropped and the bytes go back.
  std::shared_ptr<const void> share = takePictureMemory(vector.naturalSize);
  if (!share) {
    message = outOfPictureMemory(format, vector.naturalSize);
    return false;
  }
  const QImage image = renderSvg(vector.svg, vector.view, vector.naturalSize);
  if (image.isNull()) {
    message = QStringLiteral("The %1 picture could not be drawn.").arg(format);
    return false;
  }
  pic.image = image;
  pic.naturalSize = vector.naturalSize;
  pic.svg = vector.svg;
  pic.svgView = vector.view;
  // The reservation now lasts as long as the picture holds it.
  pic.memoryShare = std::move(share);
  return true;
}

QByteArray refuseMetafileEncoding(const QImage &, const QString &format, QString &message) {
  message = QStringLiteral("%1 pictures cannot be made from pixels.").arg(format);
  return {};
}

} // namespace corkle::pictures
