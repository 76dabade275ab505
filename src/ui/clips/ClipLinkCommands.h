#pragma once

#include "BoardParts.h"

namespace corkle::clipcommands {

// Runs the clip's link: launches its program or document, shows why it
// cannot, or carries out its built-in command. A page jump waits in the
// queue; `runLinkNow` runs it at once, as menus and keys do.
void runClipLink(BoardParts &parts, ClipRecord &clip);
void runLinkNow(BoardParts &parts, ClipRecord &clip);

} // namespace corkle::clipcommands
