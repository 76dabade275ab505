/*
 * Draws an ImageRecord's picture stretched over the widget. reloadPicture decodes the record's
 * bytes, applyRecord copies its geometry, and paintEvent renders a scaled copy. That copy is
 * cached until the size changes or a reload clears it.
 */
#include "ImageView.h"

#include "ImageRules.h"
#include "WorkspaceLocation.h"

#include <QFile>

#include <QPainter>

namespace corkle {

ImageView::ImageView(QWidget *board, const QString &workspaceDir, ImageRecord *image)
    : QWidget(board), m_workspaceDir(workspaceDir), m_image(image) {
  setObjectName(image->name());
  reloadPicture();
  applyRecord();
}

void ImageView::reloadPicture() {
  m_picture = Picture(); // the old picture's memory first goes back to the shared budget
  m_picture = decodePicture(m_image->pictureBytes, m_image->type);
  // If the placeholder cannot be opened either, the picture stays null and paintEvent draws an
  // empty framed box.
  if (m_picture.isNull()) {
    QFile placeholder(shippedFile(m_workspaceDir, QStringLiteral("Default.bmp")));
    if (placeholder.open(QIODevice::ReadOnly))
      m_picture = decodePicture(placeholder.readAll(), QStringLiteral("BMP"));
  }
  // Clearing the cache forces the next paint to render again.
  m_scaled = QImage();
  update();
}

void ImageView::applyRecord() {
  setGeometry(m_image->left, m_image->top, m_image->width, m_image->height);
  update();
}

void ImageView::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (m_picture.isNull()) {
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  if (m_scaled.size() != size()) {
    m_scaled = renderPicture(m_picture, size());
    // This is colour keying: the bottom-left pixel of the scaled image is the key, and every pixel
    // of exactly that value becomes fully transparent. Converting to ARGB32 lets each scan line be
    // read as QRgb values.
    if (m_image->transparent && keysOutCornerColour(m_picture.format) && !m_scaled.isNull()) {
      m_scaled = m_scaled.convertToFormat(QImage::Format_ARGB32);
      const QRgb key = m_scaled.pixel(0, m_scaled.height() - 1);
      for (int y = 0; y < m_scaled.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_scaled.scanLine(y));
        for (int x = 0; x < m_scaled.width(); ++x)
          if (line[x] == key) line[x] = 0;
      }
    }
  }
  p.drawImage(0, 0, m_scaled);
}

} // namespace corkle
