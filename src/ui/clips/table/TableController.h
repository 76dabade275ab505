#pragma once
// The table: its menu, its view, rows and columns, the clipboard, view-only
// mode with its prefix search, its settings dialog, and its CSV file.

#include "ClipController.h"
#include "TableCodec.h"

class QKeyEvent;

namespace corkle {

class TableView;

class TableController : public ClipController {
public:
  using ClipController::ClipController;
  ClipKind kind() const override { return ClipKind::Table; }
  void buildMenus() override;
  QMenu *menu() const override { return m_menu; }
  const ActionRegistry &actions() const override { return m_actions; }

  ClipViewParts createView(ClipRecord &clip) override;
  void applyRecord(ClipRecord &clip, const ClipViewParts &view) override;
  void followEdit(ClipRecord &clip, const ClipViewParts &view, ClipChanges changes) override;
  void newClip(bool fromFile) override;
  bool openFile(ClipRecord &clip, const QString &path) override;
  bool clipKey(ClipRecord &clip, ClipKey key) override;
  void doubleClick(ClipRecord &clip) override;
  int linkRow(const ClipRecord &clip) const override;

  // A typed key of the prefix search; false when the key was refused.
  bool searchKey(TableView *view, QKeyEvent *event);
  void endSearch();

private:
  TableRecord *current() const;
  void toggleReadOnly(TableRecord &table);

  QMenu *m_menu = nullptr;
  ActionRegistry m_actions;
  PrefixSearch m_search;
};

} // namespace corkle
