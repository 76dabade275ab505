#include "TableView.h"

#include "BoardInput.h"
#include "ClipEdits.h"
#include "ClipInput.h"
#include "Painting.h"
#include "TableController.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>

namespace corkle {

QVariant TableModel::data(const QModelIndex &index, int role) const {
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
  if (role != Qt::EditRole || !index.isValid()) return false;
  setCell(*m_board, *m_table, index.row(), index.column(), value.toString());
  Q_EMIT dataChanged(index, index);
  return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const bool fixed = index.row() < m_table->fixedRows || index.column() < m_table->fixedCols;
  if (!m_table->readOnly && !fixed) f |= Qt::ItemIsEditable;
  return f;
}

namespace {
// Sees the grid's mouse events before the clip's own handling does.
class GridGestureFilter : public QObject {
public:
  explicit GridGestureFilter(TableView *view) : QObject(view), m_view(view) {}
  bool eventFilter(QObject *, QEvent *event) override { return m_view->gridGesture(event); }

private:
  TableView *m_view;
};
} // namespace

TableView::~TableView() {
  // The viewport outlives this part of the view while the base class tears
  // down its children; its events must not reach the grid's handling then.
  viewport()->removeEventFilter(m_gestureFilter);
}

TableView::TableView(QWidget *parent, BoardModel *board, BoardInput *input, TableController *controller,
                     TableRecord *table)
    : QTableView(parent), m_board(board), m_input(input), m_controller(controller), m_table(table) {
  setObjectName(table->name());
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
  auto *clipInput = new ClipInput(input, viewport(), this, table->name());
  clipInput->passPress = true;
  clipInput->beforePress = [this] { adjustTableColumns(false); };
  // Installed after the clip's handling, so it sees the events first.
  m_gestureFilter = new GridGestureFilter(this);
  viewport()->installEventFilter(m_gestureFilter);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (!m_ownScroll && !isColumnHidden(col)) setTableColumnWidth(*m_board, *m_table, col, width);
  });
  // Columns stored without a width of their own get one.
  for (int c = 0; c < table->colWidths.size(); ++c)
    if (table->colWidths.at(c) <= 0) setTableColumnWidth(*board, *table, c, m_defaultColWidth);
  showRecordAround(QModelIndex()); // the model is new: nothing to reset
  adjustTableColumns(false);
}

void TableView::applyGeometry() {
  setGeometry(m_table->left, m_table->top, m_table->width, m_table->height);
}

void TableView::applyRecord() {
  const QModelIndex current = currentIndex();
  m_model->reset();
  showRecordAround(current);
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
    const QSignalBlocker block(horizontalHeader());
    for (int c = 0; c < m_table->colCount; ++c)
      setColumnWidth(c, m_table->colWidths.value(c, m_defaultColWidth));
  }
  applyRowHeights();
  applyGeometry();
  // The reset showed every row and column again.
  const int top = m_topRow, left = m_leftCol;
  m_topRow = m_table->fixedRows;
  m_leftCol = m_table->fixedCols;
  showFrom(top, left);
  // The cursor never rests on a fixed cell.
  const int row =
      std::clamp(current.isValid() ? current.row() : 0, m_table->fixedRows, m_table->rowCount - 1);
  const int col =
      std::clamp(current.isValid() ? current.column() : 0, m_table->fixedCols, m_table->colCount - 1);
  selectionModel()->setCurrentIndex(m_model->index(row, col), QItemSelectionModel::NoUpdate);
}

void TableView::applyRowHeights() {
  const int h = QFontMetrics(font()).height() + 2;
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < m_table->rowCount; ++r)
    setRowHeight(r, h);
}

void TableView::keepColumnWidth(int col, int width) {
  setTableColumnWidth(*m_board, *m_table, col, width);
  m_ownScroll = true;
  setColumnWidth(col, width);
  m_ownScroll = false;
}

void TableView::setDefaultColumnWidth(int width) {
  m_defaultColWidth = width;
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < m_table->colCount; ++c)
    keepColumnWidth(c, width);
  syncScrollBars();
}

void TableView::adjustTableColumns(bool force) {
  if (!force && m_table->colMode != ColumnWidthMode::Automatic) return;
  normaliseCells(*m_table);
  const QFontMetrics fm(font());
  const int h = fm.height();
  for (int c = 0; c < m_table->colCount; ++c) {
    int w = 0;
    for (int r = 0; r < m_table->rowCount && r < m_table->cells.size(); ++r) {
      const QString t = m_table->cells.at(r).value(c);
      w = std::max(w, fm.horizontalAdvance(t.isEmpty() ? QStringLiteral(" ") : t));
    }
    keepColumnWidth(c, w + h / 2 + 4);
  }
  for (int r = 0; r < m_table->rowCount; ++r)
    setRowHeight(r, h + 2);
}

