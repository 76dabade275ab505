#include "OutsideChanges.h"

#include "BoardWindow.h"
#include "ClipEditors.h"
#include "ClipViews.h"
#include "ConflictCopies.h"
#include "DiskStamps.h"
#include "FileLimits.h"
#include "Messages.h"
#include "OutsideReload.h"
#include "TableView.h"
#include "WholeFileWrite.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corkle {

namespace {
QString cleanPath(const QString &path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

const char *const kWorkspaceChanged = QT_TRANSLATE_NOOP(
    "OutsideChanges",
    "ワークスペースのファイルが他のプログラムで変更されました。\r\n"
    "他のプログラムの変更を読み込みますか？\r\n\r\n"
    "「はい」: 変更を読み込みます。このボードの保存していない変更は保存履歴に残します。%1\r\n"
    "「いいえ」: このボードの内容で保存します。他のプログラムの変更は保存履歴に残します。");
// Said when unsaved clips keep their data in files the history cannot hold.
const char *const kKeptBesideToo = QT_TRANSLATE_NOOP(
    "OutsideChanges",
    "\r\n（ワークスペースのフォルダの外のファイルに結び付いたクリップの保存していない内容は、"
    "そのファイルと同じフォルダに日付を付けた名前で残します）");
const char *const kDataChanged = QT_TRANSLATE_NOOP(
    "OutsideChanges", "%1 のファイル %2 が他のプログラムで変更されました。\r\n"
                      "他のプログラムの変更を読み込みますか？\r\n\r\n"
                      "「はい」: 変更を読み込みます。このクリップの保存していない内容は%3残します。\r\n"
                      "「いいえ」: このクリップの内容で保存します。他のプログラムの変更は%3残します。");
const char *const kInHistory = QT_TRANSLATE_NOOP("OutsideChanges", "保存履歴に");
const char *const kBesideTheFile = QT_TRANSLATE_NOOP("OutsideChanges", "同じフォルダに日付を付けた名前で");
QString text(const char *source) {
  return QCoreApplication::translate("OutsideChanges", source);
}
} // namespace

OutsideChanges::OutsideChanges(BoardParts &parts, std::function<SaveReport()> save)
    : m_parts(parts), m_save(std::move(save)) {
  m_settle.setSingleShot(true);
  m_settle.setInterval(kSettleMs);
  connect(&m_settle, &QTimer::timeout, this, [this] { takeChanges(); });
  m_editingEnds.setInterval(kSettleMs);
  connect(&m_editingEnds, &QTimer::timeout, this, [this] {
    if (m_busy || workspaceReloadMustWait()) return;
    m_editingEnds.stop();
    takeChanges();
  });
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &OutsideChanges::noticeChange);
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &OutsideChanges::noticeChange);
  qApp->installEventFilter(this);
}

OutsideChanges::~OutsideChanges() = default;

bool OutsideChanges::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) m_lastKey.start();
  return QObject::eventFilter(watched, event);
}

bool OutsideChanges::typedRecently() const {
  return m_lastKey.isValid() && m_lastKey.elapsed() < kTypingPauseMs;
}

void OutsideChanges::start() {
  m_running = true;
  watchFiles();
  offerConflictCopies();
  // A file changed after the board read it but before the watch began gives
  // no signal: the stamps tell.
  if (!m_parts.board->diskStamps.changedFiles().isEmpty()) noticeChange();
}

void OutsideChanges::stop() {
  m_running = false;
  m_settle.stop();
  m_editingEnds.stop();
}

void OutsideChanges::noticeChange() {
  // A sync engine writes a burst of files: they are taken in once it settled.
  if (m_running) m_settle.start(kSettleMs);
}

void OutsideChanges::watchFiles() {
  const WorkspacePaths &paths = *m_parts.paths;
  QStringList wanted{paths.dir, paths.iniPath(), paths.localDocDir()};
  wanted += m_parts.board->diskStamps.paths();
  // A file saved by rename is a new file: the watch on the old one is gone,
  // so every file is watched afresh.
  if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
  const QStringList watchedFolders = m_watcher.directories();
  QStringList present;
  for (const QString &p : std::as_const(wanted))
    if (QFileInfo::exists(p) && !watchedFolders.contains(p)) present << p;
  present.removeDuplicates();
  if (!present.isEmpty()) m_watcher.addPaths(present);
}

