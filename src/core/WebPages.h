#pragma once
// The rules of the nine web page clips that need no page view: which slot a
// new clip takes, what the page view's events do to the clip, back and
// forward, and the guard against a page that keeps taking the focus.

#include "Board.h"

namespace corkle {

inline constexpr const char *kNoFreeWebSlotMessage =
    QT_TRANSLATE_NOOP("Messages", "これ以上HTMLデータを貼り付けることができません");

// The lowest slot whose page mask is empty (never used, or closed).
WebPageRecord *freeWebSlot(const BoardModel &board);

// A new web clip at the last popup point on the current page, current,
// with an empty history and `address` as what it shows; nullptr when all
// nine slots are in use.
WebPageRecord *addWebPageClip(BoardModel &board, const QString &address);

// The page view's events. Each announces what it changed. Only a page that
// was shown becomes the clip's address and enters its history: a reload, a
// stop, a failed load or a download leaves both as they were.
void webNavigationStarted(BoardModel &board, WebPageRecord &clip, const QString &address);
void webNavigationFinished(BoardModel &board, WebPageRecord &clip, const QString &address,
                           NavigationEnd end = NavigationEnd::Shown);
void webTitleChanged(BoardModel &board, WebPageRecord &clip, const QString &title);

// Text typed or chosen as an address that means "nothing": the preset of
// the URL prompts, also what cancelling them leaves.
bool isUnchangedAddressPrompt(const QString &text);

// Gives way to a page that takes the keyboard focus again and again: each
// focus is served until five came in a row for the same clip; the board's
// once-a-second tick starts the count again when another clip is current.
class FocusGuard {
public:
  // True when this focus should make the clip current.
  bool admit(const QString &currentClip);
  void tick(const QString &currentClip);
  // Whether focuses are being counted: only then does the tick matter.
  bool counting() const { return m_count > 0; }

private:
  int m_count = 0;
  QString m_clip;
};

} // namespace corkle
