/*
 * Converts stored colours and fonts to Qt's and back. A colour value either names a system colour
 * or holds red, green and blue bytes. Stored font heights are pixel sizes, and their sign is
 * dropped on the way to Qt. A negative pixel height comes back when a pixel size is set. Font
 * substitutions for the Japanese font names are installed once for the whole application.
 */
#include "Painting.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

namespace corkle {

QColor toQColor(ColorRef c) {
  const auto u = static_cast<quint32>(c);
  // With the high bit set, the low byte picks an entry of the application palette. Unknown bytes
  // fall back to the window colour.
  if (u & 0x80000000u) {
    const QPalette pal = QApplication::palette();
    switch (u & 0xFFu) {
    case 0x05:
      return pal.color(QPalette::Base); // clWindow
    case 0x08:
      return pal.color(QPalette::Text); // clWindowText
    case 0x0F:
      return pal.color(QPalette::Button); // clBtnFace
    case 0x10:
      return pal.color(QPalette::Dark); // clBtnShadow
    case 0x14:
      return pal.color(QPalette::Light); // clBtnHighlight
    case 0x12:
      return pal.color(QPalette::ButtonText); // clBtnText
    case 0x18:
      return pal.color(QPalette::ToolTipBase); // clInfoBk
    case 0x17:
      return pal.color(QPalette::ToolTipText); // clInfoText
    case 0x0D:
      return pal.color(QPalette::Highlight);
    case 0x0E:
      return pal.color(QPalette::HighlightedText);
    case 0x01:
      return pal.color(QPalette::Window); // clBackground
    default:
      return pal.color(QPalette::Window);
    }
  }
  // The low byte is red, the next green, the third blue: 0x00FF8040 gives red 64, green 128, blue
  // 255.
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                static_cast<int>((u >> 16) & 0xFF));
}

ColorRef fromQColor(const QColor &c) {
  return static_cast<ColorRef>(static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
                               (static_cast<quint32>(c.blue()) << 16));
}

QFont toQFont(const ClipFont &f) {
  QFont font(f.name);
  // A damaged file may ask for any height; a board never shows more than this.
  const int px = std::min(std::abs(f.height), 1000);
  // Height zero keeps the family's default size; heights -12 and 12 both give 12 px, and -5000
  // gives 1000.
  if (px > 0) font.setPixelSize(px);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeOut);
  return font;
}

ClipFont fromQFont(const QFont &font, ColorRef color) {
  ClipFont f;
  f.name = font.family();
  // A pixel-sized font is stored as a negative height; otherwise the point size, rounded, goes
  // through `setSize`.
  if (font.pixelSize() > 0)
    f.height = -font.pixelSize();
  else
    f.setSize(qRound(font.pointSizeF()));
  f.color = color;
  f.bold = font.bold();
  f.italic = font.italic();
  f.underline = font.underline();
  f.strikeOut = font.strikeOut();
  return f;
}

QColor fontColor(const ClipFont &f) {
  return toQColor(f.color);
}

void installFontSubstitutions() {
  struct Pair {
    const char16_t *from;
    const char *to;
  };
  static const Pair pairs[] = {
      {u"ＭＳ Ｐゴシック", "IPAPGothic"}, {u"ＭＳ ゴシック", "IPAGothic"}, {u"ＭＳ Ｐ明朝", "IPAPMincho"},
      {u"ＭＳ 明朝", "IPAMincho"},        {u"MS PGothic", "IPAPGothic"},   {u"MS Gothic", "IPAGothic"},
      {u"MS PMincho", "IPAPMincho"},      {u"MS Mincho", "IPAMincho"},
  };
  // Each name maps to its IPA family first and to DejaVu Sans when that is not installed.
  for (const Pair &p : pairs)
    QFont::insertSubstitutions(QString::fromUtf16(p.from),
                               {QString::fromLatin1(p.to), QStringLiteral("DejaVu Sans")});
}

} // namespace corkle
