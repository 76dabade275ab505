/*
 * The grid widget for one table clip: a QTableView over a TableModel. Mouse input goes through
 * ClipInput and TableGestures, and keys through the board input and the controller's prefix
 * search. Edits made here are stored on the board while m_storing is set, so followEdit skips the
 * board's echo. Edits from elsewhere arrive through followEdit and applyRecord. showRecordAround
 * applies the record's look, edit mode, widths, heights and geometry, then scrolls back to the
 * previous first cell.
 */
#include "TableView.h"

#include "BoardInput.h"
#include "ClipEdits.h"
#include "ClipInput.h"
#include "Painting.h"
#include "TableCodec.h"
#include "TableController.h"
#include "TableGestures.h"
#include "TableGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScopedValueRollback>

namespace corkle {

TableView::~TableView() {
  // The viewport outlives this part of the view while the base class tears
  // down its children; its events must not reach the grid's handling then.
  delete m_mouse;
}

TableView::TableView(QWidget *parent, BoardModel *board, BoardInput *input, TableController *controller,
                     TableRecord *table)
    : QTableView(parent), m_board(board), m_input(input), m_controller(controller), m_table(table),
      m_gestures(std::make_unique<TableGestures>(this)) {
  setObjectName(table->name());
  // The model is parented to the view and is deleted with it.
  m_model = new TableModel(board, table, this);
  normaliseCells(*table);
  // Hidden before the model comes, so that nobody measures their labels.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setModel(m_model);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerItem);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  setTabKeyNavigation(true);
  // A press makes the table current and, outside the grid's own gestures,
  // selects its cell too; a drag with the left button moves or sizes it.
  m_mouse = new ClipInput(input, viewport(), this, table->name());
  // Double-clicks and left-button drags go to the board alone; other events reach both the board
  // and the grid.
  m_mouse->route = [](const QMouseEvent &e, bool) {
    if (e.type() == QEvent::MouseButtonDblClick) return ClipInput::Route::Board;
    if (e.type() == QEvent::MouseMove && (e.buttons() & Qt::LeftButton)) return ClipInput::Route::Board;
    return ClipInput::Route::Both;
  };
  m_mouse->beforePress = [this](const QMouseEvent &) { adjustTableColumns(false); };
  m_mouse->ownGesture = [this](QMouseEvent *e) { return m_gestures->handle(e); };
  // A width change made outside the view's own scrolling is stored on the board, with m_storing
  // set so the echo is ignored; hidden columns are out of sight, not resized, and are skipped.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (m_ownScroll || isColumnHidden(col)) return;
    const QScopedValueRollback storing(m_storing, true);
    setTableColumnWidth(*m_board, *m_table, col, width);
  });
  // Columns stored without a width of their own get one.
  {
    const QScopedValueRollback storing(m_storing, true);
    for (int c = 0; c < table->colWidths.size(); ++c)
      if (table->colWidths.at(c) <= 0) setTableColumnWidth(*board, *table, c, m_defaultColWidth);
  }
  showRecordAround(QModelIndex()); // the model is new: nothing to reset
  adjustTableColumns(false);
}

void TableView::applyGeometry() {
  setGeometry(m_table->left, m_table->top, m_table->width, m_table->height);
}

void TableView::applyRecord() {
  // The current cell is taken before the reset, and its row and column are used again by
  // showRecordAround.
  const QModelIndex current = currentIndex();
  m_model->reset();
  showRecordAround(current);
}

void TableView::followEdit(ClipChanges changes) {
  // Changes stored by this view or its model are already on screen.
  if (m_storing || m_model->storing()) return;
  if (changes & ClipChange::Edited) {
    // Every row is refreshed, since the change does not say which cells changed.
    m_model->cellsChanged(0, m_table->rowCount - 1);
    adjustTableColumns(false);
  }
  if (changes & ClipChange::ColumnWidths) {
    showColumnWidths();
    syncScrollBars();
  }
}

