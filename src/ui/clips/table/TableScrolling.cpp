// The grid scrolls by whole cells below and right of the fixed rows and
// columns, which stay put: the rows and columns scrolled past are hidden,
// and the scroll bars count cells. The cursor moves over cells, never onto
// a fixed one.
#include "TableGrid.h"
#include "TableView.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace corkle {

bool TableView::isFixed(const QModelIndex &index) const {
  return index.isValid() && (index.row() < m_table->fixedRows || index.column() < m_table->fixedCols);
}

int TableView::fixedHeight() const {
  // Every row uses the header's default height, so the fixed height is a plain product: 2 fixed
  // rows of 20 px give 40.
  return m_table->fixedRows * verticalHeader()->defaultSectionSize();
}

int TableView::fixedWidth() const {
  return fixedColumnsWidth(*m_table, m_defaultColWidth);
}

int TableView::rowsShown() const {
  const int h = std::max(1, verticalHeader()->defaultSectionSize());
  // The number of whole body rows that fit below the fixed rows, at least 1: a 200 px viewport
  // with 40 px fixed and 20 px rows shows 8.
  return std::max(1, (viewport()->height() - fixedHeight()) / h);
}

int TableView::bodyWidth() const {
  return viewport()->width() - fixedWidth();
}

void TableView::showFrom(int top, int left) {
  const GridCell first = bodyCell(*m_table, top, left);
  {
    // m_ownScroll makes scrollContentsBy and the column width handler ignore the changes these
    // loops set off.
    const QScopedValueRollback own(m_ownScroll, true);
    // Only the rows and columns between the old and the new start change.
    for (int r = std::min(first.row, m_topRow); r < std::max(first.row, m_topRow); ++r)
      setRowHidden(r, r < first.row);
    for (int c = std::min(first.column, m_leftCol); c < std::max(first.column, m_leftCol); ++c) {
      // A column coming back into view gets its stored width again before it is shown.
      if (c >= first.column) setColumnWidth(c, gridColumnWidth(*m_table, c, m_defaultColWidth));
      setColumnHidden(c, c < first.column);
    }
  }
  m_topRow = first.row;
  m_leftCol = first.column;
  syncScrollBars();
  viewport()->update();
}

void TableView::syncScrollBars() {
  const QScopedValueRollback own(m_ownScroll, true);
  // Scroll values count body cells past the fixed ones, so 0 puts the first body row or column at
  // the top left.
  verticalScrollBar()->setRange(0, lastTopRow(*m_table, rowsShown()) - m_table->fixedRows);
  verticalScrollBar()->setPageStep(rowsShown());
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setValue(m_topRow - m_table->fixedRows);
  horizontalScrollBar()->setRange(0, lastLeftColumn(*m_table, bodyWidth(), m_defaultColWidth) -
                                         m_table->fixedCols);
  // Columns differ in width, so a page is one column.
  horizontalScrollBar()->setPageStep(1);
  horizontalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setValue(m_leftCol - m_table->fixedCols);
  // Hiding rows and columns does the moving, so the header offsets stay at zero.
  verticalHeader()->setOffset(0);
  horizontalHeader()->setOffset(0);
}

void TableView::scrollContentsBy(int, int) {
  // Scroll bar changes made by the view itself are not turned into a new first cell.
  if (m_ownScroll) return;
  // A scroll bar move becomes a new first cell; the pixel deltas are ignored.
  showFrom(m_table->fixedRows + verticalScrollBar()->value(),
           m_table->fixedCols + horizontalScrollBar()->value());
}

void TableView::updateGeometries() {
  {
    const QScopedValueRollback own(m_ownScroll, true);
    // The base class sets the scroll bars in its own terms, so the cell ranges are put back after
    // it.
    QTableView::updateGeometries();
  }
  syncScrollBars();
}

void TableView::scrollTo(const QModelIndex &index, ScrollHint) {
  if (!index.isValid()) return;
  const GridCell first{m_topRow, m_leftCol};
  // The first shown cell moves only as far as needed to bring index into view, and nothing is
  // redrawn when it stays put.
  const GridCell to = scrolledToShow(*m_table, first, {index.row(), index.column()}, rowsShown(), bodyWidth(),
                                     m_defaultColWidth);
  if (to != first) showFrom(to.row, to.column);
}

QModelIndex TableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  GridStep step = GridStep::Down;
  switch (action) {
  case MoveUp:
    step = GridStep::Up;
    break;
  case MoveDown:
    step = GridStep::Down;
    break;
  case MoveLeft:
    step = GridStep::Left;
    break;
  case MoveRight:
    step = GridStep::Right;
    break;
  case MovePageUp:
    step = GridStep::PageUp;
    break;
  case MovePageDown:
    step = GridStep::PageDown;
    break;
  case MoveHome:
    step = GridStep::Home;
    break;
  case MoveEnd:
    step = GridStep::End;
    break;
  case MoveNext:
    step = GridStep::Next;
    break;
  case MovePrevious:
    step = GridStep::Previous;
    break;
  }
  const QModelIndex cur = currentIndex();
  std::optional<GridCell> from;
  if (cur.isValid()) from = GridCell{cur.row(), cur.column()};
  // With no current cell the step starts from none, and Control is passed on as a flag.
  const GridCell to = gridCursorStep(*m_table, from, step, modifiers & Qt::ControlModifier, rowsShown());
  return m_model->index(to.row, to.column);
}

} // namespace corkle
