/*
 * Runs memo clips: builds the memo's own menu and a separate text-editing menu, creates a MemoView
 * for each memo, passes record updates on to it, and handles opening text files, double-clicks and
 * clip keys. Menu commands look up the board's current memo when they are clicked, not when the
 * menu is built, and do nothing if there is none. A Shift+press in a view makes its memo current
 * and switches that view to the editing menu. The view's context menu then reaches openMenu with
 * editing set, and openMenu pops up the edit menu in place of the memo's own.
 */
#include "MemoController.h"

#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipViews.h"
#include "FileCommands.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "MemoView.h"
#include "Messages.h"
#include "Painting.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QMenu>

namespace corkle {

using namespace clipcommands;

// Asks the board for the current clip of the Memo kind and returns it as a MemoRecord; the menu
// commands check the result for null before use.
MemoRecord *MemoController::current() const {
  return board().clipAs<MemoRecord>(board().currentOf(ClipKind::Memo));
}

void MemoController::buildMenus() {
  BoardParts &parts = m_parts;
  // The shared entries get the same current() lookup, so shared commands and memo-only commands
  // always act on the same memo.
  const SharedEntries shared(parts, clipMenuLayout(ClipKind::Memo), [this] { return current(); });
  // Wraps a handler that takes a MemoRecord & into a no-argument command. The memo is looked up
  // each time the command runs, and nothing runs when no memo is current.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (MemoRecord *m = current()) f(*m);
    });
  };
  // Each toggle below changes the record first and then announces a Style change, so the board can
  // bring the memo's view up to date.
  auto restyled = [&parts](MemoRecord &m) { parts.board->announceChanged(&m, ClipChange::Style); };
  const std::vector<MenuEntry> entries = {
      shared.title(),
      MenuEntry::separator(),
      shared.open([&parts](const QString &preset) { return fileDialog(parts.window, false, preset, 1); }),
      shared.close(),
      shared.reload(),
      shared.save(),
      shared.saveAs(1),
      shared.saveLocal(),
      shared.saveProhibited(),
      MenuEntry::separator(),
      shared.attributeLoad(),
      shared.item(ClipCommand::ConvertToLabel,
                  cmd([&parts](MemoRecord &m) { convertMemoToLabel(parts, m); })),
      shared.item(ClipCommand::EditElsewhere, cmd([this](MemoRecord &m) { editElsewhere(m); })),
      MenuEntry::separator(),
      shared.copyText(),
      shared.pasteText(),
      shared.attributeCopy(),
      shared.attributePaste(),
      MenuEntry::separator(),
      shared.bringToFront(),
      shared.sendToBack(),
      MenuEntry::separator(),
      shared.item(ClipCommand::Border, cmd([restyled](MemoRecord &m) {
                    m.border = !m.border;
                    restyled(m);
                  })),
      shared.item(ClipCommand::ScrollBar, cmd([restyled](MemoRecord &m) {
                    m.scrollV = !m.scrollV;
                    restyled(m);
                  })),
      shared.item(ClipCommand::ViewOnly, cmd([restyled](MemoRecord &m) {
                    m.readOnly = !m.readOnly;
                    restyled(m);
                  })),
      shared.lock(),
      shared.item(ClipCommand::NaturalSize, cmd([&parts](MemoRecord &m) { restoreMemo(*parts.board, m); })),
      shared.item(ClipCommand::Reduce, cmd([&parts](MemoRecord &m) {
                    // reduceMemo returns false when it did not reduce the memo; only after a
                    // reduction is the caret moved to the start, so the small memo shows its first
                    // line.
                    if (!reduceMemo(*parts.board, m)) return;
                    if (auto *v = parts.views->viewAs<MemoView>(m.name())) v->moveCursor(QTextCursor::Start);
                  })),
      MenuEntry::separator(),
      shared.runLink(),
      shared.linkSettings(),
      shared.pages(),
      shared.backgroundColour(ClipChange::Style),
      shared.item(ClipCommand::Font, cmd([&parts, restyled](MemoRecord &m) {
                    // chooseFont edits m.font in place, and the change is announced only when it
                    // returns true.
                    if (chooseFont(parts.window, m.font)) restyled(m);
                  })),
      shared.comment(),
      shared.storeDefaults(),
      shared.loadDefaults(ClipChange::Geometry | ClipChange::Style),
      shared.shortcut(),
      MenuEntry::separator(),
      shared.mainMenu(),
  };
  // buildMenu fills m_actions with the memo menu's actions; menuAction later looks items up
  // through the base class.
  m_menu = buildMenu(parts.window, clipMenuLayout(ClipKind::Memo), entries, m_actions);
  // Which actions are checkable comes from the menu state of a freshly made MemoRecord(0), not
  // from any memo on the board.
  markCheckable(m_actions, menuStateFor(MemoRecord(0)));

  // Unlike cmd, this looks up the view by the board's currentClipName. It does nothing when the
  // current clip has no MemoView, so edit commands never reach another clip kind.
  auto edit = [&parts](auto f) {
    return std::function<void()>([&parts, f] {
      if (auto *v = parts.views->viewAs<MemoView>(parts.board->currentClipName)) f(v);
    });
  };
  const std::vector<MenuEntry> editEntries = {
      MenuEntry::of(memoEditMenuLayout(), ClipCommand::Cut, edit([](MemoView *v) { v->cut(); })),
      MenuEntry::of(memoEditMenuLayout(), ClipCommand::Copy, edit([](MemoView *v) { v->copy(); })),
      MenuEntry::of(memoEditMenuLayout(), ClipCommand::Paste, edit([](MemoView *v) { v->paste(); })),
      MenuEntry::of(memoEditMenuLayout(), ClipCommand::Delete,
                    edit([](MemoView *v) { v->textCursor().removeSelectedText(); })),
      MenuEntry::of(memoEditMenuLayout(), ClipCommand::SelectAll, edit([](MemoView *v) { v->selectAll(); })),
  };
  // The edit menu has its own layout and its own action registry, m_editActions, kept apart from
  // the memo menu's m_actions.
  m_editMenu = buildMenu(parts.window, memoEditMenuLayout(), editEntries, m_editActions);
}

