/*
 * Maps keys, double-clicks and header edits to board actions, and computes the rectangles of the
 * controls around a clip and along the board's edges. keyActionFor checks Return/Enter first, then
 * a bare Insert, and only then Alt combinations, so Alt+Return still counts as Enter and
 * Shift+Alt+Enter as RunLink. The rectangle helpers depend only on a clip's bounds, the settings
 * or the board size.
 */
#include "Commands.h"

namespace corkle {

KeyAction keyActionFor(int key, Qt::KeyboardModifiers modifiers) {
  KeyAction action;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    action.clipKey = modifiers & Qt::ShiftModifier ? ClipKey::RunLink : ClipKey::Enter;
  } else if (key == Qt::Key_Insert && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
    action.clipKey = ClipKey::Insert;
  } else if (modifiers & Qt::AltModifier) {
    switch (key) {
    case Qt::Key_F:
      action.command = BoardCommand::SelectNextClip;
      break;
    case Qt::Key_B:
      action.command = BoardCommand::SelectPreviousClip;
      break;
    case Qt::Key_D:
      action.command = BoardCommand::ScrollRight;
      break;
    case Qt::Key_S:
      action.command = BoardCommand::ScrollLeft;
      break;
    case Qt::Key_E:
      action.command = BoardCommand::ScrollUp;
      break;
    case Qt::Key_X:
      action.command = BoardCommand::ScrollDown;
      break;
    default:
      // Subtracting Key_0 turns Alt+1 into slot 1; Alt+0 is slot 10, after Alt+9.
      if (key >= Qt::Key_1 && key <= Qt::Key_9) action.shortcutSlot = key - Qt::Key_0;
      if (key == Qt::Key_0) action.shortcutSlot = 10;
      break;
    }
  }
  return action;
}

DoubleClickAction doubleClickAction(const ClipRecord &clip, const QString &setting) {
  // A link in either execFile or execDoc wins over the setting; a setting other than "Mini" or
  // "Edit" does nothing.
  if (!clip.execFile.isEmpty() || !clip.execDoc.isEmpty()) return DoubleClickAction::RunLink;
  if (setting == QLatin1String("Mini")) return DoubleClickAction::ToggleReducedSize;
  if (setting == QLatin1String("Edit")) return DoubleClickAction::EditElsewhere;
  return DoubleClickAction::Nothing;
}

HeaderCommit headerCommitFor(const ClipRecord &clip, ClipItem headerItem, const QString &typed) {
  switch (headerItem) {
  case ClipItem::DataName:
    return HeaderCommit::FileName;
  case ClipItem::Comment:
    if (clip.kind == ClipKind::WebPage) return HeaderCommit::ShowLinkAgain;
    // A clip named X whose header is committed with the text X stores nothing.
    return typed != clip.name() ? HeaderCommit::StoreComment : HeaderCommit::Nothing;
  default:
    return HeaderCommit::Nothing;
  }
}

bool resizableByEdges(const ClipRecord &clip) {
  return !(clip.kind == ClipKind::Memo && static_cast<const MemoRecord &>(clip).isMini());
}

bool showsTextCursor(ClipKind kind) {
  return kind == ClipKind::Memo;
}

QRect headerRectOf(const ClipRecord &clip) {
  // The header is 14 high and starts 16 above the clip, leaving a 2-pixel gap above the clip's top
  // edge.
  return QRect(clip.left, clip.top - 16, clip.width, 14);
}

QRect clipTabRectOf(const ClipRecord &clip, const BoardSettings &settings) {
  // A negative tab width is treated as 0, while the group tab's width is used as it stands.
  return QRect(clip.left + clip.width, clip.top, std::max(0, settings.clipTabWidth), clip.height);
}

QRect groupTabRectOf(const ClipRecord &clip, const BoardSettings &settings) {
  return QRect(clip.left - settings.groupTabWidth, clip.top, settings.groupTabWidth, clip.height);
}

ScrollControlsLayout scrollControlsLayout(QSize board) {
  constexpr int bar = 16;    // the bars' thickness
  constexpr int range = 132; // the range caption's width
  const int w = board.width(), h = board.height();
  // An 800x600 board gives the range panel at (0,584) 132x16, the corner at (784,584), a 16x584
  // vertical bar down the right, and a 652-wide horizontal bar starting at x 132.
  return {QRect(0, h - bar, range, bar), QRect(w - bar, h - bar, bar, bar), QRect(w - bar, 0, bar, h - bar),
          QRect(range, h - bar, w - range - bar, bar)};
}

} // namespace corkle
