// Every rule of the board that changes it announces exactly what it changed,
// so that views can follow the board instead of being told by each command.
#include "Board.h"
#include "ClipEdits.h"
#include "Interaction.h"
#include "TableCodec.h"

#include <QTest>
#include <utility>

using namespace corkle;

namespace {

// Writes every announcement of a board as one line, in order.
class Recorder {
public:
  // Every connection uses the private m_context as its context object, so the lambdas are
  // disconnected when the Recorder is destroyed, even if the board outlives it.
  explicit Recorder(BoardModel &b) {
    QObject::connect(&b, &BoardModel::clipAdded, &m_context,
                     [this](ClipRecord *c) { log << "added " + c->name(); });
    // A clip change is logged with its flags joined by '|' in changeNames' table order, so
    // Geometry and Style together read "changed Memo1 Geometry|Style" whichever was set first.
    QObject::connect(&b, &BoardModel::clipChanged, &m_context, [this](ClipRecord *c, ClipChanges changes) {
      log << "changed " + c->name() + " " + changeNames(changes);
    });
    QObject::connect(&b, &BoardModel::clipClosed, &m_context,
                     [this](ClipRecord *c) { log << "closed " + c->name(); });
    QObject::connect(&b, &BoardModel::currentClipChanged, &m_context,
                     [this](const QString &name) { log << "current " + name; });
    // Page numbers are logged as announced: zero-based here, so the first nextPage from the start
    // logs "page 1".
    QObject::connect(&b, &BoardModel::pageChanged, &m_context,
                     [this](int page) { log << "page " + QString::number(page); });
    QObject::connect(&b, &BoardModel::scrolled, &m_context, [this] { log << QStringLiteral("scrolled"); });
    QObject::connect(&b, &BoardModel::groupChanged, &m_context, [this] { log << QStringLiteral("group"); });
  }
  // Hands back everything logged so far and empties the log, so each QCOMPARE sees only what
  // happened since the previous take.
  QStringList take() { return std::exchange(log, {}); }
  QStringList log;

private:
  // Lists the set flags in table order; an empty set gives an empty string, which the tests never
  // expect to see since an empty change is not announced.
  static QString changeNames(ClipChanges changes) {
    static const std::pair<ClipChange, const char *> names[] = {
        {ClipChange::Geometry, "Geometry"}, {ClipChange::Content, "Content"},
        {ClipChange::Style, "Style"},       {ClipChange::Pages, "Pages"},
        {ClipChange::ZOrder, "ZOrder"},     {ClipChange::Lock, "Lock"},
        {ClipChange::Comment, "Comment"},   {ClipChange::Link, "Link"},
        {ClipChange::Edited, "Edited"},     {ClipChange::ColumnWidths, "ColumnWidths"}};
    QStringList parts;
    for (const auto &[flag, name] : names)
      if (changes.testFlag(flag)) parts << QString::fromLatin1(name);
    return parts.join(QLatin1Char('|'));
  }
  // Context object for every connection above; it ties their lifetime to the Recorder.
  QObject m_context;
};

// A board of 800x600 over a desktop of 2000x1500 with three memos on page 1.
void fillBoard(BoardModel &b) {
  b.window = QRect(80, 0, 800, 600);
  b.horizontalBar = ScrollState{1, 2000, 800, 1};
  b.verticalBar = ScrollState{1, 1500, 600, 1};
  b.setZOrder({});
  for (int i = 0; i < 3; ++i) {
    // The tests address these as Memo1, Memo2 and Memo3, in append order; each is on layer 1 with
    // left edges 100, 300 and 500, 200 pixels apart.
    ClipRecord *c = b.appendClip(ClipKind::Memo);
    c->layer = 1;
    c->left = 100 + 200 * i;
    c->top = 100;
    c->width = 150;
    c->height = 100;
  }
}

} // namespace

class TestAnnouncements : public QObject {
  Q_OBJECT
private slots:
  void dragAnnouncesTheMovedClips();
  void stackingAnnouncesTheMovedClipOnly();
  void pagesAnnounceTheShownPageAndLabelsComeToTheFront();
  void scrollAnnouncesOnlyARealMove();
  void closingAnnouncesTheClipAndTheNextCurrent();
  void newClipsAnnounceThemselves();
  void recordRulesAnnounceWhatTheyTouch();
  void releaseSnapAnnouncesTheClipsThatMoved();
  void editsInAViewAnnounceAndMarkTheData();
};