QAction *MemoController::menuAction(const QString &menuName, const QString &itemName) const {
  // Before buildMenus has run, m_editMenu is null and every lookup falls through to the base
  // class; a name that matches only the edit menu is searched only in m_editActions.
  if (m_editMenu && m_editMenu->objectName() == menuName) return m_editActions.find(itemName);
  return ClipController::menuAction(menuName, itemName);
}

// The view gets the window as parent, the board and input, and its memo. The second part of the
// returned pair is left null.
ClipViewParts MemoController::createView(ClipRecord &clip) {
  auto *view = new MemoView(m_parts.window, m_parts.board, m_parts.input, static_cast<MemoRecord *>(&clip));
  view->onShiftPress = [this, view] {
    // RememberOnPage::No makes the memo current without storing that choice for the page; the
    // editing flag then makes the next context menu the text-editing one.
    makeCurrent(board(), view->memo()->name(), RememberOnPage::No);
    view->setEditingMenu(true);
  };
  return {view, nullptr};
}

void MemoController::applyRecord(ClipRecord &, const ClipViewParts &view) {
  // The cast holds because createView makes every memo view a MemoView.
  static_cast<MemoView *>(view.view)->applyRecord();
}

void MemoController::reloadContent(ClipRecord &, const ClipViewParts &view) {
  static_cast<MemoView *>(view.view)->reloadText();
}

void MemoController::followEdit(ClipRecord &, const ClipViewParts &view, ClipChanges) {
  // The changes set is not used: the view itself decides whether to reload, skipping text that was
  // typed in it.
  static_cast<MemoView *>(view.view)->followEdit();
}

