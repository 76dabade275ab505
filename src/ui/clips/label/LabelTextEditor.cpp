/*
 * Builds the frameless dialog used to edit a label's text. A plain text edit fills the top, and a
 * raised, disabled panel along the bottom 41 pixels holds a title and the close button.
 * resizeEvent lays these out again at every size, and a corner size grip plus a DialogMover let
 * the window be resized and moved. Both closing paths, the button and Escape, accept the dialog.
 */
#include "LabelTextEditor.h"

#include "DialogMove.h"
#include "MemoView.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizeGrip>

namespace corkle {

LabelTextEditor::LabelTextEditor(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form12"));
  setWindowTitle(tr("ラベル用データ編集画面"));
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  // Disabled, the panel and its title take no input.
  panel->setEnabled(false);
  // This oversized placement only lasts until the first resizeEvent moves the panel to the bottom
  // strip.
  panel->setGeometry(0, 0, 4000, 4000);
  auto *title = new QLabel(tr("ラベル用データ\n編集画面"), panel);
  QFont f = title->font();
  f.setBold(true);
  f.setPixelSize(10);
  title->setFont(f);
  title->setObjectName(QStringLiteral("Label1"));
  title->move(4, 0);
  m_memo = new QPlainTextEdit(this);
  m_memo->setObjectName(QStringLiteral("Memo1"));
  m_memo->setFrameShape(QFrame::NoFrame);
  breakLinesOnShiftEnter(m_memo);
  m_close = new QPushButton(tr("閉じる(&C)"), this);
  m_close->setObjectName(QStringLiteral("Button1"));
  connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
  // A sizing border of its own: the grip in the corner.
  auto *grip = new QSizeGrip(this);
  grip->setObjectName(QStringLiteral("SizeGrip"));
  new DialogMover(this);
}

void LabelTextEditor::resizeEvent(QResizeEvent *event) {
  // The edit takes all but the bottom 41 pixels, clamped to zero when the window is shorter than
  // that.
  m_memo->setGeometry(0, 0, width(), std::max(0, height() - 41));
  m_memo->parentWidget()
      ->findChild<QFrame *>(QStringLiteral("Panel1"))
      ->setGeometry(0, height() - 41, width(), 41);
  // The panel is found again by its object name and lowered, so the edit and the button stay above
  // it.
  m_memo->parentWidget()->findChild<QFrame *>(QStringLiteral("Panel1"))->lower();
  // The button is 80×26, with 8 pixels to spare on the right and 8 below.
  m_close->setGeometry(width() - 88, height() - 34, 80, 26);
  if (auto *grip = findChild<QSizeGrip *>(QStringLiteral("SizeGrip")))
    grip->setGeometry(width() - 8, height() - 8, 8, 8);
  QDialog::resizeEvent(event);
}

void LabelTextEditor::keyPressEvent(QKeyEvent *event) {
  // Esc closes; there is no cancel.
  if (event->key() == Qt::Key_Escape) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace corkle
