#pragma once
// The board's commands by id, and the rules that turn keys and double-clicks
// into them. Menus, keys and the tray all run commands through one
// dispatcher by these ids.

#include "Clip.h"
#include "Settings.h"

#include <QRect>
#include <QSize>
#include <Qt>
#include <optional>

namespace corkle {

enum class BoardCommand {
  ShowAbout,
  NewMemo,
  NewMemoFromFile,
  NewLabel,
  NewPicture,
  NewPictureFromFile,
  NewTable,
  NewTableFromFile,
  PasteAttributesAsNewClip,
  SaveNow,
  ShowSaveHistory,
  ChoosePage,
  NextPage,
  PreviousPage,
  QuitWithoutSaving,
  QuitAndSave,
  SelectNextClip,
  SelectPreviousClip,
  ScrollRight,
  ScrollLeft,
  ScrollUp,
  ScrollDown,
  OpenMainMenu,
  ChooseClipPages,
  PasteClipboardAsNewClip,
  RestoreClosedClip,
  OpenSettings,
  ShowHelp,
  PutBoardAway,   // minimise: hide to the tray, or minimise
  BringBoardBack, // the tray menu's restore item
  ToggleBoard,    // a double-click on the tray icon
  ChooseClipFromList,
  NewEmbeddedDoc,
  FindOnBoard,
};

// What a key pressed on a clip (or on the header or tab standing in for it)
// asks for: a command of the board, or a key the current clip's kind answers
// (Enter edits a label's text, Insert switches view-only mode, Shift+Enter
// runs the clip's link).
enum class ClipKey { None, Enter, Insert, RunLink };
struct KeyAction {
  ClipKey clipKey = ClipKey::None;
  std::optional<BoardCommand> command;
  int shortcutSlot = 0; // Alt+1 .. Alt+9: 1..9, Alt+0: 10
  bool isNone() const { return clipKey == ClipKey::None && !command && shortcutSlot == 0; }
};
KeyAction keyActionFor(int key, Qt::KeyboardModifiers modifiers);

// What a double-click on a memo or a picture does: a clip with a link runs
// it (the link's own path), otherwise the kind's setting ("Mini" or "Edit").
enum class DoubleClickAction { Nothing, RunLink, ToggleReducedSize, EditElsewhere };
DoubleClickAction doubleClickAction(const ClipRecord &clip, const QString &setting);

// What Enter in the header does with its text for the item it shows
// (1 data name, 4 comment): a web page's header shows its address again
// instead of taking a comment, and a comment equal to the clip's name (what
// the header showed for a clip without one) is not stored.
enum class HeaderCommit { Nothing, StoreComment, ShowLinkAgain, FileName };
HeaderCommit headerCommitFor(const ClipRecord &clip, ClipItem headerItem, const QString &typed);

// A reduced memo is moved from anywhere; it is never resized by its edges.
bool resizableByEdges(const ClipRecord &clip);
// Away from its edges a memo shows the text cursor.
bool showsTextCursor(ClipKind kind);

// The controls that follow a clip: the header 16 pixels above it, the clip
// tab on its right, the group tab on its left.
QRect headerRectOf(const ClipRecord &clip);
QRect clipTabRectOf(const ClipRecord &clip, const BoardSettings &settings);
QRect groupTabRectOf(const ClipRecord &clip, const BoardSettings &settings);

// The scroll bars and the two corner panels along the board's bottom and
// right edges.
struct ScrollControlsLayout {
  QRect rangePanel, edgePanel, verticalBar, horizontalBar;
};
ScrollControlsLayout scrollControlsLayout(QSize board);

} // namespace corkle