void MemoController::newClip(bool fromFile) {
  // The new memo is added and shown first. Only when fromFile is set does the user pick a file,
  // which opens into the memo that is current then; an empty path from a cancelled dialog leaves
  // the empty memo in place.
  MemoRecord *m = addMemoClip(board());
  showNewClip(m_parts, *m);
  if (!fromFile) return;
  if (MemoRecord *cur = current()) {
    const QString path = fileDialog(m_parts.window, false, QString(), 1);
    if (!path.isEmpty()) openFile(*cur, path);
  }
}

// If the file cannot be read, false is returned and the memo is unchanged. Otherwise the text,
// encoding format and link are set, the data is marked as read, and one Content|Link announcement
// covers them all.
bool MemoController::openFile(ClipRecord &clip, const QString &path) {
  auto &memo = static_cast<MemoRecord &>(clip);
  QString text;
  TextFileFormat format;
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return false;
  memo.text = text;
  memo.format = format;
  memo.link = path;
  memo.markDataRead();
  board().announceChanged(&memo, ClipChange::Content | ClipChange::Link);
  return true;
}

// The file is read before any clip is added, so a read failure creates no memo and returns
// nullptr. After that the steps match openFile.
ClipRecord *MemoController::newClipFromFile(const QString &path) {
  QString text;
  TextFileFormat format;
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return nullptr;
  MemoRecord *memo = addMemoClip(board());
  showNewClip(m_parts, *memo);
  memo->text = text;
  memo->format = format;
  memo->link = path;
  memo->markDataRead();
  board().announceChanged(memo, ClipChange::Content | ClipChange::Link);
  return memo;
}

void MemoController::editElsewhere(MemoRecord &memo) {
  // The external program comes from the board settings' memo defaults, not from the memo itself.
  editClipDataElsewhere(m_parts, memo, board().settings.memoDefault.memoApp);
}

void MemoController::doubleClick(ClipRecord &clip) {
  auto &memo = static_cast<MemoRecord &>(clip);
  // doubleClickAction picks the action from the memo and the board's memo double-click setting.
  switch (doubleClickAction(memo, board().settings.memoDefault.memoDbl)) {
  case DoubleClickAction::ToggleReducedSize:
    // A reduced memo is restored, any other memo is reduced. The caret goes to the start only if
    // that call returned true.
    if (memo.isMini() ? restoreMemo(board(), memo) : reduceMemo(board(), memo))
      if (auto *v = m_parts.views->viewAs<MemoView>(memo.name())) v->moveCursor(QTextCursor::Start);
    break;
  case DoubleClickAction::EditElsewhere:
    editElsewhere(memo);
    break;
  case DoubleClickAction::RunLink:
    runClipLink(m_parts, memo);
    break;
  case DoubleClickAction::Nothing:
    break;
  }
}

bool MemoController::clipKey(ClipRecord &clip, ClipKey key) {
  if (key == ClipKey::RunLink) {
    // Shift+Enter is also how text is typed: only a memo with a link runs it
    // (no message for a memo without one), and the line breaks all the same.
    if (!clip.execFile.isEmpty() || !clip.execDoc.isEmpty()) ClipController::clipKey(clip, key);
    return false;
  }
  // Any key other than RunLink and Insert is left unhandled: false is returned and the memo is
  // unchanged.
  if (key != ClipKey::Insert) return false;
  auto &memo = static_cast<MemoRecord &>(clip);
  // Insert flips view-only mode, and the Style announcement lets the view pick up the new
  // read-only state.
  memo.readOnly = !memo.readOnly;
  board().announceChanged(&memo, ClipChange::Style);
  return true;
}

void MemoController::openMenu(ClipRecord &clip, QPoint globalPos, bool editing) {
  // The edit menu is dereferenced without a check, so buildMenus must have run before any menu is
  // opened in editing mode.
  if (editing) {
    m_editMenu->popup(globalPos);
    return;
  }
  ClipController::openMenu(clip, globalPos, editing);
}

} // namespace corkle
