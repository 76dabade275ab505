/*
 * Controller for embedded-document clips. The ObjectEditSessions it owns keeps track of each
 * record's editing outside the board. take and createView register a record with follow, and take
 * first drops the old session with forget. activate opens the object through a session, and
 * takeBackOutsideEdits pulls pending edits back before the board is saved. newClip adds a record,
 * shows it and runs the insert dialog, which may close the clip again on cancel.
 */
#include "EmbeddedDocController.h"

#include "BoardInput.h"
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipInput.h"
#include "ClipViews.h"
#include "Clipboard.h"
#include "EmbeddedDocView.h"
#include "InsertObjectDialog.h"
#include "Interaction.h"
#include "Launcher.h"
#include "Messages.h"
#include "ObjectEditSessions.h"
#include "PageNavigator.h"
#include "PasteObjectDialog.h"
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace corkle {

using namespace clipcommands;

// The sessions are built from the board and launcher of parts, so both must exist before this
// controller is made.
EmbeddedDocController::EmbeddedDocController(BoardParts &parts)
    : ClipController(parts), m_sessions(std::make_unique<ObjectEditSessions>(*parts.board, *parts.launcher)) {
}

// Defined out of line, where ObjectEditSessions is a complete type, so that the unique_ptr member
// can be destroyed.
EmbeddedDocController::~EmbeddedDocController() = default;

// The board keeps one current clip per kind; callers treat null as "no clip".
EmbeddedDocRecord *EmbeddedDocController::current() const {
  return board().clipAs<EmbeddedDocRecord>(board().currentOf(ClipKind::EmbeddedDoc));
}

void EmbeddedDocController::take(EmbeddedDocRecord &record, const InsertedObject &inserted) {
  // The old object's session is dropped before the object is replaced, and follow afterwards
  // starts tracking the new one; swapping the order would track the old object.
  m_sessions->forget(record.name());
  record.object = inserted.object;
  // An empty linkPath means the object is held in the board ("Local"); otherwise the clip links to
  // that file.
  record.link = inserted.linkPath.isEmpty() ? QStringLiteral("Local") : inserted.linkPath;
  record.markDataChanged();
  m_sessions->follow(record);
  // One announcement covers both the new content and the new link.
  board().announceChanged(&record, ClipChange::Content | ClipChange::Link);
}

void EmbeddedDocController::chooseObject(EmbeddedDocRecord &record, OnCancel onCancel) {
  InsertObjectDialog dialog(m_parts.window);
  const bool inserted = dialog.exec() == QDialog::Accepted;
  if (!inserted) {
    // A clip just made for the dialog goes again; one with an object stays.
    if (onCancel == OnCancel::CloseEmpty && !record.holdsObject() && !record.dataUnreadable)
      closeClip(m_parts, record.name());
    return;
  }
  const InsertedObject result = dialog.result();
  take(record, result);
  // A new document is empty: it opens at once for the user to fill.
  if (result.isNew) activate(record);
}

void EmbeddedDocController::chooseContent(ClipRecord &clip) {
  // The cast holds because ClipControllers hands a clip only to the controller of its own kind.
  chooseObject(static_cast<EmbeddedDocRecord &>(clip), OnCancel::Keep);
}

void EmbeddedDocController::activate(EmbeddedDocRecord &record) {
  // Checked in order: unreadable data gets a message, an empty clip does nothing, and a linked
  // file that is missing gets a message, all before any session is opened.
  if (record.dataUnreadable) {
    showMessage(m_parts.window, QCoreApplication::translate("EmbeddedDoc", "読み込めないデータです"));
    return;
  }
  if (!record.holdsObject()) return;
  if (!record.isLocal() && !QFileInfo(record.link).isFile()) {
    showMessage(m_parts.window, QCoreApplication::translate("EmbeddedDoc", "ファイルが見つかりません"));
    return;
  }
  QString file;
  // open fills file with the path it worked on, which the messages below name.
  switch (m_sessions->open(record, &file)) {
  case ObjectEditSessions::OpenResult::Opened:
    break;
  case ObjectEditSessions::OpenResult::NoFile:
    showMessage(m_parts.window, QCoreApplication::translate("EmbeddedDoc", "一時ファイルを作成できません"));
    break;
  case ObjectEditSessions::OpenResult::Program:
    showError(m_parts.window, programNotOpenedMessage(file));
    break;
  case ObjectEditSessions::OpenResult::NoHandler:
    showError(m_parts.window, cannotOpenMessage(file));
    break;
  }
}

void EmbeddedDocController::copy(EmbeddedDocRecord &record) {
  if (record.dataUnreadable || !record.holdsObject()) return;
  Clipboard::Formats formats;
  // A linked document goes as its path alone: its clip holds no more of the
  // file than its preview needs, and the file may be large.
  if (record.isLocal()) formats.emplaceBack(embeddedObjectMimeType(), encodeEmbeddedObject(record.object));
  // File managers and other programs take the object as a file.
  const QString file = record.isLocal() ? m_sessions->writeTemporaryFile(record) : record.link;
  // An empty path leaves out the URI; if no format is left, the clipboard is not touched.
  if (!file.isEmpty())
    formats.emplaceBack(QStringLiteral("text/uri-list"),
                        QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + "\r\n");
  if (!formats.isEmpty()) m_parts.clipboard->setFormats(formats);
}

bool EmbeddedDocController::pasteSpecial(EmbeddedDocRecord &record) {
  const ClipboardObject offer = clipboardObject(*m_parts.clipboard);
  // Nothing usable on the clipboard means no dialog and a false result.
  if (!offer.any()) return false;
  PasteObjectDialog dialog(m_parts.window, offer);
  if (dialog.exec() != QDialog::Accepted) return false;
  take(record, dialog.result());
  return true;
}

void EmbeddedDocController::fitToObject(EmbeddedDocRecord &record) {
  // A locked clip keeps its size.
  if (record.isLocked()) return;
  auto *view = qobject_cast<EmbeddedDocView *>(m_parts.views->viewOf(record.name()));
  if (!view || view->objectExtent().isEmpty()) return;
  // The frame takes a pixel on each side.
  record.width = view->objectExtent().width() + 2;
  record.height = view->objectExtent().height() + 2;
  // For an extent of 200×100 the clip becomes 202×102, and its mode is set to ActualSize.
  record.mode = EmbeddedMode::ActualSize;
  board().announceChanged(&record, ClipChange::Geometry | ClipChange::Style);
  m_parts.pages->selectClip(ClipStep::Last);
}

void EmbeddedDocController::takeBackOutsideEdits() {
  m_sessions->takeBackPending();
}

void EmbeddedDocController::doubleClick(ClipRecord &clip) {
  activate(static_cast<EmbeddedDocRecord &>(clip));
}

void EmbeddedDocController::buildMenus() {
  BoardParts &parts = m_parts;
  // Local to this call; the handlers keep their own copies of the current() callback.
  const SharedEntries shared(parts, clipMenuLayout(ClipKind::EmbeddedDoc), [this] { return current(); });
  // Works like onCurrent, but hands the typed record to f.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (EmbeddedDocRecord *o = current()) f(*o);
    });
  };
  const std::vector<MenuEntry> entries = {
      shared.title(),
      MenuEntry::separator(),
      shared.item(ClipCommand::Open, cmd([this](EmbeddedDocRecord &o) { chooseObject(o); })),
      shared.close(),
      MenuEntry::separator(),
      shared.attributeLoad(),
      shared.item(ClipCommand::EditInServer, cmd([this](EmbeddedDocRecord &o) { activate(o); })),
      MenuEntry::separator(),
      shared.item(ClipCommand::Copy, cmd([this](EmbeddedDocRecord &o) { copy(o); })),
      shared.item(ClipCommand::Paste, cmd([this](EmbeddedDocRecord &o) { pasteSpecial(o); })),
      shared.attributeCopy(),
      shared.attributePaste(),
      MenuEntry::separator(),
      shared.bringToFront(),
      shared.sendToBack(),
      shared.lock(),
      shared.item(ClipCommand::AutoSize, cmd([this](EmbeddedDocRecord &o) { fitToObject(o); })),
      shared.item(ClipCommand::NaturalSize, cmd([this](EmbeddedDocRecord &o) {
                    if (o.isLocked()) return;
                    // Any mode other than ActualSize becomes ActualSize, and ActualSize becomes
                    // Scaled.
                    o.mode =
                        o.mode == EmbeddedMode::ActualSize ? EmbeddedMode::Scaled : EmbeddedMode::ActualSize;
                    board().announceChanged(&o, ClipChange::Style);
                  })),
      MenuEntry::separator(),
      shared.pages(),
      shared.comment(),
      shared.storeDefaults(),
      shared.loadDefaults(ClipChange::Geometry | ClipChange::Style),
      shared.shortcut(),
      MenuEntry::separator(),
      shared.mainMenu(),
  };
  // buildMenu fills m_actions, which actions() and menuAction then search.
  m_menu = buildMenu(parts.window, clipMenuLayout(ClipKind::EmbeddedDoc), entries, m_actions);
  // Which items are checkable comes from the menu state of a blank record of this kind.
  markCheckable(m_actions, menuStateFor(EmbeddedDocRecord(0)));
}

