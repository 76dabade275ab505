#pragma once
// "リンク設定": the program or document a clip's link opens, its working
// directory and its arguments.

#include "ClipLinks.h"

#include "PlacedDialog.h"

class QLineEdit;
class QPushButton;

namespace corkle {

class LinkSettingsDialog : public PlacedDialog {
  Q_OBJECT
public:
  LinkSettingsDialog(QWidget *parent, const ClipLink &link);
  // The three texts as typed.
  ClipLink link() const;

  QLineEdit *fileEdit() const { return m_file; }
  QLineEdit *directoryEdit() const { return m_directory; }
  QLineEdit *argumentsEdit() const { return m_arguments; }
  QPushButton *okButton() const { return m_ok; }

private:
  void browse();

  QLineEdit *m_file;
  QLineEdit *m_directory;
  QLineEdit *m_arguments;
  QPushButton *m_ok;
};

} // namespace corkle
