#pragma once
// What the picture codec's families of formats share: the format names,
// the size limits, the memory every decoded picture takes from, and the
// interface each family is written behind.

#include "PictureCodec.h"

#include <QtEndian>
#include <initializer_list>

namespace corkle::pictures {

inline const QString kBmp = QStringLiteral("BMP");
inline const QString kIco = QStringLiteral("ICO");
inline const QString kJpeg = QStringLiteral("JPEG");
inline const QString kWmf = QStringLiteral("WMF");
inline const QString kEmf = QStringLiteral("EMF");

// Qt's own readers refuse images above 256 MB; a damaged header claiming
// more must not get as far as an allocation (which would warn on stderr).
inline constexpr qint64 kMaxPixels = 64 * 1024 * 1024;
inline constexpr int kMaxSide = 32767;

inline bool sizeAllowed(QSize size) {
  return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide &&
         qint64(size.width()) * size.height() <= kMaxPixels;
}

// Takes the memory a picture of that size needs (four bytes a pixel, the
// most any decoded format takes) before it is decoded; nothing when the
// shared budget has not that much left.
std::shared_ptr<const void> takePictureMemory(QSize size);
QString outOfPictureMemory(const QString &format, QSize size);

// Little-endian fields; callers check the bounds first.
inline quint16 u16(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}
inline qint16 s16(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<qint16>(b.constData() + at);
}
inline quint32 u32(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
inline qint32 s32(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<qint32>(b.constData() + at);
}

inline bool startsWithBytes(const QByteArray &b, std::initializer_list<unsigned char> sig) {
  if (b.size() < qsizetype(sig.size())) return false;
  qsizetype i = 0;
  for (unsigned char c : sig)
    if (static_cast<unsigned char>(b.at(i++)) != c) return false;
  return true;
}

// One family of picture files: how bytes known to be of one of its formats
// become a picture (its image at natural size, that size and its share of
// the memory; metafiles also their SVG), and how an image becomes such a
// file. Each fails with a message for the user.
struct PictureFamily {
  bool (*decode)(const QByteArray &bytes, const QString &format, Picture &pic, QString &message);
  QByteArray (*encode)(const QImage &image, const QString &format, QString &message);
};

extern const PictureFamily kJpegFamily;   // through libjpeg-turbo
extern const PictureFamily kBitmapFamily; // BMP and ICO through Qt
extern const PictureFamily kWmfFamily;    // through libwmf, drawn as SVG
extern const PictureFamily kEmfFamily;    // through libemf2svg, drawn as SVG

// A metafile turned into SVG: the part of its user space that covers the
// picture's frame, and the frame's size at 96 dpi.
struct VectorPicture {
  QByteArray svg;
  QRectF view;
  QSize naturalSize;
};
using MetafileToSvg = bool (*)(const QByteArray &bytes, VectorPicture &out, QString &message);
// A metafile family's decoding: to SVG, then drawn at its natural size.
bool decodeMetafile(const QByteArray &bytes, const QString &format, MetafileToSvg toSvg, Picture &pic,
                    QString &message);
// Metafiles cannot be made from pixels: an empty result and the message.
QByteArray refuseMetafileEncoding(const QImage &image, const QString &format, QString &message);
QImage renderSvg(const QByteArray &svg, const QRectF &view, QSize size);

} // namespace corkle::pictures
