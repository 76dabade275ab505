#include "ClipViews.h"

#include "LabelView.h"
#include "ShownPlace.h"

#include <QMetaObject>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace corkle {

namespace {
const char *const kAboveClipsProperty = "corkleAboveClips";
} // namespace

ClipViews::ClipViews(BoardModel &board, QWidget *surface, ClipControllers &controllers)
    : m_board(board), m_surface(surface), m_controllers(controllers) {
  follow();
}

void ClipViews::markAboveClips(QWidget *w) {
  w->setProperty(kAboveClipsProperty, true);
}

void ClipViews::follow() {
  connect(&m_board, &BoardModel::clipAdded, this, &ClipViews::followAdded);
  connect(&m_board, &BoardModel::clipRestored, this, &ClipViews::followAdded);
  connect(&m_board, &BoardModel::clipClosed, this, [this](ClipRecord *c) { applyGeometry(*c); });
  connect(&m_board, &BoardModel::clipChanged, this, &ClipViews::followChange);
  connect(&m_board, &BoardModel::slotsReset, this, &ClipViews::dropAll);
  connect(&m_board, &BoardModel::scrolled, this, &ClipViews::applyAllGeometry);
  connect(&m_board, &BoardModel::currentClipChanged, this, &ClipViews::raiseCurrentCover);
  // A page turn shows at once; changes of pages that came before it are
  // laid out with it.
  connect(&m_board, &BoardModel::pageChanged, this, [this] {
    m_pageDirty = true;
    flush();
  });
}

void ClipViews::followAdded(ClipRecord *clip) {
  // A web slot used again keeps its view: it is placed anew.
  if (m_views.contains(clip->name()))
    applyRecord(*clip);
  else if (m_board.isOnCurrentPage(*clip) || clip->name() == m_board.currentClipName)
    create(*clip);
  m_zOrderDirty = true;
  schedule();
}

void ClipViews::followChange(ClipRecord *clip, ClipChanges changes) {
  // Text and pictures are read into their views again only when they change.
  if (changes & ClipChange::Content) {
    const auto it = m_views.constFind(clip->name());
    if (it != m_views.cend()) m_controllers.of(*clip)->reloadContent(*clip, *it);
  }
  if (changes & (ClipChange::Edited | ClipChange::ColumnWidths)) {
    const auto it = m_views.constFind(clip->name());
    if (it != m_views.cend()) m_controllers.of(*clip)->followEdit(*clip, *it, changes);
  }
  if (changes & (ClipChange::Content | ClipChange::Style))
    applyRecord(*clip);
  else if (changes & ClipChange::Geometry)
    applyGeometry(*clip);
  if (changes & ClipChange::ZOrder) m_zOrderDirty = true;
  if (changes & ClipChange::Pages) m_pageDirty = true;
  if (changes & (ClipChange::ZOrder | ClipChange::Pages)) schedule();
}

void ClipViews::dropAll() {
  // The records the views showed are gone.
  for (const ClipViewParts &parts : std::as_const(m_views)) {
    delete parts.cover;
    delete parts.view;
  }
  m_views.clear();
  m_pageDirty = true;
  schedule();
}

void ClipViews::schedule() {
  if (m_flushQueued) return;
  m_flushQueued = true;
  QMetaObject::invokeMethod(this, &ClipViews::flush, Qt::QueuedConnection);
}

void ClipViews::flush() {
  if (m_flushing) {
    // A page turned while its page was laid out: the layout is done again.
    schedule();
    return;
  }
  m_flushQueued = false;
  m_flushing = true;
  const bool page = std::exchange(m_pageDirty, false);
  if (page) {
    createForPage();
    applyAllGeometry();
    // Followers of the page may select its clip: the one restack below
    // includes it.
    Q_EMIT pageLaidOut();
  }
  if (std::exchange(m_zOrderDirty, false) || page) applyZOrder();
  if (page) repaintCovers();
  m_flushing = false;
}

