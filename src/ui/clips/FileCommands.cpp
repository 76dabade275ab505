#include "FileCommands.h"

#include "ClipCommands.h"

namespace corkle::clipcommands {

void reloadClip(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &open) {
  const QString link = clip.link;
  if (!open(dataFilePath(parts, clip))) return;
  clip.link = link;
  parts.board->announceChanged(&clip, ClipChange::Link);
}

} // namespace corkle::clipcommands
