#include "PlacedDialog.h"

#include "Interaction.h"

#include <QGuiApplication>
#include <QScreen>

namespace corkle {

void PlacedDialog::placeAt(QPoint p) {
  // An offscreen run has no screen: the dialog is placed as on a 1280×800 one.
  QSize screen(1280, 800);
  if (QScreen *s = QGuiApplication::primaryScreen()) screen = s->geometry().size();
  move(placeDialog(p, frameGeometry().size(), screen));
}

} // namespace corkle
