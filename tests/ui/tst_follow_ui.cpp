// The views and the overlays follow the board: each case changes the board
// through the core alone, as a command would, and waits for the widgets to
// show it (offscreen).
#include "BoardAccess.h"
#include "BoardWindow.h"
#include "ClipEdits.h"
#include "ClipViews.h"
#include "Interaction.h"
#include "Launcher.h"
#include "MemoView.h"
#include "NewClips.h"
#include "TableView.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

namespace {

// Two memos on the first page, Memo2 above Memo1 and current.
const char *kTwoMemos = "[General]\nMemoNum=2\n"
                        "[Window]\nGridEnable=0\nHeaderItem=4\nHintItem=4\nActiveClip=Memo2\n"
                        "[Memo1]\nLeft=20\nTop=40\nWidth=300\nHeight=100\nLayer=1\nComment=first\n"
                        "[Memo2]\nLeft=200\nTop=80\nWidth=300\nHeight=100\nLayer=1\nComment=second\n"
                        "[Z-Order]\nNum=2\n0=Memo1\n1=Memo2\n";

struct Board {
  QTemporaryDir tmp;
  std::unique_ptr<BoardWindow> form;

  void start() {
    const QString ini = QString::fromLatin1(kTwoMemos).replace("\n", "\r\n");
    QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"), ini.toUtf8()));
    for (int n = 1; n <= 2; ++n)
      QVERIFY(testfiles::writeBytes(tmp.filePath(QStringLiteral("LocalDoc/Memo%1.TXT").arg(n)), "memo"));
    form = std::make_unique<BoardWindow>(
        tmp.path(), true,
        BoardWindow::Services{std::make_unique<NoBackground>(), std::make_unique<NoLauncher>(), nullptr});
    form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  BoardModel &board() { return form->board(); }
  QWidget *view(const char *name) { return form->views().viewOf(QString::fromLatin1(name)); }
  ClipRecord *rec(const char *name) { return board().clip(QString::fromLatin1(name)); }
  qsizetype stackIndex(const char *name) { return form->children().indexOf(view(name)); }
  QRect header() { return form->overlays().header()->geometry(); }
  QRect tab() { return form->overlays().clipTab()->geometry(); }
};

} // namespace

class TestFollowUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void viewsFollowGeometryAndStacking();
  void overlaysFollowTheCurrentClip();
  void viewsFollowPages();
  void lockedClipStaysUnderADrag();
  void viewsFollowTextAndComment();
  void viewsFollowEditsMadeThroughTheBoard();
  void viewsFollowNewClosedAndRestoredClips();
  void pageChangesAreLaidOutOnce();
  void overlaysFollowGroupAndScrolling();
};

void TestFollowUi::viewsFollowGeometryAndStacking() {
  Board b;
  b.start();
  ClipRecord *memo2 = b.rec("Memo2");
  memo2->left = 240;
  memo2->top = 120;
  b.board().announceChanged(memo2, ClipChange::Geometry);
  QTRY_COMPARE(b.view("Memo2")->geometry(), QRect(240, 120, 300, 100));
  // The current clip's header and tab go with it.
  QTRY_COMPARE(b.header().topLeft(), QPoint(240, 120 - 16));
  QTRY_COMPARE(b.tab().topLeft(), QPoint(240 + 300, 120));

  QVERIFY(b.stackIndex("Memo2") > b.stackIndex("Memo1"));
  b.board().bringToFront(QStringLiteral("Memo1"));
  QTRY_VERIFY(b.stackIndex("Memo1") > b.stackIndex("Memo2"));
  // The overlays stay above every clip.
  QVERIFY(b.form->children().indexOf(b.form->overlays().header()) > b.stackIndex("Memo1"));
  b.board().sendToBack(QStringLiteral("Memo1"));
  QTRY_VERIFY(b.stackIndex("Memo1") < b.stackIndex("Memo2"));
}

void TestFollowUi::overlaysFollowTheCurrentClip() {
  Board b;
  b.start();
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
  QTRY_COMPARE(b.tab().topLeft(), QPoint(200 + 300, 80));
  makeCurrent(b.board(), QStringLiteral("Memo1"));
  QTRY_COMPARE(b.tab().topLeft(), QPoint(20 + 300, 40));
  QTRY_COMPARE(b.header().topLeft(), QPoint(20, 40 - 16));
  QCOMPARE(b.form->overlays().header()->text(), QStringLiteral("first"));

  // The board's selection rule: the next clip, brought to the front.
  QCOMPARE(selectClip(b.board(), ClipStep::Forward), std::optional<QString>(QStringLiteral("Memo2")));
  QTRY_COMPARE(b.tab().topLeft(), QPoint(200 + 300, 80));
  QCOMPARE(b.form->overlays().header()->text(), QStringLiteral("second"));
  QTRY_VERIFY(b.stackIndex("Memo2") > b.stackIndex("Memo1"));
  QVERIFY(b.form->overlays().clipTab()->isVisible());

  // No clip current: the tab goes.
  b.board().setCurrentClip(QString());
  QTRY_VERIFY(!b.form->overlays().clipTab()->isVisible());
}

