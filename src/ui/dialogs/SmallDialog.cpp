/*
 * Builds the shared frame of the small dialogs: a fixed size, a raised panel over all of it, a
 * bold heading at the top left, and OK and cancel buttons anchored to the bottom. Subclasses add
 * their own controls and then call finish().
 */
#include "SmallDialog.h"

#include "DialogMove.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace corkle {

SmallDialog::SmallDialog(QWidget *parent, const QString &caption, const QString &heading, QSize size)
    : PlacedDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(caption);
  setFixedSize(size);
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(rect());
  panel->setEnabled(false);
  auto *title = m_heading =
      new QLabel(QString(heading).replace(QLatin1String("\r\n"), QLatin1String("\n")), this);
  title->setObjectName(QStringLiteral("Label1"));
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  title->setGeometry(10, 8, 90, 60);
  title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_ok = new QPushButton(tr("了解(&Y)"), this);
  m_ok->setObjectName(QStringLiteral("BitBtn1"));
  m_ok->setDefault(true);
  m_cancel = new QPushButton(tr("取消(&N)"), this);
  m_cancel->setObjectName(QStringLiteral("BitBtn2"));
  // The buttons are placed from the bottom: at height 240, OK sits at y 170 and cancel at 202.
  m_ok->setGeometry(10, size.height() - 70, 84, 26);
  m_cancel->setGeometry(10, size.height() - 38, 84, 26);
  // Only cancel is wired here; each subclass connects OK itself.
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SmallDialog::finish() {
  new DialogMover(this);
}

} // namespace corkle
