// Rules of single clips that need no widget: a kind's defaults taken from
// and given to a clip, a memo turned into a label and back, and the sizes
// commands give a picture or a label.
#include "Board.h"
#include "ClipConversion.h"
#include "ClipDefaults.h"
#include "ClipSizing.h"

#include <QTest>

using namespace corkle;

namespace {
// Returns an equal font on every call, so a test compares a clip's font against a fresh call
// instead of keeping a copy; a carried-over font shows up as equal, and a font left at its own
// values generally does not.
ClipFont oddFont() {
  ClipFont f;
  f.name = QStringLiteral("Mono");
  f.height = -20;
  f.bold = true;
  f.color = 0x123456;
  return f;
}
} // namespace

class TestClipRules : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void defaultsRoundTripThroughTheSettings();
  void defaultsAreBroughtIntoRange_data();
  void defaultsAreBroughtIntoRange();
  void kindsWithoutDefaultsAreLeftAlone();
  void memoAndLabelConvert_data();
  void memoAndLabelConvert();
  void pictureSizeCommands_data();
  void pictureSizeCommands();
  void zoomToStartFrom_data();
  void zoomToStartFrom();
  void labelFitsItsText_data();
  void labelFitsItsText();
};

// Stores a memo, a label and a table as their kinds' defaults, then applies them to new records
// with id 2, which must come out with every stored value.
void TestClipRules::defaultsRoundTripThroughTheSettings() {
  BoardSettings s;
  MemoRecord m(1);
  m.width = 321, m.height = 45, m.color = 0xABCDEF, m.border = false, m.font = oddFont();
  LabelRecord l(1);
  l.width = 77, l.height = 12, l.color = 0x010203, l.font = oddFont(), l.transparent = true;
  l.alignment = LabelAlignment::Right, l.layout = LabelLayout::Middle, l.raised = false, l.bevelWidth = 4;
  TableRecord t(1);
  t.width = 300, t.height = 150, t.color = 0x0F0F0F, t.font = oddFont();
  t.colCount = 3, t.rowCount = 5, t.fixedCols = 2, t.fixedRows = 1;
  storeAsDefaults(m, s);
  storeAsDefaults(l, s);
  storeAsDefaults(t, s);
  // The label default keeps raised as a style string, so a label with raised false is stored as
  // "Lowered".
  QCOMPARE(s.labelDefault.style, QStringLiteral("Lowered"));

  MemoRecord m2(2);
  applyDefaults(m2, s);
  QCOMPARE(QList<int>({m2.width, m2.height, int(m2.color), int(m2.border)}),
           QList<int>({321, 45, 0xABCDEF, 0}));
  QCOMPARE(m2.font, oddFont());

  LabelRecord l2(2);
  applyDefaults(l2, s);
  // Right and Middle are compared as the integers 2 and 1, so this check depends on those enum
  // values.
  QCOMPARE(QList<int>({l2.width, l2.height, int(l2.color), l2.transparent, int(l2.alignment), int(l2.layout),
                       l2.raised, l2.bevelWidth}),
           QList<int>({77, 12, 0x010203, 1, 2, 1, 0, 4}));
  QCOMPARE(l2.font, oddFont());

  TableRecord t2(2);
  // The cell grid set before applying shows that applyDefaults resizes the grid rather than
  // replacing it.
  t2.cells = {{QStringLiteral("kept")}};
  applyDefaults(t2, s);
  QCOMPARE(
      QList<int>({t2.width, t2.height, int(t2.color), t2.colCount, t2.rowCount, t2.fixedCols, t2.fixedRows}),
      QList<int>({300, 150, 0x0F0F0F, 3, 5, 2, 1}));
  QCOMPARE(t2.font, oddFont());
  // The grid grows to the default's 5 rows, and the one existing row is padded to 3 columns with
  // its "kept" text still first.
  QCOMPARE(t2.cells.size(), 5);
  QCOMPARE(t2.cells[0], QStringList({QStringLiteral("kept"), QString(), QString()}));
}

