// The attribute text: what each kind writes, byte for byte; what a paste
// takes from it onto each kind; damaged texts; attribute files.
#include "AttributeFiles.h"
#include "AttributePaste.h"
#include "AttributeText.h"
#include "TableCodec.h"
#include "TextCodec.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corkle;
using A = Attribute;

// Both types are fetched from QTest data columns, which need them registered as metatypes.
Q_DECLARE_METATYPE(corkle::ClipKind)
Q_DECLARE_METATYPE(QList<corkle::Attribute>)

namespace {

void setBounds(ClipRecord &c, int l, int t, int w, int h) {
  c.left = l, c.top = t, c.width = w, c.height = h;
}

void setExec(ClipRecord &c) {
  // The link every sample clip with one starts from; the linkChangeOfAPaste rows and their
  // questions compare against these three values.
  c.execFile = QStringLiteral("/usr/bin/xterm");
  c.execDir = QStringLiteral("/tmp");
  c.execDoc = QStringLiteral("-e top");
}

// One clip of each kind with a value of its own in every attribute.
std::unique_ptr<ClipRecord> sampleClip(ClipKind kind) {
  auto clip = makeClip(kind, 1);
  switch (kind) {
  case ClipKind::Memo: {
    auto &m = static_cast<MemoRecord &>(*clip);
    // The font height -16 is written with 12 in the field before it; the plain font paste row
    // shows that field following the height, -20 giving 15.
    setBounds(m, 10, 20, 300, 40);
    m.comment = QStringLiteral("メモ");
    m.border = false, m.scrollV = true, m.readOnly = true;
    m.color = 0x00FF00;
    m.font.name = QStringLiteral("ＭＳ ゴシック");
    m.font.height = -16, m.font.color = 255, m.font.bold = true, m.font.underline = true;
    m.layer = 5;
    setExec(m);
    break;
  }
  case ClipKind::Image: {
    auto &i = static_cast<ImageRecord &>(*clip);
    setBounds(i, -5, 0, 150, 50);
    // Width 150 against a natural width of 100 is written as an X scale of 1.5E+2, and height 50
    // against 100 as 5.0E+1.
    i.naturalWidth = 100, i.naturalHeight = 100;
    i.comment = QStringLiteral("写真");
    i.keepAspect = false;
    setExec(i);
    break;
  }
  case ClipKind::EmbeddedDoc:
    setBounds(*clip, 1, 2, 3, 4);
    clip->comment = QStringLiteral("文書");
    clip->layer = 32767;
    break;
  case ClipKind::WebPage:
    setBounds(*clip, 5, 6, 480, 360);
    clip->link = QStringLiteral("https://example.org/");
    clip->comment = QStringLiteral("Example");
    clip->layer = 2;
    break;
  case ClipKind::Label: {
    auto &l = static_cast<LabelRecord &>(*clip);
    setBounds(l, 7, 8, 90, 30);
    l.comment = QStringLiteral("札");
    l.transparent = true, l.alignment = LabelAlignment::Centre, l.layout = LabelLayout::Bottom;
    l.text = QStringLiteral("一行目\n二行目\n三行目");
    setExec(l);
    break;
  }
  case ClipKind::Table: {
    auto &t = static_cast<TableRecord &>(*clip);
    setBounds(t, 0, 0, 200, 100);
    t.saveProhibited = true, t.readOnly = true, t.locked = true;
    t.colCount = 3, t.rowCount = 4, t.fixedCols = 1, t.fixedRows = 1;
    t.colMode = ColumnWidthMode::Free;
    t.colWidths = {40, 50, 60};
    t.scrollH = true;
    t.rowLink = true;
    t.fileCol = QStringLiteral("2"), t.dirCol = QStringLiteral("3"), t.docCol = QStringLiteral("4"),
    t.accCol = QStringLiteral("5");
    t.comment = QStringLiteral("表");
    setExec(t);
    break;
  }
  }
  return clip;
}

// The clip a paste starts from in the rule cases.
std::unique_ptr<ClipRecord> plainClip(ClipKind kind) {
  auto clip = makeClip(kind, 2);
  setBounds(*clip, 1, 2, 100, 50);
  clip->comment = QStringLiteral("old");
  clip->layer = 1;
  if (kind == ClipKind::Image) {
    auto &i = static_cast<ImageRecord &>(*clip);
    i.naturalWidth = 200, i.naturalHeight = 100;
    i.keepAspect = false;
  }
  if (kind == ClipKind::Table) {
    auto &t = static_cast<TableRecord &>(*clip);
    // Flag value 3 sets bits 0 and 1; the table rows rely on bit 0 meaning save prohibited and on
    // bit 1 surviving every paste.
    t.colCount = 2, t.rowCount = 2, t.colWidths = {64, 64}, t.setFlagValue(3);
    t.cells = {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("d")}};
  }
  if (kind == ClipKind::Label) static_cast<LabelRecord &>(*clip).text = QStringLiteral("keep");
  return clip;
}

// Prefixes the header and turns every line end into CRLF; the second replace undoes the doubled CR
// that an existing CRLF gets from the first, so bodies may use either ending.
QString attributeTextOf(const QString &body) {
  QString text = QStringLiteral("!CorkleCommand\r\n") + body;
  return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
      .replace(QStringLiteral("\r\r\n"), QStringLiteral("\r\n"));
}

// Reads the probed attributes in their text form and probe order, so rows compare plain string
// lists.
QStringList valuesOf(const ClipRecord &clip, const QList<Attribute> &probe) {
  QStringList values;
  for (Attribute a : probe)
    values << attributeValue(clip, a);
  return values;
}

