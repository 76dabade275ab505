#include "DialogMove.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace corkle {

namespace {

// A widget that takes the mouse for itself: a button, a list or text box
// (and its viewport), an edit field, a combo box, a spin box, a slider.
bool takesPresses(const QWidget *widget, const QWidget *window) {
  for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
        qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
        qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w))
      return true;
  return false;
}

} // namespace

DialogMover::DialogMover(QWidget *window) : QObject(window), m_window(window) {
  window->installEventFilter(this);
  for (QWidget *child : window->findChildren<QWidget *>())
    if (!takesPresses(child, window)) child->installEventFilter(this);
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
