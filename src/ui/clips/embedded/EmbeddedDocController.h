#pragma once
// The embedded-document clip: its menu, its preview, choosing its object,
// opening the object in the desktop's program, and the clipboard.

#include "ClipController.h"

namespace corkle {

class ObjectEditSessions;
struct InsertedObject;

class EmbeddedDocController : public ClipController {
public:
  explicit EmbeddedDocController(BoardParts &parts);
  ~EmbeddedDocController() override;
  ClipKind kind() const override { return ClipKind::EmbeddedDoc; }
  void buildMenus() override;
  QMenu *menu() const override { return m_menu; }
  const ActionRegistry &actions() const override { return m_actions; }

  ClipViewParts createView(ClipRecord &clip) override;
  void applyRecord(ClipRecord &clip, const ClipViewParts &view) override;
  void reloadContent(ClipRecord &clip, const ClipViewParts &view) override;
  // A new clip at the last popup point whose object the user chooses at
  // once; it closes again when the choice is cancelled.
  void newClip(bool fromFile) override;
  void doubleClick(ClipRecord &clip) override;
  void takeBackOutsideEdits() override;

  // An empty clip at the last popup point (the clipboard's paste fills it).
  EmbeddedDocRecord *newEmptyClip();
  // The insert dialog. "開く(&O)" closes a clip without an object when the
  // dialog is cancelled; the header's commit leaves it.
  enum class OnCancel { CloseEmpty, Keep };
  void chooseObject(EmbeddedDocRecord &record, OnCancel onCancel = OnCancel::CloseEmpty);
  void chooseContent(ClipRecord &clip) override;
  // "サーバを起動して編集(&G)": the object in the desktop's program.
  void activate(EmbeddedDocRecord &record);
  void copy(EmbeddedDocRecord &record);
  // "貼り付け(&P)": the clipboard's object into the clip, after the user
  // confirms how; false when nothing was pasted.
  bool pasteSpecial(EmbeddedDocRecord &record);
  void fitToObject(EmbeddedDocRecord &record);
  ObjectEditSessions &sessions() const { return *m_sessions; }

private:
  EmbeddedDocRecord *current() const;
  void take(EmbeddedDocRecord &record, const InsertedObject &inserted);

  QMenu *m_menu = nullptr;
  ActionRegistry m_actions;
  std::unique_ptr<ObjectEditSessions> m_sessions;
};

} // namespace corkle
