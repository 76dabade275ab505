#pragma once
// Pages: turning them, choosing one, the pages a clip shows on, and laying
// out the shown page.

#include "BoardParts.h"
#include "Interaction.h"

namespace corkle {

class PageNavigator {
public:
  explicit PageNavigator(BoardParts &parts);

  void showNextPage();
  void showPreviousPage();
  void chooseAndShowPage();
  void chooseClipPages();
  // Makes the clip current, turning to a page it is on when the page shown
  // is not one of them (Alt+1 .. Alt+0).
  void jumpToClip(const QString &name);
  // "クリップ選択": picks a clip from the list of the page or of every page.
  void chooseClipFromList();
  // Runs one page jump a link queued; a jump to the page already shown (or
  // to no page) lays the page out again.
  void runPendingPageJump();
  // Selects a clip of the page by the board's rule; the views and overlays
  // follow the board. A clip selected anew (every step but Last) takes the
  // keyboard focus. Nothing happens before the board shows.
  void selectClip(ClipStep step);
  // True while a clip selection runs.
  bool isSelecting() const { return m_selecting; }

private:
  BoardParts &m_parts;
  bool m_selecting = false;
};

} // namespace corkle
