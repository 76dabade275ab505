#pragma once
// The board put away and brought back: shown, hidden (the program has no
// taskbar button, so only the tray icon brings it back) or minimised, and
// which menu the tray icon opens in each state.

#include <QString>
#include <optional>

namespace corkle {

enum class BoardPresence { Shown, Hidden, Minimised };
enum class TrayMenu { Main, PutAway };

struct PresenceStep {
  BoardPresence presence;
  TrayMenu menu;
  bool putAway; // the board was put away by the user
  bool operator==(const PresenceStep &) const = default;
};

// "HideIcon" is read from the workspace file on disk each time, not from
// the settings in memory: a change in the settings counts from its save.
bool hideIconOnDisk(const QString &iniPath);

// The minimise command. Hidden needs a tray icon to come back from: without
// one the board is minimised instead.
PresenceStep putAwayStep(bool hideIcon, bool trayAvailable);
// A double-click on the tray icon: shows a hidden board and hides a shown
// one; without HideIcon it restores or minimises by whether the board was
// put away. Nothing while a clip selection runs.
std::optional<PresenceStep> trayToggleStep(bool hideIcon, BoardPresence now, bool putAway,
                                           bool selectionBusy);
// The tray menu's "Corkle を元のサイズに戻す(&R)".
PresenceStep bringBackStep();

// The tray icon's tip: the first 63 characters of the hint, or none.
QString trayTip(const QString &hint, bool showHint);

} // namespace corkle
