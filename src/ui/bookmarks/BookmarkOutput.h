#pragma once
// A web page kept as a bookmark: as a label attribute text on the clipboard
// (pasted, it becomes a launcher label for the page) or as a new entry of
// the board's bookmark file, as the settings choose.

#include <QString>

namespace corkle {

struct BoardParts;

// `title`: the page clip's comment; `address`: the page it shows. False,
// with the failure shown, when the bookmark file could not be written; the
// file and the clipboard are then unchanged.
bool outputBookmark(BoardParts &parts, const QString &title, const QString &address);

} // namespace corkle
