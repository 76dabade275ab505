/*
 * Builds the menu items every clip kind shares. Each item is a MenuEntry from the kind's
 * MenuLayout and a ClipCommand. Most handlers are wrapped in onCurrent, which asks the Current
 * callback when the item is chosen. An item therefore acts on whichever clip of the kind is
 * current then, and does nothing when there is none.
 */
#include "SharedEntries.h"

#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipController.h"
#include "ClipDefaults.h"
#include "CommandDispatcher.h"
#include "Interaction.h"
#include "LinkSettingsDialog.h"
#include "Messages.h"
#include "PageNavigator.h"
#include "ShortcutDialog.h"
#include "Shortcuts.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace corkle::clipcommands {

std::function<void()> SharedEntries::onCurrent(std::function<void(ClipRecord &)> f) const {
  // The callback and f are held by value, so a handler does not depend on the SharedEntries that
  // built it, such as the local one in a controller's buildMenus.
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
  // Title is the one shared item marked as its menu's default entry.
  e.isDefault = true;
  return e;
}

MenuEntry SharedEntries::close() const {
  BoardParts &parts = m_parts;
  // Closing goes by name through closeClip, not through the record reference.
  return item(ClipCommand::Close, onCurrent([&parts](ClipRecord &c) { closeClip(parts, c.name()); }));
}

MenuEntry SharedEntries::saveProhibited() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::SaveProhibited, onCurrent([&parts](ClipRecord &c) {
                // The flag is flipped and announced as a style change.
                c.saveProhibited = !c.saveProhibited;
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
  // Not wrapped in onCurrent, so it runs even when no clip is current.
  return item(ClipCommand::Pages, [&parts] { parts.pages->chooseClipPages(); });
}

MenuEntry SharedEntries::comment() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Comment, onCurrent([&parts](ClipRecord &c) {
                bool ok = false;
                const QString text = QInputDialog::getText(
                    parts.window, QCoreApplication::translate("Clips", "コメント設定"),
                    QCoreApplication::translate("Clips", "コメント"), QLineEdit::Normal, c.comment, &ok);
                // Cancelling leaves the comment as it was; accepting an empty text clears it.
                if (!ok) return;
                c.comment = text;
                parts.board->announceChanged(&c, ClipChange::Comment);
              }));
}

MenuEntry SharedEntries::storeDefaults() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::StoreDefaults, onCurrent([&parts](ClipRecord &c) {
                // Only OK stores. The clip itself is unchanged, so nothing is announced.
                if (!askOkCancel(parts.window,
                                 QCoreApplication::translate("Clips", "この状態をデフォルトとしますか")))
                  return;
                storeAsDefaults(c, parts.board->settings);
              }));
}

MenuEntry SharedEntries::loadDefaults(ClipChanges changes) const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::LoadDefaults, onCurrent([&parts, changes](ClipRecord &c) {
                // The kind's defaults are written over the clip, announced with what the kind says
                // they touch, and then the page navigator selects ClipStep::Last.
                applyDefaults(c, parts.board->settings);
                parts.board->announceChanged(&c, changes);
                parts.pages->selectClip(ClipStep::Last);
              }));
}

MenuEntry SharedEntries::mainMenu() const {
  BoardParts &parts = m_parts;
  // Needs no current clip; it hands the main-menu command to the board's dispatcher.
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
                // The dialog is modal, so the board is asked again by name afterwards; the fields
                // are set only on Accept and only if a clip of that name still exists.
                if (dialog.exec() != QDialog::Accepted || !parts.board->clip(c.name())) return;
                setLinkFields(*parts.board, c, dialog.link());
              }));
}

MenuEntry SharedEntries::shortcut() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Shortcut, onCurrent([&parts](ClipRecord &c) {
                ShortcutDialog dialog(parts.window, *parts.board, c.name());
                dialog.placeAt(parts.board->lastPopupPoint);
                // The chosen slot is bound only on Accept; cancelling keeps any existing binding.
                if (dialog.exec() == QDialog::Accepted)
                  bindShortcut(*parts.board, c.name(), dialog.chosenSlot());
              }));
}

} // namespace corkle::clipcommands
