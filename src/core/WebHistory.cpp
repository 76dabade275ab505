/*
 * Records the pages a web clip showed in two parallel 100-slot arrays, URL and title, with the
 * newest at m_top and the shown one at m_pos. step and jumpTo move m_pos and set m_historyJump.
 * The following navigationFinished then either keeps that entry or appends a new one. Titles that
 * arrive during a navigation wait until it finishes.
 */
#include "WebHistory.h"

#include <QCoreApplication>

namespace corkle {

namespace {
// Addresses compare without regard to ASCII case.
QString asciiUpper(const QString &s) {
  QString u = s;
  for (QChar &c : u)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return u;
}
} // namespace

void WebHistory::clear() {
  m_navigating = false;
  m_historyJump = false;
  m_top = 0;
  m_pos = 0;
  m_urls.fill(QString());
  m_titles.fill(QString());
}

void WebHistory::navigationFinished(const QString &addr, const QString &title) {
  m_navigating = false;
  const bool jump = m_historyJump && asciiUpper(m_urls[static_cast<size_t>(m_pos)]) == asciiUpper(addr);
  if (!jump) {
    // Anything else, a redirected jump included, is a new page at the end.
    m_historyJump = false;
    ++m_top;
    // When full, entries 1..99 shift down to 0..98, dropping the oldest, and the new page goes to
    // 99.
    if (m_top >= kCapacity) {
      for (int i = 1; i < kCapacity; ++i) {
        m_urls[static_cast<size_t>(i - 1)] = m_urls[static_cast<size_t>(i)];
        m_titles[static_cast<size_t>(i - 1)] = m_titles[static_cast<size_t>(i)];
      }
      m_top = kCapacity - 1;
    }
    m_pos = m_top;
    m_urls[static_cast<size_t>(m_pos)] = addr;
  }
  m_titles[static_cast<size_t>(m_pos)] = title;
}

void WebHistory::navigationEndedOnSamePage(const QString &title, bool reloaded) {
  m_navigating = false;
  if (reloaded && !m_urls[static_cast<size_t>(m_pos)].isEmpty()) m_titles[static_cast<size_t>(m_pos)] = title;
}

void WebHistory::titleChanged(const QString &title) {
  // During a navigation the title belongs to the page that is coming; the
  // entry gets it when the navigation completes.
  if (!m_navigating) m_titles[static_cast<size_t>(m_pos)] = title;
}

QString WebHistory::step(int direction, QString *refusal) {
  m_historyJump = true;
  const QString message = direction < 0
                              ? QCoreApplication::translate("WebHistory", "これ以上後にデータはありません")
                              : QCoreApplication::translate("WebHistory", "これ以上先にデータはありません");
  // Back is refused at position 0, forward at m_top, and either is refused if the target slot is
  // empty, as entry 0 is until the log fills.
  const bool atEnd = direction < 0 ? m_pos < 1 : m_pos >= m_top;
  if (atEnd || m_urls[static_cast<size_t>(m_pos + direction)].isEmpty()) {
    if (refusal) *refusal = message;
    return {};
  }
  m_pos += direction;
  return m_urls[static_cast<size_t>(m_pos)];
}

QList<int> WebHistory::titledEntries() const {
  QList<int> entries;
  for (int i = 0; i < kCapacity; ++i)
    if (!m_titles[static_cast<size_t>(i)].isEmpty()) entries << i;
  return entries;
}

QStringList WebHistory::offeredAddresses() const {
  // The address prompt's preset comes first, then the titled entries' addresses.
  QStringList list{QStringLiteral("http://")};
  for (int i = kCapacity - 1; i >= 0; --i)
    if (!m_titles[static_cast<size_t>(i)].isEmpty()) list << m_urls[static_cast<size_t>(i)];
  return list;
}

QString WebHistory::jumpTo(int index) {
  // An index out of range returns empty and leaves the position and the jump flag untouched.
  if (index < 0 || index >= kCapacity) return {};
  m_historyJump = true;
  m_pos = index;
  return m_urls[static_cast<size_t>(index)];
}

} // namespace corkle
