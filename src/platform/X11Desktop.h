#pragma once
// The X11 side of keeping the board at the bottom of the window stack.

class QWidget;

namespace corkle {

// Marks the window as the desktop (it then stays beneath every other window
// through clicks and typing) and, when asked, keeps it off the taskbar.
// Does nothing outside X11.
void markAsDesktopWindow(QWidget *window, bool desktopType, bool skipTaskbar);

} // namespace corkle