// The six kinds, in the order the data rows and loops below visit them.
const QList<ClipKind> kAllKinds = {ClipKind::Memo,    ClipKind::Image, ClipKind::EmbeddedDoc,
                                   ClipKind::WebPage, ClipKind::Label, ClipKind::Table};

} // namespace

class TestAttributes : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void writesTheFixedText_data();
  void writesTheFixedText();
  void roundTripsThroughAPaste_data();
  void roundTripsThroughAPaste();
  void pasteRules_data();
  void pasteRules();
  void pasteOutcome();
  void pagesChangeIsAnnouncedOnce();
  void gridCountsMarkTheDataOnlyWhenTheGridChanges();
  void pasteAsNewClip_data();
  void pasteAsNewClip();
  void damagedTextsChangeNothingOrStop();
  void linkChangeOfAPaste_data();
  void linkChangeOfAPaste();
  void pasteKeepingTheLink();
  void newClipLinksThatAreAskedAbout_data();
  void newClipLinksThatAreAskedAbout();
  void attributeFileNameRule_data();
  void attributeFileNameRule();
  void attributeFileNames();
  void attributeFilesAreCp932();
};

void TestAttributes::writesTheFixedText_data() {
  QTest::addColumn<ClipKind>("kind");
  QTest::addColumn<QString>("golden");
  // Each golden is the whole text of sampleClip(kind) with every attribute chosen; the web page
  // writes its address before the comment and the table its comment last.
  QTest::newRow("memo")
      << ClipKind::Memo
      << "DefaultClip=Memo\nコメント=メモ\n左端=10\n上端=20\n横幅=300\n高さ=40\n枠属性=枠なし\n"
         "スクロールバー属性=バーあり\n編集禁止属性=表示のみ\n背景色=65280\n"
         "フォント=ＭＳ ゴシック/12/-16/255/Bold//Underline/\n表示頁=5\n"
         "リンク/プログラム名=/usr/bin/xterm\nリンク/初期化ディレクトリ名=/tmp\n"
         "リンク/引数など=-e top\n";
  QTest::newRow("image") << ClipKind::Image
                         << "DefaultClip=Image\nコメント=写真\n左端=-5\n上端=0\n横幅=150\n高さ=50\n"
                            "表示倍率(X)= 1.50000000000000E+0002\n表示倍率(Y)= 5.00000000000000E+0001\n"
                            "縦横比=Free\n表示頁=1\nリンク/プログラム名=/usr/bin/xterm\n"
                            "リンク/初期化ディレクトリ名=/tmp\nリンク/引数など=-e top\n";
  QTest::newRow("ole") << ClipKind::EmbeddedDoc
                       << "DefaultClip=OLE\nコメント=文書\n左端=1\n上端=2\n横幅=3\n高さ=4\n表示頁=32767\n";
  QTest::newRow("html") << ClipKind::WebPage
                        << "DefaultClip=HTML\nアドレス=https://example.org/\nコメント=Example\n左端=5\n"
                           "上端=6\n横幅=480\n高さ=360\n表示頁=2\n";
  QTest::newRow("label") << ClipKind::Label
                         << "DefaultClip=Label\nコメント=札\n左端=7\n上端=8\n横幅=90\n高さ=30\n"
                            "背景色=-2147483643\nフォント=ＭＳ Ｐゴシック/9/-12/-2147483640////\n"
                            "透過表示=透過\n書式設定=中央揃え/下端表示\n表示頁=1\n"
                            "リンク/プログラム名=/usr/bin/xterm\nリンク/初期化ディレクトリ名=/tmp\n"
                            "リンク/引数など=-e top\nデータ=一行目\n二行目\n三行目\n";
  QTest::newRow("table")
      << ClipKind::Table
      << "DefaultClip=Table\n左端=0\n上端=0\n横幅=200\n高さ=100\n保存禁止=禁止\n"
         "編集禁止属性=表示のみ\n位置・サイズロック=固定\n"
         "リンク/プログラム名=/usr/bin/xterm\nリンク/初期化ディレクトリ名=/tmp\n"
         "リンク/引数など=-e top\n表示頁=1\n背景色=-2147483643\n"
         "フォント=ＭＳ Ｐゴシック/9/-12/-2147483640////\n列・行数設定=3/4/1/1\n"
         "列幅設定=任意設定/40/50/60\nスクロールバー=横方向\nリンク/検索設定=行単位/2/3/4/5\n"
         "コメント=表\n";
}

void TestAttributes::writesTheFixedText() {
  QFETCH(ClipKind, kind);
  QFETCH(QString, golden);
  const auto clip = sampleClip(kind);
  // Chosen backwards: the text keeps the kind's own order.
  QList<Attribute> chosen = attributesOf(kind);
  std::reverse(chosen.begin(), chosen.end());
  // Reversing the choice must not change the output, which always follows the kind's own attribute
  // order.
  QCOMPARE(buildAttributeText(*clip, chosen), attributeTextOf(golden));
  // Nothing chosen: the header and the kind line alone.
  QCOMPARE(buildAttributeText(*clip, {}), attributeTextOf(golden.section(QLatin1Char('\n'), 0, 0) + "\n"));
}

void TestAttributes::roundTripsThroughAPaste_data() {
  QTest::addColumn<ClipKind>("kind");
  for (ClipKind kind : kAllKinds)
    QTest::newRow(qPrintable(attributeKindWord(kind))) << kind;
}

