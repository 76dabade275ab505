/*
 * Changes which page the board shows. showPage is the one place that sets showLayer, brings labels
 * to the front and announces the page; the public functions pick the target. Next and previous
 * wrap around the kPageCount pages and leave group mode first. goToPage ignores out-of-range
 * pages, and a preview remembers the page to go back to. runPendingPageJump runs a queued link
 * command. The titles and per-page counts read the shown page's settings and the clips' layer
 * bits.
 */
#include "PageTurns.h"

#include "ClipActivation.h"
#include "ListHelpers.h"

#include <utility>

namespace corkle {

void showPageAgain(BoardModel &b) {
  b.bringLabelsToFront();
  b.announcePage();
}

namespace {
void showPage(BoardModel &b, int page) {
  // Showing the page already shown announces nothing; showPageAgain is the call that always
  // announces.
  if (b.settings.showLayer == page) return;
  b.settings.showLayer = page;
  b.bringLabelsToFront();
  b.announcePage();
}
} // namespace

void nextPage(BoardModel &b) {
  leaveGroupMode(b);
  // From the last page this wraps to page 0.
  showPage(b, b.settings.showLayer + 1 >= kPageCount ? 0 : b.settings.showLayer + 1);
}

void previousPage(BoardModel &b) {
  leaveGroupMode(b);
  showPage(b, b.settings.showLayer - 1 < 0 ? kPageCount - 1 : b.settings.showLayer - 1);
}

void goToPage(BoardModel &b, int page) {
  if (page >= 0 && page < kPageCount) showPage(b, page);
}

void previewPage(BoardModel &b, int page) {
  if (page < 0 || page >= kPageCount) return;
  // Only the first preview of a run remembers the page, so previewing 2 and then 3 from page 0
  // still returns to 0.
  if (!b.pageBeforePreview) b.pageBeforePreview = b.settings.showLayer;
  showPage(b, page);
}

void endPagePreview(BoardModel &b, bool keepShownPage) {
  // The remembered page is cleared even when keepShownPage keeps the current one.
  const std::optional<int> before = std::exchange(b.pageBeforePreview, std::nullopt);
  if (before && !keepShownPage) showPage(b, *before);
}

bool runPendingPageJump(BoardModel &b) {
  if (b.pendingLinkCommands.empty()) return false;
  const auto [command, argument] = b.pendingLinkCommands.front();
  // The front command is consumed even when it is not a page jump. True means a PAGE command was
  // taken, even if its number was invalid.
  b.pendingLinkCommands.pop_front();
  // Its first character is dropped before the case-insensitive comparison.
  const QString c = command.mid(1).trimmed().toUpper();
  if (c != QLatin1String("PAGE")) return false;
  bool ok = false;
  const int n = argument.trimmed().toInt(&ok);
  // Arguments count from 1, so "3" shows page index 2.
  if (ok && n >= 1 && n <= kPageCount) showPage(b, n - 1);
  return true;
}

QString pageMenuTitle(const BoardModel &b) {
  return QStringLiteral("// Corkle [") + b.settings.pages[static_cast<size_t>(b.settings.showLayer)].title +
         QLatin1Char(']');
}

QString pageLabelTitle(const BoardModel &b) {
  return QStringLiteral(" [") + b.settings.pages[static_cast<size_t>(b.settings.showLayer)].title +
         QStringLiteral("] ");
}

QStringList clipListOfPage(const BoardModel &b, int page) {
  QStringList names;
  // The bit for page p is 2 to the power p. A clip on several pages is listed for each of them.
  const int bit = intPower(2, page);
  for (ClipKind kind : kWalkOrder)
    for (int n = 1; n <= b.slotCount(kind); ++n)
      if ((b.clipAt(kind, n)->layer & bit) != 0) names << clipName(kind, n);
  return names;
}

QString pageCountsText(const BoardModel &b, int page) {
  const ClipCounts c = countClips(clipListOfPage(b, page));
  return QStringLiteral("Memo=%1 Image=%2 OLE=%3 HTML=%4 Label=%5")
      .arg(c.memo)
      .arg(c.image)
      .arg(c.embedded)
      .arg(c.web)
      .arg(c.label);
}

} // namespace corkle
