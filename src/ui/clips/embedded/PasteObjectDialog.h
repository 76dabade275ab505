#pragma once
// "形式を選択して貼り付け": an object from the clipboard into an embedded-
// document clip, embedded or, for a file the clipboard names, linked.

#include "InsertObjectDialog.h"

#include <optional>

class QRadioButton;

namespace corkle {

class Clipboard;

// What the clipboard offers an embedded-document clip: an object copied
// from a board, or a local file (the first one named).
struct ClipboardObject {
  std::optional<EmbeddedObject> object;
  QString file;
  bool any() const { return object.has_value() || !file.isEmpty(); }
};
ClipboardObject clipboardObject(const Clipboard &clipboard);

class PasteObjectDialog : public QDialog {
  Q_OBJECT
public:
  PasteObjectDialog(QWidget *parent, ClipboardObject offer);
  InsertedObject result() const { return m_result; }
  QRadioButton *embedButton() const { return m_embed; }
  QRadioButton *linkButton() const { return m_link; }
  void accept() override;

private:
  ClipboardObject m_offer;
  QRadioButton *m_embed;
  QRadioButton *m_link;
  InsertedObject m_result;
};

} // namespace corkle
