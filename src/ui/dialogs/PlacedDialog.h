#pragma once
// The base of the dialogs a menu opens: placed by the dialog-position rule
// near the point where the menu was opened.

#include <QDialog>

namespace corkle {

class PlacedDialog : public QDialog {
  Q_OBJECT
public:
  using QDialog::QDialog;
  // Centred on the point, kept 32 pixels inside the screen.
  void placeAt(QPoint popupPoint);
};

} // namespace corkle
