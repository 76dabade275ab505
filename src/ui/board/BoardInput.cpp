/*
 * Routes mouse and key input from the clip views, the header edit and the clip tab into the board
 * model and the clip controllers. A press records the popup point, activates the clip and stores a
 * resize direction in resizeDx and resizeDy. A move sets the cursor while no button is held and
 * runs a drag step. A release lets the controller finish, ends the drag and runs any page jump
 * that was waiting. The header and the tab reuse the clip's drag by pointing dragControl at the
 * current clip.
 */
#include "BoardInput.h"

#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipController.h"
#include "ClipViews.h"
#include "CommandDispatcher.h"
#include "GroupMenu.h"
#include "Interaction.h"
#include "Overlays.h"
#include "PageNavigator.h"
#include "ShownPlace.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace corkle {

namespace {
// A marker stored in dragControl while a drag starts on the tab. tabMove acts only when it finds
// this marker.
const QString kClipTabName = QStringLiteral("SelPanel");

Qt::CursorShape zoneCursor(ResizeDir d) {
  if (d.dx != 0 && d.dy == 0) return Qt::SizeHorCursor;
  if (d.dx == 0 && d.dy != 0) return Qt::SizeVerCursor;
  if (d.dx * d.dy == 1) return Qt::SizeFDiagCursor;
  if (d.dx * d.dy == -1) return Qt::SizeBDiagCursor;
  return Qt::ArrowCursor;
}
} // namespace

void BoardInput::recordPopupPoint(const ClipRecord &c, QPoint pos) {
  // pos is relative to the clip, and the clip's left and top are in window coordinates, so their
  // sum is mapped to the screen.
  m_parts.board->lastPopupPoint = m_parts.window->mapToGlobal(QPoint(c.left + pos.x(), c.top + pos.y()));
}

void BoardInput::clipPress(const QString &name, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                           QPoint pos, int w, int h, std::optional<ResizeDir> resize) {
  BoardModel &board = *m_parts.board;
  ClipRecord *c = board.clip(name);
  if (!c) return;
  recordPopupPoint(*c, pos);
  activateClip(board, name, mods & Qt::ControlModifier, pos);
  if (button == Qt::LeftButton) {
    ResizeDir d;
    // An explicit direction wins. Otherwise the edge zone decides for clips that can be resized by
    // their edges, and other clips keep the default ResizeDir. Only the left button changes
    // resizeDx and resizeDy.
    if (resize)
      d = *resize;
    else if (resizableByEdges(*c))
      d = resizeDirAt(pos.x(), pos.y(), w, h, resizeMarginOf(board.settings, c->kind));
    board.resizeDx = d.dx;
    board.resizeDy = d.dy;
  }
  m_parts.overlays->focusCurrentClip();
}

void BoardInput::clipMove(const QString &name, Qt::MouseButtons buttons, QPoint pos, int w, int h,
                          QWidget *cursorOwner, std::optional<ResizeDir> resize) {
  BoardModel &board = *m_parts.board;
  ClipRecord *c = board.clip(name);
  if (!c) return;
  recordPopupPoint(*c, pos);
  if (c->isLocked()) return; // not even the cursor tells of a drag
  const bool left = buttons & Qt::LeftButton;
  if (left && resize) {
    board.resizeDx = resize->dx;
    board.resizeDy = resize->dy;
  }
  // With no left button only the cursor is updated, though dragStep still runs with left false.
  // Kinds that show text get the text cursor outside the resize zones.
  if (!left) {
    const ResizeDir zone = resizableByEdges(*c)
                               ? resizeDirAt(pos.x(), pos.y(), w, h, resizeMarginOf(board.settings, c->kind))
                               : ResizeDir{};
    cursorOwner->setCursor(zone == ResizeDir{} && showsTextCursor(c->kind) ? Qt::IBeamCursor
                                                                           : zoneCursor(zone));
  }
  dragStep(name, left, pos);
}

void BoardInput::clipRelease(const QString &name, QPoint pos) {
  ClipRecord *c = m_parts.board->clip(name);
  if (!c) return;
  recordPopupPoint(*c, pos);
  m_parts.controllers->of(*c)->dragReleased(*c);
  finishDrag();
}

void BoardInput::clipDoubleClick(const QString &name) {
  if (ClipRecord *c = m_parts.board->clip(name))
    if (ClipController *controller = m_parts.controllers->of(*c)) controller->doubleClick(*c);
}

void BoardInput::finishDrag() {
  BoardModel &board = *m_parts.board;
  endDrag(board);
  // A page jump asked for during the drag runs only after the drag has ended.
  m_parts.pages->runPendingPageJump();
}

// One drag step, started on the clip, its header or its tab: the header and
// the tab follow the clip, so their coordinates behave like the clip's own.
void BoardInput::dragStep(const QString &name, bool left, QPoint pos) {
  // The clip's shown place is settled before each left-button step moves it.
  if (ClipRecord *c = m_parts.board->clip(name); c && left) settleShownPlace(*m_parts.board, *c);
  dragClip(*m_parts.board, name, left, pos);
  if (left) m_parts.overlays->focusCurrentClip();
}

// --- the header ------------------------------------------------------------------

