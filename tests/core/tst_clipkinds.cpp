// Rules of the label, picture and table clips that need no widget: the
// table's CSV text and commands, picture sizes and the frame's bevel.
#include "FrameShade.h"
#include "ImageRules.h"
#include "TableCodec.h"
#include "TableRules.h"

#include <QTest>

using namespace corkle;

namespace {
// Sets the grid size and calls normaliseCells so that the cells lists match colCount and rowCount
// before any cell is indexed.
void sized(TableRecord &t, int cols, int rows) {
  t.colCount = cols;
  t.rowCount = rows;
  normaliseCells(t);
}
} // namespace

class TestClipKinds : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void decodeGrowsTheGrid();
  void decodeAtCursorKeepsEveryCell();
  void decodeRefusesGridsBeyondTheLargestTable_data();
  void decodeRefusesGridsBeyondTheLargestTable();
  void encodeEmptyGrid();
  void encodeLimitKeepsTheCrossingRow();
  void encodeWithoutLimitKeepsEverything();
  void quotedFieldsAndJapanese();
  void cellsTheWriterCannotHoldWhole_data();
  void cellsTheWriterCannotHoldWhole();
  void rowAndColumnCommands();
  void prefixSearch();
  void prefixSearchUpperCasesAsciiOnly_data();
  void prefixSearchUpperCasesAsciiOnly();
  void prefixSearchColumnMustBeANumber();
  void searchSeesTypedCharactersOnly_data();
  void searchSeesTypedCharactersOnly();
  void settingsSizes_data();
  void settingsSizes();
  void moveRowShiftsTheRowsBetween();
  void imageSizes_data();
  void imageSizes();
  void pastedMetafileType();
  void bevelOverUniformBackground();
  void bevelWidths_data();
  void bevelWidths();
};

void TestClipKinds::decodeGrowsTheGrid() {
  TableRecord t(1);
  sized(t, 2, 2);
  decodeTable(t, "a,b,c\r\nd,e\r\nf\r\n", true);
  QCOMPARE(t.colCount, 3);
  QCOMPARE(t.rowCount, 3);
  QCOMPARE(t.cells[0], (QStringList{"a", "b", "c"}));
  QCOMPARE(t.cells[1], (QStringList{"d", "e", ""}));
  QCOMPARE(t.cells[2], (QStringList{"f", "", ""}));
  // Decoding whole again clears what was there; the grid never shrinks.
  decodeTable(t, "x\n", true);
  QCOMPARE(t.cells[0], (QStringList{"x", "", ""}));
  QCOMPARE(t.cells[2], (QStringList{"", "", ""}));
  QCOMPARE(t.rowCount, 3);
}

void TestClipKinds::decodeAtCursorKeepsEveryCell() {
  TableRecord t(1);
  sized(t, 3, 3);
  // Pasting a 3×2 block at column 2, row 2 of a 3×3 grid needs 2 + 3 = 5 columns and 2 + 2 = 4
  // rows. The grid grows to that size, and "6" lands at row 3, column 4. The whole encoding then
  // writes that row as two empty cells followed by 4, 5 and 6.
  decodeTable(t, "1,2,3\n4,5,6\n", false, 2, 2);
  QCOMPARE(t.colCount, 5);
  QCOMPARE(t.rowCount, 4);
  QCOMPARE(t.cells[3][4], QStringLiteral("6"));
  // Everything pasted is saved.
  QVERIFY(encodeTable(t, true).contains(",,4,5,6\r\n"));
}

