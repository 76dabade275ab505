#include "WebPages.h"

#include "Interaction.h"
#include "WebAddresses.h"

namespace corkle {

WebPageRecord *freeWebSlot(const BoardModel &board) {
  // Sections kept from a start with web pages switched off come back with
  // the next save: they hold slots too, so that none is dropped.
  qsizetype used = board.keptWebSections.size();
  for (int n = 1; n <= kHtmlSlots; ++n) {
    auto *slot = static_cast<WebPageRecord *>(board.clipAt(ClipKind::WebPage, n));
    if (slot && slot->inUse()) ++used;
  }
  if (used >= kHtmlSlots) return nullptr;
  for (int n = 1; n <= kHtmlSlots; ++n) {
    auto *slot = static_cast<WebPageRecord *>(board.clipAt(ClipKind::WebPage, n));
    if (slot && !slot->inUse()) return slot;
  }
  return nullptr;
}

void webNavigationStarted(BoardModel &, WebPageRecord &clip, const QString &address) {
  // An address of another program is never the clip's: the page stays.
  // The address it goes to is the clip's only once the page shows: a link
  // may turn into a download, or the user stops the load.
  if (isPageAddress(address)) clip.history.navigationStarted();
}

void webNavigationFinished(BoardModel &board, WebPageRecord &clip, const QString &address,
                           NavigationEnd end) {
  if (end != NavigationEnd::Shown) {
    clip.history.navigationEndedOnSamePage(clip.comment, end == NavigationEnd::Reloaded);
    return;
  }
  if (!isPageAddress(address)) return;
  clip.link = address;
  clip.history.navigationFinished(address, clip.comment);
  board.announceChanged(&clip, ClipChange::Link);
}

void webTitleChanged(BoardModel &board, WebPageRecord &clip, const QString &title) {
  clip.comment = title;
  clip.history.titleChanged(title);
  board.announceChanged(&clip, ClipChange::Comment);
}

bool isUnchangedAddressPrompt(const QString &text) {
  return text == QLatin1String("http://");
}

bool FocusGuard::admit(const QString &currentClip) {
  if (++m_count >= 6) {
    m_clip = currentClip;
    return false;
  }
  return true;
}

void FocusGuard::tick(const QString &currentClip) {
  if (m_count > 0 && currentClip != m_clip) m_count = 0;
}

} // namespace corkle
