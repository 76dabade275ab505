#pragma once
// Copies a sync engine makes when a file changed on two machines at once:
// "Corkle.sync-conflict-20240101-120000-ABCDEFG.INI", "Corkle (conflicted
// copy).INI", "Memo1 (conflicted copy 2024-01-01 120000).TXT",
// "Memo1_conflict-20240101-120000.TXT". Each holds the other machine's
// version of one of the board's files.

#include <QList>
#include <QString>
#include <QStringList>

namespace corkle {

struct ConflictCopy {
  QString path;     // the copy
  QString original; // the board's file it is a version of
};

// The name of the file a conflict copy stands for, or nothing when the name
// is no conflict copy.
QString conflictOriginalName(const QString &fileName);

// The conflict copies in the given folders of the given files (compared
// without regard to case), sorted by path.
QList<ConflictCopy> findConflictCopies(const QStringList &files);

} // namespace corkle
