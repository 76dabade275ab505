#pragma once
// Taking in a workspace another program changed (an editor, a sync engine)
// while the board runs: what counts as unsaved, and how a fresh load of the
// folder becomes the running board without replacing its records, so that
// the views that show them follow the announcements as for any edit.

#include "Board.h"

#include <QByteArray>
#include <QString>

namespace corkle {

// The workspace file the board would write now, without what only says
// where the user looks (the page shown, the current clips, the scroll
// positions): a change of those alone leaves nothing unsaved.
QByteArray comparableProfile(const BoardModel &board);
// The board holds something its files do not: data typed since it was read
// or written, or attributes that differ from the profile of the last load
// or save.
bool changedSinceLastReadOrWrite(const BoardModel &board);

// Takes over what `fresh` (a load of the same folder) holds: settings,
// clips, stacking order, shortcuts and stamps. Clips keep their records;
// a clip the file no longer has is closed, a new one is added. The page
// shown and the current clip stay where they still exist. `fresh` is left
// unusable.
void takeReloadedBoard(BoardModel &live, BoardModel &fresh);

// A memo's or label's text read again from its file; false when the file
// cannot be read (the clip keeps its text) or the kind has no text file.
bool rereadTextData(BoardModel &board, ClipRecord &clip, const QString &path);

} // namespace corkle
