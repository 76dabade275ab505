/*
 * Lists the board's clips, from the shown page or from every page, for the user to pick one. fill
 * rebuilds the entries and lines whenever the all-pages box toggles, and the label under the list
 * shows the current entry's detail. OK and a double-click both go through accept, which closes
 * only when picked finds a selected line.
 */
#include "ClipListDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

ClipListDialog::ClipListDialog(QWidget *parent, const BoardModel &board)
    : SmallDialog(parent, tr("クリップ選択画面"), tr("クリップ\n選択画面"), QSize(400, 300)), m_board(board) {
  setObjectName(QStringLiteral("Form7"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setGeometry(104, 8, 288, 230);
  m_detail = new QLabel(this);
  m_detail->setObjectName(QStringLiteral("Label2"));
  m_detail->setGeometry(104, 242, 288, 22);
  m_allPages = new QCheckBox(tr("全頁表示"), this);
  m_allPages->setObjectName(QStringLiteral("CheckBox1"));
  m_allPages->setGeometry(104, 268, 200, 22);
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    m_detail->setText(row >= 0 && row < m_entries.size() ? m_entries.at(row).detail : QString());
  });
  connect(m_list, &QListWidget::itemDoubleClicked, this, &ClipListDialog::accept);
  connect(m_allPages, &QCheckBox::toggled, this, &ClipListDialog::fill);
  connect(okButton(), &QPushButton::clicked, this, &ClipListDialog::accept);
  fill();
  finish();
}

void ClipListDialog::fill() {
  m_entries = clipListEntries(m_board, m_allPages->isChecked());
  m_list->clear();
  // The board's current clip starts as the current row. If several entries share its name the last
  // one wins, and if none does the row stays -1, so no line is current.
  int current = -1;
  for (const ClipListEntry &e : std::as_const(m_entries)) {
    if (e.name == m_board.currentClipName) current = m_list->count();
    m_list->addItem(e.line);
  }
  m_list->setCurrentRow(current);
  m_detail->setText(current >= 0 ? m_entries.at(current).detail : QString());
}

std::optional<ClipListEntry> ClipListDialog::picked() const {
  const int row = m_list->currentRow();
  // Being the current row is not enough: the line must also be selected, so picked stays empty
  // once the selection is cleared.
  if (row < 0 || row >= m_entries.size() || !m_list->item(row)->isSelected()) return std::nullopt;
  return m_entries.at(row);
}

void ClipListDialog::accept() {
  if (picked()) SmallDialog::accept(); // without a picked line nothing happens
}

} // namespace corkle