void TestClipKinds::decodeRefusesGridsBeyondTheLargestTable_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("fits");
  // Builds n copies of line, each ending in CRLF.
  const auto lines = [](int n, const QString &line) {
    QString text;
    for (int i = 0; i < n; ++i)
      text += line + QStringLiteral("\r\n");
    return text;
  };
  // 6 KB of commas and line breaks that would be 4 million cells.
  QTest::newRow("2,000 commas then 2,000 lines")
      << QString(2000, QLatin1Char(',')) + lines(2000, QString()) << 0 << 0 << false;
  // n commas make n + 1 columns. So kMaxTableCols - 1 commas are exactly the widest table, and
  // kMaxTableCols commas are one column too many.
  QTest::newRow("widest table") << QString(kMaxTableCols - 1, QLatin1Char(',')) << 0 << 0 << true;
  QTest::newRow("one column more") << QString(kMaxTableCols, QLatin1Char(',')) << 0 << 0 << false;
  // Commas inside a quoted field belong to the cell, so this line is one column wide.
  QTest::newRow("a comma in quotes is no column")
      << QStringLiteral("\"") + QString(kMaxTableCols, QLatin1Char(',')) + QStringLiteral("\"") << 0 << 0
      << true;
  QTest::newRow("longest table") << lines(kMaxTableRows, QStringLiteral("x")) << 0 << 0 << true;
  QTest::newRow("one row more") << lines(kMaxTableRows + 1, QStringLiteral("x")) << 0 << 0 << false;
  // Pasted at a cell, the block counts from there.
  QTest::newRow("paste that reaches past the columns")
      << QString(kMaxTableCols - 2, QLatin1Char(',')) << 2 << 0 << false;
  QTest::newRow("paste that reaches past the rows")
      << lines(kMaxTableRows - 1, QStringLiteral("x")) << 0 << 2 << false;
}

void TestClipKinds::decodeRefusesGridsBeyondTheLargestTable() {
  QFETCH(QString, text);
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(bool, fits);
  TableRecord t(1);
  sized(t, 3, 3);
  t.cells[2][2] = QStringLiteral("kept");
  // decodeTable returns whether the block fits. Only the paste at (0, 0) decodes whole; a paste at
  // any other cell is partial.
  QCOMPARE(decodeTable(t, text, col == 0 && row == 0, col, row), fits);
  if (fits) {
    QVERIFY(t.colCount <= kMaxTableCols && t.rowCount <= kMaxTableRows);
    return;
  }
  // Refused whole: the table is as it was.
  QCOMPARE(t.colCount, 3);
  QCOMPARE(t.rowCount, 3);
  QCOMPARE(t.cells[2][2], QStringLiteral("kept"));
}

void TestClipKinds::encodeEmptyGrid() {
  TableRecord t(1);
  sized(t, 3, 2);
  QCOMPARE(encodeTable(t, true), QStringLiteral(",,\r\n,,\r\n"));
  TableRecord s(1);
  sized(s, 3, 3);
  decodeTable(s, "a,b,c\nd,e,f\ng,h,i\n", true);
  QCOMPARE(encodeTable(s, false, QRect(QPoint(1, 1), QPoint(2, 2))), QStringLiteral("e,f\r\nh,i\r\n"));
}

void TestClipKinds::encodeLimitKeepsTheCrossingRow() {
  TableRecord t(1);
  sized(t, 10, 10);
  // Each row: 10 cells of 500 characters = 5009 + 2 characters; row 7 crosses 32000.
  for (auto &row : t.cells)
    for (auto &cell : row)
      cell = QString(500, QLatin1Char('x'));
  bool cut = false;
  // Six rows come to 6 × 5011 = 30066 characters, and the seventh brings the total to 35077, past
  // 32000. That row is still written whole, then output stops and cut is set, which leaves seven
  // line breaks.
  const QString text = encodeTable(t, true, QRect(), true, &cut);
  QVERIFY(cut);
  QCOMPARE(text.count(QLatin1String("\r\n")), 7);
}

void TestClipKinds::encodeWithoutLimitKeepsEverything() {
  TableRecord t(1);
  sized(t, 10, 10);
  for (auto &row : t.cells)
    for (auto &cell : row)
      cell = QString(500, QLatin1Char('x'));
  // cut starts true so that the test sees the encoder clear it when the limit is off.
  bool cut = true;
  const QString text = encodeTable(t, true, QRect(), false, &cut);
  QVERIFY(!cut);
  QCOMPARE(text.count(QLatin1String("\r\n")), 10);
  TableRecord back(1);
  sized(back, 1, 1);
  // The one-cell record grows to 10×10 on decode, and the round trip gives back every cell.
  decodeTable(back, text, true);
  QCOMPARE(back.cells, t.cells);
}

