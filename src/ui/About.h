#pragma once
#include <QDialog>

namespace corkle {

// The version box of the board menu's first item.
class TAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget *parent = nullptr);
};

} // namespace corkle
