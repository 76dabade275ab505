#pragma once
// The label frame's bevel: every edge pixel is the colour the board shows
// beneath it, lightened or darkened, so the edge reads as raised or sunken
// on any background.

#include <QImage>

namespace corkle {

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };

QRgb lighten(QRgb colour); // halfway to white, rounded down
QRgb darken(QRgb colour);  // halfway to black

// Draws the bevel into `out` (same size as `beneath`, transparent where
// nothing is drawn). `lineLight` and `lineDark` are the fixed colours of
// the line shapes.
void shadeBevel(QImage &out, const QImage &beneath, bool raised, int bevelWidth, BevelShape shape,
                QRgb lineLight = qRgb(255, 255, 255), QRgb lineDark = qRgb(128, 128, 128));

} // namespace corkle
