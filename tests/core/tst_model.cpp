// Clip model, list helpers and the geometry rules.
#include "Board.h"
#include "Geometry.h"
#include "Interaction.h"
#include "ListHelpers.h"
#include "Settings.h"

#include <QTest>

using namespace corkle;

// Qt Test fixture. Each private slot runs as one test, and a slot named X_data fills the rows that
// slot X reads back with QFETCH, one run per row.
class TestModel : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void ruijo_data();
  void ruijo();
  void extractCmdLine_data();
  void extractCmdLine();
  void extractCmdLineLongLine();
  void countClip();
  void kindFromName_data();
  void kindFromName();
  void pageLists();
  void numbersAreNeverReused();
  void refreshTempClearsUnknownName();
  void zOrderForSavePutsBoardDrawnKindsFirst();
  void bringAllToFrontActsLikeOneByOne();
  void labelsComeToFront_data();
  void labelsComeToFront();
  void boundsClamping_data();
  void boundsClamping();
  void gridSnapping_data();
  void gridSnapping();
  void resizeDirAt_data();
  void resizeDirAt();
  void dragStepLeftEdgePastRightEdge();
  void dragStepAgainstDesktopEdgeKeepsGrabPoint();
  void positionText();
  void headerFileAction_data();
  void headerFileAction();
  void scrollChange();
  void virtualSizeShrinksBehindTheView();
  void float23_data();
  void float23();
  void fontSizeAndHeight();
};

// Rows for intPower. Exponent 0 and a negative exponent both expect 1, and 2 to the 15th must come
// out as 32768.
void TestModel::ruijo_data() {
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("result");
  QTest::newRow("2^0") << 2 << 0 << 1;
  QTest::newRow("2^14") << 2 << 14 << 16384;
  QTest::newRow("2^15 closed marker") << 2 << 15 << 32768;
  QTest::newRow("negative exponent") << 2 << -3 << 1;
  QTest::newRow("3^3") << 3 << 3 << 27;
}

void TestModel::ruijo() {
  QFETCH(int, a);
  QFETCH(int, n);
  QFETCH(int, result);
  QCOMPARE(intPower(a, n), result);
}

// Rows for splitFields(separator, text). Each field is trimmed of blanks and control characters.
// Double quotes group separators into one field and are dropped. The separator can be any given
// string: comma, space or dot.
void TestModel::extractCmdLine_data() {
  QTest::addColumn<QString>("sep");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("fields");
  const QString c = QStringLiteral(",");
  QTest::newRow("blanks trimmed") << c << QStringLiteral(" a , b ,c ") << QStringList{"a", "b", "c"};
  QTest::newRow("quoted middle with comma")
      << c << QStringLiteral("a,\"b,c\",d") << QStringList{"a", "b,c", "d"};
  QTest::newRow("three quoted") << c << QStringLiteral("\"a\",\"b\",\"c\"") << QStringList{"a", "b", "c"};
  QTest::newRow("one field") << c << QStringLiteral("abc") << QStringList{"abc"};
  // Empty text yields one empty field, not an empty list, and a trailing separator likewise yields
  // a final empty field.
  QTest::newRow("empty text") << c << QString() << QStringList{QString()};
  QTest::newRow("trailing separator") << c << QStringLiteral("a,b,") << QStringList{"a", "b", QString()};
  // Anything between a closing quote and the next separator is dropped, so the quoted a followed
  // by xyz still gives just a.
  QTest::newRow("junk after closing quote ignored")
      << c << QStringLiteral("\"a\"xyz,b") << QStringList{"a", "b"};
  // A quote that never closes takes the rest of the text, separators included.
  QTest::newRow("unclosed quote runs to end") << c << QStringLiteral("\"a,b") << QStringList{"a,b"};
  QTest::newRow("quote then nothing") << c << QStringLiteral("x,\"y\"") << QStringList{"x", "y"};
  QTest::newRow("quoted last field with comma")
      << c << QStringLiteral("Paris,France,\"a, b\"") << QStringList{"Paris", "France", "a, b"};
  // With a space as separator, the quoted path keeps its inner space and loses its quotes.
  QTest::newRow("open command with quoted path")
      << QStringLiteral(" ") << QStringLiteral("OPEN \"C:\\My Docs\\a.txt\"")
      << QStringList{"OPEN", "C:\\My Docs\\a.txt"};
  QTest::newRow("file name split at dot")
      << QStringLiteral(".") << QStringLiteral("Memo3.TXT") << QStringList{"Memo3", "TXT"};
  QTest::newRow("control characters trimmed")
      << c << QStringLiteral("\ta\t,\r\nb\r\n") << QStringList{"a", "b"};
}

