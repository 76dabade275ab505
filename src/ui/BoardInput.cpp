// Mouse and keys on clips, the header and the clip tab.
#include "Interaction.h"
#include "Main.h"
#include "MemoView.h"
#include "Overlays.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace corkle {

namespace {
// Marker held in m_board.dragControl while a drag belongs to the clip tab; tabMove ignores moves
// unless it is there.
const QString kSelPanel = QStringLiteral("SelPanel");

// Width of the edge zone where a press resizes instead of moving, taken from the settings for each
// clip kind; HTML clips pass 0.
int marginOf(const TSettings &s, TClipKind kind) {
  switch (kind) {
  case TClipKind::ckMemo:
    return s.smM;
  case TClipKind::ckImage:
    return s.smI;
  case TClipKind::ckOLE:
    return s.smO;
  case TClipKind::ckLabel:
    return s.smL;
  case TClipKind::ckTable:
    return s.smT;
  case TClipKind::ckHTML:
    return 0;
  }
  return 0;
}

// One axis gives a straight arrow, equal signs (both 1 or both -1) one diagonal, opposite signs
// the other, and no direction the plain arrow.
Qt::CursorShape zoneCursor(ResizeDir d) {
  if (d.dx != 0 && d.dy == 0) return Qt::SizeHorCursor;
  if (d.dx == 0 && d.dy != 0) return Qt::SizeVerCursor;
  if (d.dx * d.dy == 1) return Qt::SizeFDiagCursor;
  if (d.dx * d.dy == -1) return Qt::SizeBDiagCursor;
  return Qt::ArrowCursor;
}

bool isMiniMemo(const TClip *c) {
  return c->kind == TClipKind::ckMemo && static_cast<const TMemoClip *>(c)->isMini();
}
} // namespace

void TForm1::clipPress(const QString &name, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos,
                       int w, int h) {
  TClip *c = m_board.clip(name);
  if (!c) return;
  // The popup point is the press in global coordinates: the clip's board position plus the press
  // offset inside it.
  m_board.lastPopupPoint = mapToGlobal(QPoint(c->left + pos.x(), c->top + pos.y()));
  ActivateClip(m_board, name, mods & Qt::ControlModifier, pos);
  raiseClipView(name);
  RaiseOverlays();
  CheckGroupPanel();
  m_edit->setGeometry(c->left, c->top - 16, c->width, 14);
  SelPanelRefresh(name);
  HeaderRefresh();
  RaiseOverlays();
  if (m_board.settings.headerItem > 0) m_edit->show();
  if (button == Qt::LeftButton) {
    // A mini memo keeps the empty direction, so a press on it never resizes.
    ResizeDir d;
    if (!isMiniMemo(c)) d = resizeDirAt(pos.x(), pos.y(), w, h, marginOf(m_board.settings, c->kind));
    // The direction stays on the board while the drag lasts; other buttons leave the earlier
    // values in place.
    m_board.resizeDx = d.dx;
    m_board.resizeDy = d.dy;
  }
  if (isVisible()) {
    // Memos, OLE clips and tables take the keyboard in their own view; other kinds send it to the
    // selection panel's edit when that panel shows.
    if (c->kind == TClipKind::ckMemo || c->kind == TClipKind::ckOLE || c->kind == TClipKind::ckTable) {
      if (QWidget *v = m_views.value(name)) v->setFocus();
    } else if (m_selPanel->isVisible()) {
      m_selPanel->selEdit()->setFocus();
    }
  }
}

void TForm1::clipMove(const QString &name, Qt::MouseButtons buttons, QPoint pos, int w, int h,
                      QWidget *cursorOwner) {
  TClip *c = m_board.clip(name);
  if (!c) return;
  HintRefresh(name);
  m_board.lastPopupPoint = mapToGlobal(QPoint(c->left + pos.x(), c->top + pos.y()));
  if (c->isLocked()) return; // not even the cursor tells of a drag
  const bool left = buttons & Qt::LeftButton;
  if (!left) {
    // With no button down the cursor shows the zone under the mouse; a memo's inner area shows the
    // text cursor.
    const ResizeDir zone = isMiniMemo(c)
                               ? ResizeDir{}
                               : resizeDirAt(pos.x(), pos.y(), w, h, marginOf(m_board.settings, c->kind));
    cursorOwner->setCursor(zone == ResizeDir{} && c->kind == TClipKind::ckMemo ? Qt::IBeamCursor
                                                                               : zoneCursor(zone));
  }
  // DragClip runs on every move, button or not, and returns the clips it moved; only those are
  // laid out again.
  const QList<TClip *> moved = DragClip(m_board, name, left, pos);
  for (TClip *m : moved)
    applyGeometry(m);
  if (!moved.isEmpty()) CheckGroupPanel();
  if (left) {
    SelPanelRefresh(name);
    HeaderRefresh();
    FocusCurrentClip();
  }
}

