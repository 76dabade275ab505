#pragma once
// The log of pages a web clip has shown: a chronological list of at most
// 100 entries, the newest at `top`, the one shown at `pos`. Entry 0 stays
// empty until the log is full. Back and forward walk `pos` through it; a
// new page is always appended after the newest entry.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace corkle {

// How a navigation of a page view ended.
enum class NavigationEnd {
  Shown,    // a page loaded and shows at the address
  Reloaded, // the page shown loaded again
  NotShown, // stopped, failed or turned into a download: the page before stays
};

class WebHistory {
public:
  static constexpr int kCapacity = 100;

  void clear();

  // The page view's events, in the order the engine sends them; the title
  // is the page title the clip shows when the navigation completes.
  void navigationStarted() { m_navigating = true; }
  void navigationFinished(const QString &address, const QString &title);
  // A navigation that showed no new page: the entry shown stays the same,
  // and a reload gives it the page's title again.
  void navigationEndedOnSamePage(const QString &title, bool reloaded);
  void titleChanged(const QString &title);

  // Back (-1) or forward (+1): the address to load, or an empty text with
  // the refusal in `refusal`; the position stays where it was then.
  QString step(int direction, QString *refusal);
  // A jump to entry `index` (the history dialog); the address to load.
  QString jumpTo(int index);
  // The next page loads for another reason than a step or a jump: it is a
  // new entry, even when it is the page shown.
  void forgetJump() { m_historyJump = false; }

  // The entries a list offers (those with a title), oldest first.
  QList<int> titledEntries() const;
  // What the address prompt offers: "http://", then the titled entries'
  // addresses, newest first (an address visited twice is offered twice).
  QStringList offeredAddresses() const;

  const QString &url(int i) const { return m_urls[static_cast<size_t>(i)]; }
  const QString &title(int i) const { return m_titles[static_cast<size_t>(i)]; }
  int top() const { return m_top; }
  int pos() const { return m_pos; }
  bool navigating() const { return m_navigating; }

private:
  std::array<QString, kCapacity> m_urls;
  std::array<QString, kCapacity> m_titles;
  int m_top = 0;
  int m_pos = 0;
  bool m_navigating = false;
  bool m_historyJump = false;
};

} // namespace corkle
