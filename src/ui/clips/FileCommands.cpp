#include "FileCommands.h"

#include "ClipCommands.h"

namespace corkle::clipcommands {

void reloadClip(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &open) {
  const QString link = clip.link;
  if (!open(dataFilePath(parts, clip))) return;
  clip.link = link;
  parts.board->announceChanged(&clip, ClipChange::Link);
}

void editClipElsewhere(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &write,
                       const QString &program) {
  const QString path = dataFilePath(parts, clip);
  if (write && !write(path)) return;
  openElsewhere(parts, path, program);
}

} // namespace corkle::clipcommands