void TForm1::clipRelease(const QString &name, QPoint pos) {
  TClip *c = m_board.clip(name);
  if (!c) return;
  m_board.lastPopupPoint = mapToGlobal(QPoint(c->left + pos.x(), c->top + pos.y()));
  // Pictures get their aspect restored before finishDrag ends the drag.
  if (c->kind == TClipKind::ckImage) keepAspectOnRelease(name);
  finishDrag();
}

void TForm1::finishDrag() {
  // EndDrag hands back the clips it changed last; they are laid out before the overlays are
  // refreshed and raised.
  for (TClip *c : EndDrag(m_board))
    applyGeometry(c);
  CheckGroupPanel();
  SelPanelRefresh(m_board.currentClipName);
  HeaderRefresh();
  RaiseOverlays();
  // A page jump held back during the drag runs only now; visible clips are checked again only when
  // it ran.
  if (RunPendingPageJump(m_board)) VisibleCheck();
}

// --- the header ------------------------------------------------------------------

void TForm1::headerPress(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  m_board.dragAnchor = pos;
  if (event->button() == Qt::LeftButton) {
    // The outer 14 pixels resize from the clip's top corners, the rest moves it: on a 200-pixel
    // header, x = 5 gives (-1, -1), x = 190 gives (1, -1), x = 100 gives (0, 0).
    if (pos.x() < 14) {
      m_board.resizeDx = -1;
      m_board.resizeDy = -1;
    } else if (pos.x() > m_edit->width() - 14) {
      m_board.resizeDx = 1;
      m_board.resizeDy = -1;
    } else {
      m_board.resizeDx = 0;
      m_board.resizeDy = 0;
    }
  } else if (event->button() == Qt::RightButton) {
    m_board.lastPopupPoint = event->globalPosition().toPoint();
  }
  RaiseOverlays();
}

void TForm1::headerMove(QMouseEvent *event) {
  TClip *c = m_board.currentClip();
  if (!c) {
    m_edit->hide();
    return;
  }
  // The drag is set to belong to the current clip, so steps on the header drive that clip.
  m_board.dragControl = c->name();
  HintRefresh(c->name());
  if (c->isLocked()) return;
  const QPoint pos = event->position().toPoint();
  const bool left = event->buttons() & Qt::LeftButton;
  if (!left) {
    // Idle cursors match headerPress: a move cursor in the middle and on a mini memo, a diagonal
    // one at each end.
    if (isMiniMemo(c) || (pos.x() >= 14 && pos.x() <= m_edit->width() - 14))
      m_edit->setCursor(Qt::SizeAllCursor);
    else
      m_edit->setCursor(pos.x() < 14 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  }
  overlayDragStep(c->name(), left, pos);
}

// One drag step started on the header or the tab: both follow the clip, so
// their coordinates behave like the clip's own.
void TForm1::overlayDragStep(const QString &name, bool left, QPoint pos) {
  const QList<TClip *> moved = DragClip(m_board, name, left, pos);
  for (TClip *m : moved)
    applyGeometry(m);
  if (!moved.isEmpty()) CheckGroupPanel();
  if (left) {
    SelPanelRefresh(name);
    HeaderRefresh();
    FocusCurrentClip();
  }
}

void TForm1::keepAspectOnRelease(const QString &name) {
  // In group mode every member is corrected; members that are not pictures are skipped, as clipAs
  // gives no picture for them.
  const QStringList names = m_board.groupMode ? m_board.groupMembers : QStringList{name};
  for (const QString &n : names) {
    if (auto *img = m_board.clipAs<TImageClip>(n)) {
      KeepImageAspect(*img);
      applyGeometry(img);
      if (n == m_board.currentClipName) m_selPanel->resize(m_selPanel->width(), img->height);
    }
  }
}

void TForm1::headerRelease(QMouseEvent *) {
  if (TClip *c = m_board.currentClip(); c && c->kind == TClipKind::ckImage) keepAspectOnRelease(c->name());
  finishDrag();
}

// --- the clip tab -----------------------------------------------------------------

void TForm1::tabPress(QMouseEvent *event) {
  // Marks the drag as the tab's; a left press on the tab never resizes.
  m_board.dragControl = kSelPanel;
  m_board.dragAnchor = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    m_board.resizeDx = 0;
    m_board.resizeDy = 0;
  }
  m_board.lastPopupPoint = event->globalPosition().toPoint();
  RaiseOverlays();
}