void TestModel::extractCmdLine() {
  QFETCH(QString, sep);
  QFETCH(QString, text);
  QFETCH(QStringList, fields);
  QCOMPARE(splitFields(sep, text), fields);
}

// The 500 fields f000 to f499 are 4 characters each, and with 499 commas they make a
// 2499-character line. Every field must come back. A 5000-character text without a separator must
// also come back as one field, so no length limit may cut either.
void TestModel::extractCmdLineLongLine() {
  QStringList parts;
  for (int i = 0; i < 500; ++i)
    parts << QStringLiteral("f%1").arg(i, 3, 10, QLatin1Char('0'));
  const QString line = parts.join(QLatin1Char(','));
  QVERIFY(line.size() >= 2000);
  QCOMPARE(splitFields(QStringLiteral(","), line), parts);
  const QString one(5000, QLatin1Char('x'));
  QCOMPARE(splitFields(QStringLiteral(","), one), QStringList{one});
}

// countClips works from names alone. Memo, Table and HTML names each raise their own count and
// all. An OLEContainer name counts as embedded, while Frame1 raises no count at all, which is why
// all is 1 in the second case.
void TestModel::countClip() {
  const ClipCounts three =
      countClips({QStringLiteral("Memo1"), QStringLiteral("Table2"), QStringLiteral("HTML3")});
  QCOMPARE(three, (ClipCounts{.all = 3, .memo = 1, .web = 1, .table = 1}));
  const ClipCounts one = countClips({QStringLiteral("Frame1"), QStringLiteral("OLEContainer4")});
  QCOMPARE(one, (ClipCounts{.all = 1, .embedded = 1}));
}

// A kind of -1 stands for kindOfName returning no kind. Matching is case-sensitive and on the
// whole prefix, so memo3 and FrameLabel1 are not clips. A name without digits still has a kind,
// with number 0.
void TestModel::kindFromName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("kind"); // -1 none
  QTest::addColumn<int>("number");
  QTest::newRow("memo") << "Memo3" << int(ClipKind::Memo) << 3;
  QTest::newRow("ole") << "OLEContainer12" << int(ClipKind::EmbeddedDoc) << 12;
  QTest::newRow("html") << "HTML9" << int(ClipKind::WebPage) << 9;
  QTest::newRow("label") << "Label1" << int(ClipKind::Label) << 1;
  QTest::newRow("lower case is no clip") << "memo3" << -1 << 0;
  QTest::newRow("frame companion") << "FrameLabel1" << -1 << 0;
  QTest::newRow("no number") << "Table" << int(ClipKind::Table) << 0;
}

// The optional kind is turned into its int value, or -1 when empty, so it can be compared with the
// row.
void TestModel::kindFromName() {
  QFETCH(QString, name);
  QFETCH(int, kind);
  QFETCH(int, number);
  const auto k = kindOfName(name);
  QCOMPARE(k ? int(*k) : -1, kind);
  QCOMPARE(clipNumberOf(name), number);
}

