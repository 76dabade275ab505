#include "ClipInput.h"

#include "BoardInput.h"

#include <QMouseEvent>
#include <QWidget>

namespace corkle {

ClipInput::ClipInput(BoardInput *input, QWidget *target, QWidget *frame, QString name)
    : QObject(target), m_input(input), m_target(target), m_frame(frame), m_name(std::move(name)) {
  target->installEventFilter(this);
  target->setMouseTracking(true);
}

bool ClipInput::eventFilter(QObject *watched, QEvent *event) {
  if (watched != m_target) return false;
  auto pos = [this, event] {
    return m_target->mapTo(m_frame, static_cast<QMouseEvent *>(event)->position().toPoint());
  };
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    auto *e = static_cast<QMouseEvent *>(event);
    if (beforePress) beforePress();
    m_input->clipPress(m_name, e->button(), e->modifiers(), pos(), m_frame->width(), m_frame->height());
    return !passPress;
  }
  case QEvent::MouseMove: {
    auto *e = static_cast<QMouseEvent *>(event);
    m_input->clipMove(m_name, e->buttons(), pos(), m_frame->width(), m_frame->height(), m_target);
    return (e->buttons() & Qt::LeftButton) || !passPress;
  }
  case QEvent::MouseButtonRelease:
    m_input->clipRelease(m_name, pos());
    return !passPress;
  case QEvent::MouseButtonDblClick:
    m_input->clipDoubleClick(m_name);
    return true;
  default:
    return false;
  }
}

} // namespace corkle
