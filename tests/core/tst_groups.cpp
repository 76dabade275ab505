// Group mode's commands, the alignment arithmetic and the group's text copy.
#include "Board.h"
#include "GroupAlignment.h"
#include "GroupCommands.h"
#include "GroupCopy.h"
#include "Interaction.h"

#include <QSignalSpy>
#include <QTest>

using namespace corkle;

// Registered so that AxisAlignment can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(corkle::AxisAlignment)

namespace {

// A board of 800x600 over a desktop of 2000x1500; `kinds` are appended on page 1.
void fillBoard(BoardModel &b, const QList<ClipKind> &kinds) {
  b.window = QRect(80, 0, 800, 600);
  b.horizontalBar = ScrollState{1, 2000, 800, 1};
  b.verticalBar = ScrollState{1, 1500, 600, 1};
  int i = 0, webPages = 0;
  for (ClipKind kind : kinds) {
    ClipRecord *c = kind == ClipKind::WebPage ? b.clipAt(kind, ++webPages) : b.appendClip(kind);
    ++i;
    c->layer = 1;
    c->left = 100 + 200 * i;
    c->top = 100;
    c->width = 150;
    c->height = 100;
  }
}

void groupOf(BoardModel &b, const QStringList &names) {
  // Each name is added to the group in turn, and the group keeps this picking order.
  for (const QString &n : names)
    activateClip(b, n, true, QPoint(1, 1));
}

AxisAlignment axis(AlignMode mode, AlignEdge edge, bool lineUp = false) {
  AxisAlignment a;
  a.mode = mode;
  a.edge = edge;
  a.lineUp = lineUp;
  return a;
}

} // namespace

class TestGroups : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void alignAxisCases_data();
  void alignAxisCases();
  void alignGroupWorksEachAxisOnItsOwn();
  void spacingThatIsNotWholeStopsBeforeTheVerticalAxis();
  void dialogInterlocks();
  void previewFollowsBothAxes();

  void membersMessageFollowsPickingOrder();
  void lockKeepsTheGroupAndStopsItsDrag();
  void pagesAndCloseReachEveryMember();
  void pasteSkipsTablesAndGivesKindsTheirMember();

  void copyText_data();
  void copyText();
};

// --- alignment arithmetic -------------------------------------------------------

