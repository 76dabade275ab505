#pragma once
// Small borderless dialogs move when pressed anywhere on their surface.

#include <QObject>
#include <QPoint>

class QWidget;

namespace corkle {

class DialogMover : public QObject {
  Q_OBJECT
public:
  // Watches the window and every child that does not take the press itself
  // (labels, frames and group boxes move it; lists and fields keep their
  // clicks).
  explicit DialogMover(QWidget *window);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *m_window;
  QPoint m_offset;
  bool m_dragging = false;
};

} // namespace corkle
