#pragma once
// "クリップ選択画面": the clips of the page, or of every page, to pick one.

#include "Shortcuts.h"
#include "SmallDialog.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace corkle {

class ClipListDialog : public SmallDialog {
  Q_OBJECT
public:
  ClipListDialog(QWidget *parent, const BoardModel &board);
  QListWidget *listBox() const { return m_list; }
  QCheckBox *allPages() const { return m_allPages; }
  QLabel *detail() const { return m_detail; }
  // The picked line's entry; none when no line is picked.
  std::optional<ClipListEntry> picked() const;

private:
  void fill();
  void accept() override;

  const BoardModel &m_board;
  QList<ClipListEntry> m_entries;
  QListWidget *m_list;
  QCheckBox *m_allPages;
  QLabel *m_detail;
};

} // namespace corkle
