#include "PictureFamilies.h"

#include <cmath>
#include <cstdlib>

#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace corkle::pictures {

namespace {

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

bool decodeWmf(const QByteArray &bytes, const QString &format, Picture &pic, QString &message) {
  return decodeMetafile(bytes, format, wmfToSvg, pic, message);
}

} // namespace

const PictureFamily kWmfFamily{decodeWmf, refuseMetafileEncoding};

} // namespace corkle::pictures