// layer is a page bit mask: 3 sets bits 0 and 1, 4 sets bit 2, and 1 sets bit 0. kClosedLayer puts
// Memo2 on no page. showLayer is a zero-based page index, so 0 lists Memo1, HTML2 and Label1, 1
// lists only Memo1, and 2 lists only Table1.
void TestModel::pageLists() {
  BoardModel b;
  auto *m1 = b.appendClip(ClipKind::Memo);
  m1->layer = 3; // pages 1 and 2
  auto *m2 = b.appendClip(ClipKind::Memo);
  m2->layer = kClosedLayer;
  auto *t1 = b.appendClip(ClipKind::Table);
  t1->layer = 4;
  auto *l1 = b.appendClip(ClipKind::Label);
  l1->layer = 1;
  b.clipAt(ClipKind::WebPage, 2)->layer = 1;

  b.settings.showLayer = 0;
  // Walk order: memo, image, OLE, HTML, label, table.
  QCOMPARE(b.clipsOnPage(), (QStringList{"Memo1", "HTML2", "Label1"}));
  b.settings.showLayer = 1;
  QCOMPARE(b.clipsOnPage(), QStringList{"Memo1"});
  b.settings.showLayer = 2;
  QCOMPARE(b.clipsOnPage(), QStringList{"Table1"});
  // clipsOnAnyPage lists every clip that is not closed, in the same walk order. A closed clip's
  // page mask reads 0.
  QCOMPARE(b.clipsOnAnyPage(), (QStringList{"Memo1", "HTML2", "Label1", "Table1"}));
  QCOMPARE(b.pageMaskOf(QStringLiteral("Memo2")), 0);
}

// Three memos make Memo1 to Memo3. Closing Memo2 and listing it as closed must not free its
// number, so the next memo is Memo4, and neither a zero-padded Memo04 nor a skipped Memo5 appears.
void TestModel::numbersAreNeverReused() {
  BoardModel b;
  for (int i = 0; i < 3; ++i)
    b.appendClip(ClipKind::Memo);
  b.clipAt(ClipKind::Memo, 2)->layer = kClosedLayer;
  b.closedList(ClipKind::Memo) << QStringLiteral("Memo2");
  QCOMPARE(b.appendClip(ClipKind::Memo)->name(), QStringLiteral("Memo4"));
  QVERIFY(!b.clip(QStringLiteral("Memo04")));
  QVERIFY(!b.clip(QStringLiteral("Memo5")));
}

// refreshKindCurrents records an existing current clip as its kind's current. It clears
// currentClipName when that name matches no clip on the board, as Memo7 does here.
void TestModel::refreshTempClearsUnknownName() {
  BoardModel b;
  b.appendClip(ClipKind::Label);
  b.currentClipName = QStringLiteral("Label1");
  b.refreshKindCurrents();
  QCOMPARE(b.currentOf(ClipKind::Label), QStringLiteral("Label1"));
  b.currentClipName = QStringLiteral("Memo7");
  b.refreshKindCurrents();
  QVERIFY(b.currentClipName.isEmpty());
}

// Starting from an empty order, HTML1 is brought to front and ends last, so the saved list runs
// from back to front. Label1 and Image1 still come ahead of Memo1, which was sent to the back. A
// name need not belong to an appended clip to be placed.
void TestModel::zOrderForSavePutsBoardDrawnKindsFirst() {
  BoardModel b;
  b.setZOrder({});
  b.appendClip(ClipKind::Memo);
  b.appendClip(ClipKind::Label);
  b.appendClip(ClipKind::Image);
  b.bringToFront(QStringLiteral("HTML1"));
  b.sendToBack(QStringLiteral("Memo1"));
  QCOMPARE(b.zOrderForSave(), (QStringList{"Label1", "Image1", "Memo1", "HTML1"}));
}

// The names repeat Memo3 and include Label9, which the order lacks. The batch call must handle
// both exactly as the single calls do in sequence.
void TestModel::bringAllToFrontActsLikeOneByOne() {
  const QStringList start{"Memo1", "Memo2", "Label1", "Memo3", "Table1"};
  const QStringList names{"Memo3", "Memo1", "Memo3", "Label9"};
  BoardModel a, b;
  a.setZOrder(start);
  b.setZOrder(start);
  for (const QString &n : names)
    a.bringToFront(n);
  b.bringAllToFront(names);
  QCOMPARE(b.zOrder(), a.zOrder());
}

