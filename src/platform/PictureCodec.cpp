#include "PictureCodec.h"

#include "ImageRules.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace corkle {

qint64 defaultPictureMemoryBudget() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  const qint64 quarter = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 4 : 0;
  return std::max(quarter, qint64(1) << 30);
}

namespace {

const QString kBmp = QStringLiteral("BMP");
const QString kIco = QStringLiteral("ICO");
const QString kJpeg = QStringLiteral("JPEG");
const QString kWmf = QStringLiteral("WMF");
const QString kEmf = QStringLiteral("EMF");

// Qt's own readers refuse images above 256 MB; a damaged header claiming
// more must not get as far as an allocation (which would warn on stderr).
constexpr qint64 kMaxPixels = 64 * 1024 * 1024;
constexpr int kMaxSide = 32767;
constexpr int kIcoMaxSide = 256;
constexpr int kJpegQuality = 90;

bool sizeAllowed(QSize size) {
  return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide &&
         qint64(size.width()) * size.height() <= kMaxPixels;
}

// --- the memory the decoded pictures share -------------------------------------

std::atomic<qint64> g_pictureMemoryUsed{0};
std::atomic<qint64> g_pictureMemoryBudget{defaultPictureMemoryBudget()};

class MemoryShare {
public:
  explicit MemoryShare(qint64 bytes) : m_bytes(bytes) {}
  MemoryShare(const MemoryShare &) = delete;
  MemoryShare &operator=(const MemoryShare &) = delete;
  ~MemoryShare() { g_pictureMemoryUsed -= m_bytes; }

private:
  const qint64 m_bytes;
};

// Takes the memory a picture of that size needs (four bytes a pixel, the
// most any decoded format takes) before it is decoded; nothing when the
// shared budget has not that much left.
std::shared_ptr<const void> takePictureMemory(QSize size) {
  const qint64 bytes = qint64(size.width()) * size.height() * 4;
  qint64 used = g_pictureMemoryUsed.load();
  do {
    if (used + bytes > g_pictureMemoryBudget.load()) return nullptr;
  } while (!g_pictureMemoryUsed.compare_exchange_weak(used, used + bytes));
  return std::make_shared<MemoryShare>(bytes);
}

QString outOfPictureMemory(const QString &format, QSize size) {
  return QStringLiteral("The %1 picture (%2 x %3) does not fit in the memory left for pictures.")
      .arg(format)
      .arg(size.width())
      .arg(size.height());
}

// Little-endian fields; callers check the bounds first.
quint16 u16(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}
qint16 s16(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<qint16>(b.constData() + at);
}
quint32 u32(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
qint32 s32(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<qint32>(b.constData() + at);
}

bool startsWithBytes(const QByteArray &b, std::initializer_list<unsigned char> sig) {
  if (b.size() < qsizetype(sig.size())) return false;
  qsizetype i = 0;
  for (unsigned char c : sig)
    if (static_cast<unsigned char>(b.at(i++)) != c) return false;
  return true;
}

QString formatForType(const QString &type) {
  QString t = type.trimmed().toUpper();
  if (t.startsWith(QLatin1Char('.'))) t.remove(0, 1);
  if (t == QLatin1String("JPG") || t == kJpeg) return kJpeg;
  if (t == kBmp || t == kIco || t == kWmf || t == kEmf) return t;
  return {};
}

bool isMetafile(const QString &format) {
  return format == kWmf || format == kEmf;
}

QImage renderSvg(const QByteArray &svg, const QRectF &view, QSize size) {
  if (svg.isEmpty() || !sizeAllowed(size) || !view.isValid()) return {};
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  renderer.setViewBox(view);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// --- JPEG --------------------------------------------------------------------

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

bool decodeJpeg(const QByteArray &bytes, Picture &pic, QString &message) {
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

QByteArray encodeJpeg(const QImage &image, QString &message) {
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

// --- BMP and ICO through Qt --------------------------------------------------

// Qt's icon reader seeks to wherever a damaged directory points, and QBuffer
// complains on stderr about every such seek. Refusing them quietly is enough:
// the reader then gives up on that image.
class QuietBuffer final : public QBuffer {
public:
  bool seek(qint64 pos) override { return pos >= 0 && pos <= size() && QBuffer::seek(pos); }
};

bool decodeWithQt(const QByteArray &bytes, const QString &format, Picture &pic, QString &message) {
  QuietBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format.toLatin1());
  reader.setDecideFormatFromContent(false);
  // The format is known: only its own reader is asked, rather than every
  // picture plugin being loaded to be asked whether it reads it.
  reader.setAutoDetectImageFormat(false);
  // An icon holds several sizes; the board shows the largest.
  const int count = std::clamp(reader.imageCount(), 1, 256);
  QImage best;
  std::shared_ptr<const void> bestShare;
  QString readError;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    // The size the header tells is taken from the shared memory before the
    // pixels are read; an image that tells none is counted as it came out.
    const QSize announced = reader.size();
    std::shared_ptr<const void> share;
    if (announced.isValid() && !(share = takePictureMemory(announced))) {
      if (readError.isEmpty()) readError = outOfPictureMemory(format, announced);
      continue;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
      if (readError.isEmpty()) readError = reader.errorString();
      continue;
    }
    if (image.size() != announced) {
      share.reset();
      if (!(share = takePictureMemory(image.size()))) {
        if (readError.isEmpty()) readError = outOfPictureMemory(format, image.size());
        continue;
      }
    }
    if (qint64(image.width()) * image.height() > qint64(best.width()) * best.height()) {
      best = image;
      bestShare = std::move(share);
    }
  }
  if (best.isNull()) {
    message = QStringLiteral("The %1 picture is damaged (%2).").arg(format, readError);
    return false;
  }
  pic.image = best;
  pic.naturalSize = best.size();
  pic.memoryShare = std::move(bestShare);
  return true;
}

QByteArray writeWithQt(const QImage &image, const char *format, QString &message) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) {
    message = QStringLiteral("The picture could not be saved as %1 (%2).")
                  .arg(QString::fromLatin1(format), writer.errorString());
    return {};
  }
  return out;
}

QImage fittedForIcon(const QImage &image) {
  if (image.width() <= kIcoMaxSide && image.height() <= kIcoMaxSide) return image;
  return image.scaled(kIcoMaxSide, kIcoMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QByteArray encodeIco(const QImage &image, QString &message) {
  const QImage icon = fittedForIcon(image);
  if (QImageWriter::supportedImageFormats().contains("ico")) {
    QString qtMessage;
    const QByteArray out = writeWithQt(icon, "ICO", qtMessage);
    if (!out.isEmpty()) return out;
  }
  QByteArray out = detail::encodeIcoBitmap(icon);
  if (out.isEmpty()) message = QStringLiteral("The picture could not be saved as ICO.");
  return out;
}

// --- WMF through libwmf ------------------------------------------------------

int wmfSvgPut(char *text, void *context) {
  static_cast<QByteArray *>(context)->append(text);
  return 0;
}

int wmfSvgReset(void *context) {
  static_cast<QByteArray *>(context)->clear();
  return 0;
}

class WmfSession {
public:
  WmfSession() = default;
  WmfSession(const WmfSession &) = delete;
  WmfSession &operator=(const WmfSession &) = delete;
  ~WmfSession() {
    if (opened) wmf_mem_close(api);
    if (api) wmf_api_destroy(api);
  }
  wmfAPI *api = nullptr;
  bool opened = false;
};

struct VectorPicture {
  QByteArray svg;
  QRectF view;
  QSize naturalSize;
};

constexpr qsizetype kPlaceableHeaderSize = 22;
constexpr qsizetype kWmfHeaderSize = 18;

// libwmf draws images as <image x y width height> in place already, and then
// adds a transform meant for an image of its own pixel size, which throws
// them far off the page.
QByteArray fixWmfImages(QByteArray svg) {
  static const QByteArray transform("transform=\"");
  for (qsizetype at = svg.indexOf("<image"); at >= 0; at = svg.indexOf("<image", at + 1)) {
    const qsizetype end = svg.indexOf('>', at);
    const qsizetype attribute = svg.indexOf(transform, at);
    if (end < 0 || attribute < 0 || attribute > end) continue;
    const qsizetype close = svg.indexOf('"', attribute + transform.size());
    if (close < 0 || close > end) continue;
    svg.remove(attribute, close + 1 - attribute);
  }
  return svg;
}

// Where the bitmap starts in a record that carries one, counted from the
// record's parameters; 0 for records without a bitmap.
qsizetype wmfBitmapOffset(quint16 function, quint32 recordWords) {
  switch (function) {
  case 0x0F43:
    return 22; // StretchDIBits
  case 0x0D33:
    return 18; // SetDIBitsToDevice
  case 0x0142:
    return 4; // DIBCreatePatternBrush
  // DIBBitBlt and DIBStretchBlt hold a bitmap only when longer than their
  // fixed parameters, whose count is the function's high byte.
  case 0x0940:
    return recordWords > 3u + (function >> 8) ? 16 : 0;
  case 0x0B41:
    return recordWords > 3u + (function >> 8) ? 20 : 0;
  default:
    return 0;
  }
}

// What in the records libwmf cannot cope with, or empty. Its bitmap reader
// never returns on a bitmap header shorter than the 40-byte one (other than
// the 12-byte OS/2 kind), so those are refused here.
QString wmfRecordProblem(const QByteArray &bytes, qsizetype at) {
  while (bytes.size() - at >= 6) {
    const quint32 words = u32(bytes, at);
    const quint16 function = u16(bytes, at + 4);
    if (function == 0) return {}; // end of file
    if (words < 3 || words > quint64(bytes.size() - at) / 2)
      return QStringLiteral("The WMF picture is damaged (its records are cut short).");
    if (const qsizetype bitmap = wmfBitmapOffset(function, words)) {
      const qsizetype header = at + 6 + bitmap;
      const quint32 headerSize = header + 4 <= at + qsizetype(words) * 2 ? u32(bytes, header) : 0;
      if (headerSize != 12 && headerSize < 40)
        return QStringLiteral("The WMF picture is damaged (a bitmap in it cannot be read).");
    }
    at += qsizetype(words) * 2;
  }
  return {};
}

bool wmfToSvg(const QByteArray &bytes, VectorPicture &out, QString &message) {
  const bool placeable = startsWithBytes(bytes, {0xD7, 0xCD, 0xC6, 0x9A});
  const qsizetype headerAt = placeable ? kPlaceableHeaderSize : 0;
  if (bytes.size() < headerAt + kWmfHeaderSize || u16(bytes, headerAt + 2) != 9) {
    message = QStringLiteral("The WMF picture is damaged (its header is incomplete).");
    return false;
  }
  message = wmfRecordProblem(bytes, headerAt + kWmfHeaderSize);
  if (!message.isEmpty()) return false;
  QSizeF canvasPoints;
  if (placeable) {
    const int width = std::abs(s16(bytes, 10) - s16(bytes, 6));
    const int height = std::abs(s16(bytes, 12) - s16(bytes, 8));
    const int unitsPerInch = u16(bytes, 14);
    if (width == 0 || height == 0 || unitsPerInch == 0) {
      message = QStringLiteral("The WMF picture has no size.");
      return false;
    }
    out.naturalSize = QSize(qRound(width * 96.0 / unitsPerInch), qRound(height * 96.0 / unitsPerInch));
    // libwmf measures the page in points from the window origin.
    canvasPoints = QSizeF(width * 72.0 / unitsPerInch, height * 72.0 / unitsPerInch);
  }

  // libwmf wants a mutable buffer; the caller's bytes stay untouched.
  QByteArray input(bytes.constData(), bytes.size());
  // libwmf allocates the header's largest-record size up front, gigabytes
  // when the field is damaged. No record can be larger than the file.
  const quint32 wordsAvailable = quint32((input.size() - headerAt) / 2);
  if (u32(input, headerAt + 12) > wordsAvailable)
    qToLittleEndian(wordsAvailable, input.data() + headerAt + 12);
  WmfSession session;
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&session.api, flags, &options) != wmf_E_None || !session.api) {
    message = QStringLiteral("WMF pictures cannot be shown: libwmf did not start (are the URW base fonts "
                             "installed?).");
    return false;
  }
  if (wmf_mem_open(session.api, reinterpret_cast<unsigned char *>(input.data()), long(input.size())) !=
      wmf_E_None) {
    message = QStringLiteral("The WMF picture could not be opened.");
    return false;
  }
  session.opened = true;
  wmfD_Rect drawn{};
  if (wmf_scan(session.api, 0, &drawn) != wmf_E_None) {
    message = QStringLiteral("The WMF picture is damaged.");
    return false;
  }
  // libwmf crops its picture to what is drawn. A placeable file says how big
  // its page is, so that is what gets drawn; a plain one has only the drawing.
  wmfD_Rect page{};
  if (placeable) {
    page.BR.x = float(canvasPoints.width());
    page.BR.y = float(canvasPoints.height());
  } else {
    if (!(drawn.BR.x > drawn.TL.x && drawn.BR.y > drawn.TL.y)) {
      message = QStringLiteral("The WMF picture draws nothing.");
      return false;
    }
    unsigned int width = 0, height = 0;
    wmf_display_size(session.api, &width, &height, 96, 96);
    out.naturalSize = QSize(int(std::min(width, 1u << 30)), int(std::min(height, 1u << 30)));
    page = drawn;
  }
  if (!sizeAllowed(out.naturalSize)) {
    message = QStringLiteral("The WMF picture is too large (%1 x %2).")
                  .arg(out.naturalSize.width())
                  .arg(out.naturalSize.height());
    return false;
  }

  QByteArray svg;
  wmfStream stream{&svg, wmfSvgPut, wmfSvgReset};
  auto *device = static_cast<wmf_svg_t *>(session.api->device_data);
  device->out = &stream;
  device->bbox = page;
  device->width = unsigned(out.naturalSize.width());
  device->height = unsigned(out.naturalSize.height());
  device->flags |= WMF_SVG_INLINE_IMAGES; // without it, pictures inside are dropped
  if (wmf_play(session.api, 0, &page) != wmf_E_None || svg.isEmpty()) {
    message = QStringLiteral("The WMF picture is damaged.");
    return false;
  }
  out.svg = fixWmfImages(svg);
  out.view = QRectF(QPointF(0, 0), QSizeF(out.naturalSize));
  return true;
}

// --- EMF through libemf2svg --------------------------------------------------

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

bool decodeMetafile(const QByteArray &bytes, const QString &format, Picture &pic, QString &message) {
  VectorPicture vector;
  if (!(format == kWmf ? wmfToSvg(bytes, vector, message) : emfToSvg(bytes, vector, message))) return false;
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
  pic.memoryShare = std::move(share);
  return true;
}

} // namespace

