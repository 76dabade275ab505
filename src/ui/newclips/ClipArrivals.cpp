/*
 * Turns data from outside into new clips: the clipboard's contents, files dropped on the board,
 * and link labels or launcher entries. Each path asks the kind's controller to make a new clip,
 * then fetches it as the board's current clip through created(), fills it and announces the
 * change. openFiles moves lastPopupPoint to each file's drop point while that file's clip is made,
 * then puts it back.
 */
#include "ClipArrivals.h"

#include "BoardWindow.h"
#include "ClipChoiceDialog.h"
#include "ClipCommands.h"
#include "ClipController.h"
#include "Clipboard.h"
#include "EmbeddedDocController.h"
#include "FileLimits.h"
#include "ImageController.h"
#include "Interaction.h"
#include "LabelController.h"
#include "Launcher.h"
#include "MenuState.h"
#include "Messages.h"
#include "NewClips.h"
#include "PageNavigator.h"
#include "PasteObjectDialog.h"
#include "TableCodec.h"
#include "TextCodec.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace corkle {

namespace {
// The clip a kind's creation just made: the board's current clip.
template <class Record> Record *created(BoardModel &board) {
  // The callers check for null before filling it.
  return board.clipAs<Record>(board.currentClipName);
}
} // namespace

void ClipArrivals::pasteClipboardAsNewClip() {
  BoardModel &board = *m_parts.board;
  Clipboard &clipboard = *m_parts.clipboard;
  // What the clipboard holds is gathered here, and clipboardOffers turns it into the kinds that
  // could take it.
  ClipboardContent content;
  content.hasText = clipboard.hasText();
  if (content.hasText) content.text = clipboard.text();
  content.hasBitmap = clipboard.hasImage();
  QString metafileType;
  content.hasMetafile = !clipboard.metafile(&metafileType).isEmpty();
  // An object is offered only when embedded documents are available on this board.
  content.objectPastable = embeddedDocsAvailable(board) && clipboardObject(clipboard).any();
  const QList<ClipboardOffer> offers = clipboardOffers(content);
  std::optional<ClipboardOffer> offer;
  // With two or more offers the user picks, and a cancelled dialog leaves the choice empty. A
  // single offer is taken without asking, and with none, offer stays empty.
  if (offers.size() >= 2) {
    ClipChoiceDialog dialog(m_parts.window, offers);
    dialog.placeAt(board.lastPopupPoint);
    dialog.exec();
    offer = dialog.choice();
  } else if (offers.size() == 1) {
    offer = offers.first();
  }
  if (!offer) return; // nothing on the clipboard any kind takes, or cancelled

  ClipControllers &controllers = *m_parts.controllers;
  switch (*offer) {
  case ClipboardOffer::Text: {
    controllers.of(ClipKind::Memo)->newClip(false);
    if (auto *m = created<MemoRecord>(board)) {
      // The text is read from the clipboard again, not taken from content.
      m->text = clipboard.text();
      m->markDataChanged();
      board.announceChanged(m, ClipChange::Content);
    }
    break;
  }
  case ClipboardOffer::Bitmap:
  case ClipboardOffer::Metafile: {
    auto *images = static_cast<ImageController *>(controllers.of(ClipKind::Image));
    images->newClip(false);
    // The flag is true for a metafile and false for a bitmap.
    if (auto *img = created<ImageRecord>(board)) images->paste(*img, *offer == ClipboardOffer::Metafile);
    break;
  }
  case ClipboardOffer::Table: {
    // Refused before a table is made for it.
    const QString text = clipboard.text();
    // The text is first decoded into a throwaway table, so that text the decoder refuses makes no
    // clip; the real decode below repeats the same call on the new table.
    if (TableRecord probe(0); !decodeTable(probe, text, true)) {
      showMessage(m_parts.window, QCoreApplication::translate("Messages", kMsgTableTooLarge));
      break;
    }
    controllers.of(ClipKind::Table)->newClip(false);
    if (auto *t = created<TableRecord>(board)) {
      decodeTable(*t, text, true);
      t->markDataChanged();
      board.announceChanged(t, ClipChange::Content);
    }
    break;
  }
  case ClipboardOffer::Object: {
    auto *objects = static_cast<EmbeddedDocController *>(controllers.of(ClipKind::EmbeddedDoc));
    EmbeddedDocRecord *record = objects->newEmptyClip();
    // When the paste fails, the empty clip made for it is closed again.
    if (!objects->pasteSpecial(*record)) {
      clipcommands::closeClip(m_parts, record->name());
      break;
    }
    // It is snapped to the grid before the geometry change is announced.
    if (board.settings.gridEnable) snapClip(board, *record);
    board.announceChanged(record, ClipChange::Geometry);
    m_parts.pages->selectClip(ClipStep::Last);
    clipcommands::focusClip(m_parts, *record);
    break;
  }
  }
}

