#pragma once
// An SVG drawing taken from the clipboard becomes a picture of pixels: the
// board stores pictures only in the formats its files name.

#include <QByteArray>
#include <QImage>

namespace corkle {

// The longest side an SVG drawing is drawn at; larger drawings are scaled
// down with their aspect kept.
inline constexpr int kSvgLongestSide = 4096;

// The drawing at its own size (its width and height, else its view box) on
// white, as a metafile is drawn on paper. Null when the bytes are no SVG a
// renderer can draw, or the drawing has no size.
QImage drawSvgPicture(const QByteArray &svg);

} // namespace corkle