// In every row the board holds Memo1, Image1 and Label1 to Label3. A duplicate collapses, a
// missing label is added, and the labels end up last in number order. Label01, lower-case label1
// and Label4, which is not a clip of this board, stay where they are, so the labels go after them.
void TestModel::labelsComeToFront_data() {
  QTest::addColumn<QStringList>("start");
  QTest::addColumn<QStringList>("expected");
  const QStringList front{"Memo1", "Image1", "Label1", "Label2", "Label3"};
  QTest::newRow("already in front") << front << front;
  QTest::newRow("out of order") << QStringList{"Memo1", "Image1", "Label2", "Label1", "Label3"} << front;
  QTest::newRow("one under a memo") << QStringList{"Label1", "Memo1", "Image1", "Label2", "Label3"} << front;
  QTest::newRow("named twice") << QStringList{"Memo1", "Label3", "Image1", "Label1", "Label2", "Label3"} << front;
  QTest::newRow("one missing") << QStringList{"Memo1", "Image1", "Label1", "Label2"} << front;
  QTest::newRow("only names like theirs")
      << QStringList{"Memo1", "Image1", "Label01", "Label1", "Label2", "Label3"}
      << QStringList{"Memo1", "Image1", "Label01", "Label1", "Label2", "Label3"};
  QTest::newRow("a name in another case")
      << QStringList{"label1", "Memo1", "Image1", "Label1", "Label2", "Label3"}
      << QStringList{"label1", "Memo1", "Image1", "Label1", "Label2", "Label3"};
  QTest::newRow("a fourth number after them")
      << QStringList{"Memo1", "Image1", "Label1", "Label2", "Label3", "Label4"}
      << QStringList{"Memo1", "Image1", "Label4", "Label1", "Label2", "Label3"};
}

// Whatever order the board starts from, the labels end in front in their
// order; a board already so stays as it is and announces nothing.
void TestModel::labelsComeToFront() {
  QFETCH(QStringList, start);
  QFETCH(QStringList, expected);
  BoardModel b;
  b.appendClip(ClipKind::Memo);
  b.appendClip(ClipKind::Image);
  for (int i = 0; i < 3; ++i)
    b.appendClip(ClipKind::Label);
  b.setZOrder(start);
  int announced = 0;
  // Counts only clipChanged emissions whose flags include ZOrder; other changes are ignored.
  connect(&b, &BoardModel::clipChanged, &b, [&](ClipRecord *, ClipChanges changes) {
    if (changes & ClipChange::ZOrder) ++announced;
  });
  b.bringLabelsToFront();
  QCOMPARE(b.zOrder(), expected);
  QCOMPARE(announced > 0, start != expected);
}

// The desktop is 1000 x 800 with offset 1, so screen x equals virtual x minus 1. The left edge
// stops at -1, which is virtual 0. The size is raised to at least 8 x 8. The left may reach at
// most 1000 - 32 - 1 = 967, and the top 800 - 32 - 1 = 767.
void TestModel::boundsClamping_data() {
  QTest::addColumn<QRect>("in");
  QTest::addColumn<QRect>("out");
  // Virtual desktop 1000 x 800, offsets 1.
  QTest::newRow("inside") << QRect(10, 10, 100, 100) << QRect(10, 10, 100, 100);
  QTest::newRow("left of desktop") << QRect(-50, 10, 100, 100) << QRect(-1, 10, 100, 100);
  QTest::newRow("too small") << QRect(10, 10, 3, -4) << QRect(10, 10, 8, 8);
  QTest::newRow("last 32 pixels") << QRect(990, 790, 100, 100) << QRect(967, 767, 100, 100);
}

void TestModel::boundsClamping() {
  QFETCH(QRect, in);
  QFETCH(QRect, out);
  int l = in.x(), t = in.y(), w = in.width(), h = in.height();
  // clampClipBounds changes l, t, w and h in place.
  clampClipBounds(VirtualDesk{1, 1, 1000, 800}, l, t, w, h);
  QCOMPARE(QRect(l, t, w, h), out);
}

