/*
 * Sets EWMH window type and state properties on a widget's native X11 window through XCB. Each
 * atom is asked for by name from the server, with one blocking round trip per name.
 */
#include "X11Desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace corkle {

namespace {
xcb_atom_t atom(xcb_connection_t *c, const char *name) {
  xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
  // A failed lookup yields XCB_ATOM_NONE, and the caller writes that into the property as it is.
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t a = reply->atom;
  free(reply);
  return a;
}
} // namespace

void markAsDesktopWindow(QWidget *window, bool desktopType, bool skipTaskbar) {
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Without an X11 connection, as on other platforms, nothing is changed.
  if (!x11 || !x11->connection()) return;
  xcb_connection_t *c = x11->connection();
  // winId() gives the widget a native window if it had none.
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (desktopType) {
    const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktop = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, 1, &desktop);
  }
  std::vector<xcb_atom_t> states;
  states.push_back(atom(c, "_NET_WM_STATE_BELOW"));
  if (skipTaskbar) {
    states.push_back(atom(c, "_NET_WM_STATE_SKIP_TASKBAR"));
    states.push_back(atom(c, "_NET_WM_STATE_SKIP_PAGER"));
  }
  // Replace mode writes the whole list, so BELOW is always set and any states set before are
  // dropped.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(states.size()), states.data());
  xcb_flush(c);
}

} // namespace corkle
