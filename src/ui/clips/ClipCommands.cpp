#include "ClipCommands.h"

#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipArrivals.h"
#include "ClipController.h"
#include "ClipConversion.h"
#include "ClipDefaults.h"
#include "ClipLinks.h"
#include "ClipViews.h"
#include "CommandDispatcher.h"
#include "FileDialogs.h"
#include "Interaction.h"
#include "Launcher.h"
#include "LinkSettingsDialog.h"
#include "Messages.h"
#include "Overlays.h"
#include "PageNavigator.h"
#include "ProgramFiles.h"
#include "ShortcutDialog.h"
#include "Shortcuts.h"
#include "TrustedPrograms.h"
#include "WholeNumbers.h"
#include "Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>

namespace corkle::clipcommands {

QString dataFilePath(const BoardParts &parts, const ClipRecord &clip) {
  return dataPathOf(clip, LocalDoc(parts.paths->localDocDir()));
}

bool readOpenedTextFile(BoardParts &parts, const QString &path, QString *text, TextFileFormat *format) {
  // A LocalDoc entry that leads elsewhere is not read as the clip's data.
  if (isForeignLocalDocPath(parts.paths->localDocDir(), path)) {
    showError(parts.window, QStringLiteral("ファイル %1 を開けません").arg(path));
    return false;
  }
  const QFileInfo fi(path);
  if (fi.isFile() && fi.size() > kMemoFileLimit) {
    showMessage(parts.window, QString::fromUtf8(kMsgTooLarge));
    return false;
  }
  if (!readTextDataFile(path, text, format)) {
    showError(parts.window, cannotOpenMessage(path));
    return false;
  }
  parts.board->diskStamps.remember(path);
  return true;
}

bool writeClipFile(BoardParts &parts, ClipRecord &clip, const QString &path, const QByteArray &bytes) {
  QString error;
  if (!releaseLocalDocPath(parts.paths->localDocDir(), path)) {
    showError(parts.window, QStringLiteral("ファイル %1 に書き込めません").arg(path));
    return false;
  }
  // Another program's version of the file is not replaced unasked.
  if (parts.board->diskStamps.changedOnDisk(path) &&
      !askYesNo(parts.window,
                QStringLiteral("ファイル %1 は他のプログラムで変更されています。\r\n上書きしますか？")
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

void saveClipAs(BoardParts &parts, ClipRecord &clip, int filterIndex,
                const std::function<bool(const QString &)> &write) {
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
  if (!askYesNo(parts.window, QStringLiteral("このボードの設定は、編集にプログラム %1 "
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

void closeClip(BoardParts &parts, const QString &name) {
  if (!parts.board->clip(name)) return;
  closeClipOnBoard(*parts.board, name);
  if (!parts.board->groupMode) parts.pages->selectClip(ClipStep::Again);
}

void showNewClip(BoardParts &parts, ClipRecord &clip) {
  parts.pages->selectClip(ClipStep::Last);
  focusClip(parts, clip);
}

void focusClip(BoardParts &parts, const ClipRecord &clip) {
  if (!parts.window->isVisible()) return;
  if (takesKeyboard(clip.kind)) {
    if (QWidget *v = parts.views->viewOf(clip.name())) v->setFocus();
  } else if (parts.overlays->clipTab()->isVisible()) {
    parts.overlays->clipTab()->selEdit()->setFocus();
  }
}

void runClipLink(BoardParts &parts, ClipRecord &clip) {
  BoardModel &board = *parts.board;
  const ClipController *controller = parts.controllers->of(clip);
  QString notWhole;
  const std::optional<ClipLink> link =
      linkToRun(clip, controller ? controller->linkRow(clip) : -1, &notWhole);
  if (!link) {
    showError(parts.window, notAnIntegerMessage(notWhole));
    return;
  }
  const LinkAction action = resolveClipLink(board, *link, existingFileIn(parts.paths->dir));
  switch (action.kind) {
  case LinkAction::Kind::Nothing:
    break;
  case LinkAction::Kind::Launch:
    if (!parts.launcher->open(action.path, launchArguments(action.arguments), action.directory))
      showError(parts.window, cannotOpenMessage(action.path));
    break;
  case LinkAction::Kind::OpenDocument:
    if (runsWhenOpened(action.path))
      showError(parts.window, programNotOpenedMessage(action.path));
    else if (!parts.launcher->openDocument(action.path))
      showError(parts.window, cannotOpenMessage(action.path));
    break;
  case LinkAction::Kind::Message:
    showMessage(parts.window, action.message);
    break;
  case LinkAction::Kind::PageJump:
    queuePageJump(board, action);
    break;
  case LinkAction::Kind::LoadTable: {
    ClipRecord *target = board.clip(action.target);
    if (ClipController *tables = target ? parts.controllers->of(*target) : nullptr)
      tables->openFile(*target, action.path);
    break;
  }
  case LinkAction::Kind::OpenAsClip: {
    const QString kindWord = parts.arrivals->openFileAsClip(action.path);
    if (!placeOpenedClip(board, kindWord, action))
      showError(parts.window, notAnIntegerMessage(action.notWhole));
    break;
  }
  case LinkAction::Kind::LoadWebPage: {
    ClipRecord *target = board.clip(action.target);
    if (ClipController *pages = target ? parts.controllers->of(*target) : nullptr)
      pages->openFile(*target, action.path);
    break;
  }
  }
}

void runLinkNow(BoardParts &parts, ClipRecord &clip) {
  runClipLink(parts, clip);
  parts.pages->runPendingPageJump();
}

namespace {
// The new clip takes the old one's place: the old one closes, the new one
// is current.
void replaceClip(BoardParts &parts, ClipRecord &old, ClipRecord &replacement) {
  makeCurrent(*parts.board, old.name(), RememberOnPage::No);
  closeClip(parts, old.name());
  makeCurrent(*parts.board, replacement.name(), RememberOnPage::No);
  parts.pages->selectClip(ClipStep::Again);
}
} // namespace

void convertMemoToLabel(BoardParts &parts, MemoRecord &memo) {
  if (!parts.board->clip(memo.name())) return;
  replaceClip(parts, memo, *addLabelFromMemo(*parts.board, memo));
}

void convertLabelToMemo(BoardParts &parts, LabelRecord &label) {
  if (!parts.board->clip(label.name())) return;
  replaceClip(parts, label, *addMemoFromLabel(*parts.board, label));
}

// --- the shared menu items -------------------------------------------------------

std::function<void()> SharedEntries::onCurrent(std::function<void(ClipRecord &)> f) const {
  return [current = m_current, f = std::move(f)] {
    if (ClipRecord *c = current()) f(*c);
  };
}

MenuEntry SharedEntries::item(ClipCommand id, std::function<void()> handler) const {
  return MenuEntry::of(m_menu, id, std::move(handler));
}

MenuEntry SharedEntries::title() const {
  BoardParts &parts = m_parts;
  MenuEntry e = item(ClipCommand::Title, onCurrent([&parts](ClipRecord &c) {
                       showMessage(parts.window, c.name() + QStringLiteral(" : ") + c.link);
                     }));
  e.isDefault = true;
  return e;
}

MenuEntry SharedEntries::close() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Close, onCurrent([&parts](ClipRecord &c) { closeClip(parts, c.name()); }));
}

MenuEntry SharedEntries::saveProhibited() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::SaveProhibited, onCurrent([&parts](ClipRecord &c) {
                c.flag ^= 1;
                parts.board->announceChanged(&c, ClipChange::Style);
                // The file items follow at once: the menu may be open again by now.
                if (ClipController *controller = parts.controllers->of(c)) controller->prepareMenu(c);
              }));
}

MenuEntry SharedEntries::bringToFront() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::BringToFront,
              onCurrent([&parts](ClipRecord &c) { parts.board->bringToFront(c.name()); }));
}

MenuEntry SharedEntries::sendToBack() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::SendToBack,
              onCurrent([&parts](ClipRecord &c) { parts.board->sendToBack(c.name()); }));
}