void TestAnnouncements::dragAnnouncesTheMovedClips() {
  BoardModel b;
  fillBoard(b);
  Recorder r(b);
  activateClip(b, QStringLiteral("Memo1"), false, QPoint(10, 10));
  // Activating Memo1, which is not on top, raises it and then makes it current, in that order.
  QCOMPARE(r.take(), (QStringList{"changed Memo1 ZOrder", "current Memo1"}));
  dragClip(b, QStringLiteral("Memo1"), true, QPoint(30, 15));
  // A drag to a point other than the press point moves the clip, announced as a single Geometry
  // change.
  QCOMPARE(r.take(), QStringList{"changed Memo1 Geometry"});
  dragClip(b, QStringLiteral("Memo1"), true, QPoint(10, 10)); // the anchor followed: no motion
  QCOMPARE(r.take(), QStringList{});

  // A group: Ctrl-presses gather it; a locked member stays where it is.
  activateClip(b, QStringLiteral("Memo2"), true, QPoint(10, 10));
  activateClip(b, QStringLiteral("Memo3"), true, QPoint(10, 10));
  // Each Ctrl-press raises its clip, makes it current and only then announces the group it joined.
  QCOMPARE(r.take(), (QStringList{"changed Memo2 ZOrder", "current Memo2", "group", "changed Memo3 ZOrder",
                                  "current Memo3", "group"}));
  b.clip(QStringLiteral("Memo2"))->locked = true;
  dragClip(b, QStringLiteral("Memo3"), true, QPoint(20, 20));
  // Memo2 is locked, so only Memo3's move is announced.
  QCOMPARE(r.take(), QStringList{"changed Memo3 Geometry"});
  // Pressing the clip already on top and current announces nothing; leaving the group does.
  activateClip(b, QStringLiteral("Memo3"), false, QPoint(1, 1));
  QCOMPARE(r.take(), QStringList{});
  activateClip(b, QStringLiteral("Memo1"), false, QPoint(1, 1));
  // A plain press on a clip outside the group raises it, announces the group change, and only then
  // makes it current.
  QCOMPARE(r.take(), (QStringList{"changed Memo1 ZOrder", "group", "current Memo1"}));
}

void TestAnnouncements::stackingAnnouncesTheMovedClipOnly() {
  BoardModel b;
  fillBoard(b);
  Recorder r(b);
  b.bringToFront(QStringLiteral("Memo3")); // already on top
  b.sendToBack(QStringLiteral("Memo1"));   // already at the bottom
  // Stacking moves that leave the order as it was announce nothing.
  QCOMPARE(r.take(), QStringList{});
  b.bringToFront(QStringLiteral("Memo1"));
  b.sendToBack(QStringLiteral("Memo3"));
  QCOMPARE(r.take(), (QStringList{"changed Memo1 ZOrder", "changed Memo3 ZOrder"}));
  b.bringAllToFront({"Memo2", "Memo3", "Memo2"});
  // The repeated Memo2 is raised once, and announcements follow the list: Memo2, then Memo3.
  QCOMPARE(r.take(), (QStringList{"changed Memo2 ZOrder", "changed Memo3 ZOrder"}));
}