void TableView::storeColumnWidths() {
  // Columns scrolled out of sight keep the width they had.
  for (int c = 0; c < m_table->colCount && c < m_table->colWidths.size(); ++c)
    if (!isColumnHidden(c)) setTableColumnWidth(*m_board, *m_table, c, columnWidth(c));
}

QRect TableView::selectionRect() const {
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

// --- fixed rows and columns, scrolling by cells ---------------------------------

bool TableView::isFixed(const QModelIndex &index) const {
  return index.isValid() && (index.row() < m_table->fixedRows || index.column() < m_table->fixedCols);
}

int TableView::fixedHeight() const {
  return m_table->fixedRows * verticalHeader()->defaultSectionSize();
}

int TableView::fixedWidth() const {
  int w = 0;
  for (int c = 0; c < m_table->fixedCols; ++c)
    w += m_table->colWidths.value(c, m_defaultColWidth);
  return w;
}

int TableView::rowsShown() const {
  const int h = std::max(1, verticalHeader()->defaultSectionSize());
  return std::max(1, (viewport()->height() - fixedHeight()) / h);
}

int TableView::lastTopRow() const {
  return std::max(m_table->fixedRows, m_table->rowCount - rowsShown());
}

int TableView::lastLeftColumn() const {
  const int room = viewport()->width() - fixedWidth();
  int left = m_table->colCount - 1, used = m_table->colWidths.value(left, m_defaultColWidth);
  while (left - 1 >= m_table->fixedCols &&
         used + m_table->colWidths.value(left - 1, m_defaultColWidth) <= room)
    used += m_table->colWidths.value(--left, m_defaultColWidth);
  return std::max(m_table->fixedCols, left);
}

void TableView::showFrom(int top, int left) {
  top = std::clamp(top, m_table->fixedRows, std::max(m_table->fixedRows, m_table->rowCount - 1));
  left = std::clamp(left, m_table->fixedCols, std::max(m_table->fixedCols, m_table->colCount - 1));
  m_ownScroll = true;
  // Only the rows and columns between the old and the new start change.
  for (int r = std::min(top, m_topRow); r < std::max(top, m_topRow); ++r)
    setRowHidden(r, r < top);
  for (int c = std::min(left, m_leftCol); c < std::max(left, m_leftCol); ++c) {
    if (c >= left) setColumnWidth(c, m_table->colWidths.value(c, m_defaultColWidth));
    setColumnHidden(c, c < left);
  }
  m_ownScroll = false;
  m_topRow = top;
  m_leftCol = left;
  syncScrollBars();
  viewport()->update();
}

void TableView::syncScrollBars() {
  m_ownScroll = true;
  verticalScrollBar()->setRange(0, lastTopRow() - m_table->fixedRows);
  verticalScrollBar()->setPageStep(rowsShown());
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setValue(m_topRow - m_table->fixedRows);
  horizontalScrollBar()->setRange(0, lastLeftColumn() - m_table->fixedCols);
  horizontalScrollBar()->setPageStep(1);
  horizontalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setValue(m_leftCol - m_table->fixedCols);
  verticalHeader()->setOffset(0);
  horizontalHeader()->setOffset(0);
  m_ownScroll = false;
}

void TableView::scrollContentsBy(int, int) {
  if (m_ownScroll) return;
  showFrom(m_table->fixedRows + verticalScrollBar()->value(),
           m_table->fixedCols + horizontalScrollBar()->value());
}

void TableView::updateGeometries() {
  m_ownScroll = true;
  QTableView::updateGeometries();
  m_ownScroll = false;
  syncScrollBars();
}

void TableView::scrollTo(const QModelIndex &index, ScrollHint) {
  if (!index.isValid()) return;
  int top = m_topRow, left = m_leftCol;
  const int r = index.row(), c = index.column();
  if (r >= m_table->fixedRows) {
    if (r < top) top = r;
    if (r >= top + rowsShown()) top = r - rowsShown() + 1;
  }
  if (c >= m_table->fixedCols) {
    if (c < left) left = c;
    const int room = viewport()->width() - fixedWidth();
    auto widthFrom = [this, c](int from) {
      int w = 0;
      for (int i = from; i <= c; ++i)
        w += m_table->colWidths.value(i, m_defaultColWidth);
      return w;
    };
    while (left < c && widthFrom(left) > room)
      ++left;
  }
  if (top != m_topRow || left != m_leftCol) showFrom(top, left);
}

QModelIndex TableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Moves over cells, whether scrolled out of sight or not, and never onto
  // a fixed one.
  const QModelIndex cur = currentIndex();
  const int firstRow = m_table->fixedRows, firstCol = m_table->fixedCols;
  const int lastRow = m_table->rowCount - 1, lastCol = m_table->colCount - 1;
  int r = cur.isValid() ? cur.row() : firstRow, c = cur.isValid() ? cur.column() : firstCol;
  const bool ctrl = modifiers & Qt::ControlModifier;
  switch (action) {
  case MoveUp:
    --r;
    break;
  case MoveDown:
    ++r;
    break;
  case MoveLeft:
    --c;
    break;
  case MoveRight:
    ++c;
    break;
  case MovePageUp:
    r -= rowsShown();
    break;
  case MovePageDown:
    r += rowsShown();
    break;
  case MoveHome:
    c = firstCol;
    if (ctrl) r = firstRow;
    break;
  case MoveEnd:
    c = lastCol;
    if (ctrl) r = lastRow;
    break;
  case MoveNext:
    if (++c > lastCol) {
      if (r < lastRow) {
        c = firstCol;
        ++r;
      } else {
        c = lastCol;
      }
    }
    break;
  case MovePrevious:
    if (--c < firstCol) {
      if (r > firstRow) {
        c = lastCol;
        --r;
      } else {
        c = firstCol;
      }
    }
    break;
  }
  return m_model->index(std::clamp(r, firstRow, std::max(firstRow, lastRow)),
                        std::clamp(c, firstCol, std::max(firstCol, lastCol)));
}

