#pragma once
// The views of the clips: made on demand by each kind's controller, placed
// and stacked as the records say. They follow the board's announcements: a
// page turn shows at once; changes of a clip's pages and of the stacking
// order are laid out once, when the event loop next turns.

#include "Board.h"
#include "ClipController.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace corkle {

class ClipViews : public QObject {
  Q_OBJECT
public:
  // The views lie on `surface`; each kind's controller makes its own.
  ClipViews(BoardModel &board, QWidget *surface, ClipControllers &controllers);

  QWidget *viewOf(const QString &name) const { return m_views.value(name).view; }
  QWidget *coverOf(const QString &name) const { return m_views.value(name).cover; }
  template <class View> View *viewAs(const QString &name) const { return qobject_cast<View *>(viewOf(name)); }
  bool contains(const QString &name) const { return m_views.contains(name); }

  // Does now what the announcements left for the event loop's next turn:
  // the shown page laid out, the views stacked.
  void flush();
  // A widget of the board that lies above every clip view (the header, the
  // tabs, the scroll controls): a label or picture brought to the front
  // stays beneath it.
  static void markAboveClips(QWidget *w);

Q_SIGNALS:
  void viewCreated(const QString &name);
  // The shown page's views are made and placed; the stacking follows.
  void pageLaidOut();
  // The views were stacked again: what lies above them goes back on top.
  void restacked();

private:
  void follow();
  void followChange(ClipRecord *clip, ClipChanges changes);
  void followAdded(ClipRecord *clip);
  void dropAll();
  void create(ClipRecord &clip);
  void createForPage();
  void applyGeometry(const ClipRecord &clip);
  void applyRecord(ClipRecord &clip);
  void applyAllGeometry();
  void applyZOrder();
  void schedule();
  void raiseBoardDrawn(QWidget *w);
  void raiseCurrentCover();
  void repaintCovers();
  bool isControlView(const QWidget *w) const;

  BoardModel &m_board;
  QWidget *m_surface;
  ClipControllers &m_controllers;
  QHash<QString, ClipViewParts> m_views;
  bool m_pageDirty = false;
  bool m_zOrderDirty = false;
  bool m_flushQueued = false;
  bool m_flushing = false;
};

} // namespace corkle