void TestGroups::alignAxisCases_data() {
  QTest::addColumn<QList<int>>("starts");
  QTest::addColumn<QList<int>>("extents");
  QTest::addColumn<AxisAlignment>("settings");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<QList<int>>("expected");
  const QList<int> w3{50, 60, 20};
  QTest::newRow("unchanged") << QList<int>{100, 40, 300} << w3 << axis(AlignMode::Unchanged, AlignEdge::Start)
                             << 8 << QList<int>{100, 40, 300};
  // Every start moves to the smallest start, 40.
  QTest::newRow("align left: the smallest")
      << QList<int>{100, 40, 300} << w3 << axis(AlignMode::Align, AlignEdge::Start) << 8
      << QList<int>{40, 40, 40};
  QTest::newRow("align right: edges at 320")
      << QList<int>{100, 40, 300} << w3 << axis(AlignMode::Align, AlignEdge::End) << 8
      << QList<int>{270, 260, 300};
  // Centres 125, 70, 310: 505 div 3 = 168.
  QTest::newRow("align centre: mean of centres")
      << QList<int>{100, 40, 300} << w3 << axis(AlignMode::Align, AlignEdge::Centre) << 8
      << QList<int>{143, 138, 158};
  QTest::newRow("align centre truncates toward zero")
      << QList<int>{-10, -1} << QList<int>{0, 0} << axis(AlignMode::Align, AlignEdge::Centre) << 8
      << QList<int>{-5, -5};
  QTest::newRow("distribute left in any picking order")
      << QList<int>{100, 0, 10} << QList<int>{30, 30, 30} << axis(AlignMode::Distribute, AlignEdge::Start)
      << 8 << QList<int>{100, 0, 50};
  // Steps of 0.5: the middle one goes to 0, the even neighbour.
  QTest::newRow("distribute rounds halves to even")
      << QList<int>{0, 1, 1} << QList<int>{9, 9, 9} << axis(AlignMode::Distribute, AlignEdge::Start) << 8
      << QList<int>{0, 0, 1};
  // A, B, C with 5, 5, 0: the exchange sort gives C, B, A; 2.5 goes to 2.
  QTest::newRow("distribute ties: the exchange sort's order")
      << QList<int>{5, 5, 0} << QList<int>{9, 9, 9} << axis(AlignMode::Distribute, AlignEdge::Start) << 8
      << QList<int>{5, 2, 0};
  // Right edges 60, 130, 340 spaced to 60, 200, 340.
  QTest::newRow("distribute right") << QList<int>{10, 70, 320} << QList<int>{50, 60, 20}
                                    << axis(AlignMode::Distribute, AlignEdge::End) << 8
                                    << QList<int>{10, 140, 320};
  QTest::newRow("distribute by widths: equal gaps")
      << QList<int>{0, 100, 300} << QList<int>{50, 50, 50} << axis(AlignMode::Distribute, AlignEdge::Extent)
      << 8 << QList<int>{0, 150, 300};
  // Sorted 0 (10), 100 (20), 200 (50): the last one's width is left out, gaps of 85.
  QTest::newRow("distribute by widths: the last keeps its place")
      << QList<int>{0, 200, 100} << QList<int>{10, 50, 20} << axis(AlignMode::Distribute, AlignEdge::Extent)
      << 8 << QList<int>{0, 200, 95};
  // Picked C, A, B; C is leftmost at 40; widths 30, 20, 10.
  QTest::newRow("line up in picking order")
      << QList<int>{40, 100, 60} << QList<int>{30, 20, 10}
      << axis(AlignMode::Distribute, AlignEdge::Extent, true) << 8 << QList<int>{40, 78, 106};
}

void TestGroups::alignAxisCases() {
  QFETCH(QList<int>, starts);
  QFETCH(QList<int>, extents);
  QFETCH(AxisAlignment, settings);
  QFETCH(int, spacing);
  QFETCH(QList<int>, expected);
  QList<AxisSpan> spans;
  for (qsizetype i = 0; i < starts.size(); ++i)
    spans << AxisSpan{starts.at(i), extents.at(i)};
  // alignAxis gives an empty result on failure, so it is checked before it is compared.
  const auto result = alignAxis(spans, settings, spacing);
  QVERIFY(result);
  QCOMPARE(*result, expected);
}

// Horizontally the starts 10, 100, 300 put the picture at 155; vertically the tops 0, 50, 90 put
// the memo at 45; the label is an end on both axes, so it stays.
void TestGroups::alignGroupWorksEachAxisOnItsOwn() {
  BoardModel b;
  fillBoard(b, {ClipKind::Memo, ClipKind::Label, ClipKind::Image});
  // Horizontally the label is leftmost, vertically the picture is on top.
  const std::pair<const char *, QRect> bounds[] = {
      {"Memo1", {300, 50, 40, 10}}, {"Label1", {10, 90, 20, 20}}, {"Image1", {100, 0, 30, 30}}};
  for (const auto &[name, r] : bounds) {
    ClipRecord *c = b.clip(name);
    c->left = r.x(), c->top = r.y(), c->width = r.width(), c->height = r.height();
  }
  groupOf(b, {"Memo1", "Label1", "Image1"});
  // The saved positions let restoreGroupPositions undo the alignment while the group stays formed.
  const SavedPositions saved = saveGroupPositions(b);

  AlignmentSettings s;
  s.horizontal = axis(AlignMode::Distribute, AlignEdge::Start);
  s.vertical = axis(AlignMode::Distribute, AlignEdge::Start);
  QSignalSpy changed(&b, &BoardModel::clipChanged);
  QCOMPARE(alignGroup(b, s), AlignmentOutcome::Done);
  auto pos = [&](const char *name) { return QPoint(b.clip(name)->left, b.clip(name)->top); };
  QCOMPARE(pos("Memo1"), QPoint(300, 45));
  QCOMPARE(pos("Label1"), QPoint(10, 90));
  QCOMPARE(pos("Image1"), QPoint(155, 0));
  QCOMPARE(b.clip("Memo1")->width, 40); // sizes never change
  // A clip moved on both axes would still be announced only once.
  QCOMPARE(changed.count(), 2);         // the two that moved, once each

  restoreGroupPositions(b, saved);
  QCOMPARE(pos("Memo1"), QPoint(300, 50));
  QCOMPARE(pos("Image1"), QPoint(100, 0));
  QVERIFY(b.groupMode);
}

