#pragma once
// Which Qt platform the board starts on. The board must stay beneath every
// other window, which an X11 client can ask for and a Wayland client cannot
// through the standard shell: in a Wayland session it runs through XWayland.

#include <QString>
#include <QStringList>

namespace corkle {

enum class SessionPlatform {
  AsGiven,       // not a Wayland session, or the user chose a platform
  XWayland,      // a Wayland session with XWayland: the board runs on xcb
  NativeWayland, // a Wayland session without XWayland: an ordinary window
};

// The environment variables the choice depends on, as the process got them.
struct SessionEnvironment {
  QString waylandDisplay; // WAYLAND_DISPLAY
  QString sessionType;    // XDG_SESSION_TYPE
  QString qtPlatform;     // QT_QPA_PLATFORM
  QString x11Display;     // DISPLAY
};

SessionPlatform chooseSessionPlatform(const SessionEnvironment &env, const QStringList &arguments);

// Must run before the application object exists: sets the platform the
// choice asks for and says so on stderr; a native Wayland start also shows
// a message once the application runs.
void prepareSessionPlatform(int argc, char **argv);

} // namespace corkle
