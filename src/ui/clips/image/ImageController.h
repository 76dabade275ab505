#pragma once
// The picture: its menu, its view, its sizes (reduced, natural, any zoom,
// kept aspect), the clipboard, and its picture file.

#include "ClipController.h"

namespace corkle {

class ImageController : public ClipController {
public:
  using ClipController::ClipController;
  ClipKind kind() const override { return ClipKind::Image; }
  void buildMenus() override;
  QMenu *menu() const override { return m_menu; }
  const ActionRegistry &actions() const override { return m_actions; }

  ClipViewParts createView(ClipRecord &clip) override;
  void applyRecord(ClipRecord &clip, const ClipViewParts &view) override;
  void reloadContent(ClipRecord &clip, const ClipViewParts &view) override;
  void newClip(bool fromFile) override;
  bool openFile(ClipRecord &clip, const QString &path) override;
  ClipRecord *newClipFromFile(const QString &path) override;
  void doubleClick(ClipRecord &clip) override;
  void dragReleased(ClipRecord &clip) override;

  void reduce(ImageRecord &image);
  void showNaturalSize(ImageRecord &image);
  // The clipboard's picture into the clip (its metafile first when asked);
  // a message when there is none.
  void paste(ImageRecord &image, bool metafileFirst = false);

private:
  ImageRecord *current() const;
  void editElsewhere(ImageRecord &image);

  QMenu *m_menu = nullptr;
  ActionRegistry m_actions;
};

} // namespace corkle