ClipViewParts EmbeddedDocController::createView(ClipRecord &clip) {
  auto *record = static_cast<EmbeddedDocRecord *>(&clip);
  auto *view = new EmbeddedDocView(m_parts.window, m_parts.input, record);
  (new ClipInput(m_parts.input, view, view, record->name()))->openMenuOnRightClick();
  // A record loaded with an object is tracked from the moment its view exists, not only after
  // take.
  m_sessions->follow(*record);
  return {view, nullptr};
}

void EmbeddedDocController::applyRecord(ClipRecord &, const ClipViewParts &view) {
  // Only a repaint: the view reads the record it was given when it was created.
  view.view->update();
}

void EmbeddedDocController::reloadContent(ClipRecord &, const ClipViewParts &view) {
  // The cast holds because createView made this view.
  static_cast<EmbeddedDocView *>(view.view)->reloadObject();
}

EmbeddedDocRecord *EmbeddedDocController::newEmptyClip() {
  EmbeddedDocRecord *record = addEmbeddedDocClip(board());
  // The record must exist on the board before showNewClip gives it a view, a stacking place and
  // the selection.
  showNewClip(m_parts, *record);
  return record;
}

void EmbeddedDocController::newClip(bool) {
  EmbeddedDocRecord *record = newEmptyClip();
  // fromFile is ignored; every new clip of this kind starts in the insert dialog.
  chooseObject(*record);
}

} // namespace corkle
