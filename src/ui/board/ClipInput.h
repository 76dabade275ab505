#pragma once
// The one adapter between the mouse on a clip's control and the board: it
// turns presses, moves, releases and double-clicks into the board's input
// for that clip. Each kind says through its hooks which events its control
// keeps for itself, how a drag sizes the clip where the resize zones do not
// apply, and which gestures of its own the board sees only the ends of.

#include "Geometry.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;

namespace corkle {

class BoardInput;

class ClipInput : public QObject {
  Q_OBJECT
public:
  // `target` receives the events; `frame` is the widget whose coordinates
  // and size count as the clip's (the clip's own control).
  ClipInput(BoardInput *input, QWidget *target, QWidget *frame, QString name);

  // Who an event goes to.
  enum class Route {
    Board,   // the board alone
    Control, // the control alone: the board never hears of it
    Both,    // the board, then the control (a table selects its cell)
    Neither, // swallowed
  };
  // The pass-through rule, asked for every event; `dragging` tells whether
  // the board drags this clip now. Without it the board takes every event.
  std::function<Route(const QMouseEvent &event, bool dragging)> route;
  // The resize hook: the edges a left drag sizes, in place of the clip's
  // resize zones, asked at the press and at every move.
  std::function<ResizeDir(const QMouseEvent &event)> resizeFrom;
  // A gesture of the control's own (a table sizes a column): true when it
  // took the event. The board sees the press that starts it and the
  // release that ends it, none of the moves between.
  std::function<bool(QMouseEvent *event)> ownGesture;
  // Before the board sees a press, and after it saw a release.
  std::function<void(const QMouseEvent &event)> beforePress;
  std::function<void()> afterRelease;
  // A right click asks the board for the clip's menu: for controls that
  // have no context menu of their own.
  void openMenuOnRightClick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QPoint toClip(const QMouseEvent &event) const;
  void press(const QMouseEvent &event);
  void release(const QMouseEvent &event);

  BoardInput *m_input;
  QWidget *m_target;
  QWidget *m_frame;
  QString m_name;
};

} // namespace corkle
