/*
 * A frameless, fixed-size version box. A raised panel covers the whole dialog, two stacked labels
 * hold the version and a caption, and OK, as the default button, accepts the dialog. The box opens
 * centred on the primary screen.
 */
#include "AboutBox.h"

#include "DialogMove.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace corkle {

AboutBox::AboutBox(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("バージョン情報"));
  setFixedSize(310, 37);
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(rect());

  auto *version =
      new QLabel(QStringLiteral("Corkle  Version") + QStringLiteral(" ") + QStringLiteral("0.96"), this);
  version->setObjectName(QStringLiteral("Version"));
  version->setGeometry(8, 3, 220, 16);
  auto *second = new QLabel(tr("デスクトップの掲示板"), this);
  second->setGeometry(8, 19, 220, 16);

  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  ok->setGeometry(236, 6, 66, 25);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  new DialogMover(this);
  // With a 1920×1080 primary screen the centre is (959, 539), so the 310×37 box moves to (804,
  // 521). With no primary screen it stays where Qt puts it.
  if (QScreen *s = QGuiApplication::primaryScreen())
    move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

} // namespace corkle
