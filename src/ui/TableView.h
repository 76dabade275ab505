#pragma once
// The table clip: a grid of text cells over the record's cells.

#include "Clip.h"
#include "TableCodec.h"

#include <QAbstractTableModel>
#include <QTableView>

class QLabel;

namespace corkle {

class TForm1;

class TableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TableModel(TTableClip *table, QObject *parent) : QAbstractTableModel(parent), m_table(table) {}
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

private:
  TTableClip *m_table;
};

class TableView : public QTableView {
  Q_OBJECT
public:
  TableView(TForm1 *board, TTableClip *table);
  TTableClip *table() const { return m_table; }
  TableModel *tableModel() const { return m_model; }
  // Shows the record: bounds, colour, font, sizes, scroll bars, read-only.
  void applyRecord();
  void applyGeometry();
  // Column widths from the texts (only in automatic mode unless forced).
  void TableColAdjust(bool force);
  // Row heights from the font: one line plus 2.
  void applyRowHeights();
  void storeColumnWidths();
  QRect selectionRect() const;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  TForm1 *m_board;
  TTableClip *m_table;
  TableModel *m_model;
};

} // namespace corkle