void TestGroups::spacingThatIsNotWholeStopsBeforeTheVerticalAxis() {
  BoardModel b;
  fillBoard(b, {ClipKind::Memo, ClipKind::Memo});
  b.clip("Memo2")->top = 300;
  groupOf(b, {"Memo1", "Memo2"});
  AlignmentSettings s;
  s.horizontal = axis(AlignMode::Align, AlignEdge::Start);
  s.vertical = axis(AlignMode::Distribute, AlignEdge::Extent, true);
  s.spacing = QStringLiteral("8px");
  // The horizontal pass has already run when "8px" fails to parse, so Memo2's left is moved and
  // its top is not.
  QCOMPARE(alignGroup(b, s), AlignmentOutcome::SpacingNotWhole);
  QCOMPARE(b.clip("Memo2")->left, 300); // moved before the spacing was needed
  QCOMPARE(b.clip("Memo2")->top, 300);

  // Spaces around the number are accepted.
  s.spacing = QStringLiteral(" 8 ");
  QCOMPARE(alignGroup(b, s), AlignmentOutcome::Done);
  // Memo1's top of 100 plus its height of 100 plus 8.
  QCOMPARE(b.clip("Memo2")->top, 100 + 100 + 8);

  leaveGroupMode(b);
  groupOf(b, {"Memo1"});
  QVERIFY(!canAlignGroup(b));
  QCOMPARE(alignGroup(b, s), AlignmentOutcome::TooFewMembers);
}

void TestGroups::dialogInterlocks() {
  AxisAlignment a;
  // An axis made by default offers no edge.
  QVERIFY(!a.edgeEnabled(AlignEdge::Start));
  // Ticking line-up switches the axis to distributing by extent.
  a.chooseLineUp(true);
  QCOMPARE(a, axis(AlignMode::Distribute, AlignEdge::Extent, true));
  QVERIFY(a.edgeEnabled(AlignEdge::Extent));
  // Aligning offers no extent and takes the choice off it; the box then goes.
  a.chooseMode(AlignMode::Align);
  // Align offers no extent, so the edge falls back to Start.
  QCOMPARE(a.edge, AlignEdge::Start);
  QVERIFY(!a.edgeEnabled(AlignEdge::Extent));
  a.settleLineUp();
  QVERIFY(!a.lineUp);
  // Distributing by extent keeps a ticked box.
  a.chooseLineUp(true);
  a.settleLineUp();
  QVERIFY(a.lineUp);
}

void TestGroups::previewFollowsBothAxes() {
  const AlignmentPreview p =
      alignmentPreview(axis(AlignMode::Align, AlignEdge::Start), axis(AlignMode::Align, AlignEdge::End));
  // Samples 0 and 2 line up at x 10 for a horizontal Align by Start.
  QCOMPARE(p.samples[0].topLeft, QPoint(10, 80));
  QCOMPARE(p.samples[2].topLeft, QPoint(10, 60));
  QCOMPARE(p.verticalGuides, QList<int>{10});
  QCOMPARE(p.horizontalGuides, QList<int>{90});
  // Default axes move no sample and draw no guides.
  const AlignmentPreview still = alignmentPreview(AxisAlignment{}, AxisAlignment{});
  QCOMPARE(still.samples[1].topLeft, QPoint(100, 30));
  QVERIFY(still.verticalGuides.isEmpty());
}

