#pragma once
// Turning the board's pages, and what the menus say about a page.

#include "Board.h"

#include <QString>
#include <QStringList>

namespace corkle {

// The page shown is laid out again as after a turn to it (its labels come
// to the front); it announces the page all the same.
void showPageAgain(BoardModel &board);
void nextPage(BoardModel &board);
void previousPage(BoardModel &board);
void goToPage(BoardModel &board, int page); // 0-based
// The settings dialog's look at a page: the board shows it, while the page
// stored as shown stays until the look ends, either keeping the page shown
// (the settings were applied) or going back to the page shown before.
void previewPage(BoardModel &board, int page);
void endPagePreview(BoardModel &board, bool keepShownPage);
// Consumes one queued link command; true when it asked for a page redraw.
bool runPendingPageJump(BoardModel &board);
QString pageMenuTitle(const BoardModel &board);  // "// Corkle [title]"
QString pageLabelTitle(const BoardModel &board); // " [title] "
// "Memo=m Image=i OLE=o HTML=h Label=l" for one page.
QString pageCountsText(const BoardModel &board, int page);
QStringList clipListOfPage(const BoardModel &board, int page);

} // namespace corkle
