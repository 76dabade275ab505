/*
 * Computes picture-clip sizes and decides the picture type from file bytes and extensions. The
 * size functions scale a picture's natural size and round with R. pictureTypeFor uses
 * pictureFormatOf to decide the stored type, and keysOutCornerColour compares against the format
 * names that pictureFormatOf returns.
 */
#include "ImageRules.h"

#include "ClipKind.h"

#include <algorithm>
#include <cmath>

namespace corkle {

namespace {
int R(double v) {
  // In the default rounding mode, nearbyint sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(v));
}
} // namespace

QSize reducedSize(QSize n, int s) {
  // Empty sizes and a non-positive s return the natural size unchanged.
  if (n.width() <= 0 || n.height() <= 0 || s <= 0) return n;
  // Dividing both sides by x gives an area of s². For example, 400 x 100 with s = 100 gives x = 2
  // and 200 x 50. A smaller picture is enlarged in the same way.
  const double x = std::sqrt(static_cast<double>(n.width()) * n.height() / (static_cast<double>(s) * s));
  return QSize(R(n.width() / x), R(n.height() / x));
}

int minimumZoom(QSize n) {
  const double area = static_cast<double>(std::max(1, n.width())) * std::max(1, n.height());
  // At p percent the area becomes area * p² / 10000, and setting that to 1024 gives p =
  // sqrt(10240000 / area). For example, 320 x 320 gives 10 percent, which is 32 x 32.
  return R(std::sqrt(10240000.0 / area));
}

QSize zoomedSize(QSize n, int percent) {
  percent = std::max(percent, minimumZoom(n));
  // Integer division truncates, so 33 x 33 at 50 percent gives 16 x 16.
  return QSize(n.width() * percent / 100, n.height() * percent / 100);
}

bool isReducedSize(QSize shown, int s) {
  if (s <= 0) return false;
  // A shown area within 5 percent of s² counts as reduced.
  return std::fabs(static_cast<double>(shown.width()) * shown.height() / (static_cast<double>(s) * s) - 1.0) <
         0.05;
}

bool keysOutCornerColour(const QString &format) {
  // The match is exact and upper case, as pictureFormatOf returns it.
  return format == QLatin1String("BMP");
}

const char *pastedMetafileType(QSize n) {
  return n.width() >= 1024 || n.height() >= 1024 ? "EMF" : "WMF";
}

namespace {
bool startsWithBytes(const QByteArray &bytes, std::initializer_list<unsigned char> prefix) {
  // The length is checked first so that at() stays inside the array.
  if (bytes.size() < qsizetype(prefix.size())) return false;
  qsizetype i = 0;
  for (unsigned char b : prefix)
    if (static_cast<unsigned char>(bytes.at(i++)) != b) return false;
  return true;
}
} // namespace

QString pictureFormatOf(const QByteArray &bytes) {
  if (bytes.startsWith("BM")) return QStringLiteral("BMP");
  if (startsWithBytes(bytes, {0xFF, 0xD8, 0xFF})) return QStringLiteral("JPEG");
  if (startsWithBytes(bytes, {0x00, 0x00, 0x01, 0x00})) return QStringLiteral("ICO");
  if (startsWithBytes(bytes, {0xD7, 0xCD, 0xC6, 0x9A}) || startsWithBytes(bytes, {0x01, 0x00, 0x09, 0x00}) ||
      startsWithBytes(bytes, {0x02, 0x00, 0x09, 0x00}))
    return QStringLiteral("WMF");
  // An enhanced metafile starts with its header record (type 1) that holds
  // the signature " EMF" at offset 40.
  if (bytes.size() >= 44 && startsWithBytes(bytes, {0x01, 0x00, 0x00, 0x00}) && bytes.mid(40, 4) == " EMF")
    return QStringLiteral("EMF");
  // The checks run in the order above and the first match wins.
  return {};
}

QString pictureTypeFor(const QByteArray &bytes, const QString &extension, const QString &fallback) {
  const QString ext = extension.toUpper();
  const QString format = pictureFormatOf(bytes);
  if (format.isEmpty()) return pictureExtensions().contains(ext) ? ext : fallback;
  // The JPEG format keeps a "JPEG" extension, and any other extension becomes "JPG".
  if (format == QLatin1String("JPEG")) return ext == QLatin1String("JPEG") ? ext : QStringLiteral("JPG");
  return format;
}

} // namespace corkle
