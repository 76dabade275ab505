#pragma once
// The workspace folder: the workspace file with its backup, and the
// LocalDoc folder of the clips' own data files. Loading and saving the
// whole board.

#include "Board.h"
#include "Geometry.h"
#include "IniFile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

struct LoadReport {
  bool backupUsed = false;
  QStringList unreadableFiles;
  double version = 0.8;
  // Set when the workspace file is too large to read: the board must not
  // start, or its first save would replace that file with an empty board.
  QString refusal;
};

struct LoadOptions {
  std::function<void(const QString &)> status; // splash status line
  // The data folder's files as the start-up read them ahead, if it did.
  class DataPrefetch *prefetch = nullptr;
};

// Reads the whole workspace into the board (settings, pages, clips with
// renumbering, stacking order, current clip, scroll bars). What cannot be
// read takes its default; only a workspace file too large to read is
// refused (LoadReport::refusal), and the board is then left empty.
LoadReport loadWorkspace(BoardModel &board, const WorkspacePaths &paths, LoadOptions options = {});

struct SaveOptions {
  // The user chose the board's version over files another program changed.
  bool overwriteOutsideChanges = false;
  // Only files inside the workspace folder are written (a linked clip's
  // file elsewhere is left as it is).
  bool workspaceFolderOnly = false;
};

struct SaveReport {
  bool ok = true;
  QString error;
  // The save stopped before writing anything: these files changed on disk
  // since the board last read or wrote them.
  QStringList changedOnDisk;
};

// Writes the whole board. The previous workspace file becomes the backup;
// every file is written whole under a temporary name and renamed into
// place, so a crash leaves either the old state with its backup or the new
// one. A clip's data file is written only when its data changed since it
// was read or written (or its LocalDoc file is missing). LocalDoc files that
// no saved clip refers to are removed afterwards. A file another program
// changed since the board last read or wrote it is not overwritten unless
// the options say so.
SaveReport saveWorkspace(BoardModel &board, const WorkspacePaths &paths, SaveOptions options = {});

// The files inside the workspace folder that a save would write now, with
// their bytes: the workspace file and the LocalDoc files of changed clips.
QList<std::pair<QString, QByteArray>> workspaceFilesOf(BoardModel &board, const WorkspacePaths &paths);

// The bytes a save writes into a clip's data file; nothing for a clip whose
// file the save leaves alone (a linked picture, a web page).
std::optional<QByteArray> clipDataBytes(const ClipRecord &clip);

// The workspace file as the save would write it (for tests and the save).
IniFile buildWorkspaceProfile(const BoardModel &board);

struct SlotCounts {
  int memo = 0, label = 0, image = 0, ole = 0, html = 0, table = 0;
};
bool isUnreferencedLocalFile(const QString &fileName, const BoardModel &board, const SlotCounts &counts);

// The scroll bars after a load or a settings change: pages from the board
// window, maxima from the virtual desktop (or the window when it is off).
void layoutScrollBars(BoardModel &board);
VirtualDesk virtualDesk(const BoardModel &board);

// A browser clip's address is kept when it names a page file (HTM, HTML,
// GIF) or a web address.
bool isAcceptedPageAddress(const QString &link);

// Reads a clip's text data file. Returns false (text empty) when it cannot
// be read.
bool readTextDataFile(const QString &path, QString *text, TextFileFormat *format);
// Writes a data file whole (never half); makes its folder when missing.
bool writeDataFile(const QString &path, const QByteArray &bytes, QString *error);

// What a label's data file holds: its text, with the line breaks, encoding
// and final line break of the file it was read from (a new label's file
// ends without a line break), so that writing it back changes no byte.
QByteArray labelFileBytes(const LabelRecord &label);

} // namespace corkle
