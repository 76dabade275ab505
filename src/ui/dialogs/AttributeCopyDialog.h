#pragma once
// "属性コピー": the user ticks which of a clip's attributes to copy and puts
// their text on the clipboard or into an attribute file. The dialog only
// reads the clip; its caller puts the accepted text on the clipboard.

#include "AttributeText.h"
#include "SmallDialog.h"

class QLabel;
class QListWidget;

namespace corkle {

class AttributeCopyDialog : public SmallDialog {
  Q_OBJECT
public:
  // `localDocDir` is where an attribute file of data kept on the board goes.
  AttributeCopyDialog(QWidget *parent, const ClipRecord &clip, const QString &localDocDir);

  QListWidget *checkListBox() const { return m_list; }
  QLabel *valueLabel() const { return m_value; }
  QPushButton *fileButton() const { return m_fileButton; }
  QList<Attribute> ticked() const;

  // The text of the ticked attributes; empty with the error shown when the
  // clip cannot give every value.
  QString buildText();
  // "ファイル出力": writes the text where the user says; the dialog stays.
  void writeFile();
  // The text built when the user accepted the dialog.
  QString chosenText() const { return m_chosenText; }

private:
  void accept() override;
  void showValueOf(int row);

  const ClipRecord &m_clip;
  QString m_localDocDir;
  QListWidget *m_list;
  QLabel *m_value;
  QPushButton *m_fileButton;
  QString m_chosenText;
};

} // namespace corkle
