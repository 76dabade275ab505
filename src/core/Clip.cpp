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

int ClipFont::size() const {
  return -mulDiv(saneFontValue(height), 72, 96);
}
void ClipFont::setSize(int points) {
  // The height stays in the range a height read from the file has, so the
  // size written back gives the same height again.
  setHeight(-mulDiv(saneFontValue(points), 96, 72));
}

std::unique_ptr<ClipRecord> makeClip(ClipKind kind, int number) {
  switch (kind) {
  case ClipKind::Memo:
    return std::make_unique<MemoRecord>(number);
  case ClipKind::Label:
    return std::make_unique<LabelRecord>(number);
  case ClipKind::Image:
    return std::make_unique<ImageRecord>(number);
  case ClipKind::EmbeddedDoc:
    return std::make_unique<EmbeddedDocRecord>(number);
  case ClipKind::WebPage:
    return std::make_unique<WebPageRecord>(number);
  case ClipKind::Table:
    return std::make_unique<TableRecord>(number);
  }
  return nullptr;
}

} // namespace corkle