void TestAttributes::roundTripsThroughAPaste() {
  QFETCH(ClipKind, kind);
  BoardModel board;
  const auto from = sampleClip(kind);
  const auto to = makeClip(kind, 2);
  if (kind == ClipKind::Image) {
    auto &i = static_cast<ImageRecord &>(*to);
    i.naturalWidth = i.naturalHeight = 100; // the same picture
    // The aspect line comes after the scales: a picture that keeps its
    // proportions would keep them against the pasted height.
    i.keepAspect = false;
  }
  const QString text = buildAttributeText(*from, attributesOf(kind));
  // The text of every attribute of the sample pastes onto a fresh clip of the same kind without
  // stopping.
  const PasteOutcome out = pasteAttributes(board, *to, text);
  QVERIFY(out.isAttributeText);
  QCOMPARE(out.error, QString());
  QList<Attribute> compared = attributesOf(kind);
  if (kind == ClipKind::WebPage) {
    // The address is for the view to load; the comment is the page's title.
    QCOMPARE(out.address, std::optional<QString>(from->link));
    QCOMPARE(to->comment, QStringLiteral("----"));
    compared.removeAll(A::Address);
    compared.removeAll(A::Comment);
  }
  // Apart from the web page's address and comment, every attribute reads back as it was written.
  QCOMPARE(valuesOf(*to, compared), valuesOf(*from, compared));
  if (kind == ClipKind::Label)
    QCOMPARE(static_cast<LabelRecord &>(*to).text, static_cast<LabelRecord &>(*from).text);
}

