/*
 * Lets the user choose which Alt+digit slot jumps to a clip, and shows under the list what the
 * board already keeps in the highlighted slot.
 */
#include "ShortcutDialog.h"

#include "Board.h"
#include "Shortcuts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

ShortcutDialog::ShortcutDialog(QWidget *parent, const BoardModel &board, const QString &clip)
    : SmallDialog(parent, tr("ショートカット設定"), tr("キーボート\nショートカット\n設定画面"),
                  QSize(300, 240)) {
  setObjectName(QStringLiteral("Form18"));
  auto *name = new QLabel(clip, this);
  name->setObjectName(QStringLiteral("Label3"));
  name->setGeometry(10, 74, 90, 20);
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setGeometry(108, 8, 184, 196);
  m_list->addItem(tr("設定なし"));
  // i % 10 makes the tenth row "ALT + 0", so rows 1..10 read Alt+1 .. Alt+9, then Alt+0.
  for (int i = 1; i <= 10; ++i)
    m_list->addItem(QStringLiteral("ALT + %1").arg(i % 10));
  m_content = new QLabel(this);
  m_content->setObjectName(QStringLiteral("Label2"));
  m_content->setGeometry(108, 210, 184, 22);
  connect(m_list, &QListWidget::currentRowChanged, this, [this, &board](int row) {
    // The row indexes board.shortcuts directly, row 0 included; the board is captured by
    // reference, so it must outlive the dialog.
    if (row >= 0) m_content->setText(board.shortcuts[static_cast<size_t>(row)]);
  });
  // Set after the connection, so the label shows the starting slot's content.
  m_list->setCurrentRow(shortcutSlotOf(board, clip));
  connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
  finish();
}

int ShortcutDialog::chosenSlot() const {
  // currentRow() is -1 when no row is selected; that counts as 0, "設定なし".
  return std::max(0, m_list->currentRow());
}

} // namespace corkle
