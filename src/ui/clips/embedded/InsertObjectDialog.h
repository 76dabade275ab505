#pragma once
// "オブジェクトの挿入": a new empty document of a chosen type, or an object
// made from a file, embedded (its bytes are copied into the board) or
// linked (the clip shows the file where it lies).

#include "EmbeddedObject.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace corkle {

struct InsertedObject {
  EmbeddedObject object;
  QString linkPath; // empty for an embedded object
  bool isNew = false;
};

class InsertObjectDialog : public QDialog {
  Q_OBJECT
public:
  explicit InsertObjectDialog(QWidget *parent);
  // What the user chose; call after the dialog was accepted.
  InsertedObject result() const { return m_result; }

  QRadioButton *newButton() const { return m_new; }
  QRadioButton *fromFileButton() const { return m_fromFile; }
  QListWidget *typeList() const { return m_types; }
  QLineEdit *fileEdit() const { return m_file; }
  QCheckBox *linkBox() const { return m_link; }

  void accept() override;

private:
  void updateEnabled();

  QRadioButton *m_new;
  QRadioButton *m_fromFile;
  QListWidget *m_types;
  QLineEdit *m_file;
  QCheckBox *m_link;
  QWidget *m_browse;
  InsertedObject m_result;
};

} // namespace corkle
