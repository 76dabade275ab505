/*
 * Turns mouse events on the grid's viewport into two gestures. A left press within two pixels of a
 * column's right border in the fixed rows sizes that column. A left press in the fixed columns,
 * below the fixed rows, moves that row. handle sorts events by type, and press records the gesture
 * and its index. While the button is held, move sizes the column as the mouse goes, and release
 * drops a moved row. Only m_gesture and its recorded values carry from press to release.
 */
#include "TableGestures.h"

#include "TableGrid.h"
#include "TableView.h"

#include <QMouseEvent>

namespace corkle {

bool TableGestures::handle(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  switch (event->type()) {
  case QEvent::MouseButtonPress:
    return event->button() == Qt::LeftButton && press(pos);
  case QEvent::MouseMove:
    return move(pos, event->buttons() & Qt::LeftButton);
  case QEvent::MouseButtonRelease:
    return release(pos);
  default:
    return false;
  }
}

int TableGestures::columnBorderAt(QPoint pos) const {
  if (pos.y() < 0 || pos.y() >= m_view->fixedHeight()) return -1;
  for (int c = 0; c < m_view->table()->colCount; ++c) {
    if (m_view->isColumnHidden(c)) continue;
    const int right = m_view->columnViewportPosition(c) + m_view->columnWidth(c);
    // Two pixels either side count as the border: a right edge at x=120 catches presses from 118
    // to 122, and the first visible column in order wins.
    if (std::abs(pos.x() - right) <= 2) return c;
  }
  return -1;
}

bool TableGestures::press(QPoint pos) {
  const int border = columnBorderAt(pos);
  const int row = m_view->rowAt(pos.y());
  if (border >= 0) {
    m_gesture = Gesture::SizeColumn;
    m_index = border;
    m_anchor = pos.x();
    m_startWidth = m_view->columnWidth(border);
    return true;
  }
  if (pos.x() < m_view->fixedWidth() && row >= m_view->table()->fixedRows) {
    m_gesture = Gesture::MoveRow;
    m_index = row;
    m_view->viewport()->setCursor(Qt::ClosedHandCursor);
    return true;
  }
  return false;
}

bool TableGestures::move(QPoint pos, bool leftHeld) {
  if (m_gesture == Gesture::SizeColumn) {
    // The width follows the drag offset from the press and never drops below 1: at 80 wide with
    // its anchor at 200, a move to x=150 gives 30.
    m_view->sizeColumn(m_index, std::max(1, m_startWidth + pos.x() - m_anchor));
    return true;
  }
  if (m_gesture == Gesture::MoveRow) return true;
  // With no gesture and no button held, hovering over a border only shows the sizing cursor.
  if (!leftHeld && columnBorderAt(pos) >= 0) {
    m_view->viewport()->setCursor(Qt::SplitHCursor);
    return true;
  }
  return false;
}

bool TableGestures::release(QPoint pos) {
  if (m_gesture == Gesture::None) return false;
  if (m_gesture == Gesture::MoveRow) {
    const int to = rowDropTarget(*m_view->table(), m_view->rowAt(pos.y()), pos.y() < 0, m_view->topRow());
    if (to != m_index) m_view->moveRow(m_index, to);
    m_view->viewport()->unsetCursor();
  }
  m_gesture = Gesture::None;
  return true;
}

} // namespace corkle