// The rows fit snapping left plus offset to the nearest multiple of 8, with halves rounding up,
// then subtracting the offset. For example, 12 + 1 = 13 goes to 16, giving 15, and 10 + 2 = 12 is
// a half and goes to 16, giving 14. A snap that lands below zero (2 + 1 = 3 goes to 0, giving -1)
// is lifted one step to 7.
void TestModel::gridSnapping_data() {
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("snapped");
  QTest::newRow("12 -> 15") << 1 << 12 << 15;
  QTest::newRow("10 -> 7") << 1 << 10 << 7;
  QTest::newRow("2 -> 7 (negative lifted)") << 1 << 2 << 7;
  QTest::newRow("scrolled 12 -> 14") << 2 << 12 << 14;
  QTest::newRow("scrolled 10 -> 14") << 2 << 10 << 14;
  QTest::newRow("scrolled 2 -> 6") << 2 << 2 << 6;
}

void TestModel::gridSnapping() {
  QFETCH(int, offset);
  QFETCH(int, left);
  QFETCH(int, snapped);
  // The 2000 x 2000 desktop is large enough that no clamp interferes with the snap.
  const QPoint p = snapToGrid(VirtualDesk{offset, offset, 2000, 2000}, 8, QPoint(left, left));
  QCOMPARE(p, QPoint(snapped, snapped));
}

// The clip is 200 x 100 with a margin of 5. A press close to an edge resizes toward it (-1 for
// left or top, 1 for right or bottom), and 0, 0 means the press moves the clip.
void TestModel::resizeDirAt_data() {
  QTest::addColumn<QPoint>("press");
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");
  QTest::newRow("3px inside bottom-right") << QPoint(197, 97) << 1 << 1;
  QTest::newRow("middle moves") << QPoint(100, 50) << 0 << 0;
  QTest::newRow("left edge") << QPoint(2, 50) << -1 << 0;
  QTest::newRow("top-right") << QPoint(198, 1) << 1 << -1;
}

void TestModel::resizeDirAt() {
  QFETCH(QPoint, press);
  QFETCH(int, dx);
  QFETCH(int, dy);
  QCOMPARE(corkle::resizeDirAt(press.x(), press.y(), 200, 100, 5), (ResizeDir{dx, dy}));
  // A clip narrower than two margins: the right test wins.
  QCOMPARE(corkle::resizeDirAt(3, 50, 6, 100, 5).dx, 1);
}

// The left edge at 100 would go to 180, making the width 50 - 80 = -30. The width is held at 8
// while the left edge still follows the mouse, so the right edge moves from 150 to 188 and the
// anchor stays put.
void TestModel::dragStepLeftEdgePastRightEdge() {
  const VirtualDesk desk{1, 1, 2000, 2000};
  QRect b(100, 100, 50, 50);
  QPoint anchor(2, 20);
  // Drag the left edge 80 pixels right: width stops at 8, the left edge follows the mouse.
  const DragStep s = dragStep(desk, b, anchor, {-1, 0}, QPoint(82, 20));
  QCOMPARE(s.bounds, QRect(180, 100, 8, 50));
  QCOMPARE(s.anchor, QPoint(2, 20));
}

