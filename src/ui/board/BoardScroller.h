#pragma once
// The virtual desktop: the scroll bars, the corner panels, and the timer
// that keeps the board at the screen less its margins.

#include "BoardParts.h"

class QFrame;
class QLabel;
class QTimer;
class QWidget;

namespace corkle {

class PagedScrollBar;

class BoardScroller {
public:
  explicit BoardScroller(BoardParts &parts);

  PagedScrollBar *verticalBar() const { return m_verticalBar; }
  PagedScrollBar *horizontalBar() const { return m_horizontalBar; }
  QLabel *rangePanel() const { return m_rangePanel; }
  QTimer *fitTimer() const { return m_fitTimer; }

  void layoutControls();
  void scrollBy(int dx, int dy);
  void fitBoardToScreen();

private:
  void raise();
  void syncBars();

  BoardParts &m_parts;
  PagedScrollBar *m_verticalBar;
  PagedScrollBar *m_horizontalBar;
  QLabel *m_rangePanel;
  QFrame *m_edgePanel;
  QTimer *m_fitTimer;
};

} // namespace corkle