// Worked cases: alignment and layout are held to 0..2 (-1 and -5 give 0, 3 and 9 give 2), the
// column count is at least 1 (0 gives 1), and fixed columns stay below the column count (2 of 2
// gives 1, -2 gives 0).
void TestClipRules::defaultsAreBroughtIntoRange_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<int>("layout");
  QTest::addColumn<QString>("style");
  QTest::addColumn<int>("colCount");
  QTest::addColumn<int>("fixedCols");
  // label alignment, layout, raised; table columns, fixed columns
  QTest::addColumn<QList<int>>("expected");
  QTest::newRow("in range") << 1 << 2 << "Raised" << 4 << 3 << QList<int>{1, 2, 1, 4, 3};
  QTest::newRow("below") << -1 << -5 << "Lowered" << 0 << -2 << QList<int>{0, 0, 0, 1, 0};
  // Only the exact spelling "Raised" makes a label raised, so the lower-case "raised" gives 0, the
  // same as "Lowered".
  QTest::newRow("above") << 3 << 9 << "raised" << 2 << 2 << QList<int>{2, 2, 0, 2, 1};
}

void TestClipRules::defaultsAreBroughtIntoRange() {
  QFETCH(int, alignment);
  QFETCH(int, layout);
  QFETCH(QString, style);
  QFETCH(int, colCount);
  QFETCH(int, fixedCols);
  QFETCH(QList<int>, expected);
  BoardSettings s;
  s.labelDefault.alignment = static_cast<LabelAlignment>(alignment);
  s.labelDefault.layout = static_cast<LabelLayout>(layout);
  s.labelDefault.style = style;
  s.tableDefault.colCount = colCount;
  s.tableDefault.fixedCols = fixedCols;
  LabelRecord l(1);
  TableRecord t(1);
  applyDefaults(l, s);
  applyDefaults(t, s);
  QCOMPARE(QList<int>({int(l.alignment), int(l.layout), l.raised, t.colCount, t.fixedCols}), expected);
  // The column widths are resized to match the column count after it has been clamped.
  QCOMPARE(t.colWidths.size(), t.colCount);
}

// Every kind in kSaveOrder is checked; a kind without defaults keeps the width it was made with
// even though all five default widths are set to 999.
void TestClipRules::kindsWithoutDefaultsAreLeftAlone() {
  BoardSettings s;
  s.memoDefault.width = s.labelDefault.width = s.tableDefault.width = s.oleDefault.width =
      s.htmlDefault.width = 999;
  for (ClipKind kind : kSaveOrder) {
    auto clip = makeClip(kind, 1);
    const int before = clip->width;
    applyDefaults(*clip, s);
    QCOMPARE(clip->width == 999, hasClipDefaults(kind));
    if (!hasClipDefaults(kind)) QCOMPARE(clip->width, before);
  }
  // Storing a picture as defaults must change none of the memo, label or table defaults.
  BoardSettings untouched;
  ImageRecord img(1);
  img.width = 5;
  storeAsDefaults(img, untouched);
  QCOMPARE(untouched.memoDefault.width, BoardSettings().memoDefault.width);
  QCOMPARE(untouched.labelDefault.width, BoardSettings().labelDefault.width);
  QCOMPARE(untouched.tableDefault.width, BoardSettings().tableDefault.width);
}

void TestClipRules::memoAndLabelConvert_data() {
  QTest::addColumn<bool>("fromMemo");
  QTest::newRow("memo to label") << true;
  QTest::newRow("label to memo") << false;
}

