#pragma once
// Reading and writing the picture files pinned on the board. Bitmaps go
// through Qt and libjpeg-turbo; metafiles are turned into SVG (libwmf,
// libemf2svg) and drawn by Qt SVG, so they stay sharp at any size.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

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
  // The picture's share of the memory every decoded picture shares; given
  // back when the last copy of this picture goes.
  std::shared_ptr<const void> memoryShare;
  bool isNull() const { return image.isNull(); }
};

// Decoded pictures share one budget of pixel memory, so that a board of
// large pictures, or a few files that claim huge sizes, cannot take all the
// memory there is: a picture whose pixels would go beyond it is unreadable
// (its file stays as it is) until others are let go. The budget is a quarter
// of the machine's memory, and at least 1 GiB: a board of a few dozen photos
// fits on any machine.
qint64 defaultPictureMemoryBudget();

// "BMP", "ICO", "JPEG", "WMF" or "EMF" judged by the first bytes alone, or
// empty when they match none.
QString sniffPictureFormat(const QByteArray &bytes);

// Decodes a picture file. The bytes decide the format; typeHint (the upper-case
// file extension: "BMP", "ICO", "JPG", "JPEG", "WMF", "EMF") is used only when
// they are not recognised. Damaged data, or a picture beyond what is left of
// the shared budget, gives a null picture and a message.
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
// The bytes of pixels the decoded pictures hold now, and (for tests) a
// budget other than the default one.
qint64 pictureMemoryInUse();
void setPictureMemoryBudget(qint64 bytes);
} // namespace detail

} // namespace corkle
