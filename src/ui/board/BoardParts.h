#pragma once
// The parts of the board window, each a class of its own, and what they
// share. The board window owns them; each part reaches the others here.

#include "Board.h"
#include "WebView.h"
#include "Workspace.h"

namespace corkle {

class BoardInput;
class ClipArrivals;
class Clipboard;
class ClosedClips;
class BoardOverlays;
class BoardScroller;
class BoardTray;
class BoardWindow;
class ClipControllers;
class ClipViews;
class CommandDispatcher;
class FindBar;
class GroupMenu;
class Launcher;
class PageNavigator;

struct BoardParts {
  BoardModel *board = nullptr;
  BoardWindow *window = nullptr; // the surface every view lies on, and the parent of dialogs
  const WorkspacePaths *paths = nullptr;
  Launcher *launcher = nullptr;
  Clipboard *clipboard = nullptr;
  ClipViews *views = nullptr;
  BoardOverlays *overlays = nullptr;
  BoardInput *input = nullptr;
  PageNavigator *pages = nullptr;
  BoardScroller *scroller = nullptr;
  BoardTray *tray = nullptr;
  ClipControllers *controllers = nullptr;
  CommandDispatcher *commands = nullptr;
  ClipArrivals *arrivals = nullptr;
  ClosedClips *closed = nullptr;
  GroupMenu *groups = nullptr;
  FindBar *find = nullptr;
  const WebViewFactory *webViews = nullptr; // none: web clips show no page
};

} // namespace corkle