void TestModel::dragStepAgainstDesktopEdgeKeepsGrabPoint() {
  const VirtualDesk desk{1, 1, 2000, 2000};
  QRect b(10, 10, 50, 50);
  const QPoint anchor(20, 20);
  // The left edge would go to 10 - 50 = -40 and is stopped at -1.
  DragStep s = dragStep(desk, b, anchor, {0, 0}, QPoint(-30, 20)); // 50 px left
  QCOMPARE(s.bounds.left(), -1);                                   // virtual left 0
  // The anchor keeps the unclamped shift: turning back moves the clip only
  // once the mouse is over the grabbed point again.
  QCOMPARE(s.anchor, QPoint(20, 20));
  // The mouse at 10 is still left of the grab point at 20, so the clip stays at the edge.
  s = dragStep(desk, s.bounds, s.anchor, {0, 0}, QPoint(10, 20));
  QCOMPARE(s.bounds.left(), -1);
  // Right edge inward past the minimum and back widens at once.
  s = dragStep(desk, QRect(0, 0, 50, 50), QPoint(48, 10), {1, 0}, QPoint(-20, 10));
  QCOMPARE(s.bounds.width(), 8);
  // Moving 20 pixels back widens the clip by the full 20, from 8 to 28.
  s = dragStep(desk, s.bounds, s.anchor, {1, 0}, QPoint(0, 10));
  QCOMPARE(s.bounds.width(), 28);
}

// Offsets 1, 1 turn the point (80, 10) into 81, 11. The far corner adds the size: 81 + 200 = 281
// and 11 + 100 = 111.
void TestModel::positionText() {
  QCOMPARE(corkle::positionText(QRect(0, 0, 200, 100), QPoint(80, 10), 1, 1),
           QStringLiteral("(81,11)-(281,111) 200x100"));
}

// The word local is matched in any case. A memo or label with no such file binds to its local
// document, but an existing file named Local wins and is loaded. For an image the same word gives
// PutBack. A table is never offered the file, an embedded document inserts the object, and a web
// page navigates whether or not a file exists.
void TestModel::headerFileAction_data() {
  QTest::addColumn<ClipKind>("kind");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("exists");
  QTest::addColumn<HeaderFileAction>("action");
  using A = HeaderFileAction;
  const ClipKind memo = ClipKind::Memo, label = ClipKind::Label, image = ClipKind::Image;
  QTest::newRow("memo file") << memo << "/a.txt" << true << A::LoadFile;
  QTest::newRow("memo local") << memo << "local" << false << A::BindToLocalDoc;
  QTest::newRow("memo file named local") << memo << "Local" << true << A::LoadFile;
  QTest::newRow("memo missing") << memo << "/nothing.txt" << false << A::FileNotFound;
  QTest::newRow("label local") << label << "LoCaL" << false << A::BindToLocalDoc;
  QTest::newRow("label missing") << label << "" << false << A::FileNotFound;
  QTest::newRow("image file") << image << "/a.bmp" << true << A::LoadFile;
  QTest::newRow("image local") << image << "LOCAL" << false << A::PutBack;
  QTest::newRow("image missing") << image << "/a.bmp" << false << A::FileNotFound;
  QTest::newRow("table") << ClipKind::Table << "/a.csv" << true << A::NotYetOffered;
  QTest::newRow("object") << ClipKind::EmbeddedDoc << "/a.doc" << true << A::InsertObject;
  QTest::newRow("web page") << ClipKind::WebPage << "https://example.org" << false << A::Navigate;
}

void TestModel::headerFileAction() {
  QFETCH(ClipKind, kind);
  QFETCH(QString, typed);
  QFETCH(bool, exists);
  QFETCH(HeaderFileAction, action);
  QCOMPARE(corkle::headerFileAction(kind, typed, exists), action);
}

namespace {
// Gives the board a w x h window at x 80, with horizontal and vertical scroll states reaching maxX
// and maxY.
void desk(BoardModel &b, int w, int h, int maxX, int maxY) {
  b.window = QRect(80, 0, w, h);
  b.horizontalBar = ScrollState{1, maxX, w, 1};
  b.verticalBar = ScrollState{1, maxY, h, 1};
}
} // namespace