void OutsideChanges::takeChanges() {
  if (!m_running || m_busy || m_parts.window->boardClosing()) return;
  // Not while a dialog holds a copy of a clip's data: once it closed.
  if (clipEditorOpen()) {
    m_settle.start(kSettleMs);
    return;
  }
  m_busy = true;
  watchFiles();
  offerConflictCopies();
  BoardModel &board = *m_parts.board;
  const QString ini = cleanPath(m_parts.paths->iniPath());
  const QStringList changed = board.diskStamps.changedFiles();
  if (changed.contains(ini)) {
    // Reloading the board would drop what is being typed (a cell editor
    // closes uncommitted) or move the caret and lose the undo steps: the
    // reload waits until the user leaves the clip. A save meanwhile asks as
    // any save over a changed file does.
    if (workspaceReloadMustWait())
      waitForEditingToEnd();
    else
      takeWorkspaceChange();
  } else {
    for (const QString &path : changed) {
      if (ClipRecord *clip = clipOfDataFile(path)) {
        takeDataChange(*clip, path);
      } else {
        // A file no open clip shows (a closed clip's, say), which the next
        // save may clean away: the history has it first.
        if (heldByHistory(path) && QFileInfo::exists(path))
          keepOnDisk(QStringLiteral("他のプログラムによる %1 の変更").arg(QFileInfo(path).fileName()));
        board.diskStamps.forget(path);
      }
    }
  }
  watchFiles();
  m_busy = false;
}

bool OutsideChanges::settleRefusedSave(const SaveReport &report) {
  if (m_busy) return false;
  m_busy = true;
  BoardModel &board = *m_parts.board;
  bool settled = true;
  if (report.changedOnDisk.contains(cleanPath(m_parts.paths->iniPath()))) {
    settled = takeWorkspaceChange();
  } else {
    for (const QString &path : report.changedOnDisk)
      if (ClipRecord *clip = clipOfDataFile(path)) takeDataChange(*clip, path);
    if (changedSinceLastReadOrWrite(board)) {
      const SaveReport again = m_save();
      if (!again.ok) showError(m_parts.window, again.error);
      settled = again.ok;
    }
  }
  watchFiles();
  m_busy = false;
  return settled;
}

bool OutsideChanges::takeWorkspaceChange() {
  BoardModel &board = *m_parts.board;
  if (!changedSinceLastReadOrWrite(board)) {
    if (!reloadFromDisk()) return false;
    keepOnDisk(QStringLiteral("他のプログラムによる変更"));
    return true;
  }
  // Unsaved data in files the history cannot hold (a memo linked to a file
  // elsewhere) is kept beside those files instead.
  FileContents besideFiles;
  const LocalDoc localDoc(m_parts.paths->localDocDir());
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      const ClipRecord *c = board.clipAt(kind, n);
      if (c->layer == kClosedLayer || board.closedList(kind).contains(c->name())) continue;
      if (!c->dataChanged || c->dataUnreadable) continue;
      const QString path = dataPathOf(*c, localDoc);
      if (heldByHistory(path)) continue;
      if (const std::optional<QByteArray> ours = clipDataBytes(*c)) besideFiles.append({path, *ours});
    }
  }
  const QString question =
      text(kWorkspaceChanged).arg(besideFiles.isEmpty() ? QString() : text(kKeptBesideToo));
  if (askYesNo(m_parts.window, question)) {
    if (!keep(QStringLiteral("読み込む前のこのボード"), workspaceFilesOf(board, *m_parts.paths)))
      return false;
    for (const auto &[path, bytes] : std::as_const(besideFiles))
      if (!keepBeside(path, bytes)) return false;
    return reloadFromDisk();
  }
  // Only once the other version is safe in the history may the save
  // replace it; otherwise the board stays unsaved and asks again.
  if (!keepOnDisk(QStringLiteral("上書きされた他のプログラムの変更"), ShowFailure::Yes)) return false;
  // The board's version wins whole: data files the other program changed
  // are written with what the board shows.
  for (const QString &path : board.diskStamps.changedFiles()) {
    if (ClipRecord *clip = clipOfDataFile(path); clip && !clip->dataUnreadable) {
      if (!heldByHistory(path)) {
        if (!keepTheirsBeside(path)) return false;
      } else {
        board.diskStamps.remember(path);
      }
      clip->dataChanged = true;
    } else {
      board.diskStamps.remember(path);
    }
  }
  const SaveReport r = m_save();
  if (!r.ok) showError(m_parts.window, r.error);
  return r.ok;
}

