#pragma once
// PagedScrollBar: a scroll bar with a page, so that its thumb shows how much
// of the virtual desktop is in view. Positions run from the minimum to
// maximum - page + 1; the trough moves by largeChange, the arrows by
// smallChange.

#include <QScrollBar>

namespace corkle {

class PagedScrollBar : public QScrollBar {
  Q_OBJECT
public:
  PagedScrollBar(Qt::Orientation orientation, QWidget *parent);
  int page() const { return m_page; }
  int rangeMin() const { return m_min; }
  int rangeMax() const { return m_max; }
  int position() const { return m_position; }
  void setPage(int page);
  // Sets all four at once; max below min is refused.
  bool setPositionRangeAndPage(int position, int min, int max, int page);
  int largeChange = 16;
  int smallChange = 1;

Q_SIGNALS:
  // The user asks for this position (before it is applied).
  void scrollRequested(int position);

private:
  void changeRule();
  void display();
  int m_min = 1, m_max = 1, m_page = 0, m_position = 1;
  bool m_applying = false;
};

} // namespace corkle
