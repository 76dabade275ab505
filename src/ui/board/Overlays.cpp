/*
 * Three widgets that follow the current clip pass their mouse and key events to the board's input
 * handling (`m_parts.input`) instead of acting on them alone: the header line edit, the clip tab
 * with its hidden key-taking line edit, and the page-title label. The header commits through the
 * overlays and the label turns pages through the page navigator. All three reach the board only
 * through the shared `BoardParts`, so that must be filled before any of these events arrive.
 */
#include "Overlays.h"

#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardParts.h"
#include "PageNavigator.h"
#include "Painting.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace corkle {

HeaderEdit::HeaderEdit(QWidget *board, BoardParts &parts) : QLineEdit(board), m_parts(parts) {
  setObjectName(QStringLiteral("Edit"));
  setFrame(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, toQColor(clInfoBk));
  // The high bit makes `toQColor` read a palette entry, and low byte 0x17 picks
  // `QPalette::ToolTipText`.
  pal.setColor(QPalette::Text, toQColor(static_cast<ColorRef>(0x80000017)));
  setPalette(pal);
  setMouseTracking(true);
  hide();
}

void HeaderEdit::mousePressEvent(QMouseEvent *event) {
  m_parts.input->headerPress(event);
  QLineEdit::mousePressEvent(event);
}

void HeaderEdit::mouseMoveEvent(QMouseEvent *event) {
  m_parts.input->headerMove(event);
  // While the left button is held the press is a clip drag, so the line edit gets no move and
  // selects no text.
  if (!(event->buttons() & Qt::LeftButton)) QLineEdit::mouseMoveEvent(event);
}

void HeaderEdit::mouseReleaseEvent(QMouseEvent *event) {
  m_parts.input->headerRelease(event);
  QLineEdit::mouseReleaseEvent(event);
}

// The base handler is never called, so a double-click stores the text instead of selecting a word.
void HeaderEdit::mouseDoubleClickEvent(QMouseEvent *) {
  m_parts.overlays->commitHeader();
}

void HeaderEdit::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (event->modifiers() & Qt::ShiftModifier) {
      // Shift+Enter goes to the clip's key handling under the current clip's name instead of
      // committing.
      m_parts.input->clipKey(m_parts.board->currentClipName, event);
      return;
    }
    m_parts.overlays->commitHeader();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    m_parts.input->openClipMenuAtCorner(m_parts.board->currentClipName);
    return;
  }
  // Other keys are offered to the board first with no clip name; the line edit only edits with
  // those the board leaves alone.
  if (m_parts.input->clipKey(QString(), event)) return;
  QLineEdit::keyPressEvent(event);
}

void HeaderEdit::contextMenuEvent(QContextMenuEvent *event) {
  m_parts.input->openClipMenu(m_parts.board->currentClipName, event->globalPos());
}

ClipTab::ClipTab(QWidget *board, BoardParts &parts) : QFrame(board), m_parts(parts) {
  setObjectName(QStringLiteral("SelPanel"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  m_selEdit = new QLineEdit(this);
  m_selEdit->setObjectName(QStringLiteral("SelEdit"));
  m_selEdit->setFrame(false);
  // Off the frame's top edge it stays out of sight yet can still hold the keyboard focus.
  m_selEdit->setGeometry(0, -100, 20, 14); // never seen
  m_selEdit->installEventFilter(this);
  hide();
}

void ClipTab::setColor(const QColor &color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
}

// The base handlers never see the tab's mouse events: the tab only serves as a drag handle.
void ClipTab::mousePressEvent(QMouseEvent *event) {
  m_parts.input->tabPress(event);
}
void ClipTab::mouseMoveEvent(QMouseEvent *event) {
  m_parts.input->tabMove(event);
}
void ClipTab::mouseReleaseEvent(QMouseEvent *event) {
  m_parts.input->tabRelease(event);
}

void ClipTab::contextMenuEvent(QContextMenuEvent *event) {
  m_parts.input->openClipMenu(m_parts.board->currentClipName, event->globalPos());
}

bool ClipTab::eventFilter(QObject *watched, QEvent *event) {
  // SelEdit edits nothing: the board's shortcuts (Ctrl+U, Ctrl+S, ...) go
  // before the line edit's own editing keys.
  if (watched == m_selEdit && event->type() == QEvent::ShortcutOverride) {
    // The ignored override lets the key go on as a shortcut, and returning true keeps the line
    // edit from claiming it.
    event->ignore();
    return true;
  }
  if (watched == m_selEdit && event->type() == QEvent::KeyPress) {
    auto *e = static_cast<QKeyEvent *>(event);
    if (e->key() == Qt::Key_Escape) {
      m_parts.input->openClipMenuAtCorner(m_parts.board->currentClipName);
      return true;
    }
    m_parts.input->clipKey(QString(), e);
    return true; // SelEdit never holds text
  }
  return QFrame::eventFilter(watched, event);
}

PageTitleLabel::PageTitleLabel(QWidget *board, BoardParts &parts) : QLabel(board), m_parts(parts) {
  setObjectName(QStringLiteral("LabelPageTitle"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(clInfoBk));
  pal.setColor(QPalette::WindowText, toQColor(static_cast<ColorRef>(0x80000017)));
  setPalette(pal);
  // Without a context menu the right press reaches `mousePressEvent`, which opens the page list.
  setContextMenuPolicy(Qt::PreventContextMenu); // the right button is ours
  move(32, 32);
}

void PageTitleLabel::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) {
    if (event->modifiers() & Qt::ShiftModifier)
      m_parts.pages->showPreviousPage();
    else
      m_parts.pages->showNextPage();
  } else if (event->button() == Qt::RightButton) {
    // The page list dialog is placed at this point through the board's `lastPopupPoint`.
    m_parts.board->lastPopupPoint = event->globalPosition().toPoint();
    m_parts.pages->chooseAndShowPage();
  }
}

// A quick second click turns one more page, like the first.
void PageTitleLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  // A double-click arrives after the first press, so this turns one page further in the same
  // direction.
  mousePressEvent(event);
}

} // namespace corkle
