// Finding text on the board: what is searched, how case and width forms
// are folded, and where each match lies in the original text.
#include "BoardSearch.h"

#include <QTest>

using namespace corkle;

Q_DECLARE_METATYPE(corkle::SearchField)

namespace {

// Appends a memo and sets its text and layer. The layer is a page bit mask: 1 puts the memo on
// page index 0, and 1 << 14 puts it on page index 14. The first memo appended is named "Memo1",
// the second "Memo2", and so on.
MemoRecord *addMemo(BoardModel &board, const QString &text, int layer = 1) {
  auto *m = static_cast<MemoRecord *>(board.appendClip(ClipKind::Memo));
  m->text = text;
  m->layer = layer;
  return m;
}

} // namespace

class TestBoardSearch : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void folding_data();
  void folding();
  void eachFieldIsSearched_data();
  void eachFieldIsSearched();
  void closedAndUnusedClipsAreSkipped();
  void matchesComePageByPage();
  void editsAreFoundAtOnce();
  void limitKeepsTheTotal();
};

// Start and length count UTF-16 units of the original text, not of its folded form. For "ｶﾞｷﾞ"
// each half-width kana with its voiced mark takes two units, so "ギ" matches at 2 with length 2.
// "😀" is a surrogate pair, so "b" in "a😀B" starts at 3. The one-unit ligature "ﬁ" folds to two
// letters, so "FILE" covers three units from 0.
void TestBoardSearch::folding_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("query");
  QTest::addColumn<int>("start");  // -1: no match
  QTest::addColumn<int>("length"); // in the original text
  QTest::newRow("case") << "Hello World"
                        << "WORLD" << 6 << 5;
  QTest::newRow("full-width letters") << "xx abc"
                                      << "ＡＢＣ" << 3 << 3;
  QTest::newRow("full-width in the text") << "ｘＡＢＣ"
                                          << "abc" << 1 << 3;
  QTest::newRow("half-width kana") << "あカナ"
                                   << "ｶﾅ" << 1 << 2;
  QTest::newRow("half-width kana in the text") << "あｶﾅ"
                                               << "カナ" << 1 << 2;
  QTest::newRow("voiced mark joins its kana") << "ｶﾞｷﾞ"
                                              << "ギ" << 2 << 2;
  QTest::newRow("voiced kana found by its half-width form") << "今日はガス"
                                                            << "ｶﾞｽ" << 3 << 2;
  // The voiced mark is folded together with its kana, so "ｶﾞ" reads as the voiced kana and the
  // plain kana does not match it.
  QTest::newRow("unvoiced kana does not find voiced") << "ｶﾞ"
                                                      << "カ" << -1 << 0;
  QTest::newRow("full-width digits") << "第１２版"
                                     << "12" << 1 << 2;
  QTest::newRow("greek case") << "ΣΟΦΙΑ"
                              << "σοφια" << 0 << 5;
  QTest::newRow("outside the basic plane") << "a😀B"
                                           << "b" << 3 << 1;
  QTest::newRow("ligature found by its letters") << "ﬁle"
                                                 << "FILE" << 0 << 3;
  QTest::newRow("japanese as is") << "これは特別な言葉です"
                                  << "特別" << 3 << 2;
  QTest::newRow("no match") << "abc"
                            << "abd" << -1 << 0;
  // An empty query finds nothing at all rather than matching at every position.
  QTest::newRow("empty query") << "abc"
                               << "" << -1 << 0;
}

void TestBoardSearch::folding() {
  QFETCH(QString, text);
  QFETCH(QString, query);
  QFETCH(int, start);
  QFETCH(int, length);
  BoardModel board;
  addMemo(board, text);
  // Page titles are cleared so the memo text is the only thing on the board that can match, which
  // keeps the expected total at exactly one or zero.
  for (PageInfo &page : board.settings.pages)
    page.title.clear();
  BoardSearch search(board);
  const SearchResult r = search.find(query);
  // Rows with start -1 check only that nothing was found; the match fields are read only when
  // there is exactly one match.
  if (start < 0) {
    QCOMPARE(r.total, 0);
    return;
  }
  QCOMPARE(r.total, 1);
  const SearchMatch &m = r.matches.first();
  QCOMPARE(m.clip, QStringLiteral("Memo1"));
  QCOMPARE(m.field, SearchField::Text);
  QCOMPARE(m.start, start);
  QCOMPARE(m.length, length);
}

