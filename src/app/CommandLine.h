#pragma once
// What the command line asks for before any board starts: the help and the
// version, and the save history of a workspace (listed or restored). These
// run without a display or a window.

#include <optional>

namespace corkle {

// The exit status when the command line asked for one of these, nothing
// when a board is to start.
std::optional<int> runCommandLineTool(int argc, char *argv[]);

} // namespace corkle
