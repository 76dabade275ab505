#include "Clip.h"

#include <algorithm>

namespace corkle {

namespace {
// Windows MulDiv: rounds half away from zero.
int mulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  const long long h = c / 2;
  return static_cast<int>(p >= 0 ? (p + h) / c : (p - h) / c);
}

// Font sizes beyond any screen (a damaged file) are held to a sane range.
int saneFontValue(int v) {
  return std::clamp(v, -32767, 32767);
}
} // namespace

int TFontRec::size() const {
  return -mulDiv(saneFontValue(height), 72, 96);
}
void TFontRec::setSize(int points) {
  // The height stays in the range a height read from the file has, so the
  // size written back gives the same height again.
  setHeight(-mulDiv(saneFontValue(points), 96, 72));
}

std::unique_ptr<TClip> makeClip(TClipKind kind, int number) {
  switch (kind) {
  case TClipKind::ckMemo:
    return std::make_unique<TMemoClip>(number);
  case TClipKind::ckLabel:
    return std::make_unique<TLabelClip>(number);
  case TClipKind::ckImage:
    return std::make_unique<TImageClip>(number);
  case TClipKind::ckOLE:
    return std::make_unique<TOleClip>(number);
  case TClipKind::ckHTML:
    return std::make_unique<THtmlClip>(number);
  case TClipKind::ckTable:
    return std::make_unique<TTableClip>(number);
  }
  return nullptr;
}

} // namespace corkle
