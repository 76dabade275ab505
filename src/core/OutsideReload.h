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
// The same, of a workspace file's bytes as buildWorkspaceProfile() made them.
QByteArray comparableProfile(const QByteArray &profileBytes);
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

// A clip's data read again from its file, as the load reads it: a memo's or
// label's text, a table's cells, a picture, an embedded document. The file
// is stamped with the bytes read. False when the file cannot be read or does
// not fit the clip (too large, a damaged document): the clip keeps what it
// has and the file keeps its old stamp, so a save still asks before writing
// over it.
bool rereadClipData(BoardModel &board, ClipRecord &clip, const QString &path);

} // namespace corkle