void TestClipKinds::quotedFieldsAndJapanese() {
  TableRecord t(1);
  sized(t, 2, 1);
  // The quoted field keeps its comma and loses its quotes; the Japanese text passes through
  // unchanged.
  decodeTable(t, "名前,\"東京, 日本\"\r\n", true);
  QCOMPARE(t.cells[0], (QStringList{"名前", "東京, 日本"}));
  // A cell with a comma is written so that it reads back as one cell.
  const QString text = encodeTable(t, true);
  QCOMPARE(text, QStringLiteral("名前,\"東京, 日本\"\r\n"));
  TableRecord back(2);
  sized(back, 1, 1);
  decodeTable(back, text, true);
  QCOMPARE(back.cells, t.cells);
}

// The writer has no escape for a quote. A cell with a comma is written in quotes, with its own
// quotes dropped. Leading quotes and blanks are stripped, line breaks become single spaces, and
// surrounding blanks and tabs are trimmed. "back" is what a later read of that field gives.
void TestClipKinds::cellsTheWriterCannotHoldWhole_data() {
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("field"); // as written
  QTest::addColumn<QString>("back");  // as read back
  QTest::newRow("comma and quote") << "a,\"b\" c"
                                   << "\"a,b c\""
                                   << "a,b c";
  QTest::newRow("quote then comma") << "say \"hi\", bye"
                                    << "\"say hi, bye\""
                                    << "say hi, bye";
  // Only the leading quote goes; the trailing one stays, and without a comma no quotes are added.
  QTest::newRow("leading quote") << "\"abc\""
                                 << "abc\""
                                 << "abc\"";
  // Stripping at the start removes quotes and blanks together, up to the first other character.
  QTest::newRow("leading quotes and blank") << "\" \"x\"y"
                                            << "x\"y"
                                            << "x\"y";
  QTest::newRow("only quotes") << "\"\""
                               << ""
                               << "";
  QTest::newRow("inner quote") << "5\" floppy"
                               << "5\" floppy"
                               << "5\" floppy";
  QTest::newRow("comma") << "a,b"
                         << "\"a,b\""
                         << "a,b";
  // CRLF and LF each become one space.
  QTest::newRow("line breaks") << "two\r\nlines\nhere"
                               << "two lines here"
                               << "two lines here";
  QTest::newRow("blanks around") << " \tpad "
                                 << "pad"
                                 << "pad";
  // U+FEFF is left alone inside a cell when it is not at the start of the written text.
  QTest::newRow("zero-width no-break space inside the text")
      << QString(QChar(0xFEFF)) + "\x05x" << QString(QChar(0xFEFF)) + "\x05x"
      << QString(QChar(0xFEFF)) + "\x05x";
  // Blanks are trimmed first, and the commas left over cause quoting: " ,x, " becomes ",x," in
  // quotes.
  QTest::newRow("quoted blanks around comma") << " ,x, "
                                              << "\",x,\""
                                              << ",x,";
}

void TestClipKinds::cellsTheWriterCannotHoldWhole() {
  QFETCH(QString, cell);
  QFETCH(QString, field);
  QFETCH(QString, back);
  TableRecord t(1);
  sized(t, 3, 1);
  t.cells[0] = QStringList{"first", cell, "last"};
  const QString text = encodeTable(t, true);
  QCOMPARE(text, "first," + field + ",last\r\n");
  // The row keeps its cells, the cell what the format can hold, and the
  // next save writes the same line again.
  TableRecord read(2);
  sized(read, 1, 1);
  // Reading into a 1×1 record grows it to three columns.
  decodeTable(read, text, true);
  QCOMPARE(read.cells, (QList<QStringList>{{"first", back, "last"}}));
  // Encoding what was read gives the same line, so a second save changes nothing.
  QCOMPARE(encodeTable(read, true), text);

  // Only at the very start of the text would it read as a byte order mark.
  t.cells[0] = QStringList{QString(QChar(0xFEFF)) + "a", QString(QChar(0xFEFF)) + "b", "c"};
  // In the first cell U+FEFF would begin the text, so it is dropped there; in the second cell it
  // stays.
  QCOMPARE(encodeTable(t, true), "a," + QString(QChar(0xFEFF)) + "b,c\r\n");
}

