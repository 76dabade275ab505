#pragma once
// Whether a text still holds Japanese: kana, the CJK ideographs and the
// full-width forms, as an English interface must show none of them.

#include <QString>

namespace testtext {

inline bool holdsJapanese(const QString &text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef))
      return true;
  }
  return false;
}

} // namespace testtext
