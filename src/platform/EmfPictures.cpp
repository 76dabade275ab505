#include "PictureFamilies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <emf2svg.h>

namespace corkle::pictures {

namespace {

constexpr qsizetype kEmfHeaderSize = 88;
constexpr quint32 kEmfEof = 14;

// libemf2svg trusts record sizes (and crashes on empty input), so the record
// chain is walked here first. Returns the length up to the end-of-file record,
// or 0 when the chain is broken.
qsizetype emfLength(const QByteArray &bytes) {
  qsizetype at = 0;
  while (bytes.size() - at >= 8) {
    const quint32 type = u32(bytes, at);
    const quint32 size = u32(bytes, at + 4);
    if (size < 8 || size % 4 != 0 || size > quint64(bytes.size() - at)) return 0;
    at += size;
    if (type == kEmfEof) return at;
  }
  return 0;
}

bool emfToSvg(const QByteArray &bytes, VectorPicture &out, QString &message) {
  if (bytes.size() < kEmfHeaderSize || u32(bytes, 0) != 1 || u32(bytes, 4) < kEmfHeaderSize) {
    message = QStringLiteral("The EMF picture is damaged (its header is incomplete).");
    return false;
  }
  const qsizetype length = emfLength(bytes);
  if (length == 0) {
    message = QStringLiteral("The EMF picture is damaged (its records are cut short).");
    return false;
  }
  // Bounds are in device pixels, right and bottom included; the frame is in
  // hundredths of a millimetre.
  const qint64 boundsLeft = s32(bytes, 8), boundsTop = s32(bytes, 12);
  const qint64 boundsWidth = s32(bytes, 16) - boundsLeft + 1;
  const qint64 boundsHeight = s32(bytes, 20) - boundsTop + 1;
  const qint64 frameLeft = s32(bytes, 24), frameTop = s32(bytes, 28);
  const qint64 frameWidth = s32(bytes, 32) - frameLeft;
  const qint64 frameHeight = s32(bytes, 36) - frameTop;
  const qint32 devicePixelsX = s32(bytes, 72), devicePixelsY = s32(bytes, 76);
  const qint32 deviceMmX = s32(bytes, 80), deviceMmY = s32(bytes, 84);
  const bool haveFrame = frameWidth > 0 && frameHeight > 0;
  const auto clampSide = [](double v) { return int(std::clamp(v, 0.0, double(kMaxSide + 1))); };
  out.naturalSize = haveFrame ? QSize(clampSide(std::round(frameWidth * 96.0 / 2540.0)),
                                      clampSide(std::round(frameHeight * 96.0 / 2540.0)))
                              : QSize(clampSide(double(boundsWidth)), clampSide(double(boundsHeight)));
  if (!sizeAllowed(out.naturalSize) || boundsWidth <= 0 || boundsHeight <= 0) {
    message = QStringLiteral("The EMF picture has no usable size.");
    return false;
  }

  QByteArray input(bytes.constData(), length); // libemf2svg wants a mutable buffer
  char nameSpace[] = "";
  generatorOptions options{};
  options.nameSpace = nameSpace;
  options.svgDelimiter = true;
  char *svg = nullptr;
  size_t svgLength = 0;
  const int ok = emf2svg(input.data(), size_t(input.size()), &svg, &svgLength, &options);
  if (svg && ok) out.svg = QByteArray(svg, qsizetype(svgLength));
  std::free(svg);
  if (out.svg.isEmpty()) {
    message = QStringLiteral("The EMF picture is damaged.");
    return false;
  }

  // The SVG is in device pixels, shifted so the bounds start at 0,0. The
  // bounds are only what is drawn; the frame is the whole picture.
  out.view = QRectF(0, 0, double(boundsWidth), double(boundsHeight));
  if (haveFrame && devicePixelsX > 0 && devicePixelsY > 0 && deviceMmX > 0 && deviceMmY > 0) {
    const double perUnitX = devicePixelsX / (deviceMmX * 100.0);
    const double perUnitY = devicePixelsY / (deviceMmY * 100.0);
    const QRectF frame(frameLeft * perUnitX - boundsLeft, frameTop * perUnitY - boundsTop,
                       frameWidth * perUnitX, frameHeight * perUnitY);
    if (frame.isValid() && frame.intersects(QRectF(out.view))) out.view = frame;
  }
  return true;
}

bool decodeEmf(const QByteArray &bytes, const QString &format, Picture &pic, QString &message) {
  return decodeMetafile(bytes, format, emfToSvg, pic, message);
}

} // namespace

const PictureFamily kEmfFamily{decodeEmf, refuseMetafileEncoding};

} // namespace corkle::pictures