void TestClipKinds::rowAndColumnCommands() {
  TableRecord t(1);
  sized(t, 3, 10);
  t.cells[4][1] = "keep";
  // insertColumn puts an empty column at index 1, so "keep" moves from column 1 to column 2.
  // insertRow at 4 likewise moves it from row 4 to row 5.
  insertColumn(t, 1);
  QCOMPARE(t.colCount, 4);
  QCOMPARE(t.cells[4][1], QString());
  QCOMPARE(t.cells[4][2], QStringLiteral("keep"));
  insertRow(t, 4);
  QCOMPARE(t.rowCount, 11);
  QCOMPARE(t.cells[5][2], QStringLiteral("keep"));
  // Deleting the inserted row and column brings the grid back to 3 columns by 10 rows.
  deleteRow(t, 5);
  deleteColumn(t, 2);
  QCOMPARE(t.rowCount, 10);
  QCOMPARE(t.colCount, 3);
  TableRecord one(1);
  sized(one, 2, 1);
  one.cells[0][0] = "x";
  // Deleting the only row keeps one row but empties it. Deleting columns stops at one column.
  deleteRow(one, 0);
  QCOMPARE(one.rowCount, 1);
  QCOMPARE(one.cells[0], (QStringList{"", ""}));
  deleteColumn(one, 0);
  deleteColumn(one, 0);
  QCOMPARE(one.colCount, 1);
}

// prefixSearchKey works only on read-only tables, and accCol is the one-based column compared,
// here the second. Typed characters collect upper-cased in s.text. Each key returns the first row
// whose cell starts with that text, or -1.
void TestClipKinds::prefixSearch() {
  TableRecord t(1);
  sized(t, 2, 4);
  decodeTable(t, "1,zeta\n2,abacus\n3,Abc\n4,b\n", true);
  t.readOnly = true;
  t.accCol = "2";
  PrefixSearch s;
  // "A" and "AB" both find "abacus" at row 1, before "Abc". "ABC" no longer matches "abacus" and
  // finds row 2.
  QCOMPARE(prefixSearchKey(t, s, "a", false), 1);
  QCOMPARE(prefixSearchKey(t, s, "B", false), 1);
  QCOMPARE(s.text, QStringLiteral("AB"));
  QCOMPARE(prefixSearchKey(t, s, "c", false), 2);
  // Backspace shortens without searching again; a blank clears.
  QCOMPARE(prefixSearchKey(t, s, "\b", true), -1);
  QCOMPARE(s.text, QStringLiteral("AB"));
  QVERIFY(s.panelVisible);
  // A blank empties the text and hides the panel.
  QCOMPARE(prefixSearchKey(t, s, " ", false), -1);
  QVERIFY(s.text.isEmpty());
  QVERIFY(!s.panelVisible);
  // Editable tables do not search.
  t.readOnly = false;
  QCOMPARE(prefixSearchKey(t, s, "z", false), -1);
}

// Upper-casing touches only ASCII letters, both in the typed text and in the cells. "A" finds
// "abc" but not "ＡＢＣ". "é" and "É" each find only their own row, "ß" never becomes "SS", and
// full-width "ａ" matches nothing. Each case checks the result after its last character.
void TestClipKinds::prefixSearchUpperCasesAsciiOnly_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("row");
  // Rows: "école", "École", "straße", "ＡＢＣ", "abc".
  QTest::newRow("ascii finds either case") << "A" << 4;
  QTest::newRow("accented letter as typed") << "é" << 0;
  QTest::newRow("accented capital as typed") << "É" << 1;
  QTest::newRow("no folding of sharp s") << "STRASS" << -1;
  QTest::newRow("sharp s as typed") << "straß" << 2;
  QTest::newRow("full-width letters stay") << "ａ" << -1;
}

