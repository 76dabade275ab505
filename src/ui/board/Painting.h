#pragma once
// Colours and fonts as stored, turned into what Qt paints with.

#include "Clip.h"

#include <QColor>
#include <QFont>

namespace corkle {

QColor toQColor(ColorRef color);
ColorRef fromQColor(const QColor &color);
QFont toQFont(const ClipFont &font);
// Keeps name, height, size and styles of the stored font where Qt's font
// has nothing to say about them.
ClipFont fromQFont(const QFont &font, ColorRef color);
QColor fontColor(const ClipFont &font);

// The Windows Japanese font names map to the metric-compatible IPA fonts.
void installFontSubstitutions();

} // namespace corkle
