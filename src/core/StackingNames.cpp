/*
 * Keeps the stacking section's clip names and renames entries in order as the loader gives clips
 * new names. The constructor chains every case-folded name through m_first and m_next, and rename
 * uses up the head of that chain.
 */
#include "StackingNames.h"

#include <set>

namespace corkle {

StackingNames::StackingNames(QStringList names) : m_names(std::move(names)) {
  m_first.reserve(m_names.size());
  m_next.assign(size_t(m_names.size()), -1);
  // Walking backwards leaves each name's lowest place in m_first. Example: "a", "b", "A" gives
  // m_first["a"] = 0 and m_next[0] = 2.
  for (qsizetype i = m_names.size() - 1; i >= 0; --i) {
    const QString folded = m_names.at(i).toCaseFolded();
    const auto it = m_first.find(folded);
    if (it == m_first.end()) {
      m_first.insert(folded, i);
    } else {
      m_next[size_t(i)] = *it;
      *it = i;
    }
  }
}

void StackingNames::rename(const QString &from, const QString &to) {
  const auto it = m_first.find(from.toCaseFolded());
  if (it == m_first.end()) return;
  const qsizetype at = *it;
  m_names[at] = to;
  // The new name is not indexed, so later renames move on to the chain's next entry.
  if (m_next[size_t(at)] >= 0)
    *it = m_next[size_t(at)];
  else
    m_first.erase(it);
}

QStringList readStackingNames(const IniFile &ini) {
  const QString section = QStringLiteral("Z-Order");
  const int count = ini.readInteger(section, QStringLiteral("Num"), 0);
  // Only keys that exist can name anything, so a damaged count never makes
  // us walk two billion keys.
  std::set<int> present;
  for (const QString &key : ini.keys(section)) {
    bool ok = false;
    const int i = key.toInt(&ok);
    // The last test refuses forms such as "01" or "+1". Entries come out in ascending key order,
    // with gaps skipped.
    if (ok && i >= 0 && i < count && key == QString::number(i)) present.insert(i);
  }
  QStringList names;
  for (int i : present)
    names << ini.readString(section, QString::number(i), QStringLiteral("----"));
  return names;
}

} // namespace corkle
