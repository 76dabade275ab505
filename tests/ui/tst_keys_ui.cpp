// The keyboard and the clip list (offscreen): Alt+digit keys bound in the
// shortcut dialog jump to their clip across pages, and the clip list picks
// a clip of the page or of every page.
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "ClipListDialog.h"
#include "Interaction.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "ShortcutDialog.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>

using namespace corkle;

namespace {

using modalanswers::ModalWatcher;

// Memo1 on page 1, Memo2 on pages 2 and 4, Memo3 on page 12 only.
struct Board : BoardFixture {
  // `window`: more keys of the [Window] section.
  void start(const QString &window = {}) {
    // The memo texts are "text n", which the clip list shows after each name.
    for (int n = 1; n <= 3; ++n)
      QVERIFY(testfiles::writeBytes(tmp.filePath(QStringLiteral("LocalDoc/Memo%1.TXT").arg(n)),
                                    "text " + QByteArray::number(n)));
    // Layer is a page mask: 10 (2 + 8) puts Memo2 on pages 2 and 4, and 2048 (bit 11) puts Memo3
    // on page 12. `window` is placed inside [Window], before the clip sections.
    QString ini = "[General]\nMemoNum=3\n[Window]\nGridEnable=0\n" + window +
                  "[Memo1]\nLeft=20\nTop=40\nWidth=100\nHeight=60\nLayer=1\n"
                  "[Memo2]\nLeft=300\nTop=40\nWidth=120\nHeight=60\nLayer=10\nComment=second\n"
                  "[Memo3]\nLeft=160\nTop=200\nWidth=80\nHeight=60\nLayer=2048\n";
    writeIni(ini);
    open();
  }
  MemoView *memo(const char *name) { return form->views().viewAs<MemoView>(QString::fromLatin1(name)); }
  void bind(const char *clip, int row) {
    ModalWatcher watcher(ModalWatcher::Once);
    watcher.onDialog = [row](QDialog *d) {
      auto *dialog = qobject_cast<ShortcutDialog *>(d);
      // Picked with the mouse: the list keeps its clicks (the dialog moves
      // by its surface only).
      QListWidget *list = dialog->listBox();
      // Row n of the list is the key Alt+n; row 0 holds no clip and frees the key, leaving "----".
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
      QCOMPARE(list->currentRow(), row);
      d->accept();
    };
    // The Memo menu's Shortcut command binds the current clip, so that clip is made current first.
    board().currentClipName = QString::fromLatin1(clip);
    board().refreshKindCurrents();
    TRIGGER_MENU_ACTION(form, menus::Memo, clipitems::Shortcut);
  }
};

} // namespace

class TestKeysUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void altDigitJumpsAcrossPages();
  void boardItselfTakesTheAltKeys_data();
  void boardItselfTakesTheAltKeys();
  void clipListPicksFromEveryPage();
  void escapeOnTheBoardOpensItsMenu();
};

void TestKeysUi::altDigitJumpsAcrossPages() {
  Board b;
  b.start();
  b.bind("Memo2", 3);
  QCOMPARE(b.board().shortcuts[3], QStringLiteral("Memo2"));

  // The dialog opens on the clip's key and shows what each key holds.
  QString shownName, shownContent;
  {
    ModalWatcher watcher(ModalWatcher::Once);
    watcher.onDialog = [&](QDialog *d) {
      auto *dialog = qobject_cast<ShortcutDialog *>(d);
      shownName = d->findChild<QLabel *>("Label3")->text();
      // Opened for Memo2, the list starts on row 3, its key; row 1 is unbound and shows "----".
      QCOMPARE(dialog->listBox()->currentRow(), 3);
      dialog->listBox()->setCurrentRow(1);
      shownContent = dialog->slotContent()->text();
      d->reject();
    };
    b.board().currentClipName = "Memo2";
    b.board().refreshKindCurrents();
    TRIGGER_MENU_ACTION(b.form, menus::Memo, clipitems::Shortcut);
  }
  QCOMPARE(shownName, QStringLiteral("Memo2"));
  QCOMPARE(shownContent, QStringLiteral("----"));

  // showLayer counts pages from 0, so 1 is page 2, the first page holding Memo2; the jump leaves
  // page 1.
  QTest::keyClick(b.memo("Memo1"), Qt::Key_3, Qt::AltModifier);
  QCOMPARE(b.board().settings.showLayer, 1);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
  QVERIFY(b.memo("Memo2")->isVisible());
  QCOMPARE(b.memo("Memo1")->toPlainText(), QStringLiteral("text 1")); // the key typed nothing

  // An unbound key does nothing; "設定なし" frees the key.
  QTest::keyClick(b.memo("Memo2"), Qt::Key_5, Qt::AltModifier);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
  b.bind("Memo2", 0);
  QCOMPARE(b.board().shortcuts[3], QStringLiteral("----"));
}