void TestClipRules::memoAndLabelConvert() {
  QFETCH(bool, fromMemo);
  BoardModel board;
  // The defaults set here are the opposite of what the converted clip must get: a new clip would
  // snap to the grid, and labels and memos would default to transparent and bordered.
  board.settings.gridEnable = true; // a new clip snaps; the converted one keeps the old place
  board.settings.labelDefault.transparent = true;
  board.settings.memoDefault.border = true;
  ClipRecord *old = board.appendClip(fromMemo ? ClipKind::Memo : ClipKind::Label);
  old->left = 13, old->top = 27, old->width = 150, old->height = 61;
  old->layer = 6;
  old->execFile = QStringLiteral("a.exe"), old->execDir = QStringLiteral("C:\\"),
  old->execDoc = QStringLiteral("d");
  old->comment = QStringLiteral("メモ"), old->locked = true;
  if (fromMemo) {
    auto *m = static_cast<MemoRecord *>(old);
    m->text = QStringLiteral("一行目\r\n二行目"), m->font = oddFont(), m->color = 0x445566;
  } else {
    auto *l = static_cast<LabelRecord *>(old);
    l->text = QStringLiteral("一行目\r\n二行目"), l->font = oddFont(), l->color = 0x445566;
  }
  // The name is read before conversion, so the check below can find the old clip by name
  // afterward.
  const QString oldName = old->name();

  // Each branch is cast to ClipRecord * because the label and memo pointers have no common type
  // for the conditional operator.
  ClipRecord *made = fromMemo
                         ? static_cast<ClipRecord *>(addLabelFromMemo(board, *static_cast<MemoRecord *>(old)))
                         : addMemoFromLabel(board, *static_cast<LabelRecord *>(old));
  QCOMPARE(made->kind, fromMemo ? ClipKind::Label : ClipKind::Memo);
  QVERIFY(board.clip(oldName)); // the caller closes it
  QCOMPARE(QList<int>({made->left, made->top, made->width, made->height, made->layer}),
           QList<int>({13, 27, 150, 61, 6}));
  QCOMPARE(QStringList({made->execFile, made->execDir, made->execDoc, made->comment}),
           QStringList({"a.exe", "C:\\", "d", "メモ"}));
  QVERIFY(made->locked);
  if (fromMemo) {
    auto *l = static_cast<LabelRecord *>(made);
    QCOMPARE(l->text, QStringLiteral("一行目\r\n二行目"));
    QCOMPARE(l->font, oddFont());
    QCOMPARE(l->color, ColorRef(0x445566));
    // A label made from a memo is never transparent, and a memo made from a label never has a
    // border, whatever the board's defaults are.
    QVERIFY(!l->transparent); // whatever the defaults say
  } else {
    auto *m = static_cast<MemoRecord *>(made);
    QCOMPARE(m->text, QStringLiteral("一行目\r\n二行目"));
    QCOMPARE(m->font, oddFont());
    QCOMPARE(m->color, ColorRef(0x445566));
    QVERIFY(!m->border);
    // The converted size is also recorded as the memo's normal size.
    QCOMPARE(QList<int>({m->normalWidth, m->normalHeight}), QList<int>({150, 61}));
  }
}

void TestClipRules::pictureSizeCommands_data() {
  QTest::addColumn<QString>("command"); // reduce, natural or a zoom percentage
  QTest::addColumn<QSize>("natural");
  QTest::addColumn<int>("left");
  QTest::addColumn<bool>("locked");
  QTest::addColumn<bool>("done");
  QTest::addColumn<QRect>("expected"); // left, top 0, width, height
  // The picture starts at 10 by 10 and has a natural size of 400 by 100; a locked picture reports
  // false and keeps both its 10 by 10 size and its place.
  const QSize wide(400, 100);
  QTest::newRow("reduce") << "reduce" << wide << 50 << false << true << QRect(50, 0, 200, 50);
  // The reduced width is 200, so at left -197 only 3 pixels lie right of x 0; that is too few, and
  // left moves to 0, while at -196 four pixels show and left is kept.
  QTest::newRow("reduce, 3 pixels show") << "reduce" << wide << -197 << false << true << QRect(0, 0, 200, 50);
  QTest::newRow("reduce, 4 pixels show")
      << "reduce" << wide << -196 << false << true << QRect(-196, 0, 200, 50);
  QTest::newRow("reduce locked") << "reduce" << wide << -197 << true << false << QRect(-197, 0, 10, 10);
  QTest::newRow("natural keeps the place")
      << "natural" << wide << -397 << false << true << QRect(-397, 0, 400, 100);
  QTest::newRow("natural locked") << "natural" << wide << 0 << true << false << QRect(0, 0, 10, 10);
  QTest::newRow("zoom") << "50" << wide << 5 << false << true << QRect(5, 0, 200, 50);
  // At 5 percent the picture would be 20 by 5; it is raised to 64 by 16, the same size as 16
  // percent, and keeps its 4 to 1 shape.
  QTest::newRow("zoom below the minimum") << "5" << wide << 5 << false << true << QRect(5, 0, 64, 16);
  // At 16 percent the size is 64 by 16, and at left -62 only 2 pixels show, so left moves to 0.
  QTest::newRow("zoom, 2 pixels show") << "16" << wide << -62 << false << true << QRect(0, 0, 64, 16);
  QTest::newRow("zoom without a natural size")
      << "1" << QSize(0, 0) << 0 << false << true << QRect(0, 0, 32, 32);
  QTest::newRow("zoom locked") << "50" << wide << 0 << true << false << QRect(0, 0, 10, 10);
}

