#pragma once
// Pages: turning them, choosing one, the pages a clip shows on, and laying
// out the shown page.

#include "BoardParts.h"

namespace corkle {

class PageNavigator {
public:
  explicit PageNavigator(BoardParts &parts) : m_parts(parts) {}

  void showNextPage();
  void showPreviousPage();
  void chooseAndShowPage();
  void chooseClipPages();
  // Shows the clips of the current page and selects the page's clip.
  void refreshPageVisibility();
  // Makes the clip current, turning to a page it is on when the page shown
  // is not one of them (Alt+1 .. Alt+0).
  void jumpToClip(const QString &name);
  // "クリップ選択": picks a clip from the list of the page or of every page.
  void chooseClipFromList();
  // Runs one page jump a link queued; a jump to the page already shown (or
  // to no page) lays the page out again.
  void runPendingPageJump();
  // Selects a clip of the page: the remembered one ("" or "L"), the next
  // ("F") or the previous ("B"); "L" leaves the press alone.
  void selectClip(const QString &step);
  // True while a clip selection runs.
  bool isSelecting() const { return m_selecting; }

private:
  BoardParts &m_parts;
  bool m_selecting = false;
};

} // namespace corkle
