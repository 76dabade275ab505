#pragma once
// The table clip: a grid of text cells over the record's cells.

#include "Clip.h"
#include "TableCodec.h"
#include "TableRules.h"

#include <QAbstractTableModel>
#include <QTableView>

class QLabel;

namespace corkle {

class BoardInput;
class BoardModel;
class TableController;

class TableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  TableModel(BoardModel *board, TableRecord *table, QObject *parent)
      : QAbstractTableModel(parent), m_board(board), m_table(table) {}
  int rowCount(const QModelIndex &parent = {}) const override {
    return parent.isValid() ? 0 : m_table->rowCount;
  }
  int columnCount(const QModelIndex &parent = {}) const override {
    return parent.isValid() ? 0 : m_table->colCount;
  }
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  void reset() {
    beginResetModel();
    normaliseCells(*m_table);
    endResetModel();
  }
  void rowsChanged(int first, int last) {
    Q_EMIT dataChanged(index(first, 0), index(last, m_table->colCount - 1));
  }

private:
  BoardModel *m_board;
  TableRecord *m_table;
};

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
  // Column widths from the texts (only in automatic mode unless forced).
  void adjustTableColumns(bool force);
  // Row heights from the font: one line plus 2.
  void applyRowHeights();
  void storeColumnWidths();
  QRect selectionRect() const;
  // The width columns get until they are sized; setting it sizes them all.
  int defaultColumnWidth() const { return m_defaultColWidth; }
  void setDefaultColumnWidth(int width);
  // The first row and column shown after the fixed ones.
  int topRow() const { return m_topRow; }
  int leftColumn() const { return m_leftCol; }
  // Sizing a column by its border in the fixed rows, moving a row by its
  // cell in the fixed columns. True when the event was one of those.
  bool gridGesture(QEvent *event);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  // The grid scrolls by whole cells below and right of the fixed rows and
  // columns, which stay put: the rows and columns scrolled past are hidden.
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
  bool isFixed(const QModelIndex &index) const;
  int fixedHeight() const;
  int fixedWidth() const;
  int rowsShown() const;
  int lastTopRow() const;
  int lastLeftColumn() const;
  void showFrom(int top, int left);
  // Everything applyRecord() shows but the cells, which the model gives.
  void showRecordAround(const QModelIndex &current);
  void syncScrollBars();
  void keepColumnWidth(int col, int width);
  int columnBorderAt(QPoint pos) const;

  BoardModel *m_board;
  BoardInput *m_input;
  TableController *m_controller;
  TableRecord *m_table;
  QObject *m_gestureFilter = nullptr;
  TableModel *m_model;
  int m_defaultColWidth = kDefaultTableColumnWidth;
  int m_topRow = 0, m_leftCol = 0;
  bool m_ownScroll = false;
  enum class Gesture { None, SizeColumn, MoveRow };
  Gesture m_gesture = Gesture::None;
  int m_gestureIndex = -1, m_gestureAnchor = 0, m_gestureStartWidth = 0;
};

} // namespace corkle