void OutsideChanges::takeDataChange(ClipRecord &clip, const QString &path) {
  BoardModel &board = *m_parts.board;
  // The board's data only counts where a save would write it.
  const std::optional<QByteArray> ours =
      clip.dataChanged && !clip.dataUnreadable ? clipDataBytes(clip) : std::nullopt;
  if (!ours) {
    // Not while the user works in it: once they leave it.
    if (isBeingEdited(clip)) {
      m_settle.start(1000);
      return;
    }
    // What cannot be read keeps its old stamp: a save asks first.
    rereadClipData(board, clip, path);
    return;
  }
  const bool held = heldByHistory(path);
  const QString question =
      text(kDataChanged)
          .arg(clip.name(), QDir::toNativeSeparators(path), text(held ? kInHistory : kBesideTheFile));
  if (askYesNo(m_parts.window, question)) {
    // The other program's version; the clip's own is kept first.
    if (held) {
      if (!keep(QStringLiteral("読み込む前の %1").arg(clip.name()), {{path, *ours}})) return;
    } else if (!keepBeside(path, *ours)) {
      return;
    }
    if (!rereadClipData(board, clip, path))
      showError(m_parts.window, QCoreApplication::translate("OutsideChanges", "ファイル %1 を開けません")
                                    .arg(QDir::toNativeSeparators(path)));
    return;
  }
  // The clip's own version stays and is saved; the other one is kept, from
  // the very bytes the board then takes as read.
  if (held) {
    const StampedRead theirs = readFileStamped(path, kBinaryDataFileLimit);
    if (theirs.result == FileRead::Read) {
      if (!keep(QStringLiteral("上書きされた %1 の変更").arg(clip.name()), {{path, theirs.bytes}})) return;
      board.diskStamps.rememberRead(path, theirs.stamp);
    } else {
      // Not kept: the save goes on asking before it writes over the file.
      if (!keepOnDisk(QStringLiteral("上書きされた %1 の変更").arg(clip.name()), ShowFailure::Yes)) return;
      board.diskStamps.remember(path);
    }
  } else {
    keepTheirsBeside(path);
  }
}

bool OutsideChanges::reloadFromDisk() {
  BoardModel fresh;
  fresh.screen = m_parts.board->screen;
  fresh.window = m_parts.board->window;
  const LoadReport report = loadWorkspace(fresh, *m_parts.paths);
  if (!report.refusal.isEmpty()) {
    showError(m_parts.window, report.refusal);
    return false;
  }
  // The views follow what the board announces.
  takeReloadedBoard(*m_parts.board, fresh);
  return true;
}

bool OutsideChanges::isBeingEdited(const ClipRecord &clip) const {
  QWidget *view = m_parts.views->viewOf(clip.name());
  if (!view) return false;
  if (const auto *table = qobject_cast<const TableView *>(view); table && table->cellEditorOpen()) return true;
  QWidget *focus = QApplication::focusWidget();
  return focus && (view == focus || view->isAncestorOf(focus)) && typedRecently();
}

namespace {

bool cellEditorOpenIn(const BoardModel &board, const ClipViews &views) {
  for (int n = 1; n <= board.slotCount(ClipKind::Table); ++n)
    if (const ClipRecord *c = board.clipAt(ClipKind::Table, n))
      if (const auto *table = views.viewAs<TableView>(c->name()); table && table->cellEditorOpen()) return true;
  return false;
}

} // namespace

// The keyboard focus is in a clip's view (a view is named after its clip).
bool OutsideChanges::anyClipBeingEdited() const {
  for (QWidget *w = QApplication::focusWidget(); w && w != m_parts.window; w = w->parentWidget())
    if (!w->objectName().isEmpty() && m_parts.views->viewOf(w->objectName()) == w) return true;
  return false;
}

bool OutsideChanges::workspaceReloadMustWait() const {
  if (cellEditorOpenIn(*m_parts.board, *m_parts.views)) return true;
  if (!anyClipBeingEdited()) return false;
  return typedRecently() || changedSinceLastReadOrWrite(*m_parts.board);
}

void OutsideChanges::waitForEditingToEnd() {
  if (!m_editingEnds.isActive()) m_editingEnds.start();
}

ClipRecord *OutsideChanges::clipOfDataFile(const QString &path) const {
  const BoardModel &board = *m_parts.board;
  const LocalDoc localDoc(m_parts.paths->localDocDir());
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      ClipRecord *c = board.clipAt(kind, n);
      if (c->layer == kClosedLayer) continue;
      if (cleanPath(dataPathOf(*c, localDoc)) == path) return c;
    }
  }
  return nullptr;
}