void TestAttributes::pasteRules_data() {
  QTest::addColumn<ClipKind>("kind");
  QTest::addColumn<QString>("body");
  QTest::addColumn<QList<Attribute>>("probe");
  QTest::addColumn<QStringList>("expected");
  QTest::addColumn<QString>("error");
  // An empty error means the paste ran to the end; the rows that stop give the message expected.
  const QString none;
  using L = QList<Attribute>;
  using S = QStringList;

  // The splitter's rules, on the comment.
  QTest::newRow("value cut at its first =")
      << ClipKind::Memo << "コメント=a=b" << L{A::Comment} << S{"a"} << none;
  QTest::newRow("blanks around dropped")
      << ClipKind::Memo << "コメント=  x  " << L{A::Comment} << S{"x"} << none;
  QTest::newRow("quoted value keeps =")
      << ClipKind::Memo << "コメント=\"a=b\"" << L{A::Comment} << S{"a=b"} << none;
  QTest::newRow("quote inside stays")
      << ClipKind::Memo << "コメント=a\"b" << L{A::Comment} << S{"a\"b"} << none;
  // Only the last of repeated keys counts; the kind line, unknown keys, blank lines and keys this
  // kind lacks are all passed over.
  QTest::newRow("last wins, other lines ignored")
      << ClipKind::EmbeddedDoc << "左端=5\nDefaultClip=Table\n不明=1\n\n枠属性=枠なし\n左端=7" << L{A::Left}
      << S{"7"} << none;

  // Memo words: one word each way, anything else the other.
  QTest::newRow("memo words") << ClipKind::Memo
                              << "枠属性=枠なし\nスクロールバー属性=バーなし\n編集禁止属性=表示のみ"
                              << L{A::Border, A::ScrollBar, A::ReadOnly}
                              << S{"枠なし", "バーなし", "表示のみ"} << none;
  // Any value other than the one recognised word sets the opposite state.
  QTest::newRow("memo other words") << ClipKind::Memo << "枠属性=x\nスクロールバー属性=x\n編集禁止属性=x"
                                    << L{A::Border, A::ScrollBar, A::ReadOnly}
                                    << S{"枠あり", "バーあり", "編集可能"} << none;
  // Memo-only keys do nothing on a label; the colour applies and transparency keeps plainClip's
  // state.
  QTest::newRow("memo text onto a label")
      << ClipKind::Label << "コメント=c\n左端=5\n枠属性=枠なし\n編集禁止属性=表示のみ\n背景色=255"
      << L{A::Comment, A::Left, A::Color, A::Transparent} << S{"c", "5", "255", "非透過"} << none;
  // The second font line wins, and its point field is derived from the height: -20 gives 15
  // whatever the line carried.
  QTest::newRow("plain font") << ClipKind::Memo
                              << "フォント=Sans/20/-16/-1/Bold/Italic/Underline/StrikeOut\n"
                                 "フォント=Mono/9/-20/5////"
                              << L{A::Font} << S{"Mono/15/-20/5////"} << none;

  // Pictures: the scale of the unscaled size, rounded halves to even.
  QTest::newRow("scale") << ClipKind::Image << "表示倍率(X)= 5.00000000000000E+0001\n表示倍率(Y)=1.25e2"
                         << L{A::Width, A::Height} << S{"100", "125"} << none;
  // Halves round to even: 0.25% of 200 is 0.5, giving 0, and 2.5% of 100 is 2.5, giving 2.
  QTest::newRow("scale halves to even") << ClipKind::Image << "表示倍率(X)=0.25\n表示倍率(Y)=2.5"
                                        << L{A::Width, A::Height} << S{"0", "2"} << none;
  // Values that do not read as numbers leave plainClip's 100x50 as it was.
  QTest::newRow("malformed scale ignored") << ClipKind::Image << "表示倍率(X)=1,5,0\n表示倍率(Y)=abc"
                                           << L{A::Width, A::Height} << S{"100", "50"} << none;
  // A decimal comma is read as a point: 150% of 200 gives 300, and 25% of 100 gives 25.
  QTest::newRow("decimal comma of an older copy")
      << ClipKind::Image << "表示倍率(X)= 1,50000000000000E+0002\n表示倍率(Y)=2,5e1" << L{A::Width, A::Height}
      << S{"300", "25"} << none;
  // With Keep, the height follows the width's ratio, 300 of 200 giving 150 of 100, and the later Y
  // scale of 400 does not override it.
  QTest::newRow("keep aspect") << ClipKind::Image << "横幅=300\n縦横比=Keep\n表示倍率(Y)=400"
                               << L{A::Aspect, A::Width, A::Height} << S{"Keep", "300", "150"} << none;

  // Web pages: the comment is the page's own.
  QTest::newRow("html comment ignored") << ClipKind::WebPage << "コメント=x\n左端=9\n高さ=8"
                                        << L{A::Comment, A::Left, A::Height} << S{"old", "9", "8"} << none;

  // Labels.
  QTest::newRow("label words") << ClipKind::Label << "透過表示=透過\n書式設定=右端揃え/中央表示"
                               << L{A::Transparent, A::TextLayout} << S{"透過", "右端揃え/中央表示"} << none;
  // An unknown field keeps that part of the earlier value: the centre alignment survives x while
  // the vertical part changes.
  QTest::newRow("label unknown layout words")
      << ClipKind::Label << "書式設定=中央揃え/下端表示\n書式設定=x/上端表示\n透過表示=x"
      << L{A::TextLayout, A::Transparent} << S{"中央揃え/上端表示", "非透過"} << none;
  // The data value keeps its blanks and takes every following line, joined with CRLF; those lines
  // still apply as keys, so left becomes 5.
  QTest::newRow("label data over lines") << ClipKind::Label << "データ= a=b \n左端=5\n三"
                                         << L{A::Data, A::Left} << S{" a=b \r\n左端=5\r\n三", "5"} << none;
  // A second data key starts the data afresh.
  QTest::newRow("label data restarts")
      << ClipKind::Label << "データ=x\ny\nデータ=z" << L{A::Data} << S{"z"} << none;
  QTest::newRow("label without data keeps text")
      << ClipKind::Label << "コメント=c" << L{A::Data} << S{"keep"} << none;

  // Tables.
  QTest::newRow("table allowed clears bit 0 only")
      << ClipKind::Table << "コメント=許可\n保存禁止=許可\n位置・サイズロック=固定\nスクロールバー=縦方向"
      << L{A::Comment, A::SaveProhibited, A::PositionLock, A::GridScrollBars}
      << S{"許可", "許可", "固定", "縦方向"} << none;
  // Unrecognised words change nothing: save stays prohibited from plainClip's bit 0, and the other
  // fields keep their defaults.
  QTest::newRow("table other words unchanged")
      << ClipKind::Table << "保存禁止=x\n位置・サイズロック=x\nスクロールバー=x\n編集禁止属性=x"
      << L{A::SaveProhibited, A::PositionLock, A::GridScrollBars, A::ReadOnly}
      << S{"禁止", "自由", "なし", "編集可能"} << none;
  // The fixed counts are kept inside the grid, 9 becoming 2 of 3 columns and -1 becoming 0, and
  // four widths are cut to the three columns.
  QTest::newRow("table counts fit the grid")
      << ClipKind::Table << "列・行数設定=3/5/9/-1\n列幅設定=列幅固定/10/20/30/40"
      << L{A::GridCounts, A::ColumnWidths} << S{"3/5/2/0", "列幅固定/10/20/30"} << none;
  // The lookup fields are kept as text; an unknown width mode word reads as 自動設定 here, with one
  // width for each of the two columns.
  QTest::newRow("table lookup") << ClipKind::Table << "リンク/検索設定=クリップ単位/a/b/c/d\n列幅設定=x/7/8"
                                << L{A::LinkLookup, A::ColumnWidths}
                                << S{"クリップ単位/a/b/c/d", "自動設定/7/8"} << none;

  // Values that stop the paste at their line; earlier lines stay.
  QTest::newRow("not a number") << ClipKind::Memo << "コメント=x\n左端=abc\n上端=9"
                                << L{A::Comment, A::Left, A::Top} << S{"x", "1", "2"}
                                << "'abc' は整数ではありません";
  // A font line of four fields stops the paste, and the message names index 4; the left line
  // before it has applied.
  QTest::newRow("font of four fields")
      << ClipKind::Label << "左端=3\nフォント=Mono/9/-12/0\n上端=9" << L{A::Left, A::Top} << S{"3", "2"}
      << "リストのインデックスが範囲を超えています (4)";
  // Fields count from the mode word at 0, so the absent second width is field 2; column 0 takes 30
  // and column 1 keeps its 64.
  QTest::newRow("widths run out") << ClipKind::Table << "列幅設定=任意設定/30\n上端=9"
                                  << L{A::ColumnWidths, A::Top} << S{"任意設定/30/64", "2"}
                                  << "リストのインデックスが範囲を超えています (2)";
  // The alignment part applies before the missing vertical field stops the paste, which keeps its
  // earlier value.
  QTest::newRow("layout without second field")
      << ClipKind::Label << "書式設定=右端揃え" << L{A::TextLayout} << S{"右端揃え/上端表示"}
      << "リストのインデックスが範囲を超えています (1)";
}

