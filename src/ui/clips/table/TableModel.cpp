/*
 * Presents a TableRecord's cells to the grid. Counts come from the record and text from its cells,
 * and fixed rows and columns get the button colour and cannot be edited. A typed value is stored
 * through setCell on the board while m_storing is set, so the board's echo of it can be ignored.
 * reset and cellsChanged tell the views when the record changes.
 */
#include "TableModel.h"

#include "ClipEdits.h"
#include "TableCodec.h"

#include <QApplication>
#include <QPalette>
#include <QScopedValueRollback>

namespace corkle {

QVariant TableModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_table->cells.size()) return {};
  const bool fixed = index.row() < m_table->fixedRows || index.column() < m_table->fixedCols;
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    // A column past the end of a short row gives an empty value.
    return m_table->cells.at(index.row()).value(index.column());
  case Qt::BackgroundRole:
    if (fixed) return QApplication::palette().color(QPalette::Button);
    return {};
  default:
    return {};
  }
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::EditRole || !index.isValid()) return false;
  {
    const QScopedValueRollback storing(m_storing, true);
    setCell(*m_board, *m_table, index.row(), index.column(), value.toString());
  }
  Q_EMIT dataChanged(index, index);
  return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const bool fixed = index.row() < m_table->fixedRows || index.column() < m_table->fixedCols;
  if (!m_table->readOnly && !fixed) f |= Qt::ItemIsEditable;
  return f;
}

void TableModel::reset() {
  beginResetModel();
  // Normalising between begin and end keeps views from reading the record while it changes.
  normaliseCells(*m_table);
  endResetModel();
}

void TableModel::cellsChanged(int firstRow, int lastRow) {
  if (m_table->colCount <= 0 || lastRow < firstRow) return;
  Q_EMIT dataChanged(index(firstRow, 0), index(lastRow, m_table->colCount - 1));
}

} // namespace corkle
