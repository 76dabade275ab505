#pragma once
// Alt+1 .. Alt+9 and Alt+0 jump to the clips bound to them; the clip list
// picks a clip of the page or of every page.

#include "Board.h"

#include <QList>
#include <QString>
#include <optional>

namespace corkle {

inline const char *const kUnbound = "----";

// The lowest key slot (1..10: Alt+1 .. Alt+9, Alt+0) bound to the clip, or 0.
int shortcutSlotOf(const BoardModel &board, const QString &name);
// The shortcut dialog's OK: slot 0 ("設定なし") frees the clip's lowest
// slot; any other slot takes the clip, whatever it held before. Other slots
// holding the clip keep it.
void bindShortcut(BoardModel &board, const QString &name, int slot);

// Where a jump to the clip goes: the page shown when the clip is on it, else
// the lowest page it is on; none for a closed clip or no clip.
std::optional<int> jumpPageFor(const BoardModel &board, const QString &name);

// A line of the clip list: "name / comment" (a memo without a comment shows
// its first line) and its detail line "PAGE 1 3 / notes.txt".
struct ClipListEntry {
  QString name;
  QString line;
  QString detail;
};
QList<ClipListEntry> clipListEntries(const BoardModel &board, bool allPages);
// The first page of a detail line (0-based); none when it names none.
std::optional<int> firstPageOfDetail(const QString &detail);

} // namespace corkle