void TestAttributes::pasteRules() {
  QFETCH(ClipKind, kind);
  QFETCH(QString, body);
  QFETCH(QList<Attribute>, probe);
  QFETCH(QStringList, expected);
  QFETCH(QString, error);
  BoardModel board;
  const auto clip = plainClip(kind);
  const PasteOutcome out = pasteAttributes(board, *clip, attributeTextOf(body));
  QVERIFY(out.isAttributeText);
  QCOMPARE(out.error, error);
  QCOMPARE(valuesOf(*clip, probe), expected);
  // Whatever the row, a table leaves with a grid matching its counts and its first cell untouched.
  if (kind == ClipKind::Table) {
    const auto &t = static_cast<const TableRecord &>(*clip);
    QCOMPARE(t.cells.size(), qsizetype(t.rowCount));
    QCOMPARE(t.cells.first().size(), qsizetype(t.colCount));
    QCOMPARE(t.cells[0][0], QStringLiteral("a"));
    QCOMPARE(t.flagValue() & 2, 2); // bits other than bit 0 are never touched
  }
}

void TestAttributes::pasteOutcome() {
  BoardModel board;
  // fitLabelToText is set only for a label whose paste gave a link program, set no width and ran
  // to the end; the last address is returned even when the paste then stops.
  const struct {
    ClipKind kind;
    const char *body;
    bool fit;
    const char *address;
  } cases[] = {
      {ClipKind::Label, "リンク/プログラム名=x", true, nullptr},
      {ClipKind::Label, "リンク/プログラム名=x\n横幅=50", false, nullptr},
      {ClipKind::Label, "リンク/プログラム名=x\n左端=z", false, nullptr},
      {ClipKind::Memo, "リンク/プログラム名=x", false, nullptr},
      {ClipKind::WebPage, "アドレス=a\nアドレス=b\n左端=z", false, "b"},
  };
  for (const auto &c : cases) {
    const auto clip = plainClip(c.kind);
    const PasteOutcome out = pasteAttributes(board, *clip, attributeTextOf(QString::fromUtf8(c.body)));
    QCOMPARE(out.fitLabelToText, c.fit);
    QCOMPARE(out.address, c.address ? std::optional<QString>(QString::fromUtf8(c.address)) : std::nullopt);
  }
}

void TestAttributes::pagesChangeIsAnnouncedOnce() {
  BoardModel board;
  const auto clip = plainClip(ClipKind::WebPage);
  QSignalSpy spy(&board, &BoardModel::clipChanged);
  // The same page set, or none of the fifteen pages: no change at all.
  for (const char *body : {"表示頁=1", "表示頁=0\n表示頁=32768\n表示頁=x"}) {
    pasteAttributes(board, *clip, attributeTextOf(QString::fromUtf8(body)));
    QCOMPARE(spy.count(), 0);
  }
  // Two page lines and a geometry line give one clipChanged carrying both flags; the last page
  // value, 3, is the one kept.
  pasteAttributes(board, *clip, attributeTextOf(QStringLiteral("表示頁=6\n左端=4\n表示頁=3")));
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(1).value<ClipChanges>(), ClipChanges(ClipChange::Pages | ClipChange::Geometry));
  QCOMPARE(clip->layer, 3);
  // A paste stopped by an error still announces what it changed.
  pasteAttributes(board, *clip, attributeTextOf(QStringLiteral("表示頁=4\n上端=?")));
  QCOMPARE(spy.count(), 2);
  QCOMPARE(clip->layer, 4);
}

void TestAttributes::gridCountsMarkTheDataOnlyWhenTheGridChanges() {
  BoardModel board;
  // Repeating the counts, or changing only the fixed counts, leaves the data clean; a changed row
  // or column count marks it, even when a later bad field stops the paste.
  const struct {
    const char *counts;
    bool dataChanged;
  } cases[] = {{"列・行数設定=3/4/1/1", false},
               {"列・行数設定=3/4/0/0", false},
               {"列・行数設定=3/5/1/1", true},
               {"列・行数設定=2/4/1/1", true},
               {"列・行数設定=4/4/1/x", true}};
  for (const auto &c : cases) {
    auto table = plainClip(ClipKind::Table);
    auto &t = static_cast<TableRecord &>(*table);
    t.colCount = 3, t.rowCount = 4, t.fixedCols = 1, t.fixedRows = 1;
    normaliseCells(t);
    t.markDataRead();
    pasteAttributes(board, t, attributeTextOf(QString::fromUtf8(c.counts)));
    QVERIFY2(t.dataChanged == c.dataChanged, c.counts);
  }
}

void TestAttributes::pasteAsNewClip_data() {
  QTest::addColumn<QString>("body");
  QTest::addColumn<QString>("made");
  QTest::addColumn<QString>("memoText");
  QTest::addColumn<QString>("error");
  // A new memo takes its text from the comment, and the later kind line decides what is made.
  QTest::newRow("memo from its comment") << "DefaultClip=Memo\nコメント=本文\n左端=40"
                                         << "Memo1"
                                         << "本文" << QString();
  QTest::newRow("memo without comment") << "DefaultClip=Memo"
                                        << "Memo1"
                                        << "" << QString();
  QTest::newRow("later kind line wins") << "DefaultClip=Memo\nDefaultClip=Label"
                                        << "Label1"
                                        << "" << QString();
  QTest::newRow("picture") << "DefaultClip=Image\n左端=40"
                           << "Image1"
                           << "" << QString();
  // A table, or a text without a kind line, makes no clip.
  QTest::newRow("table makes nothing") << "DefaultClip=Table\n左端=40"
                                       << ""
                                       << "" << QString();
  QTest::newRow("no kind makes nothing") << "コメント=x"
                                         << ""
                                         << "" << QString();
  // A kind line without = stops the paste with index 1 before any clip is made.
  QTest::newRow("kind word without =") << "DefaultClip\nDefaultClip=Memo"
                                       << ""
                                       << ""
                                       << "リストのインデックスが範囲を超えています (1)";
  // A stopped memo paste still makes the clip, but leaves its text empty.
  QTest::newRow("memo stopped keeps no text") << "DefaultClip=Memo\nコメント=本文\n上端=x"
                                              << "Memo1"
                                              << ""
                                              << "'x' は整数ではありません";
}

