// Mouse and keys on clips, the header and the clip tab.
#include "BoardWindow.h"
#include "Interaction.h"
#include "MemoView.h"
#include "Overlays.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace corkle {

namespace {
const QString kSelPanel = QStringLiteral("SelPanel");

Qt::CursorShape zoneCursor(ResizeDir d) {
  if (d.dx != 0 && d.dy == 0) return Qt::SizeHorCursor;
  if (d.dx == 0 && d.dy != 0) return Qt::SizeVerCursor;
  if (d.dx * d.dy == 1) return Qt::SizeFDiagCursor;
  if (d.dx * d.dy == -1) return Qt::SizeBDiagCursor;
  return Qt::ArrowCursor;
}

bool isMiniMemo(const ClipRecord *c) {
  return c->kind == ClipKind::Memo && static_cast<const MemoRecord *>(c)->isMini();
}
} // namespace

void BoardWindow::clipPress(const QString &name, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                            QPoint pos, int w, int h) {
  ClipRecord *c = m_board.clip(name);
  if (!c) return;
  m_board.lastPopupPoint = mapToGlobal(QPoint(c->left + pos.x(), c->top + pos.y()));
  activateClip(m_board, name, mods & Qt::ControlModifier, pos);
  raiseClipView(name);
  raiseOverlays();
  refreshGroupTabs();
  m_edit->setGeometry(c->left, c->top - 16, c->width, 14);
  refreshClipTab(name);
  refreshHeader();
  raiseOverlays();
  if (m_board.settings.headerItem > 0) m_edit->show();
  if (button == Qt::LeftButton) {
    ResizeDir d;
    if (!isMiniMemo(c)) d = resizeDirAt(pos.x(), pos.y(), w, h, resizeMarginOf(m_board.settings, c->kind));
    m_board.resizeDx = d.dx;
    m_board.resizeDy = d.dy;
  }
  if (isVisible()) {
    if (c->kind == ClipKind::Memo || c->kind == ClipKind::EmbeddedDoc || c->kind == ClipKind::Table) {
      if (QWidget *v = m_views.value(name)) v->setFocus();
    } else if (m_selPanel->isVisible()) {
      m_selPanel->selEdit()->setFocus();
    }
  }
}

void BoardWindow::clipMove(const QString &name, Qt::MouseButtons buttons, QPoint pos, int w, int h,
                           QWidget *cursorOwner) {
  ClipRecord *c = m_board.clip(name);
  if (!c) return;
  refreshHint(name);
  m_board.lastPopupPoint = mapToGlobal(QPoint(c->left + pos.x(), c->top + pos.y()));
  if (c->isLocked()) return; // not even the cursor tells of a drag
  const bool left = buttons & Qt::LeftButton;
  if (!left) {
    const ResizeDir zone =
        isMiniMemo(c) ? ResizeDir{}
                      : resizeDirAt(pos.x(), pos.y(), w, h, resizeMarginOf(m_board.settings, c->kind));
    cursorOwner->setCursor(zone == ResizeDir{} && c->kind == ClipKind::Memo ? Qt::IBeamCursor
                                                                            : zoneCursor(zone));
  }
  dragClipStep(name, left, pos);
}

void BoardWindow::clipRelease(const QString &name, QPoint pos) {
  ClipRecord *c = m_board.clip(name);
  if (!c) return;
  m_board.lastPopupPoint = mapToGlobal(QPoint(c->left + pos.x(), c->top + pos.y()));
  if (c->kind == ClipKind::Image) keepAspectOnRelease(name);
  finishDrag();
}

void BoardWindow::finishDrag() {
  endDrag(m_board);
  refreshGroupTabs();
  refreshClipTab(m_board.currentClipName);
  refreshHeader();
  raiseOverlays();
  // A jump to the page already shown lays it out again.
  const int page = m_board.settings.showLayer;
  if (runPendingPageJump(m_board) && m_board.settings.showLayer == page) refreshPageVisibility();
}

// --- the header ------------------------------------------------------------------

void BoardWindow::headerPress(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  m_board.dragAnchor = pos;
  if (event->button() == Qt::LeftButton) {
    const ResizeDir d = headerResizeDirAt(pos.x(), m_edit->width());
    m_board.resizeDx = d.dx;
    m_board.resizeDy = d.dy;
  } else if (event->button() == Qt::RightButton) {
    m_board.lastPopupPoint = event->globalPosition().toPoint();
  }
  raiseOverlays();
}

