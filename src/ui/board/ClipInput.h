#pragma once
// Turns the mouse on a clip's control into the board's press, move,
// release and double-click handling for that clip.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace corkle {

class BoardInput;

class ClipInput : public QObject {
  Q_OBJECT
public:
  // `target` receives the events; `frame` is the widget whose coordinates
  // count as the clip's (the clip's own control).
  ClipInput(BoardInput *input, QWidget *target, QWidget *frame, QString name);
  // A press the control should also see (a table selects its cell).
  bool passPress = false;
  std::function<void()> beforePress;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  BoardInput *m_input;
  QWidget *m_target;
  QWidget *m_frame;
  QString m_name;
};

} // namespace corkle