void TestAttributes::pasteAsNewClip() {
  QFETCH(QString, body);
  QFETCH(QString, made);
  QFETCH(QString, memoText);
  QFETCH(QString, error);
  BoardModel board;
  // The callback appends a clip of the requested kind and makes it current; the outcome hands back
  // the clip it made.
  const auto create = [&board](ClipKind kind) {
    ClipRecord *c = board.appendClip(kind);
    board.setCurrentClip(c->name());
    return c;
  };
  const NewClipPasteOutcome out = corkle::pasteAsNewClip(board, attributeTextOf(body), create);
  QCOMPARE(out.error, error);
  QCOMPARE(out.clip ? out.clip->name() : QString(), made);
  // With no clip made, no slot of any kind but the web page may have been used.
  if (!out.clip) {
    for (ClipKind kind : kAllKinds)
      if (kind != ClipKind::WebPage) QCOMPARE(board.slotCount(kind), 0);
    return;
  }
  // Left is 40 only when the body sets it and the paste ran to the end; otherwise the new clip
  // keeps 0.
  QCOMPARE(out.clip->left, error.isEmpty() && body.contains("左端=40") ? 40 : 0);
  if (auto *memo = dynamic_cast<MemoRecord *>(out.clip)) QCOMPARE(memo->text, memoText);
}

void TestAttributes::damagedTextsChangeNothingOrStop() {
  // Not attribute texts: the header must be the whole first line.
  for (const char *text : {"", " !CorkleCommand\r\n左端=5", "!CorkleCommand \r\n左端=5",
                           "!CorkleCommand\n左端=5", "!corklecommand\r\n左端=5"}) {
    QVERIFY(!isAttributeText(QString::fromUtf8(text)));
    BoardModel board;
    const auto clip = plainClip(ClipKind::Memo);
    QSignalSpy spy(&board, &BoardModel::clipChanged);
    const PasteOutcome out = pasteAttributes(board, *clip, QString::fromUtf8(text));
    QVERIFY(!out.isAttributeText);
    QCOMPARE(clip->left, 1);
    QCOMPARE(spy.count(), 0);
  }
  // The header alone, with no line end, still counts as an attribute text.
  QVERIFY(isAttributeText(QStringLiteral("!CorkleCommand")));

  // Damaged lines after the header, and stray bytes: every kind ends the
  // paste with its record whole (a table with a grid of its own counts),
  // and what it then writes pastes back to the same text.
  QRandomGenerator random(7);
  // Keys of four kinds, mixed with value words, slashes, = signs and blanks, make up the damaged
  // lines.
  const QStringList keys = attributeKeysOf(ClipKind::Table) + attributeKeysOf(ClipKind::Label) +
                           attributeKeysOf(ClipKind::Image) + attributeKeysOf(ClipKind::Memo);
  const QStringList words = {"枠なし", "バーなし", "表示のみ", "透過", "右端揃え", "中央表示",
                             "禁止",   "許可",     "固定",     "自由", "任意設定", "列幅固定",
                             "両方向", "なし",     "行単位",   "Keep", "Bold",     "/",
                             "/",      "/",        "=",        " ",    "1.5e2",    "x"};
  int stopped = 0;
  for (int round = 0; round < 300; ++round) {
    QString text = QStringLiteral("!CorkleCommand\r\n");
    // Up to 11 lines; about one in eight starts with a value word instead of a key, one in ten
    // lacks =, and one in ten ends with a bare LF.
    for (int line = random.bounded(12); line > 0; --line) {
      text +=
          random.bounded(8) ? keys.at(random.bounded(keys.size())) : words.at(random.bounded(words.size()));
      if (random.bounded(10)) text += '=';
      for (int piece = random.bounded(8); piece > 0; --piece)
        text += random.bounded(2) ? QString::number(random.bounded(-100, 500))
                                  : words.at(random.bounded(words.size()));
      text += random.bounded(10) ? "\r\n" : "\n";
    }
    // Up to three copies of one random byte are appended to the CP932 bytes; the header still
    // makes the result an attribute text.
    const QByteArray bytes = encodeCp932(text) + QByteArray(random.bounded(4), char(random.bounded(256)));
    QVERIFY(parseAttributeText(bytes).isAttributeText);
    for (ClipKind kind : kAllKinds) {
      BoardModel board;
      const auto clip = plainClip(kind);
      const PasteOutcome out = pasteAttributes(board, *clip, decodeProfileText(bytes));
      // Even a stopped paste must leave a table whose fixed counts sit inside the grid and whose
      // cells and widths match its counts.
      if (kind == ClipKind::Table) {
        const auto &t = static_cast<const TableRecord &>(*clip);
        QVERIFY(t.fixedCols < t.colCount && t.fixedRows < t.rowCount);
        QCOMPARE(t.cells.size(), qsizetype(t.rowCount));
        QCOMPARE(t.colWidths.size(), qsizetype(t.colCount));
      }
      // Stopped pastes are counted and skip the rewrite check.
      if (!out.error.isEmpty()) {
        ++stopped;
        continue;
      }
      // What a clip writes pastes back to the same text. (Once written: a
      // lone LF the paste took into a label's data is a line break from
      // then on, and a data line that reads as a key applies again.)
      QString written = buildAttributeText(*clip, attributesOf(kind));
      // The first rewrite must only paste without error; the second must equal the text it was
      // written from.
      for (int generation = 0; generation < 2; ++generation) {
        const auto again = plainClip(kind);
        QCOMPARE(pasteAttributes(board, *again, written).error, QString());
        const QString rewritten = buildAttributeText(*again, attributesOf(kind));
        if (generation == 1) QCOMPARE(rewritten, written);
        written = rewritten;
      }
    }
  }
  // Both ends were reached.
  QVERIFY(stopped > 0 && stopped < 300 * 6);
}

