// The find bar on the board (offscreen): opened by its key and its menu
// item without disturbing the page keys, Enter, F3 and Shift+F3 walk the
// matches across pages with the found text selected, a click on a row goes
// there, and Esc closes the bar leaving the board where it went.
#include "BoardFixture.h"
#include "ClipViews.h"
#include "FindBar.h"
#include "Interaction.h"
#include "MemoView.h"
#include "MenuNames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextCursor>

using namespace corkle;

namespace {

// Types the text as a keyboard would, a character a key press, also where
// QTest's own typing takes Latin-1 only.
void type(QWidget *w, const QString &text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}

// "test" is in Memo1 on page 1, in Memo3 on page 2 (full-width) and in Memo2 on page 7.
struct Board : BoardFixture {
  void start() {
    const QByteArray texts[] = {"a test", "これは特別な言葉です Test", "ＴＥＳＴ here"};
    for (int n = 1; n <= 3; ++n)
      QVERIFY(testfiles::writeBytes(local(QStringLiteral("Memo%1.TXT").arg(n)), texts[n - 1]));
    writeIni("[General]\nMemoNum=3\n[Window]\nGridEnable=0\n"
             "[Memo1]\nLeft=20\nTop=40\nWidth=100\nHeight=60\nLayer=1\n"
             "[Memo2]\nLeft=300\nTop=40\nWidth=200\nHeight=60\nLayer=64\n"
             "[Memo3]\nLeft=160\nTop=200\nWidth=80\nHeight=60\nLayer=2\n");
    open();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  FindBar *bar() { return form->findChild<FindBar *>(QStringLiteral("FindBar")); }
  MemoView *memo(const char *name) { return form->views().viewAs<MemoView>(QString::fromLatin1(name)); }
  void key(int k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), mods);
  }
  // Waits until the clip is current on the page (1-based) with `found`
  // selected, and the keyboard back in the bar.
  bool shows(const char *clip, int page, const QString &found) {
    if (board().settings.showLayer != page - 1 || board().currentClipName != QLatin1String(clip) ||
        QApplication::focusWidget() != bar()->edit())
      return false;
    MemoView *view = memo(clip);
    return view && view->textCursor().selectedText() == found;
  }
};

} // namespace

class TestFindUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void opensByKeyAndMenuLeavingThePageKeys();
  void keysWalkTheMatchesAcrossPages();
  void clickOnARowGoesThere();
  void matchesFollowTextEditedSinceTheSearch();
};

void TestFindUi::opensByKeyAndMenuLeavingThePageKeys() {
  Board b;
  b.start();
  FindBar *bar = b.bar();
  QVERIFY(bar);
  QVERIFY(!bar->isVisible());
  QTest::keyClick(b.form.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(bar->isVisible());
  QCOMPARE(QApplication::focusWidget(), bar->edit());
  QCOMPARE(b.board().settings.showLayer, 0);

  // Ctrl+F turns the page while the bar is open, too.
  b.key(Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(b.board().settings.showLayer, 1);
  // Once the board has followed the turn, the keyboard is the bar's again.
  QTRY_COMPARE(QApplication::focusWidget(), bar->edit());

  // Esc closes the bar and opens no menu.
  b.key(Qt::Key_Escape);
  QVERIFY(!bar->isVisible());
  QVERIFY(!b.form->popupMain()->isVisible());

  TRIGGER_MENU_ACTION(b.form, menus::Main, mainitems::Find);
  QVERIFY(bar->isVisible());
  MENU_ACTION(item, b.form, menus::Main, mainitems::Find);
  QCOMPARE(item->text(), QStringLiteral("検索(&K)…"));
  QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
}

void TestFindUi::keysWalkTheMatchesAcrossPages() {
  Board b;
  b.start();
  QTest::keyClick(b.form.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  FindBar *bar = b.bar();
  type(bar->edit(), QStringLiteral("特別"));
  QCOMPARE(bar->list()->count(), 1);
  b.key(Qt::Key_Return);
  QTRY_VERIFY(b.shows("Memo2", 7, QStringLiteral("特別")));
  QCOMPARE(b.board().pageActiveClip[6], QStringLiteral("Memo2"));
  QCOMPARE(QApplication::focusWidget(), bar->edit()); // typing goes on in the bar

  bar->edit()->clear();
  QTest::keyClicks(bar->edit(), QStringLiteral("test"));
  QCOMPARE(bar->list()->count(), 3);
  b.key(Qt::Key_F3);
  QTRY_VERIFY(b.shows("Memo1", 1, QStringLiteral("test")));
  b.key(Qt::Key_Return);
  QTRY_VERIFY(b.shows("Memo3", 2, QStringLiteral("ＴＥＳＴ")));
  b.key(Qt::Key_F3);
  QTRY_VERIFY(b.shows("Memo2", 7, QStringLiteral("Test")));
  b.key(Qt::Key_F3); // round to the first
  QTRY_VERIFY(b.shows("Memo1", 1, QStringLiteral("test")));
  b.key(Qt::Key_F3, Qt::ShiftModifier); // and back round to the last
  QTRY_VERIFY(b.shows("Memo2", 7, QStringLiteral("Test")));
  QCOMPARE(bar->list()->currentRow(), 2);

  b.key(Qt::Key_Escape);
  QVERIFY(!bar->isVisible());
  QCOMPARE(b.board().settings.showLayer, 6);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
}

void TestFindUi::clickOnARowGoesThere() {
  Board b;
  b.start();
  TRIGGER_MENU_ACTION(b.form, menus::Main, mainitems::Find);
  FindBar *bar = b.bar();
  type(bar->edit(), QStringLiteral("ｔｅｓｔ"));
  QListWidget *list = bar->list();
  QCOMPARE(list->count(), 3);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  QTRY_VERIFY(b.shows("Memo3", 2, QStringLiteral("ＴＥＳＴ")));
  QVERIFY(bar->isVisible());
}

void TestFindUi::matchesFollowTextEditedSinceTheSearch() {
  Board b;
  b.start();
  QTest::keyClick(b.form.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  FindBar *bar = b.bar();
  QTest::keyClicks(bar->edit(), QStringLiteral("test"));
  QCOMPARE(bar->list()->count(), 3);
  // Words typed into Memo1 before its match, and Memo3 closed, after the search.
  QTextCursor cursor(b.memo("Memo1")->document());
  cursor.insertText(QStringLiteral("one more "));
  closeClipOnBoard(b.board(), QStringLiteral("Memo3"));
  b.key(Qt::Key_F3);
  QTRY_VERIFY(b.shows("Memo1", 1, QStringLiteral("test")));
  QCOMPARE(bar->list()->count(), 2);
}

QTEST_MAIN(TestFindUi)
#include "tst_find_ui.moc"