void ClipViews::create(ClipRecord &clip) {
  if (m_views.contains(clip.name())) return;
  ClipController *controller = m_controllers.of(clip);
  if (!controller) return; // kept in the board and saved, shown by nothing yet
  const ClipViewParts parts = controller->createView(clip);
  m_views.insert(clip.name(), parts);
  applyRecord(clip);
  Q_EMIT viewCreated(clip.name());
}

void ClipViews::createForPage() {
  // A view costs a widget tree; clips on pages nobody opened have none yet.
  // Names are made only for the one clip that may be the current one: a
  // page turn walks every clip of the board.
  const QString &current = m_board.currentClipName;
  const auto currentKind = kindOfName(current);
  const int currentNumber = clipNumberOf(current);
  for (ClipKind kind : kWalkOrder)
    for (int n = 1; n <= m_board.slotCount(kind); ++n) {
      ClipRecord *c = m_board.clipAt(kind, n);
      if (m_board.isOnCurrentPage(*c) ||
          (c->kind == currentKind && c->number == currentNumber && c->name() == current))
        create(*c);
    }
}

void ClipViews::applyGeometry(const ClipRecord &clip) {
  const ClipViewParts parts = m_views.value(clip.name());
  // Shown while the clip lies on the shown page: a closed clip lies on none.
  const bool shown = m_board.isOnCurrentPage(clip);
  for (QWidget *w : {parts.view, parts.cover}) {
    if (!w) continue;
    w->setGeometry(shownRectOf(m_board, clip));
    w->setVisible(shown);
  }
}

void ClipViews::applyRecord(ClipRecord &clip) {
  const auto it = m_views.constFind(clip.name());
  if (it == m_views.cend()) return;
  m_controllers.of(clip)->applyRecord(clip, *it);
  applyGeometry(clip);
}

void ClipViews::applyAllGeometry() {
  for (auto it = m_views.cbegin(); it != m_views.cend(); ++it)
    if (ClipRecord *c = m_board.clip(it.key())) applyGeometry(*c);
}

void ClipViews::applyZOrder() {
  // Labels and pictures are drawn on the board itself, beneath the clips
  // that are controls of their own; a label's frame lies just above it.
  // Only what shows is stacked: a hidden view is stacked again when its
  // page comes back, as every page change ends here. The stacking order
  // names every clip of the board, most of them without a view: it is
  // walked once.
  std::vector<ClipViewParts> drawn, controls;
  for (const QString &name : m_board.zOrder()) {
    const auto it = m_views.constFind(name);
    if (it == m_views.cend() || !it->view || it->view->isHidden()) continue;
    const auto kind = kindOfName(name);
    if (!kind) continue;
    (drawnOnBoard(*kind) ? drawn : controls).push_back(*it);
  }
  for (const auto *list : {&drawn, &controls})
    for (const ClipViewParts &parts : *list) {
      parts.view->raise();
      if (parts.cover) parts.cover->raise();
    }
  Q_EMIT restacked();
}

bool ClipViews::isControlView(const QWidget *w) const {
  const QString name = w->objectName();
  const auto kind = kindOfName(name);
  return kind && !drawnOnBoard(*kind) && m_views.value(name).view == w;
}

void ClipViews::raiseBoardDrawn(QWidget *w) {
  // The front of what is drawn on the board itself is just beneath the
  // lowest control that is a window of its own.
  for (QObject *o : m_surface->children()) {
    auto *other = qobject_cast<QWidget *>(o);
    if (!other || other == w || other->isWindow()) continue;
    if (!isControlView(other) && !other->property(kAboveClipsProperty).toBool()) continue;
    w->stackUnder(other);
    return;
  }
  w->raise();
}

void ClipViews::raiseCurrentCover() {
  // The current label's frame lies above the other labels and pictures.
  if (QWidget *cover = coverOf(m_board.currentClipName)) raiseBoardDrawn(cover);
}

void ClipViews::repaintCovers() {
  for (const ClipViewParts &parts : std::as_const(m_views))
    if (auto *bevel = qobject_cast<LabelBevel *>(parts.cover); bevel && !bevel->isHidden())
      bevel->invalidateBeneath();
}

} // namespace corkle