void TestAttributes::linkChangeOfAPaste_data() {
  QTest::addColumn<ClipKind>("kind");
  QTest::addColumn<QString>("body");
  QTest::addColumn<bool>("changes");
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<bool>("rowLink");
  // Every clip starts with /usr/bin/xterm, /tmp, -e top (sampleClip); the
  // table takes its link from columns 2, 3 and 4 of the row.
  QTest::newRow("new program and arguments")
      << ClipKind::Memo << "左端=5\nリンク/プログラム名=/bin/sh\nリンク/引数など=-c id" << true << "/bin/sh"
      << "-c id" << false;
  QTest::newRow("the same link again")
      << ClipKind::Image
      << "リンク/プログラム名=/usr/bin/xterm\nリンク/初期化ディレクトリ名=/tmp\n"
         "リンク/引数など=-e top\nコメント=x"
      << false << ""
      << "" << false;
  // Only the directory changed, yet the question shows the program and arguments, which stay the
  // sample's.
  QTest::newRow("only the directory")
      << ClipKind::Memo << "リンク/初期化ディレクトリ名=/" << true << "/usr/bin/xterm"
      << "-e top" << false;
  // A value changed and then set back is no change.
  QTest::newRow("changed, then changed back")
      << ClipKind::Memo << "リンク/プログラム名=/bin/sh\nリンク/プログラム名=/usr/bin/xterm" << false << ""
      << "" << false;
  QTest::newRow("no link keys") << ClipKind::Memo << "左端=5\nコメント=c" << false << ""
                                << "" << false;
  QTest::newRow("kind without a link")
      << ClipKind::EmbeddedDoc << "リンク/プログラム名=/bin/sh" << false << ""
      << "" << false;
  QTest::newRow("web page without a link")
      << ClipKind::WebPage << "リンク/プログラム名=/bin/sh" << false << ""
      << "" << false;
  QTest::newRow("label data lines are key lines too")
      << ClipKind::Label << "データ=x\nリンク/プログラム名=/bin/sh" << true << "/bin/sh"
      << "-e top" << false;
  // The sample table looks its link up by row; switching it to its own link makes the question
  // show its own program and arguments.
  QTest::newRow("table to its own link")
      << ClipKind::Table << "リンク/検索設定=クリップ単位/2/3/4/5" << true << "/usr/bin/xterm"
      << "-e top" << false;
  // Row lookup from other columns shows the program and argument columns by number, and rowLink
  // stays set.
  QTest::newRow("table to other columns")
      << ClipKind::Table << "リンク/検索設定=行単位/1/3/4/5" << true << "(1列目)"
      << "(4列目)" << true;
  // Only the fourth lookup field changes, 5 to 9, which is not a link change.
  QTest::newRow("table search column only")
      << ClipKind::Table << "リンク/検索設定=行単位/2/3/4/9" << false << ""
      << "" << false;
}

void TestAttributes::linkChangeOfAPaste() {
  QFETCH(ClipKind, kind);
  QFETCH(QString, body);
  QFETCH(bool, changes);
  QFETCH(QString, program);
  QFETCH(QString, arguments);
  QFETCH(bool, rowLink);
  const auto clip = sampleClip(kind);
  // Reads the text alone and gives the link the paste would leave, or nothing when the link would
  // stay as it is.
  const std::optional<LinkSettings> change = linkChangeOfPaste(*clip, attributeTextOf(body));
  QCOMPARE(change.has_value(), changes);
  if (!change) return;
  QCOMPARE(change->rowLink, rowLink);
  QCOMPARE(linkChangeQuestion(*change),
           QStringLiteral("貼り付ける属性がリンクを次のように変更します。よろしいですか？\r\n") + program +
               QLatin1Char(' ') + arguments);
  // What the paste then leaves is what was asked about.
  BoardModel board;
  pasteAttributes(board, *clip, attributeTextOf(body));
  QCOMPARE(linkSettingsOf(*clip), *change);
}

void TestAttributes::pasteKeepingTheLink() {
  BoardModel board;
  const QString text =
      attributeTextOf("左端=5\nリンク/プログラム名=/bin/sh\nリンク/初期化ディレクトリ名=/\n"
                      "リンク/引数など=-c id\nリンク/検索設定=クリップ単位/7/7/7/9\nコメント=c");
  for (ClipKind kind : {ClipKind::Memo, ClipKind::Label, ClipKind::Image, ClipKind::Table}) {
    const auto clip = sampleClip(kind);
    const LinkSettings before = linkSettingsOf(*clip);
    // With the option set, other keys still apply, including the table's fourth lookup field,
    // while the link stays as it was.
    const PasteOutcome out = pasteAttributes(board, *clip, text, PasteOptions{true});
    QVERIFY(out.error.isEmpty());
    QCOMPARE(linkSettingsOf(*clip), before);
    QVERIFY(!out.changes.testFlag(ClipChange::Link));
    QVERIFY(!out.fitLabelToText); // no link program was given
    QCOMPARE(clip->left, 5);
    QCOMPARE(clip->comment, QStringLiteral("c"));
    if (kind == ClipKind::Table) QCOMPARE(static_cast<TableRecord &>(*clip).accCol, QStringLiteral("9"));
  }
  // Too few fields stop the paste as they always did.
  const auto table = sampleClip(ClipKind::Table);
  const PasteOutcome out =
      pasteAttributes(board, *table, attributeTextOf("リンク/検索設定=行単位/1"), PasteOptions{true});
  QCOMPARE(out.error, missingFieldMessage(2));
}

