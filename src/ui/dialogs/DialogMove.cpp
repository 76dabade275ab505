#include "DialogMove.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace corkle {

DialogMover::DialogMover(QWidget *window) : QObject(window), m_window(window) {
  window->installEventFilter(this);
  for (QWidget *child : window->findChildren<QWidget *>())
    if (!qobject_cast<QAbstractButton *>(child)) child->installEventFilter(this);
}

bool DialogMover::eventFilter(QObject *, QEvent *event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    auto *e = static_cast<QMouseEvent *>(event);
    if (e->button() != Qt::LeftButton) break;
    // The window manager moves it when there is one; else we do.
    if (m_window->windowHandle() && m_window->windowHandle()->startSystemMove()) return true;
    m_dragging = true;
    m_offset = e->globalPosition().toPoint() - m_window->pos();
    return true;
  }
  case QEvent::MouseMove:
    if (m_dragging) {
      m_window->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_offset);
      return true;
    }
    break;
  case QEvent::MouseButtonRelease:
    if (m_dragging) {
      m_dragging = false;
      return true;
    }
    break;
  default:
    break;
  }
  return false;
}

} // namespace corkle
