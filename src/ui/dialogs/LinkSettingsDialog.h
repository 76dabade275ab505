#pragma once
// "リンク設定": the program or document a clip's link opens, its working
// directory and its arguments.

#include "ClipLinks.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace corkle {

class LinkSettingsDialog : public QDialog {
  Q_OBJECT
public:
  LinkSettingsDialog(QWidget *parent, const ClipLink &link);
  // Centred on the point, kept 32 pixels inside the screen.
  void placeAt(QPoint popupPoint);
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
