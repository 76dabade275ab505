#pragma once
// The look of the program's small dialogs: no caption bar, a bold heading
// on a disabled background panel, "了解(&Y)" and "取消(&N)", moved by
// pressing anywhere, placed near where their menu was opened.

#include "PlacedDialog.h"

class QLabel;
class QPushButton;

namespace corkle {

class SmallDialog : public PlacedDialog {
  Q_OBJECT
public:
  SmallDialog(QWidget *parent, const QString &caption, const QString &heading, QSize size);
  QPushButton *okButton() const { return m_ok; }
  QPushButton *cancelButton() const { return m_cancel; }
  QLabel *heading() const { return m_heading; }

protected:
  // Call once the dialog's own controls exist.
  void finish();

private:
  QLabel *m_heading;
  QPushButton *m_ok;
  QPushButton *m_cancel;
};

} // namespace corkle