// From position 1 the horizontal bar can reach 2000 - 800 = 1200, so the request for 5000 is cut
// to 1199. The returned point is that applied shift, and every clip moves left by it: 1500 - 1199
// = 301.
void TestModel::scrollChange() {
  BoardModel b;
  desk(b, 800, 600, 2000, 1500);
  ClipRecord *c = b.appendClip(ClipKind::Memo);
  c->left = 1500;
  c->top = 300;
  // clipAt(Memo, 1) is c itself, so the moves checked below are those of a closed clip.
  b.clipAt(ClipKind::Memo, 1)->layer = kClosedLayer; // closed clips move too
  QCOMPARE(clampScroll(b, 5000, 0), QPoint(1199, 0));
  QCOMPARE(b.horizontalBar.position, 1200);
  QCOMPARE(c->left, 301);
  QCOMPARE(clampScroll(b, 0, -100), QPoint(0, 0)); // already at the top
  // Both parts apply in full: left becomes 301 + 50 = 351 and top becomes 300 - 50 = 250.
  QCOMPARE(clampScroll(b, -50, 50), QPoint(-50, 50));
  QCOMPARE(QPoint(c->left, c->top), QPoint(351, 250));
  desk(b, 1000, 700, 3000, 3000);
  b.horizontalBar.position = 201;
  b.verticalBar.position = 101;
  // The caption shows the bar positions and adds the window size: 201 + 1000 = 1201 and 101 + 700
  // = 801.
  QCOMPARE(rangeCaption(b), QStringLiteral("(201,101)-(1201,801)"));
}

// Scrolling 2000 from position 1 shows 2001 to 2800. Shrinking the width to 1500 pulls the
// position back to 1500 - 800 = 700. The clip's screen left becomes its virtual 100 minus 699. The
// height cannot drop below the 600-pixel view.
void TestModel::virtualSizeShrinksBehindTheView() {
  BoardModel b;
  desk(b, 800, 600, 3000, 3000);
  ClipRecord *c = b.appendClip(ClipKind::Memo);
  c->left = 100;
  clampScroll(b, 2000, 0);                                  // view 2001..2800
  QCOMPARE(setVirtualSize(b, 1500, 500), QSize(1500, 600)); // not below the view
  QCOMPARE(b.horizontalBar.position, 700);
  QCOMPARE(b.horizontalBar.max, 1500);
  QCOMPARE(c->left, 100 - 699); // the clip kept its virtual place
  QCOMPARE(b.verticalBar.max, 600);
}

// The expected text is a sign or a space, one digit, a point and 14 decimals, then E, an exponent
// sign and four exponent digits: 23 characters in all.
void TestModel::float23_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("one") << 1.0 << " 1.00000000000000E+0000";
  QTest::newRow("two and a half") << 2.5 << " 2.50000000000000E+0000";
  QTest::newRow("half") << 0.5 << " 5.00000000000000E-0001";
  QTest::newRow("zero") << 0.0 << " 0.00000000000000E+0000";
  QTest::newRow("negative") << -12.0 << "-1.20000000000000E+0001";
}

void TestModel::float23() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(formatFloat23(value), text);
  QCOMPARE(formatFloat23(value).size(), 23);
  // Each row's text also parses back to exactly the same value.
  QCOMPARE(text.toDouble(), value);
}

// A default ClipFont has size 9. The rows fit height = -size x 4 / 3 and size = -height x 3 / 4,
// rounded: 12 gives -16, and -13 gives 9.75, which reads as 10.
void TestModel::fontSizeAndHeight() {
  ClipFont f;
  QCOMPARE(f.size(), 9);
  f.setSize(12);
  QCOMPARE(f.height, -16);
  f.setHeight(-13);
  QCOMPARE(f.size(), 10);
  // A damaged size gives a height in the height's own range, and the size
  // written from it gives that height again.
  for (int damaged : {1610612736, 32767, -2147483647 - 1}) {
    f.setSize(damaged);
    QVERIFY2(f.height >= -32767 && f.height <= 32767, qPrintable(QString::number(f.height)));
    ClipFont again;
    again.setSize(f.size());
    QCOMPARE(again.height, f.height);
  }
  // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4. A whole value such as 440 is left
  // alone.
  QCOMPARE(roundHalfEven(2.5), 2);
  QCOMPARE(roundHalfEven(3.5), 4);
  QCOMPARE(roundHalfEven(540.0 - 100), 440);
}

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
