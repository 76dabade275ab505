/*
 * Draws a label and its frame. LabelView fills its record's box, unless the label is transparent,
 * and draws the text with the chosen alignment. LabelBevel is a translucent overlay that shades a
 * copy of the board pixels beneath it. To take that copy it renders the board with g_grabbing set,
 * so frames draw nothing into it. Because the board cannot be rendered from inside a paint, the
 * copy is taken on a zero-delay timer and the frame repaints afterwards.
 */
#include "LabelView.h"

#include "FrameShade.h"
#include "Painting.h"

#include <QPainter>
#include <QTimer>

namespace corkle {

LabelView::LabelView(QWidget *board, LabelRecord *label) : QWidget(board), m_label(label) {
  setObjectName(label->name());
  applyRecord();
}

void LabelView::applyRecord() {
  // The view does not watch its record, so each change must reach the screen through a call to
  // this method.
  setGeometry(m_label->left, m_label->top, m_label->width, m_label->height);
  update();
}

void LabelView::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (!m_label->transparent) p.fillRect(rect(), toQColor(m_label->color));
  p.setFont(toQFont(m_label->font));
  p.setPen(fontColor(m_label->font));
  // Wrapping is on by default. autoSize turns it off so the drawn text matches its measured size.
  int flags = wordWrap ? Qt::TextWordWrap : 0;
  // Any alignment other than Centre or Right draws at the left, and any layout other than Middle
  // or Bottom draws at the top.
  flags |= m_label->alignment == LabelAlignment::Centre ? Qt::AlignHCenter
           : m_label->alignment == LabelAlignment::Right ? Qt::AlignRight
                                                         : Qt::AlignLeft;
  flags |= m_label->layout == LabelLayout::Middle   ? Qt::AlignVCenter
           : m_label->layout == LabelLayout::Bottom ? Qt::AlignBottom
                                                    : Qt::AlignTop;
  p.drawText(rect(), flags, m_label->text);
}

namespace {
// While the board is drawn for a frame, frames draw nothing: each shades
// what lies beneath it, never another bevel's own drawing of itself.
bool g_grabbing = false;
} // namespace

LabelBevel::LabelBevel(QWidget *board, const QString &labelName) : QWidget(board) {
  setObjectName(QStringLiteral("Frame") + labelName);
  setAttribute(Qt::WA_TranslucentBackground);
}

void LabelBevel::setRaised(bool raised) {
  if (raised == m_raised) return;
  m_raised = raised;
  update();
}

void LabelBevel::setBevelWidth(int width) {
  if (width == m_bevelWidth) return;
  m_bevelWidth = width;
  update();
}

void LabelBevel::setMonoColor(bool mono) {
  if (mono == m_mono) return;
  m_mono = mono;
  update();
}

void LabelBevel::setEnabledFlag(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  update();
}

void LabelBevel::invalidateBeneath() {
  m_stale = true;
  update();
}

void LabelBevel::refreshBeneath() {
  // The flag is cleared first, so a later paint can queue a new refresh even if this one returns
  // early. In that case m_stale stays set and the next paint tries again.
  m_refreshQueued = false;
  QWidget *board = parentWidget();
  if (!board || !isVisible() || width() <= 0 || height() <= 0) return;
  QImage beneath(size(), QImage::Format_RGB32);
  // Parts of the board that paint nothing keep the window colour instead of leaving the image's
  // contents undefined.
  beneath.fill(board->palette().color(QPalette::Window));
  g_grabbing = true;
  // Only the frame's own rectangle, in board coordinates, is rendered, and it lands at the image's
  // origin.
  board->render(&beneath, QPoint(), QRegion(geometry()),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  g_grabbing = false;
  m_beneath = beneath;
  m_stale = false;
  update();
}

void LabelBevel::paintEvent(QPaintEvent *) {
  if (g_grabbing || m_bevelWidth <= 0 || width() <= 0 || height() <= 0) return;
  // While a refresh is pending, a copy of the right size is still shaded, so the frame keeps
  // showing rather than blinking. A copy of the wrong size draws nothing.
  if (m_stale || m_beneath.size() != size()) {
    // The board cannot be drawn from inside a paint: read it just after.
    if (!m_refreshQueued) {
      m_refreshQueued = true;
      QTimer::singleShot(0, this, &LabelBevel::refreshBeneath);
    }
    if (m_beneath.size() != size()) return;
  }
  ++m_paints;
  QImage bevel;
  shadeBevel(bevel, m_beneath, m_raised, m_bevelWidth, BevelShape::Box,
             toQColor(static_cast<ColorRef>(0x80000014)).rgb(),
             toQColor(static_cast<ColorRef>(0x80000010)).rgb());
  QPainter p(this);
  p.drawImage(0, 0, bevel);
}

void LabelBevel::moveEvent(QMoveEvent *) {
  invalidateBeneath();
}
void LabelBevel::resizeEvent(QResizeEvent *) {
  invalidateBeneath();
}

} // namespace corkle
