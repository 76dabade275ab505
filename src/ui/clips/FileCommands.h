#pragma once
// The file items the clip kinds share, written once; each kind hands in
// how its data is read from a file.

#include "BoardParts.h"

#include <functional>

namespace corkle::clipcommands {

// "再読み込み(&R)": reads the clip's data file again through `open`, the
// kind's own opening of a file, which shows why it cannot. The clip keeps its
// binding ("Local" or its link); a file that cannot be read leaves the clip
// as it was.
void reloadClip(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &open);

// "他のソフトで編集(&G)": writes the clip's data file through `write`, the
// kind's own writing of its data, and hands the file to `program`, or to the
// desktop's handler for documents when none is set. Without `write` the file
// is handed over as it stands. Nothing is handed over when the write fails.
void editClipElsewhere(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &write,
                       const QString &program);

} // namespace corkle::clipcommands