void TestAttributes::newClipLinksThatAreAskedAbout_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<bool>("asked");
  QTest::newRow("a program") << "/bin/sh" << true;
  QTest::newRow("page jump") << "!PAGE" << false;
  QTest::newRow("command in any case with blanks") << "! open " << false;
  QTest::newRow("load") << "!Load" << false;
  QTest::newRow("a file named like a command") << "!evil.sh" << true;
  QTest::newRow("a bare mark") << "!" << true;
}

void TestAttributes::newClipLinksThatAreAskedAbout() {
  QFETCH(QString, program);
  QFETCH(bool, asked);
  const auto memo = sampleClip(ClipKind::Memo);
  // The text would create a memo with the given program; commands are not asked about, any other
  // program is.
  const QString text =
      attributeTextOf("DefaultClip=Memo\nリンク/プログラム名=" + program + "\nリンク/引数など=3");
  QCOMPARE(corkle::linkOfNewClipPaste(*memo, text).has_value(), asked);
}

void TestAttributes::attributeFileNameRule_data() {
  QTest::addColumn<QString>("dataFile");
  QTest::addColumn<QString>("expected");
  // The name is cut at its first dot and .CKA is put in its place; dots in folder names are
  // ignored, and a name without a dot gets .CKA appended.
  QTest::newRow("plain") << "/home/me/a.jpg"
                         << "/home/me/a.CKA";
  QTest::newRow("dot in a folder") << "/home/first.last/a.jpg"
                                   << "/home/first.last/a.CKA";
  QTest::newRow("dots in folder and name") << "/srv/v1.2/notes.tar.gz"
                                           << "/srv/v1.2/notes.CKA";
  QTest::newRow("no dot in the name") << "/home/first.last/README"
                                      << "/home/first.last/README.CKA";
  QTest::newRow("windows path") << "C:\\docs.old\\a.txt"
                                << "C:\\docs.old\\a.CKA";
  QTest::newRow("bare name") << "a.b.c"
                             << "a.CKA";
  QTest::newRow("no dot at all") << "noext"
                                 << "noext.CKA";
}

void TestAttributes::attributeFileNameRule() {
  QFETCH(QString, dataFile);
  QFETCH(QString, expected);
  QCOMPARE(attributeFileNameFor(dataFile), expected);
}

void TestAttributes::attributeFileNames() {
  QTemporaryDir dir;
  const QString docs = dir.filePath("docs");
  QVERIFY(QDir().mkpath(docs + "/old.box"));
  for (const char *name : {"a.txt", "a.cka", "b.txt", "old.box/c.txt"}) {
    QFile f(docs + "/" + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
  }
  const QString localDoc = dir.filePath("LocalDoc");

  MemoRecord memo(3);
  // A memo without a link proposes its own name in the local folder, here Memo3.CKA.
  QCOMPARE(proposedAttributeFile(memo, localDoc), localDoc + "/Memo3.CKA");
  memo.link = docs + "/a.txt";
  QCOMPARE(proposedAttributeFile(memo, localDoc), docs + "/a.CKA");
  // A folder's dot stays: the file is proposed beside its data.
  memo.link = docs + "/old.box/c.txt";
  QCOMPARE(proposedAttributeFile(memo, localDoc), docs + "/old.box/c.CKA");
  // A data file that does not exist, like a web address, is proposed as the link itself.
  memo.link = docs + "/missing.txt";
  QCOMPARE(proposedAttributeFile(memo, localDoc), memo.link);
  WebPageRecord page(1);
  page.link = QStringLiteral("https://example.org/x.htm");
  QCOMPARE(proposedAttributeFile(page, localDoc), page.link);
  page.link = docs + "/b.txt";
  QCOMPARE(proposedAttributeFile(page, localDoc), docs + "/b.CKA");

  // A companion in another case is found; none is none.
  QCOMPARE(companionAttributeFile(docs + "/a.txt"), std::optional<QString>(docs + "/a.cka"));
  QCOMPARE(companionAttributeFile(docs + "/b.txt"), std::nullopt);
  // An empty path has no companion.
  QCOMPARE(companionAttributeFile(QString()), std::nullopt);
}

void TestAttributes::attributeFilesAreCp932() {
  QTemporaryDir dir;
  const QString path = dir.filePath("LocalDoc/Memo1.CKA"); // the folder comes with the file
  const auto memo = sampleClip(ClipKind::Memo);
  // The emoji has no CP932 form; the expected bytes show it written as a character reference, and
  // reading the file gives back the original text.
  memo->comment = QStringLiteral("メモ😀");
  const QString text = buildAttributeText(*memo, {A::Comment});
  QVERIFY(writeAttributeFile(path, text));
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  QCOMPARE(bytes, QByteArray("!CorkleCommand\r\nDefaultClip=Memo\r\n\x83\x52\x83\x81\x83\x93\x83\x67="
                             "\x83\x81\x83\x82&#x1F600;\r\n"));
  QCOMPARE(readAttributeFile(path), std::optional<QString>(text));
  QString error;
  // A missing file reads as nothing, with an error that names the file.
  QCOMPARE(readAttributeFile(dir.filePath("none.CKA"), &error), std::nullopt);
  QVERIFY(error.contains("none.CKA"));
}

QTEST_GUILESS_MAIN(TestAttributes)
#include "tst_attributes.moc"
