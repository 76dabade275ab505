#pragma once
// The label: its menu, its view with the frame over it, editing its text
// (Enter), sizing it to its text, and its text file.

#include "ClipController.h"

namespace corkle {

class LabelController : public ClipController {
public:
  using ClipController::ClipController;
  ClipKind kind() const override { return ClipKind::Label; }
  void buildMenus() override;
  QMenu *menu() const override { return m_menu; }
  const ActionRegistry &actions() const override { return m_actions; }

  ClipViewParts createView(ClipRecord &clip) override;
  void applyRecord(ClipRecord &clip, const ClipViewParts &view) override;
  void newClip(bool fromFile) override;
  bool openFile(ClipRecord &clip, const QString &path) override;
  void doubleClick(ClipRecord &clip) override;
  bool clipKey(ClipRecord &clip, ClipKey key) override;
  void fitToText(ClipRecord &clip) override { autoSize(static_cast<LabelRecord &>(clip)); }

  void autoSize(LabelRecord &label);
  void editText(LabelRecord &label);

private:
  LabelRecord *current() const;

  QMenu *m_menu = nullptr;
  ActionRegistry m_actions;
};

} // namespace corkle
