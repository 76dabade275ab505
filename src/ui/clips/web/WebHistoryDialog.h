#pragma once
// "HTML履歴表示": the titles of a web clip's history, oldest first; the
// chosen entry's index, or -1.

#include "SmallDialog.h"

class QLabel;
class QListWidget;

namespace corkle {

class WebHistory;

class WebHistoryDialog : public SmallDialog {
  Q_OBJECT
public:
  WebHistoryDialog(QWidget *parent, const WebHistory &history);
  int chosenEntry() const { return m_chosen; }
  QListWidget *listBox() const { return m_list; }
  QLabel *addressLabel() const { return m_address; }

private:
  void choose();

  const WebHistory &m_history;
  QList<int> m_entries; // the history index of each line
  QListWidget *m_list;
  QLabel *m_address;
  int m_chosen = -1;
};

} // namespace corkle