void TestClipKinds::prefixSearchUpperCasesAsciiOnly() {
  QFETCH(QString, typed);
  QFETCH(int, row);
  TableRecord t(1);
  sized(t, 1, 5);
  decodeTable(t, "école\nÉcole\nstraße\nＡＢＣ\nabc\n", true);
  t.readOnly = true;
  PrefixSearch s;
  int found = -1;
  for (const QChar c : typed)
    found = prefixSearchKey(t, s, QString(c), false);
  QCOMPARE(found, row);
}

void TestClipKinds::prefixSearchColumnMustBeANumber() {
  TableRecord t(1);
  sized(t, 2, 2);
  decodeTable(t, "a,b\nc,d\n", true);
  t.readOnly = true;
  t.accCol = "1";
  PrefixSearch s;
  QString error;
  // accCol "1" is the first column, where "C" finds row 1.
  QCOMPARE(prefixSearchKey(t, s, "c", false, &error), 1);
  QVERIFY(error.isEmpty());
  t.accCol = "one";
  // A column that is not a number makes the key return -1 with an error message, and the typed "x"
  // is not added.
  QCOMPARE(prefixSearchKey(t, s, "x", false, &error), -1);
  QCOMPARE(error, QStringLiteral("'one' は整数ではありません"));
  // The key stops there: what was typed before stays.
  QCOMPARE(s.text, QStringLiteral("C"));
  // Switched off by zero: no error, and the search ends.
  t.accCol = "0";
  QCOMPARE(prefixSearchKey(t, s, "x", false, &error), -1);
  QVERIFY(error.isEmpty());
  QVERIFY(s.text.isEmpty());
}

// keyTypesCharacter is true for keys whose text is a character, control characters included:
// Enter, Esc, Backspace and Ctrl+C. It is false for keys with no text, and for Delete even though
// its text is 0x7f.
void TestClipKinds::searchSeesTypedCharactersOnly_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("types");
  QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
  QTest::newRow("blank") << int(Qt::Key_Space) << " " << true;
  QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << true;
  QTest::newRow("esc") << int(Qt::Key_Escape) << "\x1b" << true;
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << true;
  QTest::newRow("ctrl+c") << int(Qt::Key_C) << "\x03" << true;
  QTest::newRow("down") << int(Qt::Key_Down) << "" << false;
  QTest::newRow("page up") << int(Qt::Key_PageUp) << "" << false;
  QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << false;
  QTest::newRow("shift") << int(Qt::Key_Shift) << "" << false;
  QTest::newRow("f2") << int(Qt::Key_F2) << "" << false;
}

void TestClipKinds::searchSeesTypedCharactersOnly() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(bool, types);
  QCOMPARE(keyTypesCharacter(key, text), types);
}

