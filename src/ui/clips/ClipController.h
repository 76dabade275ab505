#pragma once
// What one kind of clip brings to the board: its menu, its view, what a
// double-click and its keys do, and opening and saving its data file. The
// board finds a kind's controller through ClipControllers and never asks
// which kind a clip is.

#include "BoardParts.h"
#include "Commands.h"
#include "MenuTable.h"

#include <QPoint>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace corkle {

// A clip's controls on the board: its view and, for labels, the frame that
// lies over it and takes its mouse.
struct ClipViewParts {
  QWidget *view = nullptr;
  QWidget *cover = nullptr;
};

class ClipController {
public:
  explicit ClipController(BoardParts &parts) : m_parts(parts) {}
  virtual ~ClipController() = default;
  ClipController(const ClipController &) = delete;
  ClipController &operator=(const ClipController &) = delete;

  virtual ClipKind kind() const = 0;
  // Builds the kind's menus; once, after every part exists.
  virtual void buildMenus() = 0;
  virtual QMenu *menu() const = 0;
  virtual const ActionRegistry &actions() const = 0;
  // An item of one of the kind's menus, by the menu's object name.
  virtual QAction *menuAction(const QString &menuName, const QString &itemName) const;

  virtual ClipViewParts createView(ClipRecord &clip) = 0;
  // Shows the record's style and content settings (not its text or picture).
  virtual void applyRecord(ClipRecord &clip, const ClipViewParts &view) = 0;
  // Reads the record's text or picture into the view again.
  virtual void reloadContent(ClipRecord &, const ClipViewParts &) {}
  // The board announced data edited in the clip (typed text, cells, column
  // widths): the view shows it unless the edit was its own.
  virtual void followEdit(ClipRecord &, const ClipViewParts &, ClipChanges) {}

  // A new clip of the kind at the last popup point; with `fromFile` the
  // user picks its data file first.
  virtual void newClip(bool fromFile) = 0;
  // Loads a file the user named into the clip; false with the message shown
  // when refused.
  virtual bool openFile(ClipRecord &, const QString &) { return false; }
  // A new clip of the kind holding the file (a drop, a handed-over file);
  // nothing is made, and the user is told why, when the file is refused.
  virtual ClipRecord *newClipFromFile(const QString &) { return nullptr; }
  // The kind's own dialog for what the clip holds, for a header commit whose
  // typed name means nothing to the kind.
  virtual void chooseContent(ClipRecord &) {}
  // Sizes the clip around its text, where the kind does that.
  virtual void fitToText(ClipRecord &) {}
  // Loads an address into the clip, where the kind shows addresses.
  virtual void loadAddress(ClipRecord &, const QString &) {}

  virtual void doubleClick(ClipRecord &) {}
  // The row whose cells give the link, for kinds that take it from a row.
  virtual int linkRow(const ClipRecord &) const { return -1; }
  // Enter, Insert or Shift+Enter on the clip; false when the kind has no use
  // for it. Every kind with a link runs it on Shift+Enter.
  virtual bool clipKey(ClipRecord &clip, ClipKey key);
  // The end of a drag that started on the clip or its header.
  virtual void dragReleased(ClipRecord &) {}
  // Edits made in other programs that have not come back yet come back now:
  // the board is about to be saved.
  virtual void takeBackOutsideEdits() {}
  // Opens the clip's menu; `editing` asks for the text-editing menu where
  // the kind has one.
  virtual void openMenu(ClipRecord &clip, QPoint globalPos, bool editing);
  // Ticks and enabled items of the menu for the clip.
  void prepareMenu(const ClipRecord &clip) const;

protected:
  BoardParts &m_parts;
  BoardModel &board() const { return *m_parts.board; }
};

// The controllers by kind, one for each; the board asks them by the kind of
// a clip and never by name.
class ClipControllers {
public:
  void add(std::unique_ptr<ClipController> controller);
  ClipController *of(ClipKind kind) const { return m_byKind[kindIndex(kind)].get(); }
  ClipController *of(const ClipRecord &clip) const { return of(clip.kind); }
  template <class Fn> void forEach(Fn fn) const {
    for (const auto &c : m_byKind)
      if (c) fn(*c);
  }

private:
  std::unique_ptr<ClipController> m_byKind[kKindCount];
};

} // namespace corkle
