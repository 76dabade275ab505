/*
 * Shows a table clip as a QTableView over a TableModel that reads and writes the clip's cells in
 * place. Fixed rows and columns are shaded and cannot be edited, and a readOnly value of "1" stops
 * all editing. Column widths flow both ways: applyRecord pushes the stored widths into the view,
 * while a header resize or TableColAdjust writes them back through storeColumnWidths. Keys go to
 * the board first, for its general keys and table search, and only then to the default handling.
 */
#include "TableView.h"

#include "ClipInput.h"
#include "Main.h"
#include "Painting.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>

namespace corkle {

QVariant TableModel::data(const QModelIndex &index, int role) const {
  // Rows beyond cells.size() give no data. A missing column gives an empty string through value().
  if (!index.isValid() || index.row() >= m_table->cells.size()) return {};
  const bool fixed = index.row() < m_table->fixedRows || index.column() < m_table->fixedCols;
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return m_table->cells.at(index.row()).value(index.column());
  case Qt::BackgroundRole:
    if (fixed) return QApplication::palette().color(QPalette::Button);
    return {};
  default:
    return {};
  }
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  // Only EditRole is accepted. The write changes the clip's record at once and clears
  // dataUnreadable.
  if (role != Qt::EditRole || !index.isValid()) return false;
  normaliseCells(*m_table);
  m_table->cells[index.row()][index.column()] = value.toString();
  m_table->dataUnreadable = false;
  Q_EMIT dataChanged(index, index);
  return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const bool fixed = index.row() < m_table->fixedRows || index.column() < m_table->fixedCols;
  // readOnly is compared with the string "1". Any other value, including an empty one, leaves the
  // cells outside the fixed area editable.
  if (m_table->readOnly != QLatin1String("1") && !fixed) f |= Qt::ItemIsEditable;
  return f;
}

TableView::TableView(TForm1 *board, TTableClip *table) : QTableView(board), m_board(board), m_table(table) {
  setObjectName(table->name());
  m_model = new TableModel(table, this);
  normaliseCells(*table);
  setModel(m_model);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  setTabKeyNavigation(true);
  auto *input = new ClipInput(board, viewport(), this, table->name());
  input->passPress = true;
  // Column widths are adjusted before each press is handled. The empty double-click handler keeps
  // ClipInput from adding its own behaviour.
  input->beforePress = [this] { TableColAdjust(false); };
  input->onDoubleClick = [] {}; // a table's double-click runs its link
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { storeColumnWidths(); });
  // Columns stored without a width of their own get one.
  for (int &w : table->colWidths)
    if (w <= 0) w = 64;
  // Widths of zero or less were replaced by 64 above, before applyRecord reads them.
  // TableColAdjust then changes them only in column mode "0".
  applyRecord();
  TableColAdjust(false);
}

void TableView::applyGeometry() {
  setGeometry(m_table->left, m_table->top, m_table->width, m_table->height);
  setVisible(m_table->visible);
}

void TableView::applyRecord() {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, toQColor(m_table->color));
  pal.setColor(QPalette::Text, fontColor(m_table->font));
  setPalette(pal);
  setFont(toQFont(m_table->font));
  m_model->reset();
  const bool ro = m_table->readOnly == QLatin1String("1");
  setEditTriggers(ro ? QAbstractItemView::NoEditTriggers
                     : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  setSelectionBehavior(ro ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setVerticalScrollBarPolicy(m_table->scrollV ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(m_table->scrollH ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  {
    // The blocker stops sectionResized from running storeColumnWidths in the middle of the loop.
    // That call would clear colWidths and refill it from half-applied widths. A missing width
    // falls back to 64.
    const QSignalBlocker block(horizontalHeader());
    for (int c = 0; c < m_table->colCount; ++c)
      setColumnWidth(c, m_table->colWidths.value(c, 64));
  }
  applyRowHeights();
  applyGeometry();
}

void TableView::applyRowHeights() {
  // With a font 16 px high, every row is 18 px. A minimum section size of 1 keeps small fonts from
  // being clamped to Qt's default minimum.
  const int h = QFontMetrics(font()).height() + 2;
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < m_table->rowCount; ++r)
    setRowHeight(r, h);
}

void TableView::TableColAdjust(bool force) {
  // Runs only in column mode "0" unless forced. Each column gets its widest text plus half a line
  // height plus 4, and an empty cell is measured as a space. A widest text of 50 px at a line
  // height of 16 gives 62 px.
  if (!force && m_table->colMode != QLatin1String("0")) return;
  const QFontMetrics fm(font());
  const int h = fm.height();
  const QSignalBlocker block(horizontalHeader());
  for (int c = 0; c < m_table->colCount; ++c) {
    int w = 0;
    for (int r = 0; r < m_table->rowCount && r < m_table->cells.size(); ++r) {
      const QString t = m_table->cells.at(r).value(c);
      w = std::max(w, fm.horizontalAdvance(t.isEmpty() ? QStringLiteral(" ") : t));
    }
    setColumnWidth(c, w + h / 2 + 4);
  }
  for (int r = 0; r < m_table->rowCount; ++r)
    setRowHeight(r, h + 2);
  storeColumnWidths();
}

void TableView::storeColumnWidths() {
  m_table->colWidths.clear();
  for (int c = 0; c < m_table->colCount; ++c)
    m_table->colWidths << columnWidth(c);
}

QRect TableView::selectionRect() const {
  // The rect is in cell coordinates, with x as column and y as row, and bounds every selected
  // cell. With no selection it falls back to the current cell, or to a null QRect when there is
  // none.
  const QModelIndexList sel = selectionModel()->selectedIndexes();
  if (sel.isEmpty()) {
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? QRect(cur.column(), cur.row(), 1, 1) : QRect();
  }
  int l = INT_MAX, t = INT_MAX, r = -1, b = -1;
  for (const QModelIndex &i : sel) {
    l = std::min(l, i.column());
    t = std::min(t, i.row());
    r = std::max(r, i.column());
    b = std::max(b, i.row());
  }
  return QRect(QPoint(l, t), QPoint(r, b));
}

void TableView::keyPressEvent(QKeyEvent *event) {
  // Esc lets the table search see the key, then opens the clip's menu at its lower-left corner.
  if (event->key() == Qt::Key_Escape) {
    m_board->tableSearchKey(this, event);
    m_board->openClipMenuAtCorner(m_table->name());
    return;
  }
  if (m_board->GeneralKeyDown(m_table->name(), event)) return;
  // In a read-only table a key that types text only drives the search and never reaches
  // QTableView.
  if (m_table->readOnly == QLatin1String("1") && !event->text().isEmpty()) {
    m_board->tableSearchKey(this, event);
    TableColAdjust(false);
    return;
  }
  m_board->tableSearchKey(this, event);
  QTableView::keyPressEvent(event);
  TableColAdjust(false);
}

void TableView::contextMenuEvent(QContextMenuEvent *event) {
  m_board->openClipMenu(m_table->name(), event->globalPos());
}

void TableView::focusOutEvent(QFocusEvent *event) {
  // The table search ends whenever the table loses focus.
  m_board->tableSearchEnd();
  QTableView::focusOutEvent(event);
}

} // namespace corkle
