#include "Workspace.h"

#include "ImageRules.h"
#include "OutsideReload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corkle {

namespace {

bool sameFileContents(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (f.size() != bytes.size() || !f.open(QIODevice::ReadOnly)) return false;
  return f.readAll() == bytes;
}

struct PlannedWrite {
  ClipRecord *clip;
  QString path;
  QByteArray bytes;
  bool local;
};

// The data files the save will write, in order.
std::vector<PlannedWrite> planClipData(const BoardModel &board, const LocalDoc &localDoc,
                                       const SaveOptions &options) {
  std::vector<PlannedWrite> plan;
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      ClipRecord *c = board.clipAt(kind, n);
      if (c->layer == kClosedLayer || board.closedList(kind).contains(c->name())) continue;
      // What could not be read is not ours to overwrite.
      if (c->dataUnreadable) continue;
      const bool local = c->isLocal();
      if (!local && options.workspaceFolderOnly) continue;
      const QString fileName = local ? localFileName(*c) : QString();
      if (local && !isPlainFileName(fileName)) continue;
      // Only data that changed is written: encoding it again may give other
      // bytes than the file holds (a linked file formatted by hand), and
      // those are the user's. A clip's own file gone from LocalDoc (a picture
      // renamed for its type, a clip restored after a save) is made again.
      if (!c->dataChanged && !(local && !localDoc.exists(fileName))) continue;
      const QString path = dataPathOf(*c, localDoc);
      if (c->saveProhibited && QFileInfo::exists(path)) continue;
      auto bytes = clipDataBytes(*c);
      if (!bytes) continue;
      plan.push_back({c, path, std::move(*bytes), local});
    }
  }
  return plan;
}

bool writeClipData(BoardModel &board, const LocalDoc &localDoc, const std::vector<PlannedWrite> &plan,
                   QString *error) {
  for (const PlannedWrite &w : plan) {
    // A symbolic link put in LocalDoc is replaced, never written through.
    if (w.local && !releaseLocalDocPath(localDoc.dir(), w.path)) {
      if (error)
        *error = QCoreApplication::translate("Workspace", "ファイル %1 に書き込めません").arg(w.path);
      return false;
    }
    // A file that already holds these bytes is left as it is: no rewrite,
    // no flush to disk.
    if (!sameFileContents(w.path, w.bytes) && !writeDataFile(w.path, w.bytes, error)) return false;
    board.diskStamps.remember(w.path, &w.bytes);
    w.clip->dataChanged = false;
  }
  return true;
}

} // namespace

// A local picture's file is named by the type of what it holds.
void normalisePictureTypes(BoardModel &board) {
  for (int n = 1; n <= board.slotCount(ClipKind::Image); ++n) {
    auto *img = static_cast<ImageRecord *>(board.clipAt(ClipKind::Image, n));
    if (img && img->isLocal() && !img->dataUnreadable)
      img->type = pictureTypeFor(img->pictureBytes, img->type, img->type);
  }
}

QList<std::pair<QString, QByteArray>> workspaceFilesOf(BoardModel &board, const WorkspacePaths &paths) {
  QList<std::pair<QString, QByteArray>> files;
  const LocalDoc localDoc(paths.localDocDir());
  normalisePictureTypes(board);
  SaveOptions options;
  options.workspaceFolderOnly = true;
  for (const PlannedWrite &w : planClipData(board, localDoc, options))
    files.append({w.path, w.bytes});
  files.append({paths.iniPath(), buildWorkspaceProfile(board).serialize()});
  return files;
}

SaveReport saveWorkspace(BoardModel &board, const WorkspacePaths &paths, SaveOptions options) {
  SaveReport report;
  QDir().mkpath(paths.dir);
  board.workspaceDir = paths.dir;
  LocalDoc localDoc(paths.localDocDir());
  normalisePictureTypes(board);
  const std::vector<PlannedWrite> plan = planClipData(board, localDoc, options);
  const QString iniPath = paths.iniPath();
  if (!options.overwriteOutsideChanges) {
    // Another program (an editor, a sync engine) changed what the save would
    // replace: nothing is written until the user chose.
    // A file gone since is made anew: nothing of it can be lost.
    QStringList targets{iniPath};
    for (const PlannedWrite &w : plan)
      targets << w.path;
    targets.removeIf([](const QString &p) { return !QFileInfo::exists(p); });
    report.changedOnDisk = board.diskStamps.changedAmong(targets);
    if (!report.changedOnDisk.isEmpty()) {
      report.ok = false;
      report.error = QCoreApplication::translate(
                         "Workspace", "ファイルが他のプログラムで変更されているため保存しませんでした\r\n") +
                     report.changedOnDisk.join(QStringLiteral("\r\n"));
      return report;
    }
  }
  // The previous file becomes the backup first, copied whole, so that
  // neither is ever half written. Without its backup the save goes no
  // further: the old file stays as it is.
  if (QFileInfo::exists(iniPath)) {
    QFile old(iniPath);
    QByteArray previous;
    if (old.open(QIODevice::ReadOnly)) previous = old.readAll();
    if (!old.isOpen() || old.error() != QFileDevice::NoError) {
      report.ok = false;
      report.error = QCoreApplication::translate("Workspace", "ファイル %1 を読み込めません (%2)")
                         .arg(iniPath, old.errorString());
      return report;
    }
    old.close();
    if (!writeDataFile(paths.backupPath(), previous, &report.error)) {
      report.ok = false;
      return report;
    }
  }

  if (!writeClipData(board, localDoc, plan, &report.error)) {
    report.ok = false;
    return report;
  }

  const IniFile ini = buildWorkspaceProfile(board);
  const QByteArray iniBytes = ini.serialize();
  if (!writeDataFile(iniPath, iniBytes, &report.error)) {
    report.ok = false;
    return report;
  }
  board.diskStamps.remember(iniPath, &iniBytes);
  board.savedProfile = comparableProfile(iniBytes);

  removeUnreferencedFiles(board, localDoc, ini);
  return report;
}

} // namespace corkle
