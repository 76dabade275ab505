#pragma once
#include <QDialog>

namespace corkle {

// The version box of the board menu's first item.
class AboutBox : public QDialog {
  Q_OBJECT
public:
  explicit AboutBox(QWidget *parent = nullptr);
};

} // namespace corkle
