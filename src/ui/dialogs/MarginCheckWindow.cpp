/*
 * A resizable window that stands in for the board. Every move or resize runs follow, which asks
 * marginCheckFor for the margins and five caption lines, pulls the window back onto the screen
 * when needed and caches the margins for the getters.
 */
#include "MarginCheckWindow.h"

#include "SettingsRules.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corkle {

MarginCheckWindow::MarginCheckWindow(QWidget *parent, const QRect &board, const ScreenInfo &screen)
    : QDialog(parent), m_screen(screen) {
  setObjectName(QStringLiteral("Form13"));
  setWindowTitle(tr("マージン確認画面"));
  auto *layout = new QVBoxLayout(this);
  for (int i = 0; i < 5; ++i) {
    m_lines[i] = new QLabel(this);
    m_lines[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    layout->addWidget(m_lines[i]);
  }
  layout->addStretch();
  auto *ok = new QPushButton(tr("了解(&Y)"), this);
  auto *cancel = new QPushButton(tr("取消(&N)"), this);
  ok->setObjectName(QStringLiteral("BitBtn1"));
  cancel->setObjectName(QStringLiteral("BitBtn2"));
  layout->addWidget(ok);
  layout->addWidget(cancel);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumSize(160, 120);
  // Starts on the board's own rectangle; follow then computes the first margins and texts.
  setGeometry(board);
  follow();
}

void MarginCheckWindow::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  follow();
}

void MarginCheckWindow::moveEvent(QMoveEvent *event) {
  QDialog::moveEvent(event);
  follow();
}

void MarginCheckWindow::follow() {
  // setGeometry inside follow fires further resize and move events; this guard stops that
  // recursion.
  if (m_following) return;
  m_following = true;
  const MarginCheck m = marginCheckFor(geometry(), m_screen);
  // Kept on the screen: pulled back in and cut at its right and bottom edges.
  if (m.window != geometry()) setGeometry(m.window);
  m_left = m.left;
  m_top = m.top;
  m_right = m.right;
  m_bottom = m.bottom;
  for (int i = 0; i < 5; ++i)
    m_lines[i]->setText(m.lines.at(i));
  m_following = false;
}

} // namespace corkle