void TestClipRules::pictureSizeCommands() {
  QFETCH(QString, command);
  QFETCH(QSize, natural);
  QFETCH(int, left);
  QFETCH(bool, locked);
  QFETCH(bool, done);
  QFETCH(QRect, expected);
  ImageRecord img(1);
  img.naturalWidth = natural.width();
  img.naturalHeight = natural.height();
  img.left = left;
  img.top = 0;
  // The 10 by 10 size marks what a refused command leaves unchanged.
  img.width = img.height = 10;
  img.locked = locked;
  bool result = false;
  if (command == QLatin1String("reduce"))
    result = reducePictureClip(img, 100);
  else if (command == QLatin1String("natural"))
    result = showNaturalSize(img);
  else
    result = zoomPictureClip(img, command.toInt());
  QCOMPARE(result, done);
  QCOMPARE(QRect(img.left, img.top, img.width, img.height), expected);
}

// The percentage is width times 100 over the natural width, rounded: 2 of 3 is 66.67, which gives
// 67.
void TestClipRules::zoomToStartFrom_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("naturalWidth");
  QTest::addColumn<int>("percent");
  QTest::newRow("half") << 200 << 400 << 50;
  QTest::newRow("a third rounds") << 1 << 3 << 33;
  QTest::newRow("two thirds rounds") << 2 << 3 << 67;
  QTest::newRow("enlarged") << 300 << 100 << 300;
  // A natural width of 0 acts as a width of 1, so a width of 7 gives 700.
  QTest::newRow("no natural width") << 7 << 0 << 700;
}

void TestClipRules::zoomToStartFrom() {
  QFETCH(int, width);
  QFETCH(int, naturalWidth);
  QFETCH(int, percent);
  ImageRecord img(1);
  img.width = width;
  img.naturalWidth = naturalWidth;
  QCOMPARE(currentZoomPercent(img), percent);
}

// Width is the text width plus twice marginH (40 + 6 = 46); height is the larger of the text
// height and the line height plus twice marginV (one line: 18 + 4 = 22; two lines: 30 + 4 = 34).
void TestClipRules::labelFitsItsText_data() {
  QTest::addColumn<QSize>("text");
  QTest::addColumn<int>("lineHeight");
  QTest::addColumn<QSize>("expected");
  QTest::newRow("one line") << QSize(40, 15) << 18 << QSize(46, 22);
  QTest::newRow("two lines") << QSize(40, 30) << 15 << QSize(46, 34);
  // Empty text still gets one line's height: 18 + 4 = 22, with a width of only the margins, 6.
  QTest::newRow("no text keeps a line") << QSize(0, 0) << 18 << QSize(6, 22);
}

void TestClipRules::labelFitsItsText() {
  QFETCH(QSize, text);
  QFETCH(int, lineHeight);
  QFETCH(QSize, expected);
  LabelDefaults d;
  d.marginH = 3;
  d.marginV = 2;
  LabelRecord l(1);
  l.left = 9;
  fitLabelToText(l, text, lineHeight, d);
  QCOMPARE(QSize(l.width, l.height), expected);
  // Fitting moves no edge but the size: left stays at 9, and alignment and layout both read 1
  // afterward.
  QCOMPARE(QList<int>({l.left, int(l.alignment), int(l.layout)}), QList<int>({9, 1, 1}));
}

QTEST_GUILESS_MAIN(TestClipRules)
#include "tst_cliprules.moc"
