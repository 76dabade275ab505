#pragma once
// "ページ設定": the pages a clip is shown on.

#include "SmallDialog.h"

class QLabel;
class QListWidget;

namespace corkle {

class BoardModel;

class ClipPagesDialog : public SmallDialog {
  Q_OBJECT
public:
  ClipPagesDialog(QWidget *parent, const BoardModel &board, int mask);
  int mask() const { return m_mask; }
  QListWidget *checkListBox() const { return m_list; }
  // The mask of the ticked lines; 0 when none is ticked.
  int tickedMask() const;

private:
  void accept() override;
  const BoardModel &m_board;
  QListWidget *m_list;
  QLabel *m_counts;
  int m_mask;
};

} // namespace corkle