// --- group commands ---------------------------------------------------------------

void TestGroups::membersMessageFollowsPickingOrder() {
  BoardModel b;
  fillBoard(b, {ClipKind::Memo, ClipKind::Table, ClipKind::Label});
  groupOf(b, {"Table1", "Memo1", "Label1"});
  QCOMPARE(groupMembersMessage(b),
           QStringLiteral("選択中のクリップ\r\n  1 : Table1\r\n  2 : Memo1\r\n  3 : Label1"));
}

void TestGroups::lockKeepsTheGroupAndStopsItsDrag() {
  BoardModel b;
  fillBoard(b, {ClipKind::Memo, ClipKind::Image, ClipKind::Label});
  groupOf(b, {"Memo1", "Image1", "Label1"});
  b.clip("Image1")->locked = true;
  QSignalSpy changed(&b, &BoardModel::clipChanged);
  setGroupLock(b, true);
  // Image1 was already locked, so only the other two change.
  QCOMPARE(changed.count(), 2); // the one already locked is not announced
  QVERIFY(b.groupMode);
  for (const char *n : {"Memo1", "Image1", "Label1"})
    QVERIFY(b.clip(n)->isLocked());
  const int before = b.clip("Memo1")->left;
  b.resizeDx = b.resizeDy = 0;
  // A locked member does not move when it is dragged.
  dragClip(b, "Memo1", true, QPoint(21, 1));
  QCOMPARE(b.clip("Memo1")->left, before);

  setGroupLock(b, false);
  QVERIFY(!b.clip("Label1")->locked);
}

void TestGroups::pagesAndCloseReachEveryMember() {
  BoardModel b;
  fillBoard(b, {ClipKind::Memo, ClipKind::Memo, ClipKind::Image, ClipKind::Table});
  groupOf(b, {"Memo2", "Table1"});
  // Only the members change page, and the board stays in group mode.
  setGroupPages(b, 5);
  QCOMPARE(b.clip("Memo2")->layer, 5);
  QCOMPARE(b.clip("Table1")->layer, 5);
  QCOMPARE(b.clip("Memo1")->layer, 1);
  QVERIFY(b.groupMode);

  // Image1 joins Memo2 and Table1, so the close reaches all three.
  groupOf(b, {"Image1"});
  closeGroup(b);
  for (const char *n : {"Memo2", "Table1", "Image1"})
    QVERIFY(b.clip(n)->isClosed());
  QCOMPARE(b.closedList(ClipKind::Memo), QStringList{"Memo2"});
  QCOMPARE(b.closedList(ClipKind::Table), QStringList{"Table1"});
  QVERIFY(!b.groupMode);
  QVERIFY(b.groupMembers.isEmpty());
  // Memo1 is the only clip that is not a member, so it becomes current once the members are
  // closed.
  QCOMPARE(b.currentClipName, QStringLiteral("Memo1")); // what the page has left
}

void TestGroups::pasteSkipsTablesAndGivesKindsTheirMember() {
  BoardModel b;
  fillBoard(b, {ClipKind::Memo, ClipKind::Memo, ClipKind::Table, ClipKind::Label});
  groupOf(b, {"Memo2", "Table1", "Label1", "Memo1"});
  QStringList visited;
  QStringList currentMemoSeen;
  // Tables are passed over; before each call the member is made current for its own kind.
  pasteOnGroup(b, [&](ClipRecord &c) {
    visited << c.name();
    currentMemoSeen << b.currentOf(ClipKind::Memo);
  });
  QCOMPARE(visited, (QStringList{"Memo2", "Label1", "Memo1"}));
  // At Label1 the current memo is still Memo2, because a label does not change the current memo.
  QCOMPARE(currentMemoSeen, (QStringList{"Memo2", "Memo2", "Memo1"}));
  QCOMPARE(b.currentOf(ClipKind::Label), QStringLiteral("Label1"));
  // The last press made Memo1 current; its kind's menu acts on it again.
  QCOMPARE(b.currentOf(ClipKind::Memo), b.currentClipName);
}