MenuEntry SharedEntries::lock() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Lock, onCurrent([&parts](ClipRecord &c) { toggleLock(*parts.board, c); }));
}

MenuEntry SharedEntries::pages() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Pages, [&parts] { parts.pages->chooseClipPages(); });
}

MenuEntry SharedEntries::comment() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Comment, onCurrent([&parts](ClipRecord &c) {
                bool ok = false;
                const QString text =
                    QInputDialog::getText(parts.window, QStringLiteral("コメント設定"),
                                          QStringLiteral("コメント"), QLineEdit::Normal, c.comment, &ok);
                if (!ok) return;
                c.comment = text;
                parts.board->announceChanged(&c, ClipChange::Comment);
              }));
}

MenuEntry SharedEntries::storeDefaults() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::StoreDefaults, onCurrent([&parts](ClipRecord &c) {
                if (!askOkCancel(parts.window, QStringLiteral("この状態をデフォルトとしますか"))) return;
                storeAsDefaults(c, parts.board->settings);
              }));
}

MenuEntry SharedEntries::loadDefaults(ClipChanges changes) const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::LoadDefaults, onCurrent([&parts, changes](ClipRecord &c) {
                applyDefaults(c, parts.board->settings);
                parts.board->announceChanged(&c, changes);
                parts.pages->selectClip(ClipStep::Last);
              }));
}

MenuEntry SharedEntries::mainMenu() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::MainMenu, [&parts] { parts.commands->run(BoardCommand::OpenMainMenu); });
}

MenuEntry SharedEntries::runLink() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::RunLink, onCurrent([&parts](ClipRecord &c) { runLinkNow(parts, c); }));
}

MenuEntry SharedEntries::linkSettings() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::LinkSettings, onCurrent([&parts](ClipRecord &c) {
                LinkSettingsDialog dialog(parts.window, linkFieldsOf(c));
                dialog.placeAt(parts.board->lastPopupPoint);
                if (dialog.exec() != QDialog::Accepted || !parts.board->clip(c.name())) return;
                setLinkFields(*parts.board, c, dialog.link());
              }));
}

MenuEntry SharedEntries::shortcut() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Shortcut, onCurrent([&parts](ClipRecord &c) {
                ShortcutDialog dialog(parts.window, *parts.board, c.name());
                dialog.placeAt(parts.board->lastPopupPoint);
                if (dialog.exec() == QDialog::Accepted)
                  bindShortcut(*parts.board, c.name(), dialog.chosenSlot());
              }));
}

} // namespace corkle::clipcommands
