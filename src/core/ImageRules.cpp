#include "ImageRules.h"

#include <algorithm>
#include <cmath>

namespace corkle {

namespace {
int R(double v) {
  return static_cast<int>(std::nearbyint(v));
}
} // namespace

QSize reducedSize(QSize n, int s) {
  if (n.width() <= 0 || n.height() <= 0 || s <= 0) return n;
  const double x = std::sqrt(static_cast<double>(n.width()) * n.height() / (static_cast<double>(s) * s));
  return QSize(R(n.width() / x), R(n.height() / x));
}

int minimumZoom(QSize n) {
  const double area = static_cast<double>(std::max(1, n.width())) * std::max(1, n.height());
  return R(std::sqrt(10240000.0 / area));
}

QSize zoomedSize(QSize n, int percent) {
  percent = std::max(percent, minimumZoom(n));
  return QSize(n.width() * percent / 100, n.height() * percent / 100);
}

bool isReducedSize(QSize shown, int s) {
  if (s <= 0) return false;
  return std::fabs(static_cast<double>(shown.width()) * shown.height() / (static_cast<double>(s) * s) - 1.0) <
         0.05;
}

bool keysOutCornerColour(const QString &format) {
  return format == QLatin1String("BMP");
}

const char *pastedMetafileType(QSize n) {
  return n.width() >= 1024 || n.height() >= 1024 ? "EMF" : "WMF";
}

} // namespace corkle
