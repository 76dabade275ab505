#include "ClipViews.h"

#include "BoardOverlays.h"
#include "BoardScroller.h"
#include "BoardWindow.h"
#include "LabelView.h"
#include "ShownPlace.h"

#include <QMetaObject>
#include <QWidget>

namespace corkle {

void ClipViews::create(ClipRecord &clip) {
  if (m_views.contains(clip.name())) return;
  ClipController *controller = m_parts.controllers->of(clip);
  if (!controller) return; // kept in the board and saved, shown by nothing yet
  const ClipViewParts parts = controller->createView(clip);
  m_views.insert(clip.name(), parts);
  applyRecord(clip);
  m_parts.overlays->refreshHint(clip.name());
}

void ClipViews::createForPage() {
  // A view costs a widget tree; clips on pages nobody opened have none yet.
  BoardModel &board = *m_parts.board;
  for (ClipKind kind : kWalkOrder)
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      ClipRecord *c = board.clipAt(kind, n);
      if (board.isOnCurrentPage(*c) || c->name() == board.currentClipName) create(*c);
    }
}

void ClipViews::applyGeometry(ClipRecord &clip) {
  const ClipViewParts parts = m_views.value(clip.name());
  for (QWidget *w : {parts.view, parts.cover}) {
    if (!w) continue;
    w->setGeometry(shownRectOf(m_board, clip));
    w->setVisible(clip.visible);
  }
}

void ClipViews::applyRecord(ClipRecord &clip) {
  const auto it = m_views.constFind(clip.name());
  if (it == m_views.cend()) return;
  m_parts.controllers->of(clip)->applyRecord(clip, *it);
  applyGeometry(clip);
}

void ClipViews::reloadContent(ClipRecord &clip) {
  const auto it = m_views.constFind(clip.name());
  if (it != m_views.cend()) m_parts.controllers->of(clip)->reloadContent(clip, *it);
}

void ClipViews::applyAllGeometry() {
  for (auto it = m_views.cbegin(); it != m_views.cend(); ++it)
    if (ClipRecord *c = m_parts.board->clip(it.key())) applyGeometry(*c);
}

void ClipViews::queueZOrder() {
  if (m_zOrderQueued) return;
  m_zOrderQueued = true;
  QMetaObject::invokeMethod(
      m_parts.window,
      [this] {
        if (m_zOrderQueued) applyZOrder();
      },
      Qt::QueuedConnection);
}

void ClipViews::applyZOrder() {
  m_zOrderQueued = false;
  // Labels and pictures are drawn on the board itself, beneath the clips
  // that are controls of their own; a label's frame lies just above it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const QString &name : m_parts.board->zOrder()) {
      const auto kind = kindOfName(name);
      if (!kind || drawnOnBoard(*kind) != (pass == 0)) continue;
      // Only what shows is stacked: a hidden view is stacked again when its
      // page comes back, as every page change ends here.
      const ClipViewParts parts = m_views.value(name);
      if (!parts.view || parts.view->isHidden()) continue;
      parts.view->raise();
      if (parts.cover) parts.cover->raise();
    }
  }
  m_parts.overlays->raiseGroupTabs();
  // The page title is drawn on the board before any clip.
  m_parts.overlays->pageTitle()->lower();
  m_parts.overlays->raise();
}

bool ClipViews::isControlView(const QWidget *w) const {
  const QString name = w->objectName();
  const auto kind = kindOfName(name);
  return kind && !drawnOnBoard(*kind) && m_views.value(name).view == w;
}

void ClipViews::raiseBoardDrawn(QWidget *w) {
  // The front of what is drawn on the board itself is just beneath the
  // lowest control that is a window of its own.
  for (QObject *o : m_parts.window->children()) {
    auto *other = qobject_cast<QWidget *>(o);
    if (!other || other == w || other->isWindow()) continue;
    if (!isControlView(other) && !m_parts.overlays->liesAboveClips(other) &&
        !m_parts.scroller->isControl(other))
      continue;
    w->stackUnder(other);
    return;
  }
  w->raise();
}

void ClipViews::raiseClipView(const QString &name) {
  const ClipViewParts parts = m_views.value(name);
  if (!parts.view) return;
  const auto kind = kindOfName(name);
  if (kind && drawnOnBoard(*kind)) {
    raiseBoardDrawn(parts.view);
    if (parts.cover) raiseBoardDrawn(parts.cover);
  } else {
    parts.view->raise();
  }
}

void ClipViews::repaintCovers() {
  for (const ClipViewParts &parts : std::as_const(m_views))
    if (auto *bevel = qobject_cast<LabelBevel *>(parts.cover); bevel && !bevel->isHidden())
      bevel->invalidateBeneath();
}

} // namespace corkle
