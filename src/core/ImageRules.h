#pragma once
// Sizes of a picture clip: reduced to the area of a TSize square, any zoom
// with its lower bound, and the double-click test.

#include <QSize>
#include <QString>

namespace corkle {

QSize reducedSize(QSize natural, int tSize);
// The smallest percentage that keeps at least 1024 square pixels.
int minimumZoom(QSize natural);
QSize zoomedSize(QSize natural, int percent); // clamps to the minimum first
bool isReducedSize(QSize shown, int tSize);
// A picture drawn transparent leaves out the colour of its bottom-left
// pixel; only bitmaps are drawn so (icons and metafiles bring their own
// transparency, JPEG pictures have none).
bool keysOutCornerColour(const QString &pictureFormat);
// A pasted metafile is stored as EMF from 1024 pixels on, else as WMF.
const char *pastedMetafileType(QSize natural);

} // namespace corkle
