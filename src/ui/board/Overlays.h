#pragma once
// The controls that follow the current clip: the header above it, the tab
// on its right, and the page-title label of the board.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace corkle {

struct BoardParts;

// "Edit": shows the clip's data name, name, place or comment; Enter stores
// what was typed. Dragging it moves the clip, its corners resize it.
class HeaderEdit : public QLineEdit {
  Q_OBJECT
public:
  HeaderEdit(QWidget *board, BoardParts &parts);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  BoardParts &m_parts;
};

// The clip tab, a drag handle that only moves. Its hidden
// "SelEdit" takes the keyboard for clips that cannot hold it.
class ClipTab : public QFrame {
  Q_OBJECT
public:
  ClipTab(QWidget *board, BoardParts &parts);
  QLineEdit *selEdit() const { return m_selEdit; }
  void setColor(const QColor &color);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  BoardParts &m_parts;
  QLineEdit *m_selEdit;
};

// "LabelPageTitle": a click goes to the next page, Shift+click to the
// previous one, the right button opens the page list.
class PageTitleLabel : public QLabel {
  Q_OBJECT
public:
  PageTitleLabel(QWidget *board, BoardParts &parts);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  BoardParts &m_parts;
};

} // namespace corkle
