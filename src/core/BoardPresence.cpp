/*
 * Small pure functions that decide, from HideIcon, tray availability and the board's current
 * presence, which presence the board takes next, which tray menu goes with it and whether it now
 * counts as put away. The window code applies the step they return.
 */
#include "BoardPresence.h"

#include "IniFile.h"

namespace corkle {

bool hideIconOnDisk(const QString &iniPath) {
  // A missing key or section counts as true.
  return IniFile::load(iniPath).readBool(QStringLiteral("Window"), QStringLiteral("HideIcon"), true);
}

PresenceStep putAwayStep(bool hideIcon, bool trayAvailable) {
  // E.g. HideIcon with no tray available gives Minimised, so the board still keeps a way back.
  const BoardPresence away = hideIcon && trayAvailable ? BoardPresence::Hidden : BoardPresence::Minimised;
  return {away, TrayMenu::PutAway, true};
}

std::optional<PresenceStep> trayToggleStep(bool hideIcon, BoardPresence now, bool putAway,
                                           bool selectionBusy) {
  if (selectionBusy) return std::nullopt;
  // With HideIcon on, a minimised board counts like a hidden one and is shown.
  if (hideIcon) {
    if (now == BoardPresence::Shown) return PresenceStep{BoardPresence::Hidden, TrayMenu::PutAway, true};
    return PresenceStep{BoardPresence::Shown, TrayMenu::Main, false};
  }
  if (putAway) return PresenceStep{BoardPresence::Shown, TrayMenu::Main, false};
  return PresenceStep{BoardPresence::Minimised, TrayMenu::PutAway, true};
}

PresenceStep bringBackStep() {
  // Showing a hidden board and restoring a minimised one end the same way.
  return {BoardPresence::Shown, TrayMenu::Main, false};
}

QString trayTip(const QString &hint, bool showHint) {
  // left() counts UTF-16 units, so a character outside the BMP takes two of the 63.
  return showHint ? hint.left(63) : QString();
}

} // namespace corkle
