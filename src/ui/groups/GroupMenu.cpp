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

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace corkle {

void GroupMenu::buildMenu() {
  auto item = [](const char *name, const char *caption, std::function<void()> handler) {
    return MenuEntry{QString::fromLatin1(name), QString::fromUtf8(caption), std::move(handler)};
  };
  auto submenu = [](const char *name, const char *caption, std::vector<MenuEntry> children) {
    MenuEntry e{QString::fromLatin1(name), QString::fromUtf8(caption), {}};
    e.children = std::move(children);
    return e;
  };
  MenuEntry title = item("GroupMembers", "//  グループ一括処理", [this] { showMembers(); });
  title.isDefault = true;
  const std::vector<MenuEntry> entries = {
      title,
      MenuEntry::separator(),
      submenu("GroupFile", "ファイル(&F)", {item("GroupClose", "閉じる(&C)", [this] { closeMembers(); })}),
      submenu("GroupEdit", "編集(&E)",
              {item("GroupCopy", "コピー(&C)", [this] { copyMembers(); }),
               item("GroupPaste", "属性貼り付け(&Q)", [this] { pasteAttributesOnMembers(); })}),
      submenu("GroupView", "表示(&V)",
              {item("GroupLock", "位置・サイズロック(&S)", [this] { lockMembers(true); }),
               item("GroupFree", "位置・サイズロック解除(&R)", [this] { lockMembers(false); }),
               item("GroupAlign", "クリップ位置合わせ(&A)", [this] { alignMembers(); })}),
      submenu("GroupTools", "ツール(&T)", {item("GroupPages", "頁設定(&P)", [this] { setMembersPages(); })}),
      MenuEntry::separator(),
      item("LeaveGroup", "グループモード解除(&R)", [this] { leaveGroup(); }),
  };
  m_menu = corkle::buildMenu(m_parts.window, QStringLiteral("PopupGroup"), entries, m_actions, nullptr);
}

void GroupMenu::open(QPoint globalPos) {
  m_parts.board->lastPopupPoint = globalPos;
  m_menu->popup(globalPos);
}

void GroupMenu::refreshOverlays() {
  BoardOverlays &overlays = *m_parts.overlays;
  overlays.refreshGroupTabs();
  overlays.refreshHeader();
  overlays.refreshClipTab(m_parts.board->currentClipName);
  overlays.raise();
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
  if (dialog.exec() != QDialog::Accepted) return;
  QApplication::clipboard()->setText(groupCopyText(*m_parts.board, dialog.choice()));
}

void GroupMenu::pasteAttributesOnMembers() {
  const QString text = clipcommands::clipboardText(m_parts);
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
    if (error.isEmpty()) error = clipcommands::pasteAttributesOnClip(m_parts, member, text, options);
  });
  refreshOverlays();
  if (!error.isEmpty()) showError(m_parts.window, error);
}

void GroupMenu::lockMembers(bool locked) {
  setGroupLock(*m_parts.board, locked);
  refreshOverlays();
}

void GroupMenu::alignMembers() {
  BoardModel &board = *m_parts.board;
  if (!canAlignGroup(board)) {
    showMessage(m_parts.window, QString::fromUtf8(kMsgSelectTwoClips));
    return;
  }
  AlignmentDialog dialog(m_parts.window, board, [this] { refreshOverlays(); });
  dialog.placeAt(board.lastPopupPoint);
  dialog.exec();
}

void GroupMenu::setMembersPages() {
  BoardModel &board = *m_parts.board;
  ClipRecord *current = board.currentClip();
  if (!current) return;
  // Cancelled, the dialog leaves the current clip's pages for every member.
  int mask = board.pageMaskOf(current->name());
  ClipPagesDialog dialog(m_parts.window, board, mask);
  dialog.placeAt(board.lastPopupPoint);
  if (dialog.exec() == QDialog::Accepted) mask = dialog.mask();
  setGroupPages(board, mask);
  leaveGroupMode(board);
  m_parts.pages->selectClip(ClipStep::Again);
  m_parts.pages->refreshPageVisibility();
}

void GroupMenu::leaveGroup() {
  leaveGroupMode(*m_parts.board);
}

} // namespace corkle
