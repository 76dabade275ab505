#pragma once
// The mouse and the keys on clips, the header and the clip tab: presses
// make a clip current, drags move or resize it, keys run the board's
// commands or the clip kind's own.

#include "BoardParts.h"
#include "Geometry.h"

#include <QPoint>
#include <Qt>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace corkle {

class BoardInput {
public:
  explicit BoardInput(BoardParts &parts) : m_parts(parts) {}

  // (w, h) is the clip's size as its control has it, `pos` in its coordinates.
  // `resize`, when given, is the edges a left drag sizes instead of those of
  // the resize zone under the pointer. Controls reach these through their
  // ClipInput.
  void clipPress(const QString &name, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos, int w,
                 int h, std::optional<ResizeDir> resize = std::nullopt);
  void clipMove(const QString &name, Qt::MouseButtons buttons, QPoint pos, int w, int h, QWidget *cursorOwner,
                std::optional<ResizeDir> resize = std::nullopt);
  void clipRelease(const QString &name, QPoint pos);
  void clipDoubleClick(const QString &name);
  void headerPress(QMouseEvent *event);
  void headerMove(QMouseEvent *event);
  void headerRelease(QMouseEvent *event);
  void tabPress(QMouseEvent *event);
  void tabMove(QMouseEvent *event);
  void tabRelease(QMouseEvent *event);
  // A key on the named clip (empty: on the header, the tab or the board
  // itself, for the current clip); false when the control should type it.
  bool clipKey(const QString &name, QKeyEvent *event);
  void openClipMenu(const QString &name, QPoint globalPos, bool editing = false);
  // Esc opens the clip's own menu at its bottom-left corner.
  void openClipMenuAtCorner(const QString &name);
  // The clip a drag is moving, if any.
  const QString &dragControl() const { return m_parts.board->dragControl; }

private:
  void dragStep(const QString &name, bool left, QPoint pos);
  void finishDrag();
  void recordPopupPoint(const ClipRecord &clip, QPoint pos);

  BoardParts &m_parts;
};

} // namespace corkle
