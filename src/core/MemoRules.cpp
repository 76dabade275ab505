/*
 * Switches a memo between a strip that is the default mini width wide and one font height tall
 * (plus 2 with a border) and its stored full size. Locked memos, and memos already in the
 * requested state, return false and announce nothing.
 */
#include "MemoRules.h"

#include <cmath>

namespace corkle {

bool reduceMemo(BoardModel &b, MemoRecord &m) {
  if (m.isLocked() || m.reduced) return false;
  m.normalWidth = m.width;
  m.normalHeight = m.height;
  m.width = b.settings.memoDefault.miniWidth;
  m.height = std::abs(m.font.height) + (m.border ? 2 : 0);
  m.reduced = true;
  b.announceChanged(&m, ClipChange::Geometry | ClipChange::Style);
  return true;
}

bool restoreMemo(BoardModel &b, MemoRecord &m) {
  if (m.isLocked() || !m.reduced) return false;
  m.width = m.normalWidth;
  m.height = m.normalHeight;
  m.reduced = false;
  b.announceChanged(&m, ClipChange::Geometry | ClipChange::Style);
  return true;
}

} // namespace corkle
