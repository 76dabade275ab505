#pragma once
// Reading and writing the picture files pinned on the board. Bitmaps go
// through Qt and libjpeg-turbo; metafiles are turned into SVG (libwmf,
// libemf2svg) and drawn by Qt SVG, so they stay sharp at any size.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace corkle {

struct Picture {
  QByteArray bytes;  // the file as read; written back unchanged so nothing is lost
  QString format;    // what the bytes really are: "BMP", "ICO", "JPEG", "WMF", "EMF", or empty when unknown
  QSize naturalSize; // the picture's own size in pixels (metafiles: their frame at 96 dpi)
  QImage image;      // decoded at natural size (metafiles rendered at natural size)
  // Metafiles only: the SVG they were turned into, and the part of its user
  // space that covers the picture's frame. Kept so redraws skip the metafile
  // libraries; renderPicture() rebuilds it from bytes when missing.
  QByteArray svg;
  QRectF svgView;
  bool isNull() const { return image.isNull(); }
};

// "BMP", "ICO", "JPEG", "WMF" or "EMF" judged by the first bytes alone, or
// empty when they match none.
QString sniffPictureFormat(const QByteArray &bytes);

// Decodes a picture file. The bytes decide the format; typeHint (the upper-case
// file extension: "BMP", "ICO", "JPG", "JPEG", "WMF", "EMF") is used only when
// they are not recognised. Damaged data gives a null picture and a message.
Picture decodePicture(const QByteArray &bytes, const QString &typeHint, QString *error = nullptr);

// The picture drawn at a size: metafiles re-rendered from their vector data,
// bitmaps scaled smoothly. Null when the size is empty or too large.
QImage renderPicture(const Picture &picture, QSize size);

// Encodes an image as "BMP", "ICO" (fitted into 256 x 256), "JPG"/"JPEG"
// (quality 90; transparency becomes white). Metafiles cannot be made from
// pixels: those give an empty result and a message.
QByteArray encodePicture(const QImage &image, const QString &type, QString *error = nullptr);

namespace detail {
// ICO holding one 32-bit bitmap, for when Qt's ico writer is missing.
QByteArray encodeIcoBitmap(const QImage &image);
} // namespace detail

} // namespace corkle
