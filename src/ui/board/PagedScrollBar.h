#pragma once
// PagedScrollBar: a scroll bar with a page, so that its thumb shows how much
// of the virtual desktop is in view. Positions run from Min to
// Max - Page + 1; the trough moves by LargeChange, the arrows by SmallChange.

#include <QScrollBar>

namespace corkle {

class PagedScrollBar : public QScrollBar {
  Q_OBJECT
public:
  PagedScrollBar(Qt::Orientation orientation, QWidget *parent);
  int Page() const { return m_page; }
  int Min() const { return m_min; }
  int Max() const { return m_max; }
  int Position() const { return m_position; }
  void SetPage(int page);
  // Sets all four at once; max below min is refused.
  bool SetParams(int position, int min, int max, int page);
  int LargeChange = 16;
  int SmallChange = 1;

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
