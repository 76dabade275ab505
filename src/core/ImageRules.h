#pragma once
// Sizes of a picture clip: reduced to the area of a TSize square, any zoom
// with its lower bound, and the double-click test.

#include <QByteArray>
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

// "BMP", "ICO", "JPEG", "WMF" or "EMF" judged by the first bytes of a
// picture file alone, or empty when they match none.
QString pictureFormatOf(const QByteArray &bytes);

// The type (upper-case extension) a picture is stored under: the given
// extension when it names the format of the bytes ("JPG" and "JPEG" both
// name JPEG), else that format's usual extension. Bytes of no known format
// keep the extension when it is a supported one, else take the fallback.
QString pictureTypeFor(const QByteArray &bytes, const QString &extension,
                       const QString &fallback = QStringLiteral("BMP"));

} // namespace corkle
