/*
 * Turns mouse events on a clip's target widget into BoardInput calls for that clip, with positions
 * mapped into the frame's coordinates and the frame's size passed along. For each event the kind's
 * hooks decide what happens: ownGesture may claim it, route picks who receives it, and resizeFrom
 * gives the edges to resize. The filter's return value decides whether the control sees the event
 * too.
 */
#include "ClipInput.h"

#include "BoardInput.h"

#include <QMouseEvent>
#include <QWidget>

namespace corkle {

// The filter's parent is the target, so it is deleted with the target. Mouse tracking lets moves
// with no button held reach the board.
ClipInput::ClipInput(BoardInput *input, QWidget *target, QWidget *frame, QString name)
    : QObject(target), m_input(input), m_target(target), m_frame(frame), m_name(std::move(name)) {
  target->installEventFilter(this);
  target->setMouseTracking(true);
}

void ClipInput::openMenuOnRightClick() {
  // The request, not the press: it would otherwise reach the board and
  // open the board's menu as well.
  m_target->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_target, &QWidget::customContextMenuRequested, this,
          [this](QPoint p) { m_input->openClipMenu(m_name, m_target->mapToGlobal(p)); });
}

QPoint ClipInput::toClip(const QMouseEvent &event) const {
  return m_target->mapTo(m_frame, event.position().toPoint());
}

void ClipInput::press(const QMouseEvent &event) {
  std::optional<ResizeDir> resize;
  if (resizeFrom) resize = resizeFrom(event);
  m_input->clipPress(m_name, event.button(), event.modifiers(), toClip(event), m_frame->width(),
                     m_frame->height(), resize);
}

void ClipInput::release(const QMouseEvent &event) {
  m_input->clipRelease(m_name, toClip(event));
}

bool ClipInput::eventFilter(QObject *watched, QEvent *event) {
  if (watched != m_target) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick)
    return false;
  auto *e = static_cast<QMouseEvent *>(event);
  // A claimed gesture still reports its press and release, so the board sees where it starts and
  // ends; returning true keeps its moves from the board and the control.
  if (ownGesture && type != QEvent::MouseButtonDblClick && ownGesture(e)) {
    if (type == QEvent::MouseButtonPress) press(*e);
    if (type == QEvent::MouseButtonRelease) release(*e);
    return true;
  }
  // Without a route hook, every event counts as Route::Board. Returning true for Board (and
  // Neither) stops the control; Both returns false, so the control gets the event after the board.
  const Route to = route ? route(*e, m_input->dragControl() == m_name) : Route::Board;
  if (to == Route::Control) return false;
  if (to == Route::Neither) return true;
  switch (type) {
  case QEvent::MouseButtonPress:
    if (beforePress) beforePress(*e);
    press(*e);
    break;
  case QEvent::MouseMove: {
    std::optional<ResizeDir> resize;
    // resizeFrom is asked only while the left button is held, so hovering passes no resize edges.
    if (resizeFrom && (e->buttons() & Qt::LeftButton)) resize = resizeFrom(*e);
    m_input->clipMove(m_name, e->buttons(), toClip(*e), m_frame->width(), m_frame->height(), m_target,
                      resize);
    break;
  }
  case QEvent::MouseButtonRelease:
    release(*e);
    if (afterRelease) afterRelease();
    break;
  // Only a double-click reaches this branch.
  default:
    m_input->clipDoubleClick(m_name);
    break;
  }
  return to == Route::Board;
}

} // namespace corkle