// --- group copy ---------------------------------------------------------------------

void TestGroups::copyText_data() {
  QTest::addColumn<QStringList>("members");
  // "default", or words: n serial; m memo, l label, w web page, i image with c comment, d data name, t text
  QTest::addColumn<QString>("ticks");
  QTest::addColumn<QString>("expected");
  const QString defaults = QStringLiteral("default");
  QTest::newRow("two memos, default ticks")
      << QStringList{"Memo1", "Memo2"} << defaults
      << QStringLiteral("\r\nNo.1\r\n\r\nc1\r\n\r\nt1\r\n\r\nNo.2\r\n\r\nc2\r\n\r\nline 1\r\nline 2\r\n");
  QTest::newRow("a table gives its number only")
      << QStringList{"Table1", "Memo1"} << defaults
      << QStringLiteral("\r\nNo.1\r\n\r\nNo.2\r\n\r\nc1\r\n\r\nt1\r\n");
  QTest::newRow("no serial: a table gives nothing") << QStringList{"Table1"} << "mc" << QString();
  // The web page gives nothing here, even though its fields are not cleared below.
  QTest::newRow("nothing ticked: empty") << QStringList{"Memo1", "HTML1"} << "" << QString();
  QTest::newRow("web page: title, then address")
      << QStringList{"HTML1"} << "wc wd" << QStringLiteral("\r\nSome title\r\n\r\nhttp://example.org/\r\n");
  // A memo with no link gives Local as its data name.
  QTest::newRow("data name: Local or the path")
      << QStringList{"Memo1", "Image1"} << "md id" << QStringLiteral("\r\nLocal\r\n\r\n/home/u/p.bmp\r\n");
}

void TestGroups::copyText() {
  QFETCH(QStringList, members);
  QFETCH(QString, ticks);
  QFETCH(QString, expected);
  BoardModel b;
  fillBoard(b, {ClipKind::Memo, ClipKind::Memo, ClipKind::Table, ClipKind::Image, ClipKind::WebPage});
  auto *m1 = b.clipAs<MemoRecord>("Memo1");
  m1->comment = "c1", m1->text = "t1";
  auto *m2 = b.clipAs<MemoRecord>("Memo2");
  m2->comment = "c2", m2->text = "line 1\nline 2";
  b.clip("Image1")->link = "/home/u/p.bmp";
  b.clip("HTML1")->comment = "Some title";
  b.clip("HTML1")->link = "http://example.org/";
  groupOf(b, members);

  // "default": the ticks the dialog opens with.
  GroupCopyChoice choice;
  if (ticks != QLatin1String("default")) {
    // Only the memo and label fields and the serial numbers are cleared; web page and image fields
    // keep the values they are made with.
    choice.memo = choice.label = CopyFields{};
    choice.serialNumbers = false;
  }
  const QStringList words =
      ticks == QLatin1String("default") ? QStringList() : ticks.split(' ', Qt::SkipEmptyParts);
  for (const QString &w : words) {
    CopyFields *f = w[0] == 'm'   ? &choice.memo
                    : w[0] == 'l' ? &choice.label
                    : w[0] == 'w' ? &choice.webPage
                    : w[0] == 'i' ? &choice.image
                                  : nullptr;
    // "n" has no field, so it continues before w[1] is read.
    if (w == "n") choice.serialNumbers = true;
    if (!f) continue;
    (w[1] == 'c' ? f->comment : w[1] == 'd' ? f->dataName : f->content) = true;
  }
  // A null expected QString compares equal to an empty result.
  QCOMPARE(groupCopyText(b, choice), expected);
}

QTEST_GUILESS_MAIN(TestGroups)
#include "tst_groups.moc"
