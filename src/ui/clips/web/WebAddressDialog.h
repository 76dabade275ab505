#pragma once
// "URL指定画面": an address to open, with the clip's earlier addresses
// offered in the drop-down list.

#include "SmallDialog.h"

class QComboBox;

namespace corkle {

class WebHistory;

class WebAddressDialog : public SmallDialog {
  Q_OBJECT
public:
  WebAddressDialog(QWidget *parent, const WebHistory &history);
  // The text as the dialog closed: "http://" after cancelling.
  QString address() const;
  QComboBox *comboBox() const { return m_combo; }

private:
  QComboBox *m_combo;
};

} // namespace corkle