// --- public ------------------------------------------------------------------

QString sniffPictureFormat(const QByteArray &bytes) {
  return pictureFormatOf(bytes);
}

Picture decodePicture(const QByteArray &bytes, const QString &typeHint, QString *error) {
  Picture pic;
  pic.bytes = bytes;
  const QString sniffed = sniffPictureFormat(bytes);
  const QString format = sniffed.isEmpty() ? formatForType(typeHint) : sniffed;
  QString message;
  bool ok = false;
  if (bytes.isEmpty())
    message = QStringLiteral("The picture file is empty.");
  else if (format.isEmpty())
    message = QStringLiteral("This is not a kind of picture Corkle can show.");
  else if (format == kJpeg)
    ok = decodeJpeg(bytes, pic, message);
  else if (format == kBmp || format == kIco)
    ok = decodeWithQt(bytes, format, pic, message);
  else
    ok = decodeMetafile(bytes, format, pic, message);

  if (ok) {
    pic.format = format;
    message.clear();
  } else {
    pic = Picture{};
    pic.bytes = bytes;
    pic.format = sniffed;
  }
  if (error) *error = message;
  return pic;
}

QImage renderPicture(const Picture &picture, QSize size) {
  if (!sizeAllowed(size)) return {};
  if (isMetafile(picture.format)) {
    if (!picture.svg.isEmpty()) return renderSvg(picture.svg, picture.svgView, size);
    const Picture fresh = decodePicture(picture.bytes, picture.format);
    if (!fresh.svg.isEmpty()) return renderSvg(fresh.svg, fresh.svgView, size);
  }
  if (picture.image.isNull()) return {};
  if (picture.image.size() == size) return picture.image;
  return picture.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray encodePicture(const QImage &image, const QString &type, QString *error) {
  const QString format = formatForType(type);
  QString message;
  QByteArray out;
  if (image.isNull())
    message = QStringLiteral("There is no picture to save.");
  else if (format == kJpeg)
    out = encodeJpeg(image, message);
  else if (format == kBmp)
    out = writeWithQt(image, "BMP", message);
  else if (format == kIco)
    out = encodeIco(image, message);
  else if (isMetafile(format))
    message = QStringLiteral("%1 pictures cannot be made from pixels.").arg(format);
  else
    message = QStringLiteral("Pictures cannot be saved as \"%1\".").arg(type);
  if (error) *error = out.isEmpty() ? message : QString();
  return out;
}

namespace detail {

qint64 pictureMemoryInUse() {
  return g_pictureMemoryUsed.load();
}

void setPictureMemoryBudget(qint64 bytes) {
  g_pictureMemoryBudget = bytes;
}

QByteArray encodeIcoBitmap(const QImage &source) {
  if (source.isNull()) return {};
  const QImage image = fittedForIcon(source).convertToFormat(QImage::Format_ARGB32);
  const int width = image.width(), height = image.height();
  const qsizetype maskStride = ((width + 31) / 32) * 4;
  const qsizetype pixelBytes = qsizetype(width) * height * 4;
  const qsizetype dibBytes = 40 + pixelBytes + maskStride * height;

  QByteArray out;
  out.reserve(6 + 16 + dibBytes);
  auto put16 = [&out](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  auto put32 = [&out](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  // Directory with one entry; 0 stands for 256 in the one-byte sizes.
  put16(0);
  put16(1);
  put16(1);
  out.append(char(width & 0xFF));
  out.append(char(height & 0xFF));
  out.append(char(0));
  out.append(char(0));
  put16(1);
  put16(32);
  put32(quint32(dibBytes));
  put32(6 + 16);
  // The bitmap header counts the AND mask's rows too, hence twice the height.
  put32(40);
  put32(quint32(width));
  put32(quint32(height * 2));
  put16(1);
  put16(32);
  put32(0);
  put32(quint32(pixelBytes + maskStride * height));
  put32(0);
  put32(0);
  put32(0);
  put32(0);
  for (int y = height - 1; y >= 0; --y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      out.append(char(qBlue(line[x])));
      out.append(char(qGreen(line[x])));
      out.append(char(qRed(line[x])));
      out.append(char(qAlpha(line[x])));
    }
  }
  // The mask still matters to readers that ignore alpha: set bits are see-through.
  for (int y = height - 1; y >= 0; --y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < width; ++x)
      if (qAlpha(line[x]) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}

} // namespace detail

} // namespace corkle
