#pragma once
// The board keeps in step with its files when another program (an editor,
// a sync engine) changes them while it runs. It watches the workspace file,
// the workspace and LocalDoc folders and every data file it read; after a
// burst of changes has settled it reloads what changed, asks first when the
// board holds unsaved changes, and keeps the version it leaves behind as a
// generation of the save history. Conflict copies a sync engine made of the
// board's files are offered for the history too.

#include "BoardParts.h"
#include "GenerationKeeper.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

namespace corkle {

class OutsideChanges : public QObject {
  Q_OBJECT
public:
  // `save` runs the board's save and returns its report without showing it.
  OutsideChanges(BoardParts &parts, std::function<SaveReport()> save);
  ~OutsideChanges() override;

  // For tests: a keeper of their own in place of the save history.
  void setKeeper(std::unique_ptr<GenerationKeeper> keeper) { m_keeper = std::move(keeper); }

  // After the load: watching starts, conflict copies found are offered, and
  // files changed since the load are taken in as any later change.
  void start();
  void stop();
  // A save refused because files changed on disk: asks which version to
  // keep and settles it. True when the board and its files agree afterwards.
  bool settleRefusedSave(const SaveReport &report);
  // Handles changes now instead of after the pause (tests).
  void takeChangesNow() { takeChanges(); }

  static constexpr int kSettleMs = 400;

private:
  void noticeChange();
  void takeChanges();
  void watchFiles();
  // The workspace file changed: reload, or ask first when something is unsaved.
  bool takeWorkspaceChange();
  // A clip's data file changed; false when the user must still decide.
  void takeDataChange(ClipRecord &clip, const QString &path);
  bool reloadFromDisk();
  // The user works in the clip: a table's cell editor is open, whose text a
  // reload would drop, or the keyboard focus is in its view and the user
  // typed within the last moments.
  bool isBeingEdited(const ClipRecord &clip) const;
  bool anyClipBeingEdited() const;
  // A reload of the workspace file waits while a clip is being edited, and
  // while the keyboard is in a clip at all when something is unsaved: the
  // question it brings must not catch the keys typed next.
  bool workspaceReloadMustWait() const;
  bool typedRecently() const;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // The workspace file is taken in once no clip is being edited any more.
  void waitForEditingToEnd();
  ClipRecord *clipOfDataFile(const QString &path) const;
  void offerConflictCopies();
  bool keep(const QString &reason, const FileContents &files);
  // Keeps the folder as it is on disk as a generation. A failure matters
  // where the board is about to write over that version: it is shown there.
  enum class ShowFailure { No, Yes };
  bool keepOnDisk(const QString &reason, ShowFailure show = ShowFailure::No);
  // A file the history cannot hold (one outside the workspace file and
  // LocalDoc, such as a memo's linked file) is kept beside itself under a
  // dated name: `bytes` of it, or what it holds on disk now, which the board
  // then takes as read.
  bool keepBeside(const QString &path, const QByteArray &bytes);
  bool keepTheirsBeside(const QString &path);
  // The save history holds this file: the workspace file or one of LocalDoc.
  bool heldByHistory(const QString &path) const;

  BoardParts &m_parts;
  std::function<SaveReport()> m_save;
  std::unique_ptr<GenerationKeeper> m_keeper;
  QFileSystemWatcher m_watcher;
  QTimer m_settle;
  QTimer m_editingEnds; // looks whether the user still works in a clip
  QElapsedTimer m_lastKey; // since the last key or input method text
  static constexpr int kTypingPauseMs = 1500;
  QSet<QString> m_offeredCopies;
  bool m_running = false;
  bool m_busy = false;
};

} // namespace corkle