void TestAnnouncements::pagesAnnounceTheShownPageAndLabelsComeToTheFront() {
  BoardModel b;
  fillBoard(b);
  b.clip(QStringLiteral("Memo2"))->layer = 3; // pages 1 and 2
  // Memo1 joins a group before recording starts, so the first page turn also announces the group.
  activateClip(b, QStringLiteral("Memo1"), true, QPoint());
  Recorder r(b);
  nextPage(b);
  QCOMPARE(r.take(), (QStringList{"group", "page 1"}));
  // Laid out again, the page shown announces itself once more.
  showPageAgain(b);
  QCOMPARE(r.take(), QStringList{"page 1"});
  goToPage(b, 1);
  goToPage(b, kPageCount);
  // Going to the page already shown, and to kPageCount, announce nothing.
  QCOMPARE(r.take(), QStringList{});
  previousPage(b);
  QCOMPARE(r.take(), QStringList{"page 0"});
  // The link command's page is one-based: "3" is announced as page index 2.
  b.pendingLinkCommands.push_back({QStringLiteral("#PAGE"), QStringLiteral("3")});
  QVERIFY(runPendingPageJump(b));
  QCOMPARE(r.take(), QStringList{"page 2"});
  b.setPageMask(QStringLiteral("Memo3"), 1);
  QCOMPARE(r.take(), QStringList{});
  // Memo3's layer already holds mask 1, so only the mask 5 is a change, announced as Pages.
  b.setPageMask(QStringLiteral("Memo3"), 5);
  QCOMPARE(r.take(), QStringList{"changed Memo3 Pages"});

  // A label ends above the pictures whenever the page's clips change.
  b.appendClip(ClipKind::Label);
  b.appendClip(ClipKind::Image);
  b.setZOrder({"Label1", "Image1", "Memo1", "Memo2", "Memo3"});
  nextPage(b);
  QCOMPARE(b.zOrder(), (QStringList{"Image1", "Memo1", "Memo2", "Memo3", "Label1"}));
  // Label1 starts at the bottom; the page turn lifts it above every other clip and announces only
  // Label1's stacking.
  QCOMPARE(r.take(), (QStringList{"changed Label1 ZOrder", "page 3"}));
  b.setZOrder({"Label1", "Image1"});
  // Changing Image1's pages lifts the label above it too, without any page turn.
  b.setPageMask(QStringLiteral("Image1"), 2);
  QCOMPARE(b.zOrder(), (QStringList{"Image1", "Label1"}));
}

void TestAnnouncements::scrollAnnouncesOnlyARealMove() {
  BoardModel b;
  fillBoard(b);
  Recorder r(b);
  clampScroll(b, -10, -10); // already at the top left
  QCOMPARE(r.take(), QStringList{});
  clampScroll(b, 50, 0);
  QCOMPARE(r.take(), QStringList{"scrolled"});
  // Selecting a clip by step announces only the new current clip; here ClipStep::Last lands on
  // Memo1.
  selectClip(b, ClipStep::Last);
  QCOMPARE(r.take(), QStringList{"current Memo1"});
}

void TestAnnouncements::closingAnnouncesTheClipAndTheNextCurrent() {
  BoardModel b;
  fillBoard(b);
  b.currentClipName = QStringLiteral("Memo3");
  Recorder r(b);
  closeClipOnBoard(b, QStringLiteral("Memo3"));
  // Closing the current clip announces its successor as current before the close itself.
  QCOMPARE(r.take(), (QStringList{"current Memo2", "closed Memo3"}));
  closeClipOnBoard(b, QStringLiteral("Memo3")); // closed already
  QCOMPARE(r.take(), QStringList{});
  closeClipOnBoard(b, QStringLiteral("Memo1"));
  closeClipOnBoard(b, QStringLiteral("Memo2"));
  // Memo1 is not current, so its close announces only itself; closing Memo2, the last clip, first
  // announces an empty current name.
  QCOMPARE(r.take(), (QStringList{"closed Memo1", "current ", "closed Memo2"}));
}

void TestAnnouncements::newClipsAnnounceThemselves() {
  BoardModel b;
  fillBoard(b);
  Recorder r(b);
  addMemoClip(b);
  addLabelClip(b);
  addPictureClip(b);
  addTableClip(b);
  // Each add makes the new clip current before announcing it; names count per kind, so the fourth
  // memo is Memo4 and the first label Label1.
  QCOMPARE(r.take(), (QStringList{"current Memo4", "added Memo4", "current Label1", "added Label1",
                                  "current Image1", "added Image1", "current Table1", "added Table1"}));
  b.appendClip(ClipKind::Memo); // a bare slot, as a load makes them
  QCOMPARE(r.take(), QStringList{});
}