bool OutsideChanges::heldByHistory(const QString &path) const {
  const QString clean = cleanPath(path);
  return clean == cleanPath(m_parts.paths->iniPath()) ||
         QFileInfo(clean).absolutePath() == cleanPath(m_parts.paths->localDocDir());
}

void OutsideChanges::offerConflictCopies() {
  QStringList files{m_parts.paths->iniPath()};
  files += m_parts.board->diskStamps.paths();
  QList<ConflictCopy> copies;
  for (const ConflictCopy &c : findConflictCopies(files))
    if (!m_offeredCopies.contains(c.path)) copies << c;
  if (copies.isEmpty()) return;
  QStringList lines;
  for (const ConflictCopy &c : std::as_const(copies)) {
    m_offeredCopies.insert(c.path);
    lines << QStringLiteral("  ") + QDir::toNativeSeparators(c.path);
  }
  if (!askYesNo(m_parts.window,
                QCoreApplication::translate("OutsideChanges",
                                            "同期ソフトが作った競合コピーが見つかりました。\r\n%1\r\n\r\n"
                                            "それぞれを保存履歴に世代として残しますか？\r\n"
                                            "残した世代は「保存履歴」から選んで見ることができます。")
                    .arg(lines.join(QStringLiteral("\r\n")))))
    return;
  QStringList kept;
  for (const ConflictCopy &c : std::as_const(copies)) {
    // A copy of a file the history cannot hold already lies beside it.
    if (!heldByHistory(c.original)) continue;
    // A copy that can't be read is left where it is, never kept empty.
    QFile copy(c.path);
    if (!copy.open(QIODevice::ReadOnly)) continue;
    if (keep(QStringLiteral("競合コピー %1").arg(QFileInfo(c.path).fileName()),
             {{c.original, copy.readAll()}}))
      kept << c.path;
  }
  if (kept.isEmpty()) return;
  if (!askYesNo(m_parts.window,
                QCoreApplication::translate("OutsideChanges",
                                            "保存履歴に残した競合コピーをフォルダから削除しますか？")))
    return;
  for (const QString &path : std::as_const(kept))
    QFile::remove(path);
}

bool OutsideChanges::keep(const QString &reason, const FileContents &files) {
  if (!m_keeper) m_keeper = makeHistoryKeeper(*m_parts.paths);
  QString error;
  if (m_keeper->keepWithFiles(reason, files, &error)) return true;
  showError(m_parts.window,
            QCoreApplication::translate("OutsideChanges", "保存履歴に残せませんでした\r\n") + error);
  return false;
}

bool OutsideChanges::keepOnDisk(const QString &reason, ShowFailure show) {
  if (!m_keeper) m_keeper = makeHistoryKeeper(*m_parts.paths);
  QString error;
  if (m_keeper->keepAsOnDisk(reason, &error)) return true;
  if (show == ShowFailure::Yes)
    showError(m_parts.window,
              QCoreApplication::translate("OutsideChanges", "保存履歴に残せませんでした\r\n") + error);
  return false;
}

bool OutsideChanges::keepBeside(const QString &path, const QByteArray &bytes) {
  const QFileInfo fi(path);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
  const QDir dir(fi.absolutePath());
  // Never over an earlier kept version of the same second.
  QString copy = dir.filePath(fi.completeBaseName() + QStringLiteral(".corkle-") + stamp + suffix);
  for (int n = 2; QFileInfo::exists(copy); ++n)
    copy = dir.filePath(fi.completeBaseName() + QStringLiteral(".corkle-") + stamp + QLatin1Char('-') +
                        QString::number(n) + suffix);
  QString error;
  if (writeFileWhole(copy, bytes, &error)) return true;
  showError(m_parts.window, error);
  return false;
}

bool OutsideChanges::keepTheirsBeside(const QString &path) {
  const StampedRead theirs = readFileStamped(path, kBinaryDataFileLimit);
  if (theirs.result == FileRead::TooLarge) {
    // Not kept, so not written over: the save goes on asking.
    showError(m_parts.window, fileTooLargeMessage(path, kBinaryDataFileLimit));
    return false;
  }
  if (theirs.result == FileRead::Read) {
    if (!keepBeside(path, theirs.bytes)) return false;
    m_parts.board->diskStamps.rememberRead(path, theirs.stamp);
  } else {
    m_parts.board->diskStamps.remember(path); // gone
  }
  return true;
}

} // namespace corkle