void TestClipKinds::settingsSizes_data() {
  QTest::addColumn<QStringList>("fields"); // columns, rows, fixed columns, fixed rows, width
  QTest::addColumn<bool>("withWidth");
  QTest::addColumn<int>("badField");
  QTest::addColumn<QString>("message");
  // Fields are trimmed before parsing, so " 20 " reads as 20.
  QTest::newRow("all good") << QStringList{"5", " 20 ", "1", "2", "80"} << true << -1 << QString();
  QTest::newRow("largest grid") << QStringList{"256", "32767", "255", "32766", "32767"} << true << -1
                                << QString();
  QTest::newRow("too many columns") << QStringList{"257", "10", "0", "0", "64"} << true << 0
                                    << "列数は 1 から 256 までの整数で指定してください";
  QTest::newRow("no columns") << QStringList{"0", "10", "0", "0", "64"} << true << 0
                              << "列数は 1 から 256 までの整数で指定してください";
  QTest::newRow("too many rows") << QStringList{"10", "40000", "0", "0", "64"} << true << 1
                                 << "行数は 1 から 32767 までの整数で指定してください";
  // The fixed counts must leave at least one free column and row. With 3 columns, fixed columns
  // run from 0 to 2; with 10 rows, fixed rows run from 0 to 9.
  QTest::newRow("fixed columns fill the grid") << QStringList{"3", "10", "3", "0", "64"} << true << 2
                                               << "固定列数は 0 から 2 までの整数で指定してください";
  QTest::newRow("negative fixed rows") << QStringList{"3", "10", "0", "-1", "64"} << true << 3
                                       << "固定行数は 0 から 9 までの整数で指定してください";
  // "1O" holds a letter, so it is not a number, and field 1 is reported.
  QTest::newRow("not a number") << QStringList{"3", "1O", "0", "0", "64"} << true << 1
                                << "'1O' は整数ではありません";
  QTest::newRow("zero width") << QStringList{"3", "10", "0", "0", "0"} << true << 4
                              << "列幅は 1 から 32767 までの整数で指定してください";
  // With withWidth false the fifth field is not read, so "wide" causes no error.
  QTest::newRow("width unused") << QStringList{"3", "10", "0", "0", "wide"} << false << -1 << QString();
}

void TestClipKinds::settingsSizes() {
  QFETCH(QStringList, fields);
  QFETCH(bool, withWidth);
  QFETCH(int, badField);
  QFETCH(QString, message);
  TableSizes sizes;
  // bad starts at 99 so that the test sees readTableSizes set it: to -1 on success, or to the
  // index of the first bad field. The call returns the error message, which is empty on success.
  int bad = 99;
  QCOMPARE(readTableSizes({fields[0], fields[1], fields[2], fields[3], fields[4]}, withWidth, sizes, &bad),
           message);
  QCOMPARE(bad, badField);
  if (message.isEmpty()) {
    QCOMPARE(sizes.colCount, fields[0].trimmed().toInt());
    QCOMPARE(sizes.rowCount, fields[1].trimmed().toInt());
    QCOMPARE(sizes.fixedRows, fields[3].toInt());
  }
}

void TestClipKinds::moveRowShiftsTheRowsBetween() {
  TableRecord t(1);
  sized(t, 1, 4);
  decodeTable(t, "a\nb\nc\nd\n", true);
  // moveRow takes the row at the first index out and inserts it at the second. Moving "a" from 0
  // to 2 shifts "b" and "c" up; moving "d" from 3 to 1 then pushes "c" and "a" down.
  moveRow(t, 0, 2);
  QCOMPARE(t.cells, (QList<QStringList>{{"b"}, {"c"}, {"a"}, {"d"}}));
  moveRow(t, 3, 1);
  QCOMPARE(t.cells, (QList<QStringList>{{"b"}, {"d"}, {"c"}, {"a"}}));
  // A target equal to the row count is ignored.
  moveRow(t, 1, 4); // past the end: nothing moves
  QCOMPARE(t.cells, (QList<QStringList>{{"b"}, {"d"}, {"c"}, {"a"}}));
  QCOMPARE(t.rowCount, 4);
}

void TestClipKinds::imageSizes_data() {
  QTest::addColumn<QSize>("natural");
  QTest::addColumn<QSize>("reduced");
  QTest::addColumn<int>("minZoom");
  // reducedSize with 100 halves 400×100 to 200×50, doubles 50×50 to 100×100, and turns 64×64 into
  // 100×100.
  QTest::newRow("400x100") << QSize(400, 100) << QSize(200, 50) << 16;
  QTest::newRow("50x50 grows") << QSize(50, 50) << QSize(100, 100) << 64;
  QTest::newRow("64x64") << QSize(64, 64) << QSize(100, 100) << 50;
}