void BoardWindow::headerMove(QMouseEvent *event) {
  ClipRecord *c = m_board.currentClip();
  if (!c) {
    m_edit->hide();
    return;
  }
  m_board.dragControl = c->name();
  refreshHint(c->name());
  if (c->isLocked()) return;
  const QPoint pos = event->position().toPoint();
  const bool left = event->buttons() & Qt::LeftButton;
  if (!left) {
    const ResizeDir d = isMiniMemo(c) ? ResizeDir{} : headerResizeDirAt(pos.x(), m_edit->width());
    if (d == ResizeDir{})
      m_edit->setCursor(Qt::SizeAllCursor);
    else
      m_edit->setCursor(d.dx < 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  }
  dragClipStep(c->name(), left, pos);
}

// One drag step, started on the clip, its header or its tab: the header and
// the tab follow the clip, so their coordinates behave like the clip's own.
void BoardWindow::dragClipStep(const QString &name, bool left, QPoint pos) {
  const QList<ClipRecord *> moved = dragClip(m_board, name, left, pos);
  if (!moved.isEmpty()) refreshGroupTabs();
  if (left) {
    refreshClipTab(name);
    refreshHeader();
    focusCurrentClip();
  }
}

void BoardWindow::keepAspectOnRelease(const QString &name) {
  const QStringList names = m_board.groupMode ? m_board.groupMembers : QStringList{name};
  for (const QString &n : names) {
    if (auto *img = m_board.clipAs<ImageRecord>(n)) {
      keepPictureAspect(*img);
      m_board.announceChanged(img, ClipChange::Geometry);
      if (n == m_board.currentClipName) m_selPanel->resize(m_selPanel->width(), img->height);
    }
  }
}

void BoardWindow::headerRelease(QMouseEvent *) {
  if (ClipRecord *c = m_board.currentClip(); c && c->kind == ClipKind::Image) keepAspectOnRelease(c->name());
  finishDrag();
}

// --- the clip tab -----------------------------------------------------------------

void BoardWindow::tabPress(QMouseEvent *event) {
  m_board.dragControl = kSelPanel;
  m_board.dragAnchor = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    m_board.resizeDx = 0;
    m_board.resizeDy = 0;
  }
  m_board.lastPopupPoint = event->globalPosition().toPoint();
  raiseOverlays();
}

void BoardWindow::tabMove(QMouseEvent *event) {
  if (m_board.dragControl != kSelPanel) return;
  ClipRecord *c = m_board.currentClip();
  if (!c) return;
  refreshHint(c->name());
  if (c->isLocked()) return;
  m_board.dragControl = c->name();
  m_selPanel->setCursor(Qt::ArrowCursor);
  const bool left = event->buttons() & Qt::LeftButton;
  dragClipStep(c->name(), left, event->position().toPoint());
  m_board.dragControl = kSelPanel;
}

// The tab only moves clips, so a picture keeps whatever shape it has.
void BoardWindow::tabRelease(QMouseEvent *) {
  finishDrag();
}

// --- memos ------------------------------------------------------------------------

void BoardWindow::memoShiftPress(MemoView *view) {
  makeCurrent(m_board, view->memo()->name(), RememberOnPage::No);
  view->setEditingMenu(true);
}

void BoardWindow::memoDoubleClick(MemoView *view) {
  MemoRecord *m = view->memo();
  if (!m->execFile.isEmpty() || !m->execDoc.isEmpty()) return; // the clip's link runs it
  const QString dbl = m_board.settings.memoDefault.memoDbl;
  if (dbl == QLatin1String("Mini")) {
    const bool changed = m->isMini() ? restoreMemo(m_board, *m) : reduceMemo(m_board, *m);
    if (changed) view->moveCursor(QTextCursor::Start);
  } else if (dbl == QLatin1String("Edit")) {
    if (QAction *a = m_memoActions.find("G1")) a->trigger();
  }
}

// --- keys -------------------------------------------------------------------------

