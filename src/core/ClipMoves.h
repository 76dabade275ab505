#pragma once
// Moving and resizing clips by the mouse: drag steps, the grid, a
// picture's aspect, and the lock that holds a clip in place.

#include "Board.h"

#include <QList>
#include <QPoint>

namespace corkle {

// One step of a drag of the named clip to the mouse point (in the clip's
// own coordinates). Returns the clips whose bounds changed.
QList<ClipRecord *> dragClip(BoardModel &board, const QString &name, bool leftHeld, QPoint mouse);
// The release: snaps to the grid when it is on. Returns the snapped clips.
QList<ClipRecord *> endDrag(BoardModel &board);
// Snaps the clip's position (not its size) to the grid.
void snapClip(const BoardModel &board, ClipRecord &clip);
QList<ClipRecord *> snapAllToGrid(BoardModel &board);
// The keep-aspect rule of a picture on release.
void keepPictureAspect(ImageRecord &image);

// A locked clip is freed, a free one locked.
void toggleLock(BoardModel &board, ClipRecord &clip);

} // namespace corkle