void TestClipKinds::imageSizes() {
  QFETCH(QSize, natural);
  QFETCH(QSize, reduced);
  QFETCH(int, minZoom);
  QCOMPARE(reducedSize(natural, 100), reduced);
  QCOMPARE(minimumZoom(natural), minZoom);
  QVERIFY(isReducedSize(reduced, 100));
  // Three times the natural size is not a reduced size for 100.
  QVERIFY(!isReducedSize(natural * 3, 100));
  // Zoom step 1 gives the minimum zoom in percent. For 400×100 that is 400 × 16 / 100 = 64 wide by
  // 100 × 16 / 100 = 16 high.
  QCOMPARE(zoomedSize(natural, 1), QSize(natural.width() * minZoom / 100, natural.height() * minZoom / 100));
}

void TestClipKinds::pastedMetafileType() {
  // A width of 1024 gives EMF, while 1023 on both sides gives WMF.
  QCOMPARE(QString::fromLatin1(corkle::pastedMetafileType(QSize(1024, 10))), QStringLiteral("EMF"));
  QCOMPARE(QString::fromLatin1(corkle::pastedMetafileType(QSize(1023, 1023))), QStringLiteral("WMF"));
}

void TestClipKinds::bevelOverUniformBackground() {
  QImage bg(20, 10, QImage::Format_RGB32);
  bg.fill(qRgb(100, 100, 100));
  QImage out;
  // A raised bevel (third argument true) of width 1 lightens the top and left edges and darkens
  // the bottom and right, so 100 becomes 177 and 50.
  shadeBevel(out, bg, true, 1, BevelShape::Box);
  QCOMPARE(QColor(out.pixel(5, 0)), QColor(177, 177, 177));
  QCOMPARE(QColor(out.pixel(0, 5)), QColor(177, 177, 177));
  QCOMPARE(QColor(out.pixel(5, 9)), QColor(50, 50, 50));
  QCOMPARE(QColor(out.pixel(19, 5)), QColor(50, 50, 50));
  QCOMPARE(qAlpha(out.pixel(5, 5)), 0); // the inside shows what is beneath
  // With false the sides swap, so the top edge is now the dark one.
  shadeBevel(out, bg, false, 1, BevelShape::Box);
  QCOMPARE(QColor(out.pixel(5, 0)), QColor(50, 50, 50));
  // lighten takes each channel halfway to 255 and darken halves it, both rounding down. So (0 +
  // 255) / 2 = 127 and (100 + 255) / 2 = 177, while 255 / 2 = 127 and 1 / 2 = 0.
  QCOMPARE(lighten(qRgb(0, 255, 100)), qRgb(127, 255, 177));
  QCOMPARE(darken(qRgb(255, 1, 100)), qRgb(127, 0, 50));
}

void TestClipKinds::bevelWidths_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("shadedPixels");
  // Each ring of a 10×10 box is its border, 4 × 10 − 4 = 36 pixels, then 28, 20, 12 and 4 as the
  // box shrinks by two. Width 8 stops after five rings, when all 100 pixels are shaded.
  QTest::newRow("0 draws nothing") << 0 << 0;
  QTest::newRow("negative draws nothing") << -2 << 0;
  QTest::newRow("1 ring") << 1 << 36;
  QTest::newRow("3 rings") << 3 << 36 + 28 + 20;
  QTest::newRow("wider than half") << 8 << 36 + 28 + 20 + 12 + 4;
}

void TestClipKinds::bevelWidths() {
  QFETCH(int, width);
  QFETCH(int, shadedPixels);
  QImage bg(10, 10, QImage::Format_RGB32);
  bg.fill(qRgb(100, 100, 100));
  QImage out;
  shadeBevel(out, bg, true, width, BevelShape::Box);
  // n counts pixels with any alpha, which are the ones the bevel drew; all other pixels stay fully
  // transparent.
  int n = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      n += qAlpha(out.pixel(x, y)) ? 1 : 0;
  QCOMPARE(n, shadedPixels);
}

QTEST_GUILESS_MAIN(TestClipKinds)
#include "tst_clipkinds.moc"