void TableView::mousePressEvent(QMouseEvent *event) {
  // A fixed cell is no place for the cursor.
  if (isFixed(indexAt(event->position().toPoint()))) return;
  QTableView::mousePressEvent(event);
}

int TableView::columnBorderAt(QPoint pos) const {
  if (pos.y() < 0 || pos.y() >= fixedHeight()) return -1;
  for (int c = 0; c < m_table->colCount; ++c) {
    if (isColumnHidden(c)) continue;
    const int right = columnViewportPosition(c) + columnWidth(c);
    if (std::abs(pos.x() - right) <= 2) return c;
  }
  return -1;
}

bool TableView::gridGesture(QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto *e = static_cast<QMouseEvent *>(event);
  const QPoint pos = e->position().toPoint();
  const QPoint inClip = viewport()->mapTo(this, pos);
  switch (type) {
  case QEvent::MouseButtonPress: {
    if (e->button() != Qt::LeftButton) return false;
    const int border = columnBorderAt(pos);
    const int row = rowAt(pos.y());
    if (border >= 0) {
      m_gesture = Gesture::SizeColumn;
      m_gestureIndex = border;
      m_gestureAnchor = pos.x();
      m_gestureStartWidth = columnWidth(border);
    } else if (pos.x() < fixedWidth() && row >= m_table->fixedRows) {
      m_gesture = Gesture::MoveRow;
      m_gestureIndex = row;
      viewport()->setCursor(Qt::ClosedHandCursor);
    } else {
      return false;
    }
    m_input->clipPress(m_table->name(), e->button(), e->modifiers(), inClip, width(), height());
    return true;
  }
  case QEvent::MouseMove:
    if (m_gesture == Gesture::SizeColumn) {
      keepColumnWidth(m_gestureIndex, std::max(1, m_gestureStartWidth + pos.x() - m_gestureAnchor));
      syncScrollBars();
      return true;
    }
    if (m_gesture == Gesture::MoveRow) return true;
    if (!(e->buttons() & Qt::LeftButton) && columnBorderAt(pos) >= 0) {
      viewport()->setCursor(Qt::SplitHCursor);
      return true;
    }
    return false;
  default: { // release
    if (m_gesture == Gesture::None) return false;
    if (m_gesture == Gesture::MoveRow) {
      int to = rowAt(pos.y());
      if (to < 0) to = pos.y() < 0 ? m_topRow : m_table->rowCount - 1;
      to = std::max(to, m_table->fixedRows);
      const int from = m_gestureIndex;
      if (to != from) {
        moveTableRow(*m_board, *m_table, from, to);
        m_model->rowsChanged(std::min(from, to), std::max(from, to));
        setCurrentIndex(m_model->index(to, std::max(currentIndex().column(), m_table->fixedCols)));
      }
      viewport()->unsetCursor();
    }
    m_gesture = Gesture::None;
    m_input->clipRelease(m_table->name(), inClip);
    return true;
  }
  }
}

void TableView::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    m_controller->searchKey(this, event);
    m_input->openClipMenuAtCorner(m_table->name());
    return;
  }
  if (m_input->clipKey(m_table->name(), event)) return;
  // Only typed characters reach the search: moving the cursor keeps it.
  const bool typed = keyTypesCharacter(event->key(), event->text());
  if (m_table->readOnly && typed) {
    if (m_controller->searchKey(this, event)) adjustTableColumns(false);
    return;
  }
  if (typed && !m_controller->searchKey(this, event)) return;
  QTableView::keyPressEvent(event);
  adjustTableColumns(false);
}

void TableView::contextMenuEvent(QContextMenuEvent *event) {
  m_input->openClipMenu(m_table->name(), event->globalPos());
}

void TableView::focusOutEvent(QFocusEvent *event) {
  m_controller->endSearch();
  QTableView::focusOutEvent(event);
}

} // namespace corkle
