// The virtual desktop: the scroll bars, the corner panels and the timer
// that keeps the board at the screen less its margins.
#include "BoardWindow.h"
#include "Interaction.h"
#include "Overlays.h"
#include "PagedScrollBar.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace corkle {

namespace {
constexpr int kBar = 16;    // the bars' thickness
constexpr int kRange = 132; // RangePanel's width
} // namespace

// Each bar asks for an absolute position, and the lambda turns it into a step from the model's
// position: a bar asked for 420 while at 300 scrolls by 120. Focus then goes to the range panel,
// which takes strong focus, but only while it shows.
void BoardWindow::buildScrollBars() {
  m_verticalBar = new PagedScrollBar(Qt::Vertical, this);
  m_verticalBar->setObjectName(QStringLiteral("Bar1"));
  m_horizontalBar = new PagedScrollBar(Qt::Horizontal, this);
  m_horizontalBar->setObjectName(QStringLiteral("Bar2"));
  m_rangePanel = new QLabel(this);
  m_rangePanel->setObjectName(QStringLiteral("RangePanel"));
  m_rangePanel->setFrameShape(QFrame::Panel);
  m_rangePanel->setFrameShadow(QFrame::Raised);
  m_rangePanel->setAlignment(Qt::AlignCenter);
  m_rangePanel->setAutoFillBackground(true);
  m_rangePanel->setFocusPolicy(Qt::StrongFocus);
  m_edgePanel = new QFrame(this);
  m_edgePanel->setObjectName(QStringLiteral("EdgePanel"));
  m_edgePanel->setAutoFillBackground(true);
  connect(m_verticalBar, &PagedScrollBar::scrollRequested, this, [this](int s) {
    scrollView(0, s - m_board.verticalBar.position);
    if (m_rangePanel->isVisible()) m_rangePanel->setFocus();
  });
  connect(m_horizontalBar, &PagedScrollBar::scrollRequested, this, [this](int s) {
    scrollView(s - m_board.horizontalBar.position, 0);
    if (m_rangePanel->isVisible()) m_rangePanel->setFocus();
  });
  // The timer gets a one-second interval here but is not started here.
  m_timer3 = new QTimer(this);
  m_timer3->setObjectName(QStringLiteral("Timer3"));
  m_timer3->setInterval(1000);
  connect(m_timer3, &QTimer::timeout, this, &BoardWindow::fitBoardToScreen);
}

void BoardWindow::syncScrollBars() {
  m_verticalBar->SetParams(m_board.verticalBar.position, m_board.verticalBar.min, m_board.verticalBar.max,
                           m_board.verticalBar.page);
  m_horizontalBar->SetParams(m_board.horizontalBar.position, m_board.horizontalBar.min,
                             m_board.horizontalBar.max, m_board.horizontalBar.page);
  m_rangePanel->setText(rangeCaption(m_board));
}

// Worked example for a 1024x768 board: range panel at (0, 752), 132x16; corner at (1008, 752);
// vertical bar at (1008, 0), 16x752; horizontal bar from x = 132, 876 wide. All four show only
// while vEnable is set.
void BoardWindow::layoutScrollControls() {
  const int w = width(), h = height();
  m_rangePanel->setGeometry(0, h - kBar, kRange, kBar);
  m_edgePanel->setGeometry(w - kBar, h - kBar, kBar, kBar);
  m_verticalBar->setGeometry(w - kBar, 0, kBar, h - kBar);
  m_horizontalBar->setGeometry(kRange, h - kBar, w - kRange - kBar, kBar);
  const bool on = m_board.settings.vEnable;
  for (QWidget *c : {static_cast<QWidget *>(m_verticalBar), static_cast<QWidget *>(m_horizontalBar),
                     static_cast<QWidget *>(m_rangePanel), static_cast<QWidget *>(m_edgePanel)})
    c->setVisible(on);
  syncScrollBars();
}

// Without a primary screen, the last recorded size is kept. When the wanted rect already matches,
// nothing happens, so the once-a-second calls cost little.
void BoardWindow::fitBoardToScreen() {
  QSize screen(m_board.screen.width, m_board.screen.height);
  if (QScreen *sc = QGuiApplication::primaryScreen()) screen = sc->geometry().size();
  m_board.screen = {screen.width(), screen.height()};
  const QRect want = boardRectFor(m_board.settings, m_board.screen);
  if (geometry() == want) return;
  // The screen or the margins changed: the board follows, and so do the pages.
  setGeometry(want);
  // The model's window and both page sizes take the new rect before layoutScrollBars runs, so the
  // bars' ranges are worked out for the new size.
  m_board.window = want;
  m_board.verticalBar.page = want.height();
  m_board.horizontalBar.page = want.width();
  layoutScrollBars(m_board);
  applyAllGeometry();
  layoutScrollControls();
}

} // namespace corkle
