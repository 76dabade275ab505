/*
 * Builds the group menu from the shared group layout and runs its commands on the board's group.
 * Each entry's handler calls one command method of this class. open() records the popup point, and
 * the dialogs of copyMembers, alignMembers and setMembersPages are placed at that point. buildMenu
 * must have run before open, which uses m_menu.
 */
#include "GroupMenu.h"

#include "AlignmentDialog.h"
#include "AttributeCommands.h"
#include "AttributePaste.h"
#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipPagesDialog.h"
#include "GroupCommands.h"
#include "GroupCopy.h"
#include "GroupCopyDialog.h"
#include "Interaction.h"
#include "Messages.h"
#include "Overlays.h"
#include "PageNavigator.h"

#include <QMenu>

namespace corkle {

void GroupMenu::buildMenu() {
  const MenuLayout &layout = groupMenuLayout();
  // An entry takes its caption and look from the layout's line for the command id.
  auto item = [&layout](ClipCommand id, std::function<void()> handler) {
    return MenuEntry::of(layout, id, std::move(handler));
  };
  // A submenu entry has no handler of its own, only children.
  auto submenu = [&layout](ClipCommand id, std::vector<MenuEntry> children) {
    MenuEntry e = MenuEntry::of(layout, id, {});
    e.children = std::move(children);
    return e;
  };
  MenuEntry title = item(ClipCommand::Title, [this] { showMembers(); });
  title.isDefault = true;
  const std::vector<MenuEntry> entries = {
      title,
      MenuEntry::separator(),
      submenu(ClipCommand::FileMenu, {item(ClipCommand::Close, [this] { closeMembers(); })}),
      submenu(ClipCommand::EditMenu,
              {item(ClipCommand::Copy, [this] { copyMembers(); }),
               item(ClipCommand::PasteAttributes, [this] { pasteAttributesOnMembers(); })}),
      submenu(ClipCommand::ViewMenu, {item(ClipCommand::Lock, [this] { lockMembers(true); }),
                                      item(ClipCommand::Unlock, [this] { lockMembers(false); }),
                                      item(ClipCommand::Align, [this] { alignMembers(); })}),
      submenu(ClipCommand::ToolsMenu, {item(ClipCommand::Pages, [this] { setMembersPages(); })}),
      MenuEntry::separator(),
      item(ClipCommand::LeaveGroup, [this] { leaveGroup(); }),
  };
  // The built actions are kept in m_actions.
  m_menu = corkle::buildMenu(m_parts.window, layout, entries, m_actions);
}

void GroupMenu::open(QPoint globalPos) {
  // Stored before the popup shows, so that a command chosen from it finds the point when it places
  // its dialog.
  m_parts.board->lastPopupPoint = globalPos;
  m_menu->popup(globalPos);
}

void GroupMenu::showMembers() {
  showMessage(m_parts.window, groupMembersMessage(*m_parts.board));
}

void GroupMenu::closeMembers() {
  closeGroup(*m_parts.board);
  m_parts.pages->selectClip(ClipStep::Again);
}

void GroupMenu::copyMembers() {
  GroupCopyDialog dialog(m_parts.window);
  dialog.placeAt(m_parts.board->lastPopupPoint);
  // Cancelling leaves the clipboard as it was.
  if (dialog.exec() != QDialog::Accepted) return;
  m_parts.clipboard->setText(groupCopyText(*m_parts.board, dialog.choice()));
}

void GroupMenu::pasteAttributesOnMembers() {
  const QString text = clipcommands::clipboardText(m_parts);
  // With no text on the clipboard nothing is asked and nothing changes.
  if (text.isEmpty()) return;
  // One question for the whole group, about the first member whose link
  // would change; the answer holds for every member.
  std::optional<LinkSettings> linkChange;
  for (ClipRecord *member : groupMemberClips(*m_parts.board))
    if (member->kind != ClipKind::Table && !linkChange) linkChange = linkChangeOfPaste(*member, text);
  const PasteOptions options = clipcommands::askAboutLinkChange(m_parts, linkChange);
  // Each member takes the paste of its own kind. An error stops the
  // command: the members after it keep what they had.
  QString error;
  pasteOnGroup(*m_parts.board, [&](ClipRecord &member) {
    // After the first error, the rest of the visits do nothing.
    if (error.isEmpty()) error = clipcommands::pasteAttributesOnClip(m_parts, member, text, options);
  });
  // Only the first error is shown.
  if (!error.isEmpty()) showError(m_parts.window, error);
}

void GroupMenu::lockMembers(bool locked) {
  setGroupLock(*m_parts.board, locked);
}

void GroupMenu::alignMembers() {
  BoardModel &board = *m_parts.board;
  // Without a group that can be aligned, a message is shown instead of the dialog.
  if (!canAlignGroup(board)) {
    showMessage(m_parts.window, QString::fromUtf8(kMsgSelectTwoClips));
    return;
  }
  AlignmentDialog dialog(m_parts.window, board);
  dialog.placeAt(board.lastPopupPoint);
  // The result is not needed here, because the dialog's own accept and reject decide where the
  // members end up.
  dialog.exec();
}

void GroupMenu::setMembersPages() {
  BoardModel &board = *m_parts.board;
  ClipRecord *current = board.currentClip();
  // Without a current clip there are no pages to start from, and nothing happens.
  if (!current) return;
  // Cancelled, the dialog leaves the current clip's pages for every member.
  int mask = board.pageMaskOf(current->name());
  ClipPagesDialog dialog(m_parts.window, board, mask);
  dialog.placeAt(board.lastPopupPoint);
  if (dialog.exec() == QDialog::Accepted) mask = dialog.mask();
  // Accepted or not, the mask is set on every member and group mode ends; then the clip is
  // selected again and the page is shown again.
  setGroupPages(board, mask);
  leaveGroupMode(board);
  m_parts.pages->selectClip(ClipStep::Again);
  showPageAgain(board);
}

void GroupMenu::leaveGroup() {
  leaveGroupMode(*m_parts.board);
}

} // namespace corkle