void TableView::showRecordAround(const QModelIndex &current) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, toQColor(m_table->color));
  pal.setColor(QPalette::Text, fontColor(m_table->font));
  setPalette(pal);
  setFont(toQFont(m_table->font));
  const bool ro = m_table->readOnly;
  setEditTriggers(ro ? QAbstractItemView::NoEditTriggers
                     : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  setSelectionBehavior(ro ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setVerticalScrollBarPolicy(m_table->scrollV ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(m_table->scrollH ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  {
    // Signals are blocked, so widths taken from the record are not stored back through
    // sectionResized.
    const QSignalBlocker block(horizontalHeader());
    for (int c = 0; c < m_table->colCount; ++c)
      setColumnWidth(c, gridColumnWidth(*m_table, c, m_defaultColWidth));
  }
  applyRowHeights();
  applyGeometry();
  // The reset showed every row and column again.
  const int top = m_topRow, left = m_leftCol;
  // showFrom hides only the rows and columns between the old and new start, so the start is reset
  // to the fixed edge, where the reset left everything shown. With 1 fixed row and an old top of
  // 10, rows 1–9 are hidden again.
  m_topRow = m_table->fixedRows;
  m_leftCol = m_table->fixedCols;
  showFrom(top, left);
  // The current cell is kept out of the fixed area, or is the first body cell when there is none;
  // NoUpdate leaves the selection alone.
  const GridCell cell =
      bodyCell(*m_table, current.isValid() ? current.row() : 0, current.isValid() ? current.column() : 0);
  selectionModel()->setCurrentIndex(m_model->index(cell.row, cell.column), QItemSelectionModel::NoUpdate);
}

void TableView::showColumnWidths() {
  // Columns scrolled out of sight keep their place hidden.
  const QScopedValueRollback own(m_ownScroll, true);
  for (int c = 0; c < m_table->colCount; ++c)
    if (!isColumnHidden(c)) setColumnWidth(c, gridColumnWidth(*m_table, c, m_defaultColWidth));
}

void TableView::applyRowHeights() {
  // The row height comes from the font's line height, one value for every row.
  const int h = tableRowHeight(QFontMetrics(font()).height());
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < m_table->rowCount; ++r)
    setRowHeight(r, h);
}

void TableView::keepColumnWidth(int col, int width) {
  {
    const QScopedValueRollback storing(m_storing, true);
    setTableColumnWidth(*m_board, *m_table, col, width);
  }
  // With m_ownScroll set, sectionResized does not store the width a second time.
  const QScopedValueRollback own(m_ownScroll, true);
  setColumnWidth(col, width);
}

void TableView::sizeColumn(int column, int width) {
  keepColumnWidth(column, width);
  // Scroll ranges depend on column widths, so they are worked out again.
  syncScrollBars();
}

void TableView::moveRow(int from, int to) {
  {
    const QScopedValueRollback storing(m_storing, true);
    moveTableRow(*m_board, *m_table, from, to);
  }
  // Only the rows between the two places shifted: a move from 3 to 7 refreshes rows 3–7.
  m_model->cellsChanged(std::min(from, to), std::max(from, to));
  // The cursor follows the row, in its column, or in the first body column when that column was
  // fixed or there was none.
  setCurrentIndex(m_model->index(to, std::max(currentIndex().column(), m_table->fixedCols)));
}

void TableView::setDefaultColumnWidth(int width) {
  m_defaultColWidth = width;
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < m_table->colCount; ++c)
    keepColumnWidth(c, width);
  syncScrollBars();
}

void TableView::adjustTableColumns(bool force) {
  // Only automatic mode refits on its own; force refits in any mode.
  if (!force && m_table->colMode != ColumnWidthMode::Automatic) return;
  normaliseCells(*m_table);
  const QFontMetrics fm(font());
  const QList<int> widths = fittedColumnWidths(
      *m_table, fm.height(), [&fm](const QString &text) { return fm.horizontalAdvance(text); });
  for (int c = 0; c < widths.size(); ++c)
    keepColumnWidth(c, widths.at(c));
  const int h = tableRowHeight(fm.height());
  for (int r = 0; r < m_table->rowCount; ++r)
    setRowHeight(r, h);
}

QRect TableView::selectionRect() const {
  const QModelIndexList sel = selectionModel()->selectedIndexes();
  if (sel.isEmpty()) {
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? QRect(cur.column(), cur.row(), 1, 1) : QRect();
  }
  // The bounding box of the selected cells, with x as column and y as row: cells at row 2, column
  // 1 and row 4, column 3 give left 1, top 2 and a 3 by 3 size.
  int l = INT_MAX, t = INT_MAX, r = -1, b = -1;
  for (const QModelIndex &i : sel) {
    l = std::min(l, i.column());
    t = std::min(t, i.row());
    r = std::max(r, i.column());
    b = std::max(b, i.row());
  }
  return QRect(QPoint(l, t), QPoint(r, b));
}

void TableView::mousePressEvent(QMouseEvent *event) {
  // A fixed cell is no place for the cursor.
  if (isFixed(indexAt(event->position().toPoint()))) return;
  QTableView::mousePressEvent(event);
}

void TableView::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape goes to the search first, then opens the clip menu at its corner.
    m_controller->searchKey(this, event);
    m_input->openClipMenuAtCorner(m_table->name());
    return;
  }
  // A key taken by the board's clip handling goes no further.
  if (m_input->clipKey(m_table->name(), event)) return;
  // Only typed characters reach the search: moving the cursor keeps it.
  const bool typed = keyTypesCharacter(event->key(), event->text());
  if (m_table->readOnly && typed) {
    // In a read-only table a typed character only searches, never edits; the columns refit when
    // the search takes the key.
    if (m_controller->searchKey(this, event)) adjustTableColumns(false);
    return;
  }
  // In an editable table a typed character the search refuses is dropped; one it takes goes on to
  // the grid, where it starts editing.
  if (typed && !m_controller->searchKey(this, event)) return;
  QTableView::keyPressEvent(event);
  adjustTableColumns(false);
}

void TableView::contextMenuEvent(QContextMenuEvent *event) {
  m_input->openClipMenu(m_table->name(), event->globalPos());
}

void TableView::focusOutEvent(QFocusEvent *event) {
  // Leaving the grid ends any prefix search.
  m_controller->endSearch();
  QTableView::focusOutEvent(event);
}

} // namespace corkle
