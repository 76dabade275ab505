#pragma once
// The board put away and brought back through the tray icon and the
// minimise command. The icon's right-click opens the main menu while the
// board shows and the tray menu while it is put away.

#include "BoardParts.h"
#include "BoardPresence.h"

namespace corkle {

class TrayIcon;

class BoardTray {
public:
  // `icon` may be null: the board then behaves as on a desktop without a
  // notification area.
  BoardTray(BoardParts &parts, TrayIcon *icon);

  // Shows the icon with the main menu; the menus must exist.
  void start();
  bool trayAvailable() const;
  bool isPutAway() const { return m_putAway; }
  TrayIcon *icon() const { return m_icon; }

  void putAway();
  void toggle();
  void bringBack();
  // The desktop restored the minimised board (its taskbar button, a later
  // start of the program).
  void followRestoredByDesktop();
  // The desktop minimised the board itself: the icon offers the way back.
  void followMinimisedByDesktop();

private:
  void apply(const PresenceStep &step);
  bool hideIcon() const;

  BoardParts &m_parts;
  TrayIcon *m_icon;
  bool m_putAway = false;
};

// The program's icon, drawn: a cork board with a pin.
QIcon programIcon();

} // namespace corkle