void TestAnnouncements::recordRulesAnnounceWhatTheyTouch() {
  BoardModel b;
  fillBoard(b);
  auto *m = b.clipAs<MemoRecord>(QStringLiteral("Memo1"));
  m->font.height = -12;
  Recorder r(b);
  QVERIFY(reduceMemo(b, *m));
  // A second reduce fails and announces nothing; the restore after it succeeds.
  QVERIFY(!reduceMemo(b, *m));
  QVERIFY(restoreMemo(b, *m));
  // Each successful reduce or restore changes geometry and style at once, logged as
  // Geometry|Style.
  QCOMPARE(r.take(), (QStringList{"changed Memo1 Geometry|Style", "changed Memo1 Geometry|Style"}));
  toggleLock(b, *m);
  QVERIFY(!reduceMemo(b, *m)); // locked
  QCOMPARE(r.take(), QStringList{"changed Memo1 Lock"});
  b.announceChanged(m, {}); // nothing changed, nothing to tell
  QCOMPARE(r.take(), QStringList{});
}

void TestAnnouncements::releaseSnapAnnouncesTheClipsThatMoved() {
  BoardModel b;
  fillBoard(b);
  b.settings.gridEnable = true;
  b.settings.gridScale = 16;
  b.currentClipName = QStringLiteral("Memo1");
  // This first snap runs before the Recorder exists and puts every clip on the 16-pixel grid, so
  // the next snap has nothing to move.
  snapAllToGrid(b);
  Recorder r(b);
  snapAllToGrid(b); // on the grid already
  QCOMPARE(r.take(), QStringList{});
  b.clip(QStringLiteral("Memo1"))->left += 3;
  // Ending a drag with Memo1 three pixels off the grid announces its Geometry change.
  endDrag(b);
  QCOMPARE(r.take(), QStringList{"changed Memo1 Geometry"});
}

// Typing and the table's grid store through the core, so that the header and
// hint follow and the next save writes the data file.
void TestAnnouncements::editsInAViewAnnounceAndMarkTheData() {
  BoardModel b;
  fillBoard(b);
  addTableClip(b);
  auto *m = b.clipAs<MemoRecord>(QStringLiteral("Memo1"));
  auto *t = b.clipAs<TableRecord>(QStringLiteral("Table1"));
  t->rowCount = 3;
  t->colCount = 2;
  normaliseCells(*t);
  t->cells = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
  // The data flags are cleared here so that each later dataChanged check reflects this test's
  // edits alone.
  m->markDataRead();
  t->markDataRead();
  Recorder r(b);

  setTypedText(b, *m, QStringLiteral("first\nsecond"));
  QCOMPARE(m->text, QStringLiteral("first\nsecond"));
  QVERIFY(m->dataChanged);
  QCOMPARE(r.take(), QStringList{"changed Memo1 Edited"});

  setTableColumnWidth(b, *t, 1, 90);
  // Repeating a width already set, or naming a column outside the grid, announces nothing.
  setTableColumnWidth(b, *t, 1, 90); // unchanged: nothing to tell
  setTableColumnWidth(b, *t, 5, 90); // no such column
  QCOMPARE(t->colWidths.at(1), 90);
  QVERIFY(!t->dataChanged); // widths live in the workspace file
  QCOMPARE(r.take(), QStringList{"changed Table1 ColumnWidths"});

  setCell(b, *t, 3, 0, QStringLiteral("x")); // beyond the grid
  // Moving a row onto its own place is no change and leaves the data clean.
  moveTableRow(b, *t, 1, 1);
  QCOMPARE(r.take(), QStringList{});
  QVERIFY(!t->dataChanged);
  // A real cell edit marks the data and announces Edited.
  setCell(b, *t, 1, 1, QStringLiteral("two"));
  QVERIFY(t->dataChanged);
  t->markDataRead();
  // Row 0 moves to index 2, giving rows b, c, a; the edited cell "two" travels with its row.
  moveTableRow(b, *t, 0, 2);
  QVERIFY(t->dataChanged);
  QCOMPARE(t->cells, (QList<QStringList>{{"b", "two"}, {"c", "3"}, {"a", "1"}}));
  QCOMPARE(r.take(), (QStringList{"changed Table1 Edited", "changed Table1 Edited"}));
}

QTEST_GUILESS_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
