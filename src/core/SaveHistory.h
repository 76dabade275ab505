#pragma once
// Earlier states of a board, kept outside the workspace folder: every
// generation holds the workspace file and every file of LocalDoc as they
// were on disk. A file that did not change since the previous generation is
// a hard link to that generation's copy, so a save that changed one clip
// costs one copy, not a copy of the whole board.
//
// The store of one workspace lives in $XDG_STATE_HOME/corkle/history/,
// named after the workspace's canonical path; it names that path in its
// "workspace" file so that stores can be listed.

#include "Workspace.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace corkle {

struct Generation {
  int number = 0; // 1 for the first one kept; never reused
  QDateTime time; // when it was kept (UTC)
  QString reason; // why: "save", "restore", ...
  int clipCount = 0;
  QString dir; // the generation's folder in the store
  // The generation's copy of the workspace file (for a preview).
  QString workspaceFile() const;
  QString localDocDir() const;
};

// What differs between two generations, by clip names of the workspace file.
struct GenerationChanges {
  QStringList added;
  QStringList removed;
  QStringList changed; // its section or its data file differ
  bool isEmpty() const { return added.isEmpty() && removed.isEmpty() && changed.isEmpty(); }
  // One line for a list: "追加 Memo3 / 削除 Label1 / 変更 Memo1, Table2".
  QString summary() const;
};

// The stamps of the generations, oldest first; the numbers of those the
// retention drops: the last keepLast stay, and the last one of each day of
// the last keepDays days (local time) stays too.
struct GenerationStamp {
  int number = 0;
  QDateTime time;
};
QList<int> generationsToPrune(const QList<GenerationStamp> &generations, const QDateTime &now,
                              int keepLast = 50, int keepDays = 60);

class SaveHistory {
public:
  // historyRoot empty: defaultHistoryRoot().
  explicit SaveHistory(WorkspacePaths workspace, QString historyRoot = {});

  // $XDG_STATE_HOME/corkle/history (~/.local/state/corkle/history).
  static QString defaultHistoryRoot();
  // The store's folder for a workspace folder: a hash of its canonical path
  // and the folder's name, readable in a file manager.
  static QString storeNameFor(const QString &workspaceDir);
  // Every store under the root with the workspace folder it belongs to.
  static QList<std::pair<QString, QString>> stores(const QString &historyRoot = {});

  const QString &storeDir() const { return m_storeDir; }
  const WorkspacePaths &workspace() const { return m_workspace; }

  // Keeps the workspace file and LocalDoc as they are on disk now. When
  // they are what the newest generation holds, no new one is made and that
  // one's number is returned. An unfinished or unreadable workspace file is
  // never kept. 0 with *error on failure. Older generations are pruned.
  int keepGeneration(const QString &reason, QString *error = nullptr);
  // The same, with some files of the folder (the workspace file, LocalDoc
  // files) holding other bytes than on disk: a version the board is about
  // to leave behind. The folder itself is never touched.
  int keepGeneration(const QString &reason, const QList<std::pair<QString, QByteArray>> &replacements,
                     QString *error = nullptr);
  // Oldest first.
  QList<Generation> list() const;
  std::optional<Generation> generation(int number) const;
  // Puts generation `number` back into the workspace folder: every file is
  // written under a temporary name first and renamed into place, the
  // workspace file last, and its previous content becomes the backup.
  // LocalDoc files the generation lacks are removed only when they are clip
  // data files; a user's own files stay. The caller keeps the current state
  // first (keepGeneration) and makes sure no board runs on the folder.
  bool restore(int number, QString *error = nullptr);
  // From generation `from` to generation `to`.
  GenerationChanges describeChanges(int from, int to) const;

  // A generation the next keeps must not prune: the one about to be
  // restored, which the keep made just before could push out.
  void keepFromPruning(int number) { m_keepFromPruning = number; }

  // For the tests: the clock that stamps new generations and prunes.
  void setClockForTests(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
  QDateTime now() const;
  // Drops what the retention no longer keeps of these generations.
  void prune(const QList<Generation> &gens);
  WorkspacePaths m_workspace;
  QString m_storeDir;
  std::function<QDateTime()> m_now;
  int m_keepFromPruning = 0;
  // The manifest of the generation this object kept last, with what stat
  // said of its file: the next keep compares with it without reading it.
  struct KeptManifest;
  std::shared_ptr<const KeptManifest> m_lastKept;
};

// The number of clips a workspace file holds (its clip sections).
int clipCountOf(const QString &workspaceFile);

} // namespace corkle