void TestFollowUi::viewsFollowPages() {
  Board b;
  b.start();
  b.board().setPageMask(QStringLiteral("Memo1"), 2); // the second page only
  QTRY_VERIFY(!b.view("Memo1")->isVisible());
  QVERIFY(b.view("Memo2")->isVisible());

  goToPage(b.board(), 1);
  QTRY_VERIFY(b.view("Memo1")->isVisible());
  QVERIFY(!b.view("Memo2")->isVisible());
  // The page's only clip becomes current, with its tab beside it.
  QTRY_COMPARE(b.board().currentClipName, QStringLiteral("Memo1"));
  QTRY_COMPARE(b.tab().topLeft(), QPoint(20 + 300, 40));
  QVERIFY(b.form->overlays().clipTab()->isVisible());

  // A page with no clips: nothing shows, the tab neither.
  goToPage(b.board(), 2);
  QTRY_VERIFY(!b.view("Memo1")->isVisible());
  QVERIFY(!b.view("Memo2")->isVisible());
  QTRY_VERIFY(!b.form->overlays().clipTab()->isVisible());
}

void TestFollowUi::lockedClipStaysUnderADrag() {
  Board b;
  b.start();
  ClipRecord *memo2 = b.rec("Memo2");
  toggleLock(b.board(), *memo2);
  QVERIFY(memo2->isLocked());
  auto *viewport = static_cast<MemoView *>(b.view("Memo2"))->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
  QMouseEvent move(QEvent::MouseMove, QPoint(160, 90), viewport->mapToGlobal(QPoint(160, 90)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(160, 90));
  QCOMPARE(b.view("Memo2")->geometry(), QRect(200, 80, 300, 100));

  // Freed again, the same drag moves it.
  toggleLock(b.board(), *memo2);
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(160, 90));
  QTRY_COMPARE(b.view("Memo2")->pos(), QPoint(260, 120));
}

void TestFollowUi::viewsFollowTextAndComment() {
  Board b;
  b.start();
  auto *memo2 = static_cast<MemoRecord *>(b.rec("Memo2"));
  memo2->text = QStringLiteral("written elsewhere");
  b.board().announceChanged(memo2, ClipChange::Content);
  QTRY_COMPARE(static_cast<MemoView *>(b.view("Memo2"))->toPlainText(), QStringLiteral("written elsewhere"));

  memo2->comment = QStringLiteral("renamed");
  b.board().announceChanged(memo2, ClipChange::Comment);
  QTRY_COMPARE(b.form->overlays().header()->text(), QStringLiteral("renamed"));
  QTRY_COMPARE(b.view("Memo2")->toolTip(), QStringLiteral("renamed"));
}

// The edits a view makes itself (typing, a cell, a column width) made
// through the board instead: the views show them, and the header shows the
// first line while it follows the text.
void TestFollowUi::viewsFollowEditsMadeThroughTheBoard() {
  Board b;
  b.start();
  auto *memo2 = static_cast<MemoRecord *>(b.rec("Memo2"));
  memo2->comment.clear();
  b.board().announceChanged(memo2, ClipChange::Comment);
  auto *memoView = static_cast<MemoView *>(b.view("Memo2"));
  setTypedText(b.board(), *memo2, QStringLiteral("first line\nsecond line"));
  QTRY_COMPARE(memoView->toPlainText(), QStringLiteral("first line\nsecond line"));
  QTRY_COMPARE(b.form->overlays().header()->text(), QStringLiteral("first line"));

  // Typed in the view, the text goes the same way and comes back to a view
  // that keeps it as it is, caret and all.
  memoView->setFocus();
  QTextCursor caret = memoView->textCursor();
  caret.setPosition(10); // the end of the first line
  memoView->setTextCursor(caret);
  QTest::keyClicks(memoView, "!");
  QCOMPARE(memo2->text, QStringLiteral("first line!\nsecond line"));
  QCOMPARE(memoView->textCursor().position(), 11);
  QTRY_COMPARE(b.form->overlays().header()->text(), QStringLiteral("first line!"));

  // A table: a cell, a row moved and a column width set through the board.
  TableRecord *table = addTableClip(b.board());
  QVERIFY(table);
  auto *tableView = b.form->views().viewAs<TableView>(table->name());
  QVERIFY(tableView);
  QSignalSpy cells(tableView->model(), &QAbstractItemModel::dataChanged);
  const int narrow = tableView->columnWidth(1);
  setCell(b.board(), *table, 2, 1, QStringLiteral("a cell much wider than the column was"));
  QCOMPARE(cells.size(), 1);
  QCOMPARE(tableView->model()->index(2, 1).data().toString(),
           QStringLiteral("a cell much wider than the column was"));
  QVERIFY(tableView->columnWidth(1) > narrow); // its width follows its text
  QCOMPARE(table->colWidths.value(1), tableView->columnWidth(1));
  moveTableRow(b.board(), *table, 2, 4);
  QCOMPARE(cells.size(), 2);
  QCOMPARE(tableView->model()->index(4, 1).data().toString(),
           QStringLiteral("a cell much wider than the column was"));
  setTableColumnWidth(b.board(), *table, 3, 123);
  QCOMPARE(tableView->columnWidth(3), 123);
}

