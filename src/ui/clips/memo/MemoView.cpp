#include "MemoView.h"

#include "Board.h"
#include "BoardInput.h"
#include "ClipEdits.h"
#include "ClipInput.h"
#include "Painting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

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
  // A plain press and drag moves or sizes the memo; with Shift the text
  // takes the press, and the drag that follows selects, unless the board
  // drags the memo already.
  auto *mouse = new ClipInput(input, viewport(), this, memo->name());
  mouse->route = [](const QMouseEvent &e, bool dragging) {
    const bool shift = e.modifiers() & Qt::ShiftModifier;
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return shift ? ClipInput::Route::Control : ClipInput::Route::Board;
    case QEvent::MouseMove:
      return (e.buttons() & Qt::LeftButton) && shift && !dragging ? ClipInput::Route::Control
                                                                  : ClipInput::Route::Board;
    default:
      return shift && !dragging ? ClipInput::Route::Control : ClipInput::Route::Board;
    }
  };
  mouse->beforePress = [this](const QMouseEvent &) { m_editingMenu = false; };
  setMouseTracking(true);
  // Font, margins and size before the text, so that it is laid out once.
  applyRecord();
  reloadText();
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (m_applying) return;
    const QScopedValueRollback storing(m_storing, true);
    setTypedText(*m_board, *m_memo, typedText(this));
  });
}

void MemoView::followEdit() {
  // The announcement of what was typed here comes back at once: the text
  // and the caret stay as they are.
  if (!m_storing) reloadText();
}

void MemoView::reloadText() {
  m_applying = true;
  // Where the user is reading or writing, the caret and the scroll stay
  // where they were, as far as the new text reaches.
  const bool keepPlace = hasFocus();
  const int anchor = textCursor().anchor();
  const int position = textCursor().position();
  const int scroll = verticalScrollBar()->value();
  setPlainText(m_memo->text);
  if (keepPlace) {
    const int end = static_cast<int>(document()->characterCount()) - 1;
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(anchor, 0, end));
    cursor.setPosition(std::clamp(position, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scroll);
  }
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

void MemoView::mousePressEvent(QMouseEvent *event) {
  // Only a Shift+press reaches the text itself (see the constructor).
  if ((event->modifiers() & Qt::ShiftModifier) && onShiftPress) onShiftPress();
  QPlainTextEdit::mousePressEvent(event);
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

} // namespace corkle