bool BoardWindow::handleClipKey(const QString &name, QKeyEvent *event) {
  ClipRecord *from = m_board.clip(name);
  if (from && (from->kind == ClipKind::Memo || from->kind == ClipKind::Table) &&
      name != m_board.currentClipName) {
    makeCurrent(m_board, name);
    if (m_board.settings.gridEnable) {
      snapClip(m_board, *from);
      m_board.announceChanged(from, ClipChange::Geometry);
    }
    refreshHeader();
    refreshHint(name);
    if (isVisible())
      if (QWidget *v = m_views.value(name)) v->setFocus();
    selectClip(QStringLiteral("L"));
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  ClipRecord *c = m_board.currentClip();
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(mods & Qt::ShiftModifier) && c &&
      c->kind == ClipKind::Label) {
    editLabelText(static_cast<LabelRecord *>(c));
    return true;
  }
  if (event->key() == Qt::Key_Insert && !(mods & (Qt::ShiftModifier | Qt::ControlModifier))) {
    if (c && c->kind == ClipKind::Memo) {
      auto *m = static_cast<MemoRecord *>(c);
      m->readOnly = !m->readOnly;
      applyRecord(m);
      return true;
    }
    if (c && c->kind == ClipKind::Table) {
      m_board.refreshKindCurrents();
      m_tableActions.find("V2")->trigger();
      return true;
    }
    return false;
  }
  if (mods & Qt::AltModifier) {
    switch (event->key()) {
    case Qt::Key_F:
      selectClip(QStringLiteral("F"));
      return true;
    case Qt::Key_B:
      selectClip(QStringLiteral("B"));
      return true;
    case Qt::Key_D:
      scrollView(16, 0);
      return true;
    case Qt::Key_S:
      scrollView(-16, 0);
      return true;
    case Qt::Key_E:
      scrollView(0, -16);
      return true;
    case Qt::Key_X:
      scrollView(0, 16);
      return true;
    default:
      break;
    }
  }
  return false;
}

void BoardWindow::scrollView(int dx, int dy) {
  // A real move is followed as the board announces it; against the edge the
  // overlays are placed again all the same.
  if (clampScroll(m_board, dx, dy).isNull()) followScroll();
}

void BoardWindow::followScroll() {
  syncScrollBars();
  applyAllGeometry();
  refreshHeader();
  refreshClipTab(m_board.currentClipName);
  refreshGroupTabs();
  raiseOverlays();
}

// --- menus ------------------------------------------------------------------------

void BoardWindow::prepareClipMenu(const ClipRecord &clip) {
  const ActionRegistry *actions = nullptr;
  switch (clip.kind) {
  case ClipKind::Memo:
    actions = &m_memoActions;
    break;
  case ClipKind::Label:
    actions = &m_labelActions;
    break;
  case ClipKind::Image:
    actions = &m_imageActions;
    break;
  case ClipKind::Table:
    actions = &m_tableActions;
    break;
  default:
    return;
  }
  applyMenuState(*actions, menuStateFor(clip));
}

QAction *BoardWindow::menuAction(const QString &menuName, const QString &itemName) const {
  const std::pair<QMenu *, const ActionRegistry *> menus[] = {
      {m_popupMain, &m_mainActions},   {m_popupMemo, &m_memoActions},   {m_popupEdit, &m_editActions},
      {m_popupLabel, &m_labelActions}, {m_popupImage, &m_imageActions}, {m_popupTable, &m_tableActions}};
  for (const auto &[menu, actions] : menus)
    if (menu && menu->objectName() == menuName) return actions->find(itemName);
  return nullptr;
}

void BoardWindow::openClipMenu(const QString &name, QPoint globalPos, bool editing) {
  ClipRecord *c = m_board.clip(name);
  if (!c) return;
  m_board.lastPopupPoint = globalPos;
  if (c->kind == ClipKind::Memo && editing) {
    m_popupEdit->popup(globalPos);
    return;
  }
  makeCurrent(m_board, name, RememberOnPage::No);
  prepareClipMenu(*c);
  switch (c->kind) {
  case ClipKind::Memo:
    m_popupMemo->popup(globalPos);
    break;
  case ClipKind::Label:
    m_popupLabel->popup(globalPos);
    break;
  case ClipKind::Image:
    m_popupImage->popup(globalPos);
    break;
  case ClipKind::Table:
    m_popupTable->popup(globalPos);
    break;
  default:
    break;
  }
}

void BoardWindow::openClipMenuAtCorner(const QString &name) {
  ClipRecord *c = m_board.clip(name);
  if (!c) return;
  // Esc opens the clip's own menu, also while a memo edits its text.
  openClipMenu(name, mapToGlobal(QPoint(c->left, c->top + c->height)));
}

} // namespace corkle
