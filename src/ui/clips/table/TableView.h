#pragma once
// The table clip: a grid of text cells over the record's cells. Rows and
// columns below and right of the fixed ones scroll by whole cells; the
// fixed ones stay put.

#include "Board.h"
#include "TableModel.h"
#include "TableRules.h"

#include <QTableView>
#include <memory>

namespace corkle {

class BoardInput;
class ClipInput;
class TableController;
class TableGestures;

class TableView : public QTableView {
  Q_OBJECT
public:
  TableView(QWidget *parent, BoardModel *board, BoardInput *input, TableController *controller,
            TableRecord *table);
  ~TableView() override;
  TableRecord *table() const { return m_table; }
  TableModel *tableModel() const { return m_model; }
  // Shows the record: bounds, colour, font, sizes, scroll bars, read-only.
  void applyRecord();
  void applyGeometry();
  // The board announced edited cells or column widths: shown unless the
  // edit was made here.
  void followEdit(ClipChanges changes);
  // Column widths from the texts (only in automatic mode unless forced).
  void adjustTableColumns(bool force);
  // Row heights from the font: one line plus 2.
  void applyRowHeights();
  QRect selectionRect() const;
  // A cell's editor is open: what it holds reaches the cell when it closes.
  bool cellEditorOpen() const { return state() == EditingState; }
  // The width columns get until they are sized; setting it sizes them all.
  int defaultColumnWidth() const { return m_defaultColWidth; }
  void setDefaultColumnWidth(int width);
  // The first row and column shown after the fixed ones.
  int topRow() const { return m_topRow; }
  int leftColumn() const { return m_leftCol; }
  // The height of the fixed rows and the width of the fixed columns.
  int fixedHeight() const;
  int fixedWidth() const;
  // A column sized and a row moved by the mouse, stored through the board.
  void sizeColumn(int column, int width);
  void moveRow(int from, int to);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  // Scrolling by whole cells: the rows and columns scrolled past are hidden.
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
  bool isFixed(const QModelIndex &index) const;
  int rowsShown() const;
  // The room right of the fixed columns.
  int bodyWidth() const;
  void showFrom(int top, int left);
  // Everything applyRecord() shows but the cells, which the model gives.
  void showRecordAround(const QModelIndex &current);
  void showColumnWidths();
  void syncScrollBars();
  // Stores the width through the board and shows it.
  void keepColumnWidth(int col, int width);

  BoardModel *m_board;
  BoardInput *m_input;
  TableController *m_controller;
  TableRecord *m_table;
  TableModel *m_model;
  ClipInput *m_mouse = nullptr;
  std::unique_ptr<TableGestures> m_gestures;
  int m_defaultColWidth = kDefaultTableColumnWidth;
  int m_topRow = 0, m_leftCol = 0;
  bool m_ownScroll = false;
  bool m_storing = false; // an edit made here goes to the board, which tells of it
};

} // namespace corkle
