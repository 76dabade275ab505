/*
 * Shows one line per closed clip with the highlighted clip's data name below. chosen maps the
 * selected row back to a clip name through m_rows, the copy of the rows kept in list order. A
 * double-click or the relabelled OK button accepts.
 */
#include "RestoreDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

RestoreDialog::RestoreDialog(QWidget *parent, const QList<ClosedClipRow> &rows, const QString &preselected)
    : SmallDialog(parent, tr("削除クリップ一覧画面"), tr("削除クリップ\n一覧画面"), QSize(360, 300)),
      m_rows(rows) {
  setObjectName(QStringLiteral("Form11"));
  okButton()->setText(tr("復活(&Y)"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setGeometry(104, 8, 248, 250);
  for (const ClosedClipRow &row : rows)
    m_list->addItem(row.line);
  m_data = new QLabel(this);
  m_data->setObjectName(QStringLiteral("Label2"));
  m_data->setGeometry(104, 264, 248, 28);
  m_data->setWordWrap(true);
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    // The bounds check covers row -1 when the current item is cleared.
    m_data->setText(row >= 0 && row < m_rows.size() ? m_rows.at(row).dataName : QString());
  });
  connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
  for (qsizetype i = 0; i < rows.size(); ++i)
    if (rows.at(i).name == preselected) m_list->setCurrentRow(int(i));
  m_list->setFocus();
  finish();
}

QString RestoreDialog::chosen() const {
  // Goes by the selection, not the current row: a current row without a selection counts as no
  // choice.
  const QList<QListWidgetItem *> selected = m_list->selectedItems();
  if (selected.isEmpty()) return {};
  const int row = m_list->row(selected.first());
  return row >= 0 && row < m_rows.size() ? m_rows.at(row).name : QString();
}

} // namespace corkle
