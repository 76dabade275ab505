/*
 * Edits which pages a clip shows on, kept as a bit mask. There is one checkable row per page,
 * ticked where the given mask has that page's bit, and the label shows clip counts for the current
 * row's page. m_mask is changed only when OK succeeds, so a cancel leaves the mask as it was
 * passed in.
 */
#include "ClipPagesDialog.h"

#include "Board.h"
#include "Interaction.h"
#include "ListHelpers.h"
#include "Messages.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

ClipPagesDialog::ClipPagesDialog(QWidget *parent, const BoardModel &board, int mask)
    : SmallDialog(parent, tr("ページ設定"), tr("クリップ\n表示頁\n設定画面"), QSize(330, 300)),
      m_board(board), m_mask(mask) {
  setObjectName(QStringLiteral("Form4"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("CheckListBox1"));
  m_list->setGeometry(104, 8, 218, 250);
  for (int i = 0; i < kPageCount; ++i) {
    auto *item = new QListWidgetItem(board.settings.pages[static_cast<size_t>(i)].title, m_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState((mask & intPower(2, i)) ? Qt::Checked : Qt::Unchecked);
  }
  m_counts = new QLabel(this);
  m_counts->setObjectName(QStringLiteral("Label2"));
  m_counts->setGeometry(104, 264, 218, 28);
  m_counts->setWordWrap(true);
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) m_counts->setText(pageCountsText(m_board, row));
  });
  connect(okButton(), &QPushButton::clicked, this, &ClipPagesDialog::accept);
  // The list starts on the board's showLayer row, and that page's counts are shown from the start.
  m_list->setCurrentRow(board.settings.showLayer);
  m_counts->setText(pageCountsText(board, board.settings.showLayer));
  finish();
}

int ClipPagesDialog::tickedMask() const {
  int mask = 0;
  for (int i = 0; i < m_list->count(); ++i)
    if (m_list->item(i)->checkState() == Qt::Checked) mask += intPower(2, i);
  return mask;
}

void ClipPagesDialog::accept() {
  const int mask = tickedMask();
  // With no row ticked the mask is 0. It is refused with a message, and the dialog stays open.
  if (mask == 0) {
    showMessage(this, tr("必ず１つは指定してください"));
    return;
  }
  m_mask = mask;
  QDialog::accept();
}

} // namespace corkle
