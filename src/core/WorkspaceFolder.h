#pragma once
// The workspace folder's names: the workspace file with its backup, and the
// LocalDoc folder of the clips' own data files.

#include "Clip.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace corkle {

struct WorkspacePaths {
  QString dir;
  // Existing names are found without regard to case (a board copied over
  // from Windows may say CORKLE.INI or localdoc).
  QString iniPath() const;
  QString backupPath() const;
  QString localDocDir() const;
};

// The LocalDoc folder, listed once; names are matched without regard to case.
class LocalDoc {
public:
  explicit LocalDoc(QString dir);
  // The folder as already listed.
  LocalDoc(QString dir, const QStringList &fileNames);
  void rescan();
  const QString &dir() const { return m_dir; }
  // The existing file of that name in any case, else the name as given.
  QString pathFor(const QString &fileName) const;
  bool exists(const QString &fileName) const;
  QStringList fileNames() const;
  // Only plain names of the folder itself are renamed or removed.
  bool rename(const QString &from, const QString &to);
  bool remove(const QString &fileName);
  // The file may be read and written as a clip's data: a plain name whose
  // entry is a file of the folder itself, no symbolic link, so that its real
  // path lies in the folder. A name nothing has yet may be made.
  bool isOwnFile(const QString &fileName) const;

private:
  void take(const QStringList &fileNames);
  QString m_dir;
  QHash<QString, QString> m_files; // case-folded name -> name on disk
};

// A name of one entry of a folder: no separator, neither "." nor "..".
bool isPlainFileName(const QString &fileName);

// A path in the LocalDoc folder that is not the folder's own file (a
// symbolic link, a name leading out): neither read nor written through.
bool isForeignLocalDocPath(const QString &localDocDir, const QString &path);
// Makes path fit to be written as a clip's data: a symbolic link in LocalDoc
// is removed, so that the data replaces it instead of going where it leads.
// False for a name that leads out of LocalDoc, or a link that stays.
bool releaseLocalDocPath(const QString &localDocDir, const QString &path);

// The file name in LocalDoc of a clip whose data is "Local".
QString localFileName(const ClipRecord &clip);
// Where a clip's data lives: its LocalDoc file, or the file it is linked to.
QString dataPathOf(const ClipRecord &clip, const LocalDoc &localDoc);

} // namespace corkle
