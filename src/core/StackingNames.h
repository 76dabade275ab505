#pragma once

#include "IniFile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace corkle {

// The stacking order the workspace file lists, by clip name, while the
// loader gives its clips new numbers. Each name is found without searching
// the list, so renaming thousands of clips stays cheap.
class StackingNames {
public:
  explicit StackingNames(QStringList names);
  // The first entry still named from (in any case) takes the name to. A
  // renamed entry takes a lower number than any section still to come, so
  // the index built once stays true.
  void rename(const QString &from, const QString &to);
  const QStringList &names() const { return m_names; }

private:
  QStringList m_names;
  // Each folded name leads to its first place, and each place to the next
  // place of the same name: no list per name for thousands of names.
  QHash<QString, qsizetype> m_first;
  std::vector<qsizetype> m_next;
};

// The names of the workspace file's stacking section, bottom first.
QStringList readStackingNames(const IniFile &ini);

} // namespace corkle
