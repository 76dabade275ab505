// Renders the program's SVG icon as the PNG sizes of the hicolor theme:
//   render_icon ICON.svg OUTDIR SIZE... writes OUTDIR/SIZExSIZE/apps/corkle.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Exits with 2 for too few arguments or a size that is not a positive integer, and with 1 when the
// SVG cannot be read or a PNG cannot be written; sizes after a failing one are never rendered.
int main(int argc, char *argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg OUTDIR SIZE...\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    if (size <= 0) return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Filled first because a new QImage's pixels are uninitialised; the icon's transparent parts
    // must come out transparent in the PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QString dir = QStringLiteral("%1x%1/apps").arg(size);
    if (!out.mkpath(dir) || !image.save(out.filePath(dir + QStringLiteral("/corkle.png")))) {
      std::fprintf(stderr, "render_icon: cannot write the %d pixel icon\n", size);
      return 1;
    }
  }
  return 0;
}
