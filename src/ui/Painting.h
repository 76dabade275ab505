#pragma once
// Colours and fonts as stored, turned into what Qt paints with.

#include "Clip.h"

#include <QColor>
#include <QFont>

namespace corkle {

QColor toQColor(TColor color);
TColor fromQColor(const QColor &color);
QFont toQFont(const TFontRec &font);
// Keeps name, height, size and styles of the stored font where Qt's font
// has nothing to say about them.
TFontRec fromQFont(const QFont &font, TColor color);
QColor fontColor(const TFontRec &font);

// The Windows Japanese font names map to the metric-compatible IPA fonts.
void installFontSubstitutions();

} // namespace corkle
