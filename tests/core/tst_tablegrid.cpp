// The table's grid rules without a widget: the cursor, scrolling by whole
// cells, fitted column widths, where a moved row lands, and the settings
// dialog's changes applied to the record.
#include "Board.h"
#include "TableCodec.h"
#include "TableGrid.h"
#include "TableSettings.h"

#include <QTest>

using namespace corkle;

// Checks the table's grid logic as pure functions on a TableRecord, with no widget. Cases cover
// cursor moves, the first column that lets the last ones fill the room, scrolling by whole cells
// to show a cell, fitted column widths and the row a moved row lands on. The last test applies the
// settings dialog's values to a record and watches what the board announces through clipChanged.
// Grid builds a table with its first row and column fixed, so the body cells start at (1, 1).
Q_DECLARE_METATYPE(corkle::GridStep)

namespace {

// A table of four rows of three cells unless told; the first row and
// column are fixed.
struct Grid : TableRecord {
  explicit Grid(int rows = 4, int cols = 3) : TableRecord(1) {
    rowCount = rows;
    colCount = cols;
    fixedRows = 1;
    fixedCols = 1;
    // Called after the counts are set, so the cells match them before any test indexes them.
    normaliseCells(*this);
  }
};

// What the board announced, one entry per announcement.
struct Announced {
  QList<ClipChanges> changes;
  explicit Announced(BoardModel &b) {
    // The board is the context object, so the connection ends with the board; each emission
    // appends its change flags.
    QObject::connect(&b, &BoardModel::clipChanged, &b, [this](ClipRecord *, ClipChanges c) { changes << c; });
  }
};

} // namespace

class TestTableGrid : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void cursorSteps_data();
  void cursorSteps();
  void lastLeftColumnFillsTheRoom_data();
  void lastLeftColumnFillsTheRoom();
  void scrollingShowsTheCell_data();
  void scrollingShowsTheCell();
  void fittedWidthsFollowTheWidestText();
  void movedRowLandsOnABodyRow_data();
  void movedRowLandsOnABodyRow();
  void settingsApplyAndAnnounce();
};

void TestTableGrid::cursorSteps_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column"); // -1: no cursor yet
  QTest::addColumn<GridStep>("step");
  QTest::addColumn<bool>("ctrl");
  QTest::addColumn<int>("toRow");
  QTest::addColumn<int>("toColumn");
  // With no cursor, Down gives (2, 1), one below the first body cell (1, 1).
  QTest::newRow("no cursor starts at the first body cell") << -1 << -1 << GridStep::Down << false << 2 << 1;
  QTest::newRow("up stops under the fixed row") << 1 << 1 << GridStep::Up << false << 1 << 1;
  QTest::newRow("left stops beside the fixed column") << 2 << 1 << GridStep::Left << false << 2 << 1;
  QTest::newRow("right stops at the last column") << 2 << 2 << GridStep::Right << false << 2 << 2;
  // The last argument to gridCursorStep is 2 rows shown, so a page moves by two: row 1 goes to 3,
  // and row 3 back to 1.
  QTest::newRow("page down by the rows shown") << 1 << 1 << GridStep::PageDown << false << 3 << 1;
  QTest::newRow("page down stops at the last row") << 3 << 1 << GridStep::PageDown << false << 3 << 1;
  QTest::newRow("page up stops under the fixed row") << 3 << 2 << GridStep::PageUp << false << 1 << 2;
  QTest::newRow("home goes to the first body column") << 2 << 2 << GridStep::Home << false << 2 << 1;
  QTest::newRow("ctrl+home to the first body cell") << 3 << 2 << GridStep::Home << true << 1 << 1;
  QTest::newRow("end goes to the last column") << 2 << 1 << GridStep::End << false << 2 << 2;
  QTest::newRow("ctrl+end to the last cell") << 1 << 1 << GridStep::End << true << 3 << 2;
  QTest::newRow("tab wraps to the next row") << 2 << 2 << GridStep::Next << false << 3 << 1;
  QTest::newRow("tab stops at the last cell") << 3 << 2 << GridStep::Next << false << 3 << 2;
  QTest::newRow("shift+tab wraps to the row above") << 2 << 1 << GridStep::Previous << false << 1 << 2;
  QTest::newRow("shift+tab stops at the first cell") << 1 << 1 << GridStep::Previous << false << 1 << 1;
  // From fixed cell (0, 0), Right lands on the first body cell.
  QTest::newRow("a fixed cell is left for the body") << 0 << 0 << GridStep::Right << false << 1 << 1;
}

