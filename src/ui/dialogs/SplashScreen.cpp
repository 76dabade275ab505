#include "SplashScreen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace corkle {

SplashScreen::SplashScreen(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashForm"));
  setFixedSize(312, 93);
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(rect());

  auto *product = new QLabel(QStringLiteral("Corkle"), panel);
  QFont f(QStringLiteral("Arial"), 18);
  f.setBold(true);
  f.setItalic(true);
  product->setFont(f);
  product->move(16, 6);
  product->adjustSize();

  auto *second = new QLabel(QCoreApplication::translate("Splash", "デスクトップの掲示板"), panel);
  second->move(20, 38);
  second->adjustSize();

  m_status = new QLabel(QCoreApplication::translate("Splash", "設定データ読込中"), panel);
  m_status->setObjectName(QStringLiteral("Label3"));
  m_status->setGeometry(20, 66, 200, 16);

  m_version = new QLabel(panel);
  m_version->setObjectName(QStringLiteral("Label4"));
  m_version->setGeometry(230, 66, 72, 16);
  m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  if (QScreen *s = QGuiApplication::primaryScreen())
    move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

void SplashScreen::setStatus(const QString &text) {
  m_status->setText(text);
  // The load tells of every clip, far faster than anyone reads: the line is
  // drawn at once (no event loop runs meanwhile) at most every 50 ms, as
  // each drawing is a round trip to the display.
  if (m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < 50) return;
  m_status->repaint();
  m_sinceRepaint.start();
}

void SplashScreen::setVersion(const QString &text) {
  m_version->setText(text);
}

} // namespace corkle