// Row and column are -1 for every field except a table cell, where they are zero-based: "the
// needle" sits in the second row and third column, so the row expects 1 and 2.
void TestBoardSearch::eachFieldIsSearched_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<SearchField>("field");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::newRow("memo text") << "Memo1" << SearchField::Text << -1 << -1;
  QTest::newRow("memo comment") << "Memo2" << SearchField::Comment << -1 << -1;
  QTest::newRow("label text") << "Label1" << SearchField::Text << -1 << -1;
  QTest::newRow("label program") << "Label2" << SearchField::Program << -1 << -1;
  QTest::newRow("picture arguments") << "Image1" << SearchField::Arguments << -1 << -1;
  QTest::newRow("table cell") << "Table1" << SearchField::Cell << 1 << 2;
  QTest::newRow("web page title") << "HTML1" << SearchField::WebTitle << -1 << -1;
  QTest::newRow("web page address") << "HTML2" << SearchField::WebAddress << -1 << -1;
  QTest::newRow("document name") << "OLEContainer1" << SearchField::DocumentName << -1 << -1;
  QTest::newRow("page title") << "" << SearchField::PageTitle << -1 << -1;
}

void TestBoardSearch::eachFieldIsSearched() {
  QFETCH(QString, clip);
  QFETCH(SearchField, field);
  QFETCH(int, row);
  QFETCH(int, column);
  // Every clip holds the word once, in the field its row names.
  const QString word = QStringLiteral("needle");
  BoardModel board;
  addMemo(board, QStringLiteral("a needle here"));
  // The second memo's text lacks the word, so its only match is in the comment field.
  addMemo(board, QStringLiteral("hay"))->comment = QStringLiteral("needle");
  // Upper-case "NEEDLE" is found through case folding.
  static_cast<LabelRecord *>(board.appendClip(ClipKind::Label))->text = QStringLiteral("NEEDLE");
  board.appendClip(ClipKind::Label)->execFile = QStringLiteral("/usr/bin/needle");
  board.appendClip(ClipKind::Image)->execDoc = QStringLiteral("--needle");
  auto *table = static_cast<TableRecord *>(board.appendClip(ClipKind::Table));
  table->cells = {{"a", "b", "c"}, {"d", "e", "the needle"}};
  // Web page clips are reached with clipAt rather than appended. Giving them a layer puts them on
  // a page, which closedAndUnusedClipsAreSkipped shows is what gets them searched. Layers 2 and 4
  // are page indexes 1 and 2.
  board.clipAt(ClipKind::WebPage, 1)->layer = 2;
  board.clipAt(ClipKind::WebPage, 1)->comment = QStringLiteral("Needle news");
  board.clipAt(ClipKind::WebPage, 2)->layer = 4;
  board.clipAt(ClipKind::WebPage, 2)->link = QStringLiteral("https://needle.example/");
  auto *doc = static_cast<EmbeddedDocRecord *>(board.appendClip(ClipKind::EmbeddedDoc));
  doc->object.name = QStringLiteral("needle.odt");
  // A page title match names no clip, so its row expects an empty clip name, and page 9 is checked
  // below.
  board.settings.pages[9].title = QStringLiteral("Needles");

  BoardSearch search(board);
  const SearchResult r = search.find(word);
  // Ten sources, each holding the word once, give ten matches; a stray second match in any field
  // would change this count.
  QCOMPARE(r.total, 10);
  const auto it = std::find_if(r.matches.cbegin(), r.matches.cend(),
                               [&](const SearchMatch &m) { return m.clip == clip && m.field == field; });
  QVERIFY2(it != r.matches.cend(), qPrintable(clip));
  QCOMPARE(it->row, row);
  QCOMPARE(it->column, column);
  if (field == SearchField::PageTitle) QCOMPARE(it->page, 9);
}

