#include "WebAddressDialog.h"

#include "WebHistory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corkle {

WebAddressDialog::WebAddressDialog(QWidget *parent, const WebHistory &history)
    : SmallDialog(parent, tr("URL指定画面"), tr("URL指定画面"), QSize(490, 96)) {
  setObjectName(QStringLiteral("Form15"));
  heading()->setWordWrap(true); // the heading is the one-line caption: it wraps to fit
  m_combo = new QComboBox(this);
  m_combo->setObjectName(QStringLiteral("ComboBox1"));
  m_combo->setEditable(true);
  // NoInsert keeps typed addresses out of the drop-down, so it only ever holds what the history
  // offers.
  m_combo->setInsertPolicy(QComboBox::NoInsert);
  m_combo->setGeometry(104, 12, 377, 24);
  m_combo->addItems(history.offeredAddresses());
  m_combo->setEditText(QStringLiteral("http://"));
  connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton(), &QPushButton::clicked, this,
          [this] { m_combo->setEditText(QStringLiteral("http://")); });
  // This also covers Escape and the window's close button, which reject without going through the
  // Cancel button.
  connect(this, &QDialog::rejected, this, [this] { m_combo->setEditText(QStringLiteral("http://")); });
  m_combo->setFocus();
  finish();
}

QString WebAddressDialog::address() const {
  return m_combo->currentText();
}

} // namespace corkle
