#include "ConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace corkle {

QString conflictOriginalName(const QString &fileName) {
  static const QRegularExpression patterns[] = {
      // Syncthing: base.sync-conflict-date-time-device.ext
      QRegularExpression(QStringLiteral("^(.+)\\.sync-conflict-\\d{8}-\\d{6}(?:-[A-Z0-9]{7})?(\\.[^.]*)?$")),
      // Dropbox and Nextcloud: "base (… conflicted copy …).ext", "base (conflict …).ext"
      QRegularExpression(QStringLiteral("^(.+?) \\([^()]*conflict[^()]*\\)(\\.[^.]*)?$"),
                         QRegularExpression::CaseInsensitiveOption),
      // Older Nextcloud clients: base_conflict-date-time.ext
      QRegularExpression(QStringLiteral("^(.+)_conflict-\\d{8}-\\d{6}(\\.[^.]*)?$")),
  };
  for (const QRegularExpression &re : patterns) {
    const QRegularExpressionMatch m = re.match(fileName);
    if (m.hasMatch()) return m.captured(1) + m.captured(2);
  }
  return {};
}

QList<ConflictCopy> findConflictCopies(const QStringList &files) {
  // Folder -> case-folded file name -> the file.
  QHash<QString, QHash<QString, QString>> wanted;
  for (const QString &f : files) {
    const QFileInfo fi(f);
    wanted[QDir::cleanPath(fi.absolutePath())].insert(fi.fileName().toCaseFolded(), fi.absoluteFilePath());
  }
  QList<ConflictCopy> found;
  for (auto dir = wanted.constBegin(); dir != wanted.constEnd(); ++dir) {
    // A sync engine writes its copies as files: a link named like one may
    // lead anywhere and is no copy of the board's.
    const QStringList entries = QDir(dir.key()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &e : entries) {
      const QString original = conflictOriginalName(e);
      if (original.isEmpty()) continue;
      const auto it = dir->constFind(original.toCaseFolded());
      if (it != dir->constEnd()) found.append({QDir(dir.key()).filePath(e), *it});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const ConflictCopy &a, const ConflictCopy &b) { return a.path < b.path; });
  return found;
}

} // namespace corkle
