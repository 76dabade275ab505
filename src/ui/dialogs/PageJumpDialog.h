#pragma once
// "頁を指定して移動": the fifteen pages by key character and title.

#include "SmallDialog.h"

class QLabel;
class QListWidget;

namespace corkle {

class BoardModel;

class PageJumpDialog : public SmallDialog {
  Q_OBJECT
public:
  PageJumpDialog(QWidget *parent, const BoardModel &board);
  int selectedPage() const;
  QListWidget *listBox() const { return m_list; }
  QLabel *countsLabel() const { return m_counts; }

private:
  const BoardModel &m_board;
  QListWidget *m_list;
  QLabel *m_counts;
};

// The key character of a page line: "1".."9", then "A".."F".
QString pageKeyChar(int page);

} // namespace corkle
