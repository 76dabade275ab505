#pragma once
// Loading and saving the whole board from and to its workspace folder.

#include "Board.h"
#include "ClipDataFiles.h"
#include "IniFile.h"
#include "LocalDocCleanup.h"
#include "ScrollBars.h"
#include "WorkspaceFolder.h"
#include "WorkspaceProfile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace corkle {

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

// A browser clip's address is kept when it names a page file (HTM, HTML,
// GIF) or a web address.
bool isAcceptedPageAddress(const QString &link);

} // namespace corkle
