#pragma once
// The grid's own mouse gestures: a column sized by its border in the fixed
// rows, a row moved by its cell in the fixed columns. The board sees only
// the press that starts one and the release that ends it.

#include <QPoint>

class QMouseEvent;

namespace corkle {

class TableView;

class TableGestures {
public:
  explicit TableGestures(TableView *view) : m_view(view) {}
  // An event on the grid's viewport; true when it belongs to a gesture (or
  // shows that one can start here).
  bool handle(QMouseEvent *event);

private:
  bool press(QPoint pos);
  bool move(QPoint pos, bool leftHeld);
  bool release(QPoint pos);
  // The column whose right border lies under `pos` in the fixed rows, or -1.
  int columnBorderAt(QPoint pos) const;

  TableView *m_view;
  enum class Gesture { None, SizeColumn, MoveRow };
  Gesture m_gesture = Gesture::None;
  int m_index = -1, m_anchor = 0, m_startWidth = 0;
};

} // namespace corkle