void ClipArrivals::openFiles(const QStringList &paths, QPoint first) {
  BoardModel &board = *m_parts.board;
  const QPoint remembered = board.lastPopupPoint;
  // The drop origin comes from the first point, and each file's point from its index: the third
  // file gets index 2.
  const QPoint origin = dropOrigin(first, board.window);
  for (qsizetype i = 0; i < paths.size(); ++i) {
    board.lastPopupPoint = dropPoint(origin, int(i), board.window);
    bool ok = true;
    openFileAsClip(paths.at(i), &ok);
    // The files before it keep their clips.
    if (!ok) break; // the launcher file cannot be written: the rest of the drop stops
  }
  board.lastPopupPoint = remembered;
}

QString ClipArrivals::openFileAsClip(const QString &path, bool *ok) {
  // It is set true first, so only a launcher failure turns it false; a null ok is allowed.
  if (ok) *ok = true;
  // The plan's flags are checked one by one, so each flag that is set makes its own clip.
  const OpenFilePlan plan = planOpenFile(path, isProgramFile(path));
  ClipControllers &controllers = *m_parts.controllers;
  if (plan.memo) controllers.of(ClipKind::Memo)->newClipFromFile(path);
  if (plan.picture) controllers.of(ClipKind::Image)->newClipFromFile(path);
  if (plan.webPage) controllers.of(ClipKind::WebPage)->newClipFromFile(path);
  if (plan.linkOrLauncher) {
    // In label drop mode the file becomes a link label, which never clears ok; otherwise it goes
    // to the launcher file.
    if (m_parts.board->settings.dropMode == DropMode::Label)
      makeLinkLabel(path);
    else if (!addToLauncher(path) && ok)
      *ok = false;
  }
  // The kind word comes from the plan whatever happened to the clips.
  return plan.kindWord;
}

void ClipArrivals::makeLinkLabel(const QString &path) {
  auto *labels = static_cast<LabelController *>(m_parts.controllers->of(ClipKind::Label));
  labels->newClip(false);
  auto *label = created<LabelRecord>(*m_parts.board);
  if (!label) return;
  corkle::makeLinkLabel(*label, path, m_parts.board->settings.label2Default);
  m_parts.board->announceChanged(label, ClipChange::Content | ClipChange::Style | ClipChange::Link);
  // The label is sized only after its content, style and link are set.
  labels->autoSize(*label);
}

bool ClipArrivals::addToLauncher(const QString &path) {
  const QString file = m_parts.board->settings.launcherFile;
  QByteArray bytes;
  // When the file does not exist, bytes stays empty and the new entry is all that gets written.
  if (QFile::exists(file)) {
    // A file that cannot be read whole is not written over.
    if (const FileRead result = readFileUpTo(file, kSmallFileLimit, &bytes); result != FileRead::Read) {
      showError(m_parts.window, fileReadMessage(result, file, kSmallFileLimit));
      return false;
    }
  }
  QString error;
  // The whole file is written again, with the entry appended to what was read.
  if (!writeDataFile(file, appendEntryToFile(bytes, launcherEntryFor(path)), &error)) {
    showError(m_parts.window, error);
    return false;
  }
  return true;
}

} // namespace corkle
