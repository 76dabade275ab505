/*
 * Decodes JPEG files into QImages and encodes QImages as JPEG through TurboJPEG, behind the family
 * interface the picture codec picks by format. Decoding reads the header first, checks the size
 * with sizeAllowed and takes the picture's share of the shared memory budget before any pixels are
 * allocated. Grayscale stays 8-bit, CMYK and YCCK come out as CMYK and are turned into RGB here,
 * and the rest decode straight into RGB32. Encoding flattens transparency onto white and writes
 * 4:2:0 colour or grayscale at quality 90.
 */
#include "PictureFamilies.h"

#include <QPainter>

#include <turbojpeg.h>

namespace corkle::pictures {

namespace {

constexpr int kJpegQuality = 90;

// Owns one TurboJPEG handle and destroys it when the scope ends, so every early return frees it;
// copying is deleted so the handle is destroyed only once.
struct TurboJpeg {
  tjhandle handle;
  explicit TurboJpeg(tjhandle h) : handle(h) {}
  ~TurboJpeg() {
    if (handle) tjDestroy(handle);
  }
  TurboJpeg(const TurboJpeg &) = delete;
  TurboJpeg &operator=(const TurboJpeg &) = delete;
  QString error() const { return QString::fromLocal8Bit(tjGetErrorStr2(handle)); }
};

// Matches QImage::Format_RGB32's byte order in memory.
constexpr int kRgb32PixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;

bool decodeJpeg(const QByteArray &bytes, const QString &, Picture &pic, QString &message) {
  TurboJpeg tj(tjInitDecompress());
  if (!tj.handle) {
    message = QStringLiteral("The JPEG decoder could not start: %1").arg(tj.error());
    return false;
  }
  const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(tj.handle, data, size, &width, &height, &subsampling, &colorspace) != 0) {
    message = QStringLiteral("The JPEG picture is damaged: %1").arg(tj.error());
    return false;
  }
  if (!sizeAllowed(QSize(width, height))) {
    message = QStringLiteral("The JPEG picture is too large (%1 x %2).").arg(width).arg(height);
    return false;
  }
  // Taken before the QImage is allocated, so a header claiming more than the budget has left fails
  // before any pixel memory is asked for; pic holds the share afterwards.
  std::shared_ptr<const void> share = takePictureMemory(QSize(width, height));
  if (!share) {
    message = outOfPictureMemory(kJpeg, QSize(width, height));
    return false;
  }
  // TurboJPEG cannot turn CMYK into RGB itself; those come out as CMYK and are
  // converted below.
  const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
  const bool gray = colorspace == TJCS_GRAY;
  QImage image(width, height, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  if (image.isNull()) {
    message = QStringLiteral("Not enough memory for the JPEG picture.");
    return false;
  }
  // CMYK is four bytes a pixel, the same width as RGB32, so it is decoded into the RGB32 image and
  // converted in place below.
  const int pixelFormat = cmyk ? TJPF_CMYK : gray ? TJPF_GRAY : kRgb32PixelFormat;
  // A warning (say, data ending early) still leaves a picture worth showing.
  if (tjDecompress2(tj.handle, data, size, image.bits(), width, int(image.bytesPerLine()), height,
                    pixelFormat, TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS) != 0 &&
      tjGetErrorCode(tj.handle) != TJERR_WARNING) {
    message = QStringLiteral("The JPEG picture is damaged: %1").arg(tj.error());
    return false;
  }
  if (cmyk) {
    // Photoshop writes CMYK JPEGs inverted, and nearly all of them come from it.
    for (int y = 0; y < height; ++y) {
      uchar *line = image.scanLine(y);
      auto *out = reinterpret_cast<QRgb *>(line);
      for (int x = 0; x < width; ++x) {
        const uchar *in = line + 4 * x;
        // Each channel is scaled by k: in[0]=200 with k=128 gives 200*128/255 = 100; k=255 keeps
        // the channel, k=0 gives black. out[x] overwrites these same four bytes only after all
        // four are read.
        const int k = in[3];
        out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
      }
    }
  }
  pic.image = image;
  pic.naturalSize = image.size();
  pic.memoryShare = std::move(share);
  return true;
}

QByteArray encodeJpeg(const QImage &image, const QString &, QString &message) {
  // A JPEG header stores each side in 16 bits, so a larger side cannot be written.
  if (image.width() > 65535 || image.height() > 65535) {
    message = QStringLiteral("The picture is too large for JPEG.");
    return {};
  }
  const bool gray =
      image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16;
  QImage source;
  if (gray) {
    source = image.convertToFormat(QImage::Format_Grayscale8);
  } else if (image.hasAlphaChannel()) {
    // JPEG has no transparency; dropping alpha would bring out whatever colour
    // the transparent pixels happen to hold, usually black.
    source = QImage(image.size(), QImage::Format_RGB32);
    source.fill(Qt::white);
    QPainter painter(&source);
    painter.drawImage(0, 0, image);
  } else {
    source = image.convertToFormat(QImage::Format_RGB32);
  }
  if (source.isNull()) {
    message = QStringLiteral("Not enough memory to save the picture.");
    return {};
  }
  TurboJpeg tj(tjInitCompress());
  if (!tj.handle) {
    message = QStringLiteral("The JPEG encoder could not start: %1").arg(tj.error());
    return {};
  }
  unsigned char *jpeg = nullptr;
  unsigned long jpegSize = 0;
  // bytesPerLine is passed as the pitch so QImage row padding is skipped; TurboJPEG allocates the
  // output buffer, which tjFree releases whether compression worked or not.
  const int rc = tjCompress2(tj.handle, source.constBits(), source.width(), int(source.bytesPerLine()),
                             source.height(), gray ? TJPF_GRAY : kRgb32PixelFormat, &jpeg, &jpegSize,
                             gray ? TJSAMP_GRAY : TJSAMP_420, kJpegQuality, TJFLAG_ACCURATEDCT);
  QByteArray out;
  if (rc == 0 && jpeg)
    out = QByteArray(reinterpret_cast<const char *>(jpeg), qsizetype(jpegSize));
  else
    message = QStringLiteral("The picture could not be saved as JPEG: %1").arg(tj.error());
  tjFree(jpeg);
  return out;
}

} // namespace

const PictureFamily kJpegFamily{decodeJpeg, encodeJpeg};

} // namespace corkle::pictures
