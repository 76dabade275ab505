/*
 * Lists every page as its key character plus title, shows the counts of the highlighted page
 * below, and reports the chosen row as the page index. The list starts on the page currently
 * shown.
 */
#include "PageJumpDialog.h"

#include "Board.h"
#include "Interaction.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

QString pageKeyChar(int page) {
  // Pages 0 to 8 get the digits 1 to 9 and later pages letters from A: page 9 gives "A", page 14
  // gives "F".
  return page < 9 ? QString::number(page + 1) : QString(QChar(u'A' + (page - 9)));
}

PageJumpDialog::PageJumpDialog(QWidget *parent, const BoardModel &board)
    : SmallDialog(parent, tr("頁を指定して移動"), tr("頁移動\n設定画面"), QSize(330, 300)), m_board(board) {
  setObjectName(QStringLiteral("Form5"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setGeometry(104, 8, 218, 250);
  for (int i = 0; i < kPageCount; ++i)
    m_list->addItem(pageKeyChar(i) + QStringLiteral("/ ") +
                    board.settings.pages[static_cast<size_t>(i)].title);
  m_counts = new QLabel(this);
  m_counts->setObjectName(QStringLiteral("Label2"));
  m_counts->setGeometry(104, 264, 218, 28);
  m_counts->setWordWrap(true);
  // The row is -1 when the list has no current item; the label keeps its last text then.
  auto showCounts = [this](int row) {
    if (row >= 0) m_counts->setText(pageCountsText(m_board, row));
  };
  connect(m_list, &QListWidget::currentRowChanged, this, showCounts);
  connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
  m_list->setCurrentRow(board.settings.showLayer);
  // Called directly so the label is filled even if setting the row emitted no change.
  showCounts(board.settings.showLayer);
  // A page's key character selects its line.
  m_list->setFocus();
  finish();
}

int PageJumpDialog::selectedPage() const {
  // Rows were added in page order, so the row is the page index; -1 when none is current.
  return m_list->currentRow();
}

} // namespace corkle