// Only a memo that is on at least one page and not on kClosedLayer is searched. Memo1 is closed,
// Memo2 has layer 0, and web page 1 was never given a layer. Memo3's bit 14 puts it on page index
// 14.
void TestBoardSearch::closedAndUnusedClipsAreSkipped() {
  BoardModel board;
  addMemo(board, QStringLiteral("word"), kClosedLayer);
  addMemo(board, QStringLiteral("word"), 0);
  board.clipAt(ClipKind::WebPage, 1)->comment = QStringLiteral("word"); // not in use
  addMemo(board, QStringLiteral("word"), 1 << 14);
  BoardSearch search(board);
  const SearchResult r = search.find(QStringLiteral("word"));
  QCOMPARE(r.total, 1);
  QCOMPARE(r.matches.first().clip, QStringLiteral("Memo3"));
  QCOMPARE(r.matches.first().page, 14);
}

void TestBoardSearch::matchesComePageByPage() {
  BoardModel board;
  // Bits 6 and 1 are page indexes 6 and 1, printed below as pages 7 and 2. The memo is reported
  // once, at its lower page.
  addMemo(board, QStringLiteral("x on 7 and 2"), (1 << 6) | (1 << 1)); // shown first on page 2
  addMemo(board, QStringLiteral("x on 1, and x again\nsecond line"), 1);
  static_cast<LabelRecord *>(board.appendClip(ClipKind::Label))->text = QStringLiteral("x");
  board.clipAt(ClipKind::Label, 1)->layer = 1 << 1;
  BoardSearch search(board);
  const SearchResult r = search.find(QStringLiteral("X"));
  QStringList order;
  for (const SearchMatch &m : r.matches)
    order << QStringLiteral("%1@%2:%3").arg(m.clip).arg(m.page + 1).arg(m.start);
  // Matches are ordered by page, then by position within a clip. The upper-case query "X" finds
  // lower-case x at 0 and at 12 in "x on 1, and x again". On page 2 Memo1 comes before Label1.
  QCOMPARE(order, QStringList({"Memo2@1:0", "Memo2@1:12", "Memo1@2:0", "Label1@2:0"}));
  // The context is the matched line alone, without the text after the line break.
  QCOMPARE(r.matches.at(1).context, QStringLiteral("x on 1, and x again"));
}

void TestBoardSearch::editsAreFoundAtOnce() {
  BoardModel board;
  MemoRecord *memo = addMemo(board, QStringLiteral("old words"));
  auto *table = static_cast<TableRecord *>(board.appendClip(ClipKind::Table));
  table->cells = {{"one", "two"}};
  BoardSearch search(board);
  // Each find reads the board as it is at that moment, so no rebuild call is needed between the
  // edits below.
  QCOMPARE(search.find(QStringLiteral("old")).total, 1);
  QCOMPARE(search.find(QStringLiteral("three")).total, 0);
  // Announced, and not announced: both are searched as they are now.
  memo->text = QStringLiteral("new words");
  board.announceChanged(memo, ClipChange::Content);
  // The cell is changed without announceChanged.
  table->cells[0][1] = QStringLiteral("three");
  QCOMPARE(search.find(QStringLiteral("old")).total, 0);
  QCOMPARE(search.find(QStringLiteral("new")).total, 1);
  QCOMPARE(search.find(QStringLiteral("three")).total, 1);
  // "Newsletter" matches "new" after case folding, so the page title adds a second match to the
  // memo's.
  board.settings.pages[0].title = QStringLiteral("Newsletter");
  QCOMPARE(search.find(QStringLiteral("new")).total, 2);
}

void TestBoardSearch::limitKeepsTheTotal() {
  BoardModel board;
  addMemo(board, QStringLiteral("zzzzzz"));
  BoardSearch search(board);
  // The second argument caps the returned matches at 2, while total still counts all six.
  const SearchResult r = search.find(QStringLiteral("z"), 2);
  QCOMPARE(r.matches.size(), 2);
  QCOMPARE(r.total, 6);
  // After each match the scan resumes past its end, so "zz" in six z's matches at 0, 2 and 4, not
  // at all five starting positions.
  QCOMPARE(search.find(QStringLiteral("zz")).total, 3); // matches do not overlap
}

QTEST_GUILESS_MAIN(TestBoardSearch)
#include "tst_boardsearch.moc"