void TForm1::tabMove(QMouseEvent *event) {
  // Moves count only when the press began on the tab.
  if (m_board.dragControl != kSelPanel) return;
  TClip *c = m_board.currentClip();
  if (!c) return;
  HintRefresh(c->name());
  if (c->isLocked()) return;
  // DragClip gets the clip's name for this step, and the tab marker is put back afterwards so the
  // next move passes the check above.
  m_board.dragControl = c->name();
  m_selPanel->setCursor(Qt::ArrowCursor);
  const bool left = event->buttons() & Qt::LeftButton;
  overlayDragStep(c->name(), left, event->position().toPoint());
  m_board.dragControl = kSelPanel;
}

// The tab only moves clips, so a picture keeps whatever shape it has.
void TForm1::tabRelease(QMouseEvent *) {
  finishDrag();
}

// --- memos ------------------------------------------------------------------------

void TForm1::memoShiftPress(MemoView *view) {
  // The memo becomes current directly, without ActivateClip, and its view switches to the editing
  // menu.
  m_board.currentClipName = view->memo()->name();
  view->setEditingMenu(true);
}

void TForm1::memoDoubleClick(MemoView *view) {
  TMemoClip *m = view->memo();
  if (!m->execFile.isEmpty() || !m->execDoc.isEmpty()) return; // the clip's link runs it
  // "Mini" toggles between a mini and a normal memo, "Edit" fires action G1, and any other value
  // does nothing.
  const QString dbl = m_board.settings.memoDefault.memoDbl;
  if (dbl == QLatin1String("Mini")) {
    const bool changed = m->isMini() ? MemoToNormal(m_board, *m) : MemoToMini(m_board, *m);
    // Views and overlays are refreshed only when the toggle changed the memo; the text cursor goes
    // back to the start.
    if (changed) {
      view->applyRecord();
      view->moveCursor(QTextCursor::Start);
      HeaderRefresh();
      HintRefresh(m->name());
      SelPanelRefresh(m->name());
    }
  } else if (dbl == QLatin1String("Edit")) {
    if (QAction *a = m_memoActions.find("G1")) a->trigger();
  }
}

// --- keys -------------------------------------------------------------------------

