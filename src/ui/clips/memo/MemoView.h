#pragma once
// The memo clip: editable plain text. A plain press and drag moves or
// resizes the memo; only a Shift+press works on the text selection.

#include "Clip.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <functional>

namespace corkle {

class BoardInput;
class BoardModel;

// The text as typed. toPlainText() turns no-break spaces (and line
// separators) into plain ones; this keeps every character.
QString typedText(const QPlainTextEdit *edit);

// A plain text edit types a line separator for Shift+Enter, which the data
// files cannot hold as a line break. This press without its Shift makes a
// new line instead.
QKeyEvent withoutShift(const QKeyEvent &key);
// Shift+Enter in the edit makes a new line, as Enter does.
void breakLinesOnShiftEnter(QPlainTextEdit *edit);

class MemoView : public QPlainTextEdit {
  Q_OBJECT
public:
  MemoView(QWidget *parent, BoardModel *board, BoardInput *input, MemoRecord *memo);
  // A Shift+press: the text takes the mouse, and the menu is the editing one.
  std::function<void()> onShiftPress;
  MemoRecord *memo() const { return m_memo; }
  // Shows the record: bounds, colours, font, border, scroll bar, read-only.
  void applyRecord();
  void applyGeometry();
  // Puts the record's text into the control.
  void reloadText();
  // The board announced an edit of the text: shown again unless typed here.
  void followEdit();
  // Switches between the memo's own menu and the text-editing menu.
  void setEditingMenu(bool editing) { m_editingMenu = editing; }
  bool editingMenu() const { return m_editingMenu; }

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  BoardModel *m_board;
  BoardInput *m_input;
  MemoRecord *m_memo;
  bool m_editingMenu = false;
  bool m_applying = false; // putting the record's text in: nothing typed
  bool m_storing = false;  // storing what was typed: the board tells of it
};

} // namespace corkle