void TestTableGrid::cursorSteps() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(GridStep, step);
  QFETCH(bool, ctrl);
  QFETCH(int, toRow);
  QFETCH(int, toColumn);
  const Grid t;
  std::optional<GridCell> from;
  if (column >= 0) from = GridCell{row, column};
  QCOMPARE(gridCursorStep(t, from, step, ctrl, 2), (GridCell{toRow, toColumn}));
}

void TestTableGrid::lastLeftColumnFillsTheRoom_data() {
  QTest::addColumn<QList<int>>("widths");
  QTest::addColumn<int>("room");
  QTest::addColumn<int>("left");
  const QList<int> widths{50, 40, 60, 30};
  // Widths are per column and the fixed column 0 is not summed. Room 90 fits columns 2 and 3 (60 +
  // 30) exactly; room 10 cannot hold 30, so the last column is returned.
  QTest::newRow("the last two fill it exactly") << widths << 90 << 2;
  QTest::newRow("everything fits") << widths << 500 << 1;
  QTest::newRow("the last column alone is too wide") << widths << 10 << 3;
  // Columns 2 and 3 have no width and count 64 each: 40 + 64 + 64 = 168 fits in 170, while 64 + 64
  // = 128 exceeds 120.
  QTest::newRow("columns without a width count the default") << QList<int>{50, 40} << 170 << 1;
  QTest::newRow("two default widths are too wide") << QList<int>{50, 40} << 120 << 3;
}

void TestTableGrid::lastLeftColumnFillsTheRoom() {
  QFETCH(QList<int>, widths);
  QFETCH(int, room);
  QFETCH(int, left);
  Grid t(4, 4);
  t.colWidths = widths;
  QCOMPARE(lastLeftColumn(t, room, 64), left);
}

void TestTableGrid::scrollingShowsTheCell_data() {
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("room");
  QTest::addColumn<int>("toTop");
  QTest::addColumn<int>("toLeft");
  // Two rows are shown at a time. Row 5 below the view makes the top 4, so rows 4 and 5 show; row
  // 2 above a top of 4 becomes the top.
  QTest::newRow("in sight: nothing moves") << 1 << 1 << 2 << 1 << 90 << 1 << 1;
  QTest::newRow("below: scrolls until it is the last row") << 1 << 1 << 5 << 1 << 90 << 4 << 1;
  QTest::newRow("above: it becomes the first row") << 4 << 1 << 2 << 1 << 90 << 2 << 1;
  QTest::newRow("a fixed row needs no scrolling") << 4 << 1 << 0 << 1 << 90 << 4 << 1;
  // Column 3 needs room: from 1, 40 + 60 + 30 = 130 exceeds 90, while from 2, 60 + 30 = 90 fits.
  QTest::newRow("right: its right edge comes into sight") << 1 << 1 << 2 << 3 << 90 << 1 << 2;
  QTest::newRow("left: it becomes the first column") << 1 << 3 << 2 << 1 << 90 << 1 << 1;
  // Column 2 is 60 wide in a room of 50, so it becomes the left column.
  QTest::newRow("wider than the room: shown from its left") << 1 << 1 << 2 << 2 << 50 << 1 << 2;
  QTest::newRow("a fixed column needs no scrolling") << 1 << 3 << 2 << 0 << 90 << 1 << 3;
}

void TestTableGrid::scrollingShowsTheCell() {
  QFETCH(int, top);
  QFETCH(int, left);
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(int, room);
  QFETCH(int, toTop);
  QFETCH(int, toLeft);
  Grid t(6, 4);
  t.colWidths = {50, 40, 60, 30};
  QCOMPARE(scrolledToShow(t, {top, left}, {row, column}, 2, room, 64), (GridCell{toTop, toLeft}));
}

