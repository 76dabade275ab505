#pragma once
// The board's interaction rules on the state alone: activating, dragging
// and snapping clips, groups, pages, selection and scrolling. Views call
// these and then follow the records.

#include "Board.h"
#include "Geometry.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <optional>

namespace corkle {

// The named clip becomes the current one and the current one of its kind,
// and, unless told otherwise, the one the page remembers. A name no clip
// has leaves no clip current.
enum class RememberOnPage { Yes, No };
void makeCurrent(BoardModel &board, const QString &name, RememberOnPage remember = RememberOnPage::Yes);

// A press on a clip: it comes to the front, joins or leaves the group
// (Ctrl), becomes current and remembered for the page, and arms a drag.
void activateClip(BoardModel &board, const QString &name, bool ctrl, QPoint press);
void leaveGroupMode(BoardModel &board);
bool isGroupMember(const BoardModel &board, const QString &name);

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

// Pages.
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

// Which clip of the shown page a selection makes current, starting from the
// current clip (or, when it is not on the page, the page's remembered one).
enum class ClipStep {
  Last,    // that clip, left as it is: nothing comes to the front
  Again,   // that clip, selected anew
  Forward, // the next one in walk order, round to the first
  Back,    // the previous one, round to the last
};
// Makes a clip of the shown page current and announces it; nothing when the
// page has no clips. Except for Last, the clip is selected as a press at its
// top-left corner would: it comes to the front, a group it is not in ends,
// the page remembers it and popups open at its corner; it is scrolled into
// view when the virtual desktop is on. Returns the clip made current.
std::optional<QString> selectClip(BoardModel &board, ClipStep step);

// Scrolls the view by (dx, dy), clamped to the virtual desktop; every clip
// moves the other way. Returns the deltas applied.
QPoint clampScroll(BoardModel &board, int dx, int dy);
QString rangeCaption(const BoardModel &board);
// A new size of the virtual desktop: never below the view; when it ends
// before the view's far edge the view scrolls back first. Returns the sizes
// applied.
QSize setVirtualSize(BoardModel &board, int width, int height);

// What the header and the hint show for an item (1 data name, 2 clip name,
// 3 position and size, 4 comment); nothing for any other item.
std::optional<QString> clipItemText(const BoardModel &board, const ClipRecord &clip, int item);
// Whether that text follows what is typed into the clip: a memo without a
// comment shows its first line.
bool clipItemShowsTypedText(const ClipRecord &clip, int item);
// True when the item shows the clip's place, which every move changes.
bool clipItemShowsPosition(int item);

// What Enter in the header does with the name typed into it while the header
// shows the data name.
enum class HeaderFileAction {
  LoadFile,       // the file is loaded into the clip, which links to it
  BindToLocalDoc, // "LOCAL": the clip keeps its data in the LocalDoc folder
  FileNotFound,   // "ファイルが見つかりません"
  PutBack,        // nothing happens; the header shows the data name again
  NotYetOffered,  // "将来装備"
  InsertObject,   // the embedded object's insert dialog opens
  Navigate,       // the web page goes to the address
};
HeaderFileAction headerFileAction(ClipKind kind, const QString &typed, bool fileExists);

// A locked clip is freed, a free one locked.
void toggleLock(BoardModel &board, ClipRecord &clip);

// Places a dialog centred on the last popup point, 32 pixels inside the screen.
QPoint placeDialog(QPoint popupPoint, QSize dialog, QSize screen);

// Closes a clip: off every page, out of the shortcuts, into its kind's
// closed list; the next clip of the page becomes current. Its LocalDoc file
// goes with the next save, so nothing is lost before the board is saved.
void closeClipOnBoard(BoardModel &board, const QString &name);

// New clips at the last popup point, current on the current page.
LabelRecord *addLabelClip(BoardModel &board);
ImageRecord *addPictureClip(BoardModel &board);
TableRecord *addTableClip(BoardModel &board);
// An empty embedded-document clip at the last popup point: the default size
// and mode, its own name as the comment.
EmbeddedDocRecord *addEmbeddedDocClip(BoardModel &board);

// Memos.
inline constexpr qint64 kMemoFileLimit = 32000;
inline const char *const kMsgTooLarge = "32KB以上のファイルは読み込めません";
MemoRecord *addMemoClip(BoardModel &board);
bool reduceMemo(BoardModel &board, MemoRecord &memo);  // "縮小表示"
bool restoreMemo(BoardModel &board, MemoRecord &memo); // "等倍表示"

} // namespace corkle
