/*
 * Declares the memo clip's controller, which overrides the ClipController hooks for menus, view
 * creation and updates, file opening, double-click, keys and menu popup. It owns two menus and
 * their two action registries, both filled by buildMenus.
 */
#pragma once
// The memo: its menus (the memo's own and the text-editing one), its view,
// its double-click, and its text file.

#include "ClipController.h"

namespace corkle {

class MemoView;

class MemoController : public ClipController {
public:
  using ClipController::ClipController;
  ClipKind kind() const override { return ClipKind::Memo; }
  void buildMenus() override;
  QMenu *menu() const override { return m_menu; }
  const ActionRegistry &actions() const override { return m_actions; }
  QAction *menuAction(const QString &menuName, const QString &itemName) const override;

  ClipViewParts createView(ClipRecord &clip) override;
  void applyRecord(ClipRecord &clip, const ClipViewParts &view) override;
  void reloadContent(ClipRecord &clip, const ClipViewParts &view) override;
  void followEdit(ClipRecord &clip, const ClipViewParts &view, ClipChanges changes) override;
  void newClip(bool fromFile) override;
  bool openFile(ClipRecord &clip, const QString &path) override;
  ClipRecord *newClipFromFile(const QString &path) override;
  void doubleClick(ClipRecord &clip) override;
  bool clipKey(ClipRecord &clip, ClipKey key) override;
  void openMenu(ClipRecord &clip, QPoint globalPos, bool editing) override;

private:
  MemoRecord *current() const;
  void editElsewhere(MemoRecord &memo);

  QMenu *m_menu = nullptr;
  // Stays null until buildMenus builds it; menuAction checks it for null, but openMenu with
  // editing set does not.
  QMenu *m_editMenu = nullptr;
  ActionRegistry m_actions, m_editActions;
};

} // namespace corkle
