#include "PictureFamilies.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace corkle {

namespace pictures {

namespace {

constexpr int kIcoMaxSide = 256;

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

QByteArray encodeBitmap(const QImage &image, const QString &format, QString &message) {
  return format == kIco ? encodeIco(image, message) : writeWithQt(image, "BMP", message);
}

} // namespace

const PictureFamily kBitmapFamily{decodeWithQt, encodeBitmap};

} // namespace pictures

namespace detail {

QByteArray encodeIcoBitmap(const QImage &source) {
  if (source.isNull()) return {};
  const QImage image = pictures::fittedForIcon(source).convertToFormat(QImage::Format_ARGB32);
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
