#pragma once
// After a save: the LocalDoc files no saved clip refers to go.

#include "Board.h"
#include "IniFile.h"
#include "WorkspaceFolder.h"

namespace corkle {

struct SlotCounts {
  int memo = 0, label = 0, image = 0, ole = 0, html = 0, table = 0;
};
bool isUnreferencedLocalFile(const QString &fileName, const BoardModel &board, const SlotCounts &counts);

// Removes the LocalDoc files of slots beyond the saved counts, of linked
// clips and of closed clips; savedProfile is the workspace file just written.
// A file any clip links to stays.
void removeUnreferencedFiles(BoardModel &board, LocalDoc &localDoc, const IniFile &savedProfile);

} // namespace corkle
