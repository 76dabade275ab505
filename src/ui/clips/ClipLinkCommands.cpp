/*
 * Turns a clip's link into one action and carries it out. The kind's controller gives the row for
 * row-based links, resolveClipLink decides what the link means, and each outcome is launched,
 * shown, queued, or handed to the target clip's controller. runLinkNow runs any queued page jump
 * straight after.
 */
#include "ClipLinkCommands.h"

#include "BoardWindow.h"
#include "ClipArrivals.h"
#include "ClipController.h"
#include "ClipLinks.h"
#include "Launcher.h"
#include "Messages.h"
#include "PageNavigator.h"
#include "ProgramFiles.h"
#include "WholeNumbers.h"

namespace corkle::clipcommands {

void runClipLink(BoardParts &parts, ClipRecord &clip) {
  BoardModel &board = *parts.board;
  const ClipController *controller = parts.controllers->of(clip);
  QString notWhole;
  // Without a controller the row is -1, the value kinds without rows give; on failure notWhole
  // holds the text that was not a whole number.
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
    // A document that would run as a program is refused before the launcher is asked to open it.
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
    // The target is looked up by name; a missing clip or controller makes the action do nothing,
    // with no message.
    ClipRecord *target = board.clip(action.target);
    if (ClipController *tables = target ? parts.controllers->of(*target) : nullptr)
      tables->openFile(*target, action.path);
    break;
  }
  case LinkAction::Kind::OpenAsClip: {
    const QString kindWord = parts.arrivals->openFileAsClip(action.path);
    // A false result is reported with the action's own non-whole text, not the clip's.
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
  // Runs after the link so that a PageJump queued by it takes effect before the menu or key
  // handler returns.
  parts.pages->runPendingPageJump();
}

} // namespace corkle::clipcommands