void TestKeysUi::boardItselfTakesTheAltKeys_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<bool>("clickBoard");
  // Page index 2 is page 3, where no clip lies; with index 0, the click at (700, 500) lands
  // outside every clip and takes the focus away from them.
  QTest::newRow("empty page") << 2 << false;
  QTest::newRow("after a click on the board") << 0 << true;
}

// No clip has the focus: the board takes the keys a clip would take.
void TestKeysUi::boardItselfTakesTheAltKeys() {
  QFETCH(int, page);
  QFETCH(bool, clickBoard);
  Board b;
  // A virtual board of 3000 by 2000 gives the scroll bars room to move.
  b.start("V_Enable=1\nV_Width=3000\nV_Height=2000\n");
  // The key is bound straight in the shortcut table, without the dialog.
  b.board().shortcuts[3] = QStringLiteral("Memo2");
  goToPage(b.board(), page);
  // Checking that the page is empty stops the first case from passing because a clip took the
  // keys.
  QCOMPARE(b.board().clipsOnPage().isEmpty(), page == 2);
  if (clickBoard) QTest::mouseClick(b.form.get(), Qt::LeftButton, {}, QPoint(700, 500));

  const int left = b.board().horizontalBar.position;
  const int top = b.board().verticalBar.position;
  QTest::keyClick(b.form.get(), Qt::Key_D, Qt::AltModifier);
  QTest::keyClick(b.form.get(), Qt::Key_X, Qt::AltModifier);
  // Alt+D and Alt+X together move each bar by 16; Alt+S then takes the horizontal bar back by 16.
  QCOMPARE(b.board().horizontalBar.position, left + 16);
  QCOMPARE(b.board().verticalBar.position, top + 16);
  QTest::keyClick(b.form.get(), Qt::Key_S, Qt::AltModifier);
  QCOMPARE(b.board().horizontalBar.position, left);

  // The clip jump also works with the board itself focused.
  QTest::keyClick(b.form.get(), Qt::Key_3, Qt::AltModifier);
  QCOMPARE(b.board().settings.showLayer, 1);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
  QVERIFY(b.memo("Memo2")->isVisible());
}

void TestKeysUi::clipListPicksFromEveryPage() {
  Board b;
  b.start();
  MENU_ACTION(list, b.form, menus::Main, mainitems::ChooseClip);
  QCOMPARE(list->shortcut(), QKeySequence("Ctrl+L"));

  ModalWatcher watcher(ModalWatcher::Once);
  QStringList pageLines;
  watcher.onDialog = [&](QDialog *d) {
    auto *dialog = qobject_cast<ClipListDialog *>(d);
    for (int i = 0; i < dialog->listBox()->count(); ++i)
      pageLines << dialog->listBox()->item(i)->text();
    // Before this tick the list held only the current page's clips, as "name / text"; with it,
    // Memo3 on page 12 can be found.
    dialog->allPages()->setChecked(true);
    const auto items = dialog->listBox()->findItems("Memo3 / text 3", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    dialog->listBox()->setCurrentItem(items.first());
    QCOMPARE(dialog->detail()->text(), QStringLiteral("PAGE 12 / Local"));
    dialog->okButton()->click();
  };
  list->trigger();
  QCOMPARE(pageLines, QStringList{"Memo1 / text 1"});
  // Page 12 is showLayer 11, and that page records Memo3 as its active clip.
  QCOMPARE(b.board().settings.showLayer, 11);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo3"));
  QCOMPARE(b.board().pageActiveClip[11], QStringLiteral("Memo3"));
  QVERIFY(watcher.messages.isEmpty());
}

void TestKeysUi::escapeOnTheBoardOpensItsMenu() {
  Board b;
  b.start();
  // Escape with the board focused opens the board's main menu.
  QMenu *main = menuNamed(b.form, "PopupMain");
  QTest::keyClick(b.form.get(), Qt::Key_Escape);
  QVERIFY(main->isVisible());
  main->hide();
  // In group mode the group menu stands in for it.
  b.board().groupMode = true;
  b.board().groupMembers = QStringList{"Memo1"};
  QTest::keyClick(b.form.get(), Qt::Key_Escape);
  QVERIFY(!main->isVisible());
  QVERIFY(menuNamed(b.form, "PopupGroup")->isVisible());
  menuNamed(b.form, "PopupGroup")->hide();
}

QTEST_MAIN(TestKeysUi)
#include "tst_keys_ui.moc"
