/*
 * Lists the titled entries of a web clip's history and keeps, in m_entries, the history index
 * behind each row, because row numbers and history indexes need not match. The label under the
 * list shows the address of the current row. OK or a double-click records that row's history index
 * and accepts; Cancel leaves -1.
 */
#include "WebHistoryDialog.h"

#include "WebHistory.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

WebHistoryDialog::WebHistoryDialog(QWidget *parent, const WebHistory &history)
    : SmallDialog(parent, tr("HTML履歴表示"), tr("HTML履歴\n選択画面"), QSize(420, 260)), m_history(history),
      m_entries(history.titledEntries()) {
  setObjectName(QStringLiteral("Form8"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setGeometry(104, 8, 303, 191);
  for (int i : std::as_const(m_entries))
    m_list->addItem(history.title(i));
  m_address = new QLabel(this);
  m_address->setObjectName(QStringLiteral("Label2"));
  m_address->setGeometry(104, 204, 303, 20);
  // indexOf gives -1 when the history's position is not among the listed entries, which leaves no
  // row current; the label still shows that position's address.
  m_list->setCurrentRow(static_cast<int>(m_entries.indexOf(history.pos())));
  m_address->setText(history.url(history.pos()));
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when no row is current, and the label then keeps its last address.
    if (row >= 0) m_address->setText(m_history.url(m_entries.at(row)));
  });
  connect(m_list, &QListWidget::itemDoubleClicked, this, &WebHistoryDialog::choose);
  connect(okButton(), &QPushButton::clicked, this, &WebHistoryDialog::choose);
  connect(cancelButton(), &QPushButton::clicked, this, [this] { m_chosen = -1; });
  m_list->setFocus();
  finish();
}

void WebHistoryDialog::choose() {
  const int row = m_list->currentRow();
  // Nothing selected: OK does nothing.
  if (row < 0 || !m_list->currentItem()->isSelected()) return;
  // This stores the history index, not the row, so jumpTo in the caller lands on the right entry.
  m_chosen = m_entries.at(row);
  accept();
}

} // namespace corkle
