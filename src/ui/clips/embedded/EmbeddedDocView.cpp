/*
 * Draws an embedded-document clip's object as a cached preview image. renderPreview picks one of
 * three forms: a picture decoded from the object's bytes, an image of its first text lines, or an
 * icon with a caption. reloadObject stores the result in m_preview. paintEvent places that image
 * inside a one-pixel frame through previewPlacement, and keyPressEvent offers keys to the board's
 * input before the widget's default handling.
 */
#include "EmbeddedDocView.h"

#include "BoardInput.h"
#include "EmbeddedObject.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace corkle {

namespace {
// Text previews draw at most this many lines and are never wider than this many pixels.
constexpr int kPreviewLines = 40;
constexpr int kMaxTextWidth = 2000;

// The width is the widest line plus 8 pixels, never below 8 or above kMaxTextWidth, and the height
// is one line spacing per line plus 4. For example, 3 lines at a spacing of 16 give 52 pixels, and
// an empty list gives an 8 by 4 image.
QImage textPreview(const QStringList &lines, const QFont &font, const QPalette &palette) {
  const QFontMetrics fm(font);
  int width = 8;
  for (const QString &line : lines)
    width = std::max(width, fm.horizontalAdvance(line) + 8);
  width = std::min(width, kMaxTextWidth);
  const int height = static_cast<int>(lines.size()) * fm.lineSpacing() + 4;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(palette.color(QPalette::Base));
  QPainter p(&image);
  p.setFont(font);
  p.setPen(palette.color(QPalette::Text));
  int y = 2 + fm.ascent();
  for (const QString &line : lines) {
    p.drawText(4, y, line);
    y += fm.lineSpacing();
  }
  return image;
}

QImage iconPreview(const QString &name, const QString &type, const QFont &font, const QPalette &palette,
                   const QStyle *style) {
  // Built once and reused by every later call.
  static const QMimeDatabase db;
  QIcon icon = QIcon::fromTheme(db.mimeTypeForName(type).iconName());
  // The standard file icon stands in when the theme has nothing for the type, as with the empty
  // type given for unreadable data.
  if (icon.isNull()) icon = style->standardIcon(QStyle::SP_FileIcon);
  const QFontMetrics fm(font);
  const QString shown = name.isEmpty() ? type : name;
  // The caption width plus 8 is held between 64 and 400 pixels. The height is the 48-pixel icon,
  // an 8-pixel gap, the text height and 4 more, and a caption too wide for the image is elided in
  // the middle.
  const int width = std::clamp(fm.horizontalAdvance(shown) + 8, 64, 400);
  QImage image(width, 48 + 8 + fm.height() + 4, QImage::Format_ARGB32_Premultiplied);
  image.fill(palette.color(QPalette::Base));
  QPainter p(&image);
  icon.paint(&p, QRect((width - 48) / 2, 4, 48, 48));
  p.setFont(font);
  p.setPen(palette.color(QPalette::Text));
  p.drawText(QRect(4, 56, width - 8, fm.height() + 2), Qt::AlignHCenter | Qt::AlignTop,
             fm.elidedText(shown, Qt::ElideMiddle, width - 8));
  return image;
}
} // namespace

QRect previewPlacement(QSize preview, QSize clip, EmbeddedMode mode) {
  // At actual size, or with nothing to show, the preview stays at the top-left at its own size.
  // Otherwise it is scaled and centred: a 200x100 preview in a 100x100 clip becomes 100x50 placed
  // at (0,25).
  if (mode == EmbeddedMode::ActualSize || preview.isEmpty()) return QRect(QPoint(0, 0), preview);
  const QSize fitted = preview.scaled(clip, Qt::KeepAspectRatio);
  return QRect(QPoint((clip.width() - fitted.width()) / 2, (clip.height() - fitted.height()) / 2), fitted);
}

EmbeddedDocView::EmbeddedDocView(QWidget *board, BoardInput *input, EmbeddedDocRecord *record)
    : QWidget(board), m_input(input), m_record(record) {
  setObjectName(record->name());
  setFocusPolicy(Qt::ClickFocus);
  // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Rendering in the constructor gives objectExtent a real size as soon as the view exists.
  reloadObject();
}

QImage EmbeddedDocView::renderPreview() const {
  const EmbeddedObject &o = m_record->object;
  // Unreadable data is checked before holdsObject, so such a clip shows a captioned icon rather
  // than nothing.
  if (m_record->dataUnreadable)
    return iconPreview(QCoreApplication::translate("EmbeddedDoc", "読み込めないデータ"), QString(), font(),
                       palette(), style());
  // A null image makes paintEvent draw only the frame and makes objectExtent report 0x0.
  if (!m_record->holdsObject()) return QImage();
  switch (previewKindOf(o)) {
  case ObjectPreview::Picture: {
    QImage image;
    // If the bytes do not decode, the image stays null and paints as an empty frame.
    image.loadFromData(o.bytes);
    return image;
  }
  case ObjectPreview::Text:
    return textPreview(firstLinesOf(o, kPreviewLines), font(), palette());
  // The icon form falls through to the iconPreview call after the switch.
  case ObjectPreview::Icon:
    break;
  }
  return iconPreview(o.name, o.type, font(), palette(), style());
}

void EmbeddedDocView::reloadObject() {
  m_preview = renderPreview();
  update();
}

void EmbeddedDocView::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  // Insetting by one pixel keeps the frame uncovered, and the clip rectangle crops an actual-size
  // preview that is larger than the clip.
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  if (!m_preview.isNull()) {
    p.setClipRect(inner);
    // previewPlacement works relative to the inner rectangle's origin, so the result is shifted by
    // the one-pixel inset.
    const QRect target = previewPlacement(m_preview.size(), inner.size(), m_record->mode).translated(1, 1);
    // Smoothing is switched on only when the preview is scaled.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_record->mode == EmbeddedMode::Scaled);
    p.drawImage(target, m_preview);
    p.setClipping(false);
  }
  p.setPen(palette().color(QPalette::Dark));
  // With a one-pixel pen, drawRect reaches one pixel past the right and bottom edges, so the
  // rectangle is shrunk by one to stay inside.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EmbeddedDocView::keyPressEvent(QKeyEvent *event) {
  // Escape opens the clip's menu at its corner and is not passed on.
  if (event->key() == Qt::Key_Escape) {
    m_input->openClipMenuAtCorner(m_record->name());
    return;
  }
  // The board's clip shortcuts get the key first, and only unclaimed keys reach QWidget.
  if (m_input->clipKey(m_record->name(), event)) return;
  QWidget::keyPressEvent(event);
}

} // namespace corkle
