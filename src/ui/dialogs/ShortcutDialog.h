#pragma once
// "ショートカット設定": which of Alt+1 .. Alt+0 jumps to the current clip.

#include "SmallDialog.h"

class QLabel;
class QListWidget;

namespace corkle {

class BoardModel;

class ShortcutDialog : public SmallDialog {
  Q_OBJECT
public:
  ShortcutDialog(QWidget *parent, const BoardModel &board, const QString &clip);
  QListWidget *listBox() const { return m_list; }
  QLabel *slotContent() const { return m_content; }
  // The chosen line: 0 "設定なし", 1..10 Alt+1 .. Alt+0.
  int chosenSlot() const;

private:
  QListWidget *m_list;
  QLabel *m_content;
};

} // namespace corkle
