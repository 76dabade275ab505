#pragma once
// The cells of a table record as an item model for its grid. It stores
// nothing of its own: an edit goes to the board, which announces it.

#include "Clip.h"

#include <QAbstractTableModel>

namespace corkle {

class BoardModel;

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
  // The record's counts may have changed: the grid starts again.
  void reset();
  // The record's cells changed, its counts did not.
  void cellsChanged(int firstRow, int lastRow);
  // A cell typed in the grid is being stored: the board's announcement of
  // it needs no answer.
  bool storing() const { return m_storing; }

private:
  BoardModel *m_board;
  TableRecord *m_table;
  bool m_storing = false;
};

} // namespace corkle
