#pragma once
// "削除クリップの復活(&U)": the list of closed clips and bringing one back.

#include "BoardParts.h"

namespace corkle {

class ClosedClips {
public:
  explicit ClosedClips(BoardParts &parts) : m_parts(parts) {}
  bool any() const { return !m_parts.board->closedClips().isEmpty(); }
  void chooseAndRestore();

private:
  BoardParts &m_parts;
};

} // namespace corkle