bool TForm1::GeneralKeyDown(const QString &name, QKeyEvent *event) {
  TClip *from = m_board.clip(name);
  // A key in a memo or table that is not current first makes it current and the active clip of the
  // shown page, snaps it when the grid is on, and selects it with "L".
  if (from && (from->kind == TClipKind::ckMemo || from->kind == TClipKind::ckTable) &&
      name != m_board.currentClipName) {
    m_board.currentClipName = name;
    m_board.pageActiveClip[static_cast<size_t>(m_board.settings.showLayer)] = name;
    m_board.RefreshTemp();
    if (m_board.settings.gridEnable) {
      SnapClip(m_board, *from);
      applyGeometry(from);
    }
    HeaderRefresh();
    HintRefresh(name);
    if (isVisible())
      if (QWidget *v = m_views.value(name)) v->setFocus();
    SelectClip(QStringLiteral("L"));
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  TClip *c = m_board.currentClip();
  // Returns true when the key was used here; Enter without Shift on a current label opens its
  // editor.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(mods & Qt::ShiftModifier) && c &&
      c->kind == TClipKind::ckLabel) {
    EditLabelData(static_cast<TLabelClip *>(c));
    return true;
  }
  // Insert alone toggles a memo's read-only state or fires table action V2; on other clips it
  // returns false.
  if (event->key() == Qt::Key_Insert && !(mods & (Qt::ShiftModifier | Qt::ControlModifier))) {
    if (c && c->kind == TClipKind::ckMemo) {
      auto *m = static_cast<TMemoClip *>(c);
      m->readOnly = !m->readOnly;
      applyRecord(m);
      return true;
    }
    if (c && c->kind == TClipKind::ckTable) {
      m_board.RefreshTemp();
      m_tableActions.find("V2")->trigger();
      return true;
    }
    return false;
  }
  // Alt with F or B selects with "F" or "B"; D and S change dx by +16 and -16, E and X change dy
  // by -16 and +16.
  if (mods & Qt::AltModifier) {
    switch (event->key()) {
    case Qt::Key_F:
      SelectClip(QStringLiteral("F"));
      return true;
    case Qt::Key_B:
      SelectClip(QStringLiteral("B"));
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

void TForm1::scrollView(int dx, int dy) {
  ScrollChange(m_board, dx, dy);
  followScroll();
}

void TForm1::followScroll() {
  // Scroll bars and clip geometry come first, then the header, selection panel and group panel are
  // placed on the moved clips and raised.
  syncScrollBars();
  applyAllGeometry();
  HeaderRefresh();
  SelPanelRefresh(m_board.currentClipName);
  CheckGroupPanel();
  RaiseOverlays();
}

// --- menus ------------------------------------------------------------------------

void TForm1::prepareClipMenu(const TClip &clip) {
  const ActionRegistry *actions = nullptr;
  switch (clip.kind) {
  case TClipKind::ckMemo:
    actions = &m_memoActions;
    break;
  case TClipKind::ckLabel:
    actions = &m_labelActions;
    break;
  case TClipKind::ckImage:
    actions = &m_imageActions;
    break;
  case TClipKind::ckTable:
    actions = &m_tableActions;
    break;
  default:
    return;
  }
  applyMenuState(*actions, menuStateFor(clip));
}

// Finds an action by the object name of its menu and the item name; a missing menu or an unknown
// menu name gives null.
QAction *TForm1::menuAction(const QString &menuName, const QString &itemName) const {
  const std::pair<QMenu *, const ActionRegistry *> menus[] = {
      {m_popupMain, &m_mainActions},   {m_popupMemo, &m_memoActions},   {m_popupEdit, &m_editActions},
      {m_popupLabel, &m_labelActions}, {m_popupImage, &m_imageActions}, {m_popupTable, &m_tableActions}};
  for (const auto &[menu, actions] : menus)
    if (menu && menu->objectName() == menuName) return actions->find(itemName);
  return nullptr;
}

void TForm1::openClipMenu(const QString &name, QPoint globalPos, bool editing) {
  TClip *c = m_board.clip(name);
  if (!c) return;
  m_board.lastPopupPoint = globalPos;
  // A memo being edited gets the text editing menu, and the current clip does not change.
  if (c->kind == TClipKind::ckMemo && editing) {
    m_popupEdit->popup(globalPos);
    return;
  }
  // Other kinds become current before their menu is prepared; OLE and HTML clips become current
  // but get no menu.
  m_board.currentClipName = name;
  m_board.RefreshTemp();
  prepareClipMenu(*c);
  switch (c->kind) {
  case TClipKind::ckMemo:
    m_popupMemo->popup(globalPos);
    break;
  case TClipKind::ckLabel:
    m_popupLabel->popup(globalPos);
    break;
  case TClipKind::ckImage:
    m_popupImage->popup(globalPos);
    break;
  case TClipKind::ckTable:
    m_popupTable->popup(globalPos);
    break;
  default:
    break;
  }
}

void TForm1::openClipMenuAtCorner(const QString &name) {
  TClip *c = m_board.clip(name);
  if (!c) return;
  // Esc opens the clip's own menu, also while a memo edits its text.
  openClipMenu(name, mapToGlobal(QPoint(c->left, c->top + c->height)));
}

} // namespace corkle
