#pragma once
// The views of the clips: made on demand by each kind's controller, placed
// and stacked as the records say.

#include "BoardParts.h"
#include "ClipController.h"

#include <QHash>
#include <QPointer>

class QWidget;

namespace corkle {

class ClipViews {
public:
  explicit ClipViews(BoardParts &parts) : m_parts(parts) {}

  QWidget *viewOf(const QString &name) const { return m_views.value(name).view; }
  QWidget *coverOf(const QString &name) const { return m_views.value(name).cover; }
  template <class View> View *viewAs(const QString &name) const { return qobject_cast<View *>(viewOf(name)); }
  bool contains(const QString &name) const { return m_views.contains(name); }

  // The clip's view, made by its kind's controller unless it exists.
  void create(ClipRecord &clip);
  // Views of the clips on the shown page, and of the current clip.
  void createForPage();

  void applyGeometry(ClipRecord &clip);
  void applyRecord(ClipRecord &clip);
  void reloadContent(ClipRecord &clip);
  void applyAllGeometry();
  // Stacks the shown views as the board's order says.
  void applyZOrder();
  // The same, once, when the event loop next turns: a change of order
  // announces each clip it moved.
  void queueZOrder();
  // A clip's view to the front. Labels and pictures (and a label's frame)
  // come to the front of what the board draws itself: beneath the clips
  // that are controls of their own.
  void raiseClipView(const QString &name);
  void raiseBoardDrawn(QWidget *w);
  // The covers that show, drawn again over what now lies beneath them.
  void repaintCovers();
  // True for a control of its own: it lies above everything drawn on the board.
  bool isControlView(const QWidget *w) const;

private:
  BoardParts &m_parts;
  QHash<QString, ClipViewParts> m_views;
  bool m_zOrderQueued = false;
};

} // namespace corkle
