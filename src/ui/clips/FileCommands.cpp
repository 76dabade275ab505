#include "FileCommands.h"

#include "BoardWindow.h"
#include "FileDialogs.h"
#include "Launcher.h"
#include "MemoRules.h"
#include "Messages.h"
#include "ProgramFiles.h"
#include "TrustedPrograms.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corkle::clipcommands {

QString dataFilePath(const BoardParts &parts, const ClipRecord &clip) {
  return dataPathOf(clip, LocalDoc(parts.paths->localDocDir()));
}

bool readOpenedTextFile(BoardParts &parts, const QString &path, QString *text, TextFileFormat *format) {
  // A LocalDoc entry that leads elsewhere is not read as the clip's data.
  if (isForeignLocalDocPath(parts.paths->localDocDir(), path)) {
    showError(parts.window, QCoreApplication::translate("Files", "ファイル %1 を開けません").arg(path));
    return false;
  }
  const QFileInfo fi(path);
  if (fi.isFile() && fi.size() > kMemoFileLimit) {
    showMessage(parts.window, QCoreApplication::translate("Messages", kMsgTooLarge));
    return false;
  }
  if (!readTextDataFile(path, text, format)) {
    showError(parts.window, cannotOpenMessage(path));
    return false;
  }
  parts.board->diskStamps.remember(path);
  return true;
}

bool refusesUnreadData(BoardParts &parts, const ClipRecord &clip) {
  // What the clip holds is not its file's data (too large, unreadable): a
  // write would put an empty or stale clip in place of the file.
  if (!clip.dataUnreadable) return false;
  showMessage(parts.window,
              QCoreApplication::translate("Files", "ファイル %1 を読み込めなかったクリップは保存できません")
                  .arg(QDir::toNativeSeparators(dataFilePath(parts, clip))));
  return true;
}

bool writeClipFile(BoardParts &parts, ClipRecord &clip, const QString &path, const QByteArray &bytes) {
  if (refusesUnreadData(parts, clip)) return false;
  QString error;
  if (!releaseLocalDocPath(parts.paths->localDocDir(), path)) {
    showError(parts.window, QCoreApplication::translate("Files", "ファイル %1 に書き込めません").arg(path));
    return false;
  }
  // Another program's version of the file is not replaced unasked.
  if (parts.board->diskStamps.changedOnDisk(path) &&
      !askYesNo(parts.window,
                QCoreApplication::translate(
                    "Files", "ファイル %1 は他のプログラムで変更されています。\r\n上書きしますか？")
                    .arg(QDir::toNativeSeparators(path))))
    return false;
  if (!writeDataFile(path, bytes, &error)) {
    showError(parts.window, error);
    return false;
  }
  parts.board->diskStamps.remember(path, &bytes);
  clip.dataUnreadable = false;
  return true;
}

bool writeClipData(BoardParts &parts, ClipRecord &clip, const QString &path) {
  const std::optional<QByteArray> bytes = clipFileBytes(clip);
  return bytes && writeClipFile(parts, clip, path, *bytes);
}

void saveClipAs(BoardParts &parts, ClipRecord &clip, int filterIndex,
                const std::function<bool(const QString &)> &write) {
  if (refusesUnreadData(parts, clip)) return;
  const QString path = fileDialog(parts.window, true, clip.isLocal() ? QString() : clip.link, filterIndex);
  if (path.isEmpty() || !write(path)) return;
  clip.link = path;
  parts.board->announceChanged(&clip, ClipChange::Link);
}

void saveClipLocal(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &write) {
  const QString link = clip.link;
  clip.link = QStringLiteral("Local");
  if (!write(dataFilePath(parts, clip))) {
    clip.link = link;
    return;
  }
  parts.board->announceChanged(&clip, ClipChange::Link);
}

// The editing program named in the workspace file runs only once this user
// allowed it on this machine: a board copied from elsewhere could name any.
bool editorAllowed(BoardParts &parts, const QString &program) {
  if (isTrustedProgram(program)) return true;
  if (!askYesNo(parts.window,
                QCoreApplication::translate("Files", "このボードの設定は、編集にプログラム %1 "
                                                     "を使います。このプログラムを実行してよろしいですか？")
                    .arg(QDir::toNativeSeparators(program))))
    return false;
  trustProgram(program);
  return true;
}

void openElsewhere(BoardParts &parts, const QString &path, const QString &program) {
  if (!program.isEmpty() && QFileInfo(program).isFile() && editorAllowed(parts, program)) {
    if (!parts.launcher->startProgram(program, {path})) showError(parts.window, cannotOpenMessage(program));
    return;
  }
  // Editing hands the file to the desktop as a document: one that a handler
  // would run is not handed over at all.
  if (runsWhenOpened(path)) {
    showError(parts.window, programNotOpenedMessage(path));
    return;
  }
  if (!parts.launcher->openDocument(path)) showError(parts.window, cannotOpenMessage(path));
}

void reloadClip(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &open) {
  const QString link = clip.link;
  if (!open(dataFilePath(parts, clip))) return;
  clip.link = link;
  parts.board->announceChanged(&clip, ClipChange::Link);
}

void editClipElsewhere(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &write,
                       const QString &program) {
  const QString path = dataFilePath(parts, clip);
  // A file the clip could not read is handed over as it stands.
  if (write && !clip.dataUnreadable && !write(path)) return;
  openElsewhere(parts, path, program);
}

void editClipDataElsewhere(BoardParts &parts, ClipRecord &clip, const QString &program) {
  editClipElsewhere(
      parts, clip, [&parts, &clip](const QString &path) { return writeClipData(parts, clip, path); },
      program);
}

} // namespace corkle::clipcommands