void BoardInput::headerPress(QMouseEvent *event) {
  BoardModel &board = *m_parts.board;
  const QPoint pos = event->position().toPoint();
  board.dragAnchor = pos;
  if (event->button() == Qt::LeftButton) {
    // The header resizes only by its horizontal position. A right press just records where its
    // menu should open.
    const ResizeDir d = headerResizeDirAt(pos.x(), m_parts.overlays->header()->width());
    board.resizeDx = d.dx;
    board.resizeDy = d.dy;
  } else if (event->button() == Qt::RightButton) {
    board.lastPopupPoint = event->globalPosition().toPoint();
  }
}

void BoardInput::headerMove(QMouseEvent *event) {
  BoardModel &board = *m_parts.board;
  HeaderEdit *header = m_parts.overlays->header();
  ClipRecord *c = board.currentClip();
  if (!c) {
    header->hide();
    return;
  }
  // Pointing dragControl at the current clip makes the header's drag act as the clip's own. A
  // locked clip returns after this, so nothing moves.
  board.dragControl = c->name();
  if (c->isLocked()) return;
  const QPoint pos = event->position().toPoint();
  const bool left = event->buttons() & Qt::LeftButton;
  if (!left) {
    const ResizeDir d = resizableByEdges(*c) ? headerResizeDirAt(pos.x(), header->width()) : ResizeDir{};
    if (d == ResizeDir{})
      header->setCursor(Qt::SizeAllCursor);
    else
      header->setCursor(d.dx < 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  }
  dragStep(c->name(), left, pos);
}

void BoardInput::headerRelease(QMouseEvent *) {
  if (ClipRecord *c = m_parts.board->currentClip()) m_parts.controllers->of(*c)->dragReleased(*c);
  finishDrag();
}

// --- the clip tab -----------------------------------------------------------------

void BoardInput::tabPress(QMouseEvent *event) {
  BoardModel &board = *m_parts.board;
  board.dragControl = kClipTabName;
  board.dragAnchor = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // A left press clears the resize direction, so dragging the tab only ever moves the clip.
    board.resizeDx = 0;
    board.resizeDy = 0;
  }
  board.lastPopupPoint = event->globalPosition().toPoint();
}

void BoardInput::tabMove(QMouseEvent *event) {
  BoardModel &board = *m_parts.board;
  if (board.dragControl != kClipTabName) return;
  ClipRecord *c = board.currentClip();
  if (!c) return;
  if (c->isLocked()) return;
  // dragControl names the clip for this step, then goes back to the marker so the next move passes
  // the check again.
  board.dragControl = c->name();
  m_parts.overlays->clipTab()->setCursor(Qt::ArrowCursor);
  dragStep(c->name(), event->buttons() & Qt::LeftButton, event->position().toPoint());
  board.dragControl = kClipTabName;
}

// The tab only moves clips, so a picture keeps whatever shape it has.
void BoardInput::tabRelease(QMouseEvent *) {
  finishDrag();
}

// --- keys -------------------------------------------------------------------------

bool BoardInput::clipKey(const QString &name, QKeyEvent *event) {
  BoardModel &board = *m_parts.board;
  ClipRecord *from = board.clip(name);
  // A key in a clip's own control that is not current makes it current.
  if (from && takesKeyboard(from->kind) && name != board.currentClipName) {
    // The clip becomes current, is snapped to the grid when the grid is on, with the change
    // announced, and is then focused and selected with the Last step.
    makeCurrent(board, name);
    if (board.settings.gridEnable) {
      snapClip(board, *from);
      board.announceChanged(from, ClipChange::Geometry);
    }
    m_parts.overlays->focusCurrentClip();
    m_parts.pages->selectClip(ClipStep::Last);
  }
  const KeyAction action = keyActionFor(event->key(), event->modifiers());
  // A command runs first, then a shortcut slot above 0, then the current clip's own key. The
  // method returns true only when one of them handles the key.
  if (action.command) {
    m_parts.commands->run(*action.command);
    return true;
  }
  if (action.shortcutSlot > 0) {
    m_parts.pages->jumpToClip(board.shortcuts[static_cast<size_t>(action.shortcutSlot)]);
    return true;
  }
  if (action.clipKey == ClipKey::None) return false;
  ClipRecord *c = board.currentClip();
  if (!c) return false;
  ClipController *controller = m_parts.controllers->of(*c);
  return controller && controller->clipKey(*c, action.clipKey);
}

// --- menus ------------------------------------------------------------------------

void BoardInput::openClipMenu(const QString &name, QPoint globalPos, bool editing) {
  ClipRecord *c = m_parts.board->clip(name);
  if (!c) return;
  // The popup point is recorded before the group check, so the group menu also opens from it. An
  // unknown clip name opens nothing.
  m_parts.board->lastPopupPoint = globalPos;
  // In group mode the group menu stands in for every clip's own.
  if (m_parts.board->groupMode) {
    m_parts.groups->open(globalPos);
    return;
  }
  if (ClipController *controller = m_parts.controllers->of(*c)) controller->openMenu(*c, globalPos, editing);
}

void BoardInput::openClipMenuAtCorner(const QString &name) {
  ClipRecord *c = m_parts.board->clip(name);
  if (!c) return;
  // Esc opens the clip's own menu, also while a memo edits its text.
  openClipMenu(name, m_parts.window->mapToGlobal(QPoint(c->left, c->top + c->height)));
}

} // namespace corkle