void TestFollowUi::viewsFollowNewClosedAndRestoredClips() {
  Board b;
  b.start();
  // A new clip gets its view at once, current, with its header and tab.
  b.board().lastPopupPoint = b.form->mapToGlobal(QPoint(600, 300));
  MemoRecord *memo3 = addMemoClip(b.board());
  QVERIFY(b.view("Memo3"));
  QVERIFY(b.view("Memo3")->isVisible());
  QCOMPARE(b.view("Memo3")->geometry(), QRect(memo3->left, memo3->top, memo3->width, memo3->height));
  QTRY_COMPARE(b.tab().topLeft(), QPoint(memo3->left + memo3->width, memo3->top));
  QTRY_VERIFY(b.stackIndex("Memo3") > b.stackIndex("Memo2"));

  // Closed, its view goes and the clip that took its place gets the tab.
  closeClipOnBoard(b.board(), QStringLiteral("Memo3"));
  QVERIFY(!b.view("Memo3")->isVisible());
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
  QTRY_COMPARE(b.tab().topLeft(), QPoint(200 + 300, 80));
  QVERIFY(b.form->overlays().clipTab()->isVisible());

  QVERIFY(restoreClosedClip(b.board(), QStringLiteral("Memo3")));
  QTRY_VERIFY(b.view("Memo3")->isVisible());
  QTRY_COMPARE(b.tab().topLeft(), QPoint(memo3->left + memo3->width, memo3->top));
}

void TestFollowUi::pageChangesAreLaidOutOnce() {
  Board b;
  b.start();
  QSignalSpy laidOut(&b.form->views(), &ClipViews::pageLaidOut);
  // The pages of several clips change (a group's, say): the page is laid
  // out once, when the event loop turns.
  b.board().setPageMask(QStringLiteral("Memo1"), 3);
  b.board().setPageMask(QStringLiteral("Memo2"), 2);
  QCOMPARE(laidOut.count(), 0);
  QTRY_COMPARE(laidOut.count(), 1);
  QVERIFY(b.view("Memo1")->isVisible());
  QVERIFY(!b.view("Memo2")->isVisible());
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo1"));
  QApplication::processEvents();
  QCOMPARE(laidOut.count(), 1);

  // A page turn shows at once, with what was pending before it.
  b.board().setPageMask(QStringLiteral("Memo1"), 2);
  nextPage(b.board());
  QCOMPARE(laidOut.count(), 2);
  QVERIFY(b.view("Memo1")->isVisible());
  QVERIFY(b.view("Memo2")->isVisible());
  QVERIFY(b.form->overlays().clipTab()->isVisible());
  QApplication::processEvents();
  QCOMPARE(laidOut.count(), 2);
}

void TestFollowUi::overlaysFollowGroupAndScrolling() {
  Board b;
  b.start();
  // Ctrl+press on two clips makes them a group: each shows its numbered tab.
  activateClip(b.board(), QStringLiteral("Memo1"), true, QPoint());
  activateClip(b.board(), QStringLiteral("Memo2"), true, QPoint());
  auto *tab1 = b.form->findChild<QLabel *>(QStringLiteral("PanelMemo1"));
  auto *tab2 = b.form->findChild<QLabel *>(QStringLiteral("PanelMemo2"));
  QVERIFY(tab1 && tab2);
  QCOMPARE(tab2->text(), QStringLiteral("2"));
  QVERIFY(tab1->isVisible());
  const QPoint tab1At = tab1->pos();

  // A member that moves takes its tab along.
  ClipRecord *memo1 = b.rec("Memo1");
  memo1->left += 30;
  b.board().announceChanged(memo1, ClipChange::Geometry);
  QCOMPARE(tab1->pos(), tab1At + QPoint(30, 0));

  // Scrolling moves every view, the tabs and the bars.
  b.board().verticalBar = ScrollState{1, 3000, 800, 1};
  QCOMPARE(clampScroll(b.board(), 0, 50), QPoint(0, 50));
  QCOMPARE(b.view("Memo1")->pos(), QPoint(50, -10));
  QCOMPARE(tab1->pos(), tab1At + QPoint(30, -50));
  QCOMPARE(b.tab().topLeft(), QPoint(200 + 300, 80 - 50));

  leaveGroupMode(b.board());
  QVERIFY(!b.form->findChild<QLabel *>(QStringLiteral("PanelMemo1")));
}

QTEST_MAIN(TestFollowUi)
#include "tst_follow_ui.moc"
