#pragma once

#include <QPoint>
#include <QSize>

namespace corkle {

// Places a dialog centred on the last popup point, 32 pixels inside the screen.
QPoint placeDialog(QPoint popupPoint, QSize dialog, QSize screen);

} // namespace corkle
