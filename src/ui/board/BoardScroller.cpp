/*
 * Owns the virtual-desktop controls of the board window: two paged scroll bars, the range caption
 * panel, the corner panel and a one-second timer. A bar's request becomes a scrollBy on the model.
 * The model's scrolled signal comes back into syncBars, so the positions live in the model alone.
 * fitBoardToScreen keeps the window at the rect the settings give for the screen, and
 * layoutControls places the controls along the window's edges. The controls are raised again each
 * time the clip views are restacked.
 */
#include "BoardScroller.h"

#include "BoardWindow.h"
#include "ClipViews.h"
#include "Commands.h"
#include "Interaction.h"
#include "PagedScrollBar.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace corkle {

// Every widget is a child of the board window, which deletes them; each connection below uses one
// of these widgets as its context, so it ends with that widget.
BoardScroller::BoardScroller(BoardParts &parts)
    : m_parts(parts), m_verticalBar(new PagedScrollBar(Qt::Vertical, parts.window)),
      m_horizontalBar(new PagedScrollBar(Qt::Horizontal, parts.window)),
      m_rangePanel(new QLabel(parts.window)), m_edgePanel(new QFrame(parts.window)),
      m_fitTimer(new QTimer(parts.window)) {
  m_verticalBar->setObjectName(QStringLiteral("Bar1"));
  m_horizontalBar->setObjectName(QStringLiteral("Bar2"));
  m_rangePanel->setObjectName(QStringLiteral("RangePanel"));
  m_rangePanel->setFrameShape(QFrame::Panel);
  m_rangePanel->setFrameShadow(QFrame::Raised);
  m_rangePanel->setAlignment(Qt::AlignCenter);
  m_rangePanel->setAutoFillBackground(true);
  m_rangePanel->setFocusPolicy(Qt::StrongFocus);
  m_edgePanel->setObjectName(QStringLiteral("EdgePanel"));
  m_edgePanel->setAutoFillBackground(true);
  // The bar asks for an absolute position; subtracting the model's gives the step, so 420 asked
  // while at 300 scrolls by 120.
  QObject::connect(m_verticalBar, &PagedScrollBar::scrollRequested, m_verticalBar, [this](int s) {
    scrollBy(0, s - m_parts.board->verticalBar.position);
    if (m_rangePanel->isVisible()) m_rangePanel->setFocus();
  });
  QObject::connect(m_horizontalBar, &PagedScrollBar::scrollRequested, m_horizontalBar, [this](int s) {
    scrollBy(s - m_parts.board->horizontalBar.position, 0);
    if (m_rangePanel->isVisible()) m_rangePanel->setFocus();
  });
  m_fitTimer->setObjectName(QStringLiteral("Timer3"));
  m_fitTimer->setInterval(1000);
  QObject::connect(m_fitTimer, &QTimer::timeout, m_fitTimer, [this] { fitBoardToScreen(); });
  for (QWidget *w : {static_cast<QWidget *>(m_verticalBar), static_cast<QWidget *>(m_horizontalBar),
                     static_cast<QWidget *>(m_rangePanel), static_cast<QWidget *>(m_edgePanel)})
    ClipViews::markAboveClips(w);
  QObject::connect(parts.board, &BoardModel::scrolled, m_rangePanel, [this] { syncBars(); });
  // Above the clips and the overlays whenever the views are stacked again.
  QObject::connect(parts.views, &ClipViews::restacked, m_rangePanel, [this] { raise(); });
}

void BoardScroller::raise() {
  for (QWidget *w : {static_cast<QWidget *>(m_verticalBar), static_cast<QWidget *>(m_horizontalBar),
                     static_cast<QWidget *>(m_rangePanel), static_cast<QWidget *>(m_edgePanel)})
    w->raise();
}

void BoardScroller::syncBars() {
  const BoardModel &board = *m_parts.board;
  m_verticalBar->setPositionRangeAndPage(board.verticalBar.position, board.verticalBar.min,
                                         board.verticalBar.max, board.verticalBar.page);
  m_horizontalBar->setPositionRangeAndPage(board.horizontalBar.position, board.horizontalBar.min,
                                           board.horizontalBar.max, board.horizontalBar.page);
  m_rangePanel->setText(rangeCaption(board));
}

// Positions come from scrollControlsLayout for the window's size. The controls show only while
// vEnable is set, and the bars are synced last so a new layout shows the model's current numbers.
void BoardScroller::layoutControls() {
  const ScrollControlsLayout layout = scrollControlsLayout(m_parts.window->size());
  m_rangePanel->setGeometry(layout.rangePanel);
  m_edgePanel->setGeometry(layout.edgePanel);
  m_verticalBar->setGeometry(layout.verticalBar);
  m_horizontalBar->setGeometry(layout.horizontalBar);
  const bool on = m_parts.board->settings.vEnable;
  for (QWidget *c : {static_cast<QWidget *>(m_verticalBar), static_cast<QWidget *>(m_horizontalBar),
                     static_cast<QWidget *>(m_rangePanel), static_cast<QWidget *>(m_edgePanel)})
    c->setVisible(on);
  syncBars();
}

void BoardScroller::scrollBy(int dx, int dy) {
  // Against the edge nothing moves, yet everything on the board is placed
  // again as after a move.
  if (clampScroll(*m_parts.board, dx, dy).isNull()) m_parts.board->announceScrolled();
}

// Without a primary screen, the last recorded size stands, and when the wanted rect already
// matches the window nothing else runs. On a change, the model's window and both page sizes take
// the new rect before layoutScrollBars. announceScrolled then places the clips and the overlays as
// after a scroll, and the controls are laid out for the new size.
void BoardScroller::fitBoardToScreen() {
  BoardModel &board = *m_parts.board;
  QSize screen(board.screen.width, board.screen.height);
  if (QScreen *sc = QGuiApplication::primaryScreen()) screen = sc->geometry().size();
  board.screen = {screen.width(), screen.height()};
  const QRect want = boardRectFor(board.settings, board.screen);
  if (m_parts.window->geometry() == want) return;
  // The screen or the margins changed: the board follows, and so do the pages.
  m_parts.window->setGeometry(want);
  board.window = want;
  board.verticalBar.page = want.height();
  board.horizontalBar.page = want.width();
  layoutScrollBars(board);
  board.announceScrolled();
  layoutControls();
}

} // namespace corkle
