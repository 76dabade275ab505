#include "MemoView.h"

#include "Board.h"
#include "BoardInput.h"
#include "ClipEdits.h"
#include "Painting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace corkle {

QKeyEvent withoutShift(const QKeyEvent &key) {
  return QKeyEvent(QEvent::KeyPress, key.key(), key.modifiers() & ~Qt::ShiftModifier, key.text(),
                   key.isAutoRepeat(), ushort(key.count()));
}

namespace {
class ShiftEnterFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!key->matches(QKeySequence::InsertLineSeparator)) return false;
    QKeyEvent plain = withoutShift(*key);
    QCoreApplication::sendEvent(watched, &plain);
    return true;
  }
};
} // namespace

void breakLinesOnShiftEnter(QPlainTextEdit *edit) {
  edit->installEventFilter(new ShiftEnterFilter(edit));
}

QString typedText(const QPlainTextEdit *edit) {
  QStringList lines;
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
    lines << b.text();
  return lines.join(QLatin1Char('\n'));
}

MemoView::MemoView(QWidget *parent, BoardModel *board, BoardInput *input, MemoRecord *memo)
    : QPlainTextEdit(parent), m_board(board), m_input(input), m_memo(memo) {
  setObjectName(memo->name());
  setFocusPolicy(Qt::ClickFocus); // no tab stop
  setTabChangesFocus(false);      // tabs are typed
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->installEventFilter(this);
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
  // Font, margins and size before the text, so that it is laid out once.
  applyRecord();
  reloadText();
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_applying) setTypedText(*m_board, *m_memo, typedText(this));
  });
}

void MemoView::reloadText() {
  m_applying = true;
  setPlainText(m_memo->text);
  m_applying = false;
}

void MemoView::applyGeometry() {
  setGeometry(m_memo->left, m_memo->top, m_memo->width, m_memo->height);
}

void MemoView::applyRecord() {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, toQColor(m_memo->color));
  pal.setColor(QPalette::Text, fontColor(m_memo->font));
  setPalette(pal);
  setFont(toQFont(m_memo->font));
  setFrameShape(m_memo->border ? QFrame::Box : QFrame::NoFrame);
  // Tight margins, so that a reduced memo still shows its first line.
  document()->setDocumentMargin(m_memo->isMini() ? 0 : 1);
  setLineWidth(1);
  setVerticalScrollBarPolicy(m_memo->scrollV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setReadOnly(m_memo->readOnly);
  setToolTip(toolTip());
  applyGeometry();
}

QPoint MemoView::toClip(QPoint viewportPos) const {
  return viewport()->mapTo(this, viewportPos);
}

bool MemoView::eventFilter(QObject *watched, QEvent *event) {
  if (watched != viewport()) return QPlainTextEdit::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    auto *e = static_cast<QMouseEvent *>(event);
    if (e->modifiers() & Qt::ShiftModifier) {
      // Text-editing mode: the press goes to the text.
      if (onShiftPress) onShiftPress();
      return false;
    }
    m_editingMenu = false;
    m_input->clipPress(m_memo->name(), e->button(), e->modifiers(), toClip(e->position().toPoint()), width(),
                       height());
    return true;
  }
  case QEvent::MouseMove: {
    auto *e = static_cast<QMouseEvent *>(event);
    if ((e->buttons() & Qt::LeftButton) && (e->modifiers() & Qt::ShiftModifier) &&
        m_input->dragControl() != m_memo->name())
      return false; // extending a text selection
    m_input->clipMove(m_memo->name(), e->buttons(), toClip(e->position().toPoint()), width(), height(),
                      viewport());
    return true;
  }
  case QEvent::MouseButtonRelease: {
    if (m_input->dragControl() == m_memo->name() ||
        !(static_cast<QMouseEvent *>(event)->modifiers() & Qt::ShiftModifier)) {
      m_input->clipRelease(m_memo->name(), toClip(static_cast<QMouseEvent *>(event)->position().toPoint()));
      return true;
    }
    return false;
  }
  case QEvent::MouseButtonDblClick:
    if (static_cast<QMouseEvent *>(event)->modifiers() & Qt::ShiftModifier) return false;
    m_input->clipDoubleClick(m_memo->name());
    return true;
  default:
    break;
  }
  return QPlainTextEdit::eventFilter(watched, event);
}

void MemoView::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    m_input->openClipMenuAtCorner(m_memo->name());
    return;
  }
  if (m_input->clipKey(m_memo->name(), event)) return;
  if (event->matches(QKeySequence::InsertLineSeparator)) {
    // A Shift+Enter the board did not take makes a new line, as Enter does.
    QKeyEvent plain = withoutShift(*event);
    QPlainTextEdit::keyPressEvent(&plain);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MemoView::contextMenuEvent(QContextMenuEvent *event) {
  m_input->openClipMenu(m_memo->name(), event->globalPos(), m_editingMenu);
}

void MemoView::focusInEvent(QFocusEvent *event) {
  QPlainTextEdit::focusInEvent(event);
}

} // namespace corkle
