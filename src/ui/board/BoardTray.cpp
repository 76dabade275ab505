#include "BoardTray.h"

#include "BoardWindow.h"
#include "CommandDispatcher.h"
#include "PageNavigator.h"
#include "TrayIcon.h"

#include <QApplication>
#include <QPainter>

namespace corkle {

namespace {
const QString kTrayHint = QStringLiteral("Corkle v0.96");
} // namespace

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 22, 32, 48}) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = size / 16.0;
    p.setPen(QPen(QColor(0x6b, 0x44, 0x23), m));
    p.setBrush(QColor(0xc8, 0x9b, 0x62));
    p.drawRoundedRect(QRectF(m, 2 * m, size - 2 * m, size - 4 * m), 2 * m, 2 * m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xa8));
    p.drawRect(QRectF(3 * m, 4.5 * m, 7 * m, 6 * m));
    p.setBrush(QColor(0xd0, 0x20, 0x20));
    p.drawEllipse(QPointF(6.5 * m, 5 * m), 1.6 * m, 1.6 * m);
    p.end();
    icon.addPixmap(pix);
  }
  return icon;
}

BoardTray::BoardTray(BoardParts &parts, TrayIcon *icon) : m_parts(parts), m_icon(icon) {
  if (!m_icon) return;
  QObject::connect(m_icon, &TrayIcon::toggleRequested, m_parts.window,
                   [this] { m_parts.commands->run(BoardCommand::ToggleBoard); });
  // Clips made from the icon's menu appear in the middle of the board.
  QObject::connect(m_icon, &TrayIcon::pointedAt, m_parts.window, [this] {
    const QRect r = m_parts.window->geometry();
    m_parts.board->lastPopupPoint = QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
  });
}

void BoardTray::start() {
  QApplication::setWindowIcon(programIcon());
  if (!m_icon) return;
  m_icon->setMenu(m_parts.commands->mainMenu());
  // Shown even without a notification area: one that starts later (a panel
  // that comes up after the program) takes the icon then.
  m_icon->show(programIcon(), trayTip(kTrayHint, true));
  static bool warned = false;
  if (!m_icon->isAvailable() && !warned) {
    warned = true;
    qWarning("Corkle: the desktop has no notification area; the board is minimised instead of hidden.");
  }
}

bool BoardTray::trayAvailable() const {
  return m_icon && m_icon->isAvailable();
}

bool BoardTray::hideIcon() const {
  return hideIconOnDisk(m_parts.paths->iniPath());
}

void BoardTray::apply(const PresenceStep &step) {
  m_putAway = step.putAway;
  m_parts.window->setPresence(step.presence);
  if (m_icon)
    m_icon->setMenu(step.menu == TrayMenu::Main ? m_parts.commands->mainMenu()
                                                : m_parts.commands->trayMenu());
}

void BoardTray::putAway() {
  apply(putAwayStep(hideIcon(), trayAvailable()));
}

void BoardTray::toggle() {
  if (const auto step =
          trayToggleStep(hideIcon(), m_parts.window->presence(), m_putAway, m_parts.pages->isSelecting()))
    apply(*step);
}

void BoardTray::bringBack() {
  apply(bringBackStep());
}

void BoardTray::followRestoredByDesktop() {
  if (!m_putAway) return;
  apply(bringBackStep());
}

void BoardTray::followMinimisedByDesktop() {
  // Still minimised when this runs: a restore that came right after wins.
  if (m_putAway || m_parts.window->presence() != BoardPresence::Minimised) return;
  // Counted as put away, so that the desktop's restore and the icon's
  // double-click bring it back.
  m_putAway = true;
  if (m_icon) m_icon->setMenu(m_parts.commands->trayMenu());
}

} // namespace corkle