void TestTableGrid::fittedWidthsFollowTheWidestText() {
  Grid t(2, 3);
  // The fixed row and column are measured too, so "ab" and "abcd" both count for column 0.
  t.cells = {{"ab", "", "x"}, {"abcd", "y", ""}};
  // Ten pixels a character; an empty cell is as wide as a space.
  const auto advance = [](const QString &text) { return 10 * int(text.size()); };
  // The widest text, half the font's height and four pixels more.
  QCOMPARE(fittedColumnWidths(t, 12, advance), (QList<int>{50, 20, 20}));
  // The row height for a 12-pixel font is 14.
  QCOMPARE(tableRowHeight(12), 14);
}

void TestTableGrid::movedRowLandsOnABodyRow_data() {
  QTest::addColumn<int>("rowAtPointer");
  QTest::addColumn<bool>("aboveGrid");
  QTest::addColumn<int>("to");
  QTest::newRow("on a row") << 4 << false << 4;
  // Body rows are 1 to 5 and 3 is the first row shown. Above the grid gives 3, past the rows gives
  // 5, and the fixed row 0 gives 1.
  QTest::newRow("above the grid: the first row shown") << -1 << true << 3;
  QTest::newRow("below the rows: the last row") << -1 << false << 5;
  QTest::newRow("on the fixed row: the first body row") << 0 << false << 1;
}

void TestTableGrid::movedRowLandsOnABodyRow() {
  QFETCH(int, rowAtPointer);
  QFETCH(bool, aboveGrid);
  QFETCH(int, to);
  QCOMPARE(rowDropTarget(Grid(6), rowAtPointer, aboveGrid, 3), to);
}

void TestTableGrid::settingsApplyAndAnnounce() {
  BoardModel b;
  Announced announced(b);
  Grid t;
  t.cells[1][1] = QStringLiteral("kept");
  // The data flag is cleared here, so dataChanged afterwards reflects only what the apply does.
  t.markDataRead();

  // Scroll bars, links and the search column are no data of the file.
  TableSettings s;
  // The first four sizes give columns, rows, fixed columns and fixed rows: 3, 4, 1, 1, which Grid
  // already has, so no data change follows.
  s.sizes = {3, 4, 1, 1, 0};
  s.scrollV = true;
  s.rowLink = true;
  s.fileCol = QStringLiteral("2");
  s.dirCol = QStringLiteral("3");
  s.docCol = QStringLiteral("1");
  s.accCol = QStringLiteral("2");
  s.colMode = ColumnWidthMode::Free;
  applyTableSettings(b, t, s);
  QVERIFY(!t.dataChanged);
  QVERIFY(t.scrollV && !t.scrollH && t.rowLink);
  QCOMPARE((QStringList{t.fileCol, t.dirCol, t.docCol, t.accCol}), (QStringList{"2", "3", "1", "2"}));
  QCOMPARE(t.colMode, ColumnWidthMode::Free);
  // The non-data settings give exactly one Content announcement.
  QCOMPARE(announced.changes, QList<ClipChanges>{ClipChange::Content});

  // New counts are: the cells follow them and the next save writes them.
  s.sizes = {2, 6, 0, 2, 0};
  applyTableSettings(b, t, s);
  QVERIFY(t.dataChanged);
  // Six rows of two cells now exist, and the cell at (1, 1) inside the new bounds keeps its text.
  QCOMPARE(t.cells.size(), 6);
  QCOMPARE(t.cells.at(5).size(), 2);
  QCOMPARE(t.cells[1][1], QStringLiteral("kept"));
  QCOMPARE((QList<int>{t.fixedCols, t.fixedRows}), (QList<int>{0, 2}));

  // The width mode alone, as a cancelled dialog leaves it.
  announced.changes.clear();
  setColumnWidthMode(b, t, ColumnWidthMode::Free);
  // Setting the mode the table already has announces nothing; a real change announces Style only.
  QCOMPARE(announced.changes, QList<ClipChanges>{});
  setColumnWidthMode(b, t, ColumnWidthMode::Fixed);
  QCOMPARE(t.colMode, ColumnWidthMode::Fixed);
  QCOMPARE(announced.changes, QList<ClipChanges>{ClipChange::Style});
}

QTEST_GUILESS_MAIN(TestTableGrid)
#include "tst_tablegrid.moc"
