// Group mode on the board (offscreen): clips picked with Ctrl-clicks get the
// group menu instead of their own, and its commands act on every member:
// locks, pages, closing, the copy as text, attribute paste and alignment.
#include "AlignmentDialog.h"
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "ClipPagesDialog.h"
#include "GroupMenu.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>

using namespace corkle;

namespace {

using modalanswers::ModalWatcher;

// Three memos and a table on page 1; Memo3 is also on page 3.
struct Board : BoardFixture {
  // Layer is a page mask that pageMaskOf reads back: 1 is page 1 alone, and 5 (1 + 4) is pages 1
  // and 3. The comments c1 to c3 and the memo texts reappear in the copy test's expected
  // clipboard.
  void start() {
    for (int n = 1; n <= 3; ++n)
      QVERIFY(testfiles::writeBytes(tmp.filePath(QStringLiteral("LocalDoc/Memo%1.TXT").arg(n)),
                                    "t" + QByteArray::number(n) + "\r\nline"));
    // The table gets no Comment key, so its comment stays empty, which lets the attribute paste
    // test show that tables are skipped.
    QVERIFY(testfiles::writeBytes(tmp.filePath("LocalDoc/Table1.CSV"), "a,b\r\n"));
    QString ini = "[General]\nMemoNum=3\nTableNum=1\n[Window]\nGridEnable=0\n"
                  "[Memo1]\nLeft=20\nTop=40\nWidth=100\nHeight=60\nLayer=1\nComment=c1\n"
                  "[Memo2]\nLeft=300\nTop=40\nWidth=120\nHeight=60\nLayer=1\nComment=c2\n"
                  "[Memo3]\nLeft=160\nTop=200\nWidth=80\nHeight=60\nLayer=5\nComment=c3\n"
                  "[Table1]\nLeft=500\nTop=300\nWidth=200\nHeight=100\nLayer=1\n";
    writeIni(ini);
    open();
  }
  ClipRecord *clip(const char *name) { return board().clip(QString::fromLatin1(name)); }
  // Ctrl-clicks on each clip, in this order.
  void pick(const QStringList &names) {
    for (const QString &n : names) {
      QWidget *view = form->views().viewOf(n);
      // Memos and tables take mouse input on their viewports, so the click goes there; a widget
      // without a viewport gets it directly.
      if (auto *memo = qobject_cast<MemoView *>(view)) view = memo->viewport();
      if (auto *table = qobject_cast<QAbstractScrollArea *>(view)) view = table->viewport();
      QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, QPoint(30, 30));
    }
    // Checks that group mode took every click, in the order clicked, so a missed click fails here
    // and not in a later command.
    QCOMPARE(board().groupMembers, names);
  }
  void trigger(const char *item) {
    // Asserting that the action is enabled makes a greyed-out group command fail the test instead
    // of doing nothing.
    MENU_ACTION(action, form, menus::Group, item);
    QVERIFY(action->isEnabled());
    action->trigger();
  }
  QPoint position(const char *name) {
    ClipRecord *c = clip(name);
    return {c->left, c->top};
  }
};

// Memo2 comes first, so results that follow picking order differ from name order.
const QStringList kThree = {"Memo2", "Memo1", "Memo3"};

} // namespace

class TestGroupsUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void groupMenuStandsInForEveryMenu();
  void lockAndFreeKeepTheGroup();
  void pagesGoToEveryMember();
  void closeEndsTheGroup();
  void copyPutsTheMembersOnTheClipboard();
  void attributePasteLeavesTables();
  void attributePasteAsksOnceAboutLinks();
  void alignmentAppliesAndPutsBack();
};

void TestGroupsUi::groupMenuStandsInForEveryMenu() {
  Board b;
  b.start();
  b.pick(kThree);
  QMenu *group = b.form->groups().menu();
  b.form->input().openClipMenu("Memo1", b.form->mapToGlobal(QPoint(30, 30)));
  QVERIFY(group->isVisible());
  QVERIFY(!menuNamed(b.form, "PopupMemo")->isVisible());
  // Each menu is hidden before the next route is tried, so the next isVisible check proves that
  // this route opened it.
  group->hide();
  // Esc on a clip and the board's background open it too.
  b.form->input().openClipMenuAtCorner("Memo3");
  QVERIFY(group->isVisible());
  group->hide();
  // (700, 20) lies right of Memo2 (300 to 420) and above Table1 (from y 300), so the event reaches
  // the board's background.
  QContextMenuEvent onBoard(QContextMenuEvent::Mouse, QPoint(700, 20), b.form->mapToGlobal(QPoint(700, 20)));
  QApplication::sendEvent(b.form.get(), &onBoard);
  QVERIFY(group->isVisible());
  QVERIFY(!b.form->popupMain()->isVisible());
  group->hide();

  // The watcher records the text of the message box the command shows; the member list is numbered
  // in picking order.
  ModalWatcher watcher(ModalWatcher::Once);
  b.trigger("GroupMembers");
  QCOMPARE(watcher.messages, QStringList{"選択中のクリップ\n  1 : Memo2\n  2 : Memo1\n  3 : Memo3"});

  b.trigger("LeaveGroup");
  QVERIFY(!b.board().groupMode);
  b.form->input().openClipMenu("Memo1", b.form->mapToGlobal(QPoint(30, 30)));
  QVERIFY(!group->isVisible());
  QVERIFY(menuNamed(b.form, "PopupMemo")->isVisible());
  menuNamed(b.form, "PopupMemo")->hide();
}

void TestGroupsUi::lockAndFreeKeepTheGroup() {
  Board b;
  b.start();
  b.pick(kThree);
  b.trigger("GroupLock");
  for (const char *n : {"Memo1", "Memo2", "Memo3"})
    QVERIFY(b.clip(n)->isLocked());
  // Table1 was not picked, so it stays unlocked; locking and freeing leave the member list as it
  // was.
  QVERIFY(!b.clip("Table1")->isLocked());
  QCOMPARE(b.board().groupMembers, kThree);
  b.trigger("GroupFree");
  for (const char *n : {"Memo1", "Memo2", "Memo3"})
    QVERIFY(!b.clip(n)->isLocked());
  QCOMPARE(b.board().groupMembers, kThree);
}

void TestGroupsUi::pagesGoToEveryMember() {
  Board b;
  b.start();
  // Cancelled, the dialog gives every member the current clip's pages.
  b.pick({"Memo1", "Memo3"});
  {
    ModalWatcher watcher(ModalWatcher::Once);
    b.trigger("GroupPages");
  }
  // 5 is Memo3's mask (pages 1 and 3): Memo3, the last clip picked, is the current clip whose
  // pages are copied to Memo1.
  QCOMPARE(b.board().pageMaskOf("Memo1"), 5);
  QVERIFY(!b.board().groupMode);

  b.pick({"Memo1", "Memo2"});
  ModalWatcher watcher(ModalWatcher::Once);
  watcher.onDialog = [](QDialog *d) {
    QListWidget *pages = qobject_cast<ClipPagesDialog *>(d)->checkListBox();
    // Rows are pages counted from page 1: unticking row 0 and ticking row 1 leaves page 2 only,
    // which is mask 2.
    pages->item(0)->setCheckState(Qt::Unchecked);
    pages->item(1)->setCheckState(Qt::Checked);
    d->accept();
  };
  b.trigger("GroupPages");
  QCOMPARE(b.board().pageMaskOf("Memo1"), 2);
  QCOMPARE(b.board().pageMaskOf("Memo2"), 2);
  // Memo3 is not in this group, so its mask stays 5.
  QCOMPARE(b.board().pageMaskOf("Memo3"), 5);
  QVERIFY(!b.board().groupMode);
  QVERIFY(b.form->views().viewOf("Memo1")->isHidden()); // the page is shown again
  QVERIFY(watcher.messages.isEmpty());
}

void TestGroupsUi::closeEndsTheGroup() {
  Board b;
  b.start();
  b.pick({"Memo1", "Table1"});
  b.trigger("GroupClose");
  // Each member goes to the closed list of its own kind, and the current clip moves to a memo that
  // is still open.
  QCOMPARE(b.board().closedList(ClipKind::Memo), QStringList{"Memo1"});
  QCOMPARE(b.board().closedList(ClipKind::Table), QStringList{"Table1"});
  QVERIFY(!b.board().groupMode);
  QVERIFY(b.form->views().viewOf("Memo1")->isHidden());
  QVERIFY(b.board().currentClipName == "Memo2" || b.board().currentClipName == "Memo3");
}

void TestGroupsUi::copyPutsTheMembersOnTheClipboard() {
  Board b;
  b.start();
  b.pick({"Memo2", "Table1", "Memo1"});
  QApplication::clipboard()->setText("before");
  {
    // With no onDialog set, the copy dialog is not accepted and the clipboard keeps "before".
    ModalWatcher watcher(ModalWatcher::Once);
    b.trigger("GroupCopy");
  }
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

  ModalWatcher watcher(ModalWatcher::Once);
  watcher.onDialog = [](QDialog *d) {
    QCOMPARE(d->windowTitle(), QStringLiteral("コピー内容選択画面"));
    QCOMPARE(d->size(), QSize(296, 185));
    d->accept();
  };
  b.trigger("GroupCopy");
  // With the default choices, each member gives "\r\nNo.n\r\n" in picking order, then, for a memo,
  // its comment and its text in blocks of their own; Table1, as No.2, adds only its number.
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\r\nNo.1\r\n\r\nc2\r\n\r\nt2\r\nline\r\n"
                                                             "\r\nNo.2\r\n"
                                                             "\r\nNo.3\r\n\r\nc1\r\n\r\nt1\r\nline\r\n"));

  // Without serial numbers and with the data names of the memos.
  watcher.onDialog = [](QDialog *d) {
    // With these boxes each memo yields only "\r\nLocal\r\n" and the table yields nothing, giving
    // two such blocks for Memo2 and Memo1.
    d->findChild<QCheckBox *>("CheckBox13")->setChecked(false);
    d->findChild<QCheckBox *>("CheckBox1")->setChecked(false);
    d->findChild<QCheckBox *>("CheckBox2")->setChecked(true);
    d->findChild<QCheckBox *>("CheckBox3")->setChecked(false);
    d->accept();
  };
  b.trigger("GroupCopy");
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\r\nLocal\r\n\r\nLocal\r\n"));
}

void TestGroupsUi::attributePasteLeavesTables() {
  Board b;
  b.start();
  b.pick({"Memo1", "Table1", "Memo2"});
  const QPoint table = b.position("Table1");
  // An attribute paste is clipboard text that opens with "!CorkleCommand", followed by key=value
  // lines; 左端 sets the left edge and コメント sets the comment.
  QApplication::clipboard()->setText(QStringLiteral("!CorkleCommand\r\n左端=5\r\nコメント=pasted"));
  b.trigger("GroupPaste");
  // Only the given keys change: the left edge becomes 5 while the top stays 40.
  QCOMPARE(b.position("Memo1"), QPoint(5, 40));
  QCOMPARE(b.position("Memo2"), QPoint(5, 40));
  QCOMPARE(b.clip("Memo2")->comment, QStringLiteral("pasted"));
  QCOMPARE(b.position("Table1"), table);
  QCOMPARE(b.clip("Table1")->comment, QString());
  QCOMPARE(b.board().groupMembers.size(), 3);
  // The group survives the paste, and Memo2, the last clip picked, remains current.
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
}

void TestGroupsUi::attributePasteAsksOnceAboutLinks() {
  Board b;
  b.start();
  b.pick({"Memo1", "Memo2", "Memo3"});
  // Memo2 already has a program, so a No must keep that link while the others stay empty.
  b.clip("Memo2")->execFile = QStringLiteral("/usr/bin/xterm");
  QApplication::clipboard()->setText(
      QStringLiteral("!CorkleCommand\r\n左端=5\r\nリンク/プログラム名=/bin/sh\r\nリンク/引数など=-c id"));
  // Without Once the watcher keeps answering boxes with boxAnswer and records each one, so a
  // repeated question would raise the count.
  ModalWatcher watcher;
  watcher.boxAnswer = QMessageBox::No;
  b.trigger("GroupPaste");
  // One question for the three members; No keeps every member's link.
  QCOMPARE(watcher.messages.size(), 1);
  QVERIFY(watcher.messages.first().endsWith(QStringLiteral("\n/bin/sh -c id")));
  QCOMPARE(b.clip("Memo1")->execFile, QString());
  QCOMPARE(b.clip("Memo2")->execFile, QStringLiteral("/usr/bin/xterm"));
  QCOMPARE(b.clip("Memo3")->execDoc, QString());
  // The question covers only the link keys; 左端 is applied to every member whatever the answer.
  QCOMPARE(b.position("Memo1"), QPoint(5, 40));
  QCOMPARE(b.position("Memo3"), QPoint(5, 200));

  watcher.messages.clear();
  watcher.boxAnswer = QMessageBox::Yes;
  // Yes still asks only once, and then every member gets the pasted program.
  b.trigger("GroupPaste");
  QCOMPARE(watcher.messages.size(), 1);
  for (const char *name : {"Memo1", "Memo2", "Memo3"})
    QCOMPARE(b.clip(name)->execFile, QStringLiteral("/bin/sh"));
}

void TestGroupsUi::alignmentAppliesAndPutsBack() {
  Board b;
  b.start();
  b.pick({"Memo1"});
  {
    ModalWatcher watcher(ModalWatcher::Once);
    b.trigger("GroupAlign");
    // One member is too few to align; the message asks for two or more clips.
    QCOMPARE(watcher.messages, QStringList{"２個以上のクリップを選択してください"});
  }
  // The one-member group is ended first, so the next pick builds a new list of exactly three.
  b.trigger("LeaveGroup");
  b.pick({"Memo1", "Memo2", "Memo3"});
  const QList<QPoint> before = {b.position("Memo1"), b.position("Memo2"), b.position("Memo3")};
  auto positions = [&] {
    return QList<QPoint>{b.position("Memo1"), b.position("Memo2"), b.position("Memo3")};
  };
  // Chooses the second radio of RadioGroup1, under which RadioButton4 is disabled, and then
  // RadioButton3; both dialogs below start from this state.
  auto chooseAlignRight = [](QDialog *d) {
    d->findChild<QWidget *>("RadioGroup1")->findChildren<QRadioButton *>().at(1)->click(); // 整列
    QVERIFY(!d->findChild<QRadioButton *>("RadioButton4")->isEnabled());
    d->findChild<QRadioButton *>("RadioButton3")->click(); // 右端揃え
  };

  // "確認" moves the members while it is held; "取消" leaves them as they were.
  QList<QPoint> whileHeld;
  ModalWatcher watcher(ModalWatcher::Once);
  watcher.onDialog = [&](QDialog *d) {
    chooseAlignRight(d);
    auto *check = static_cast<AlignmentDialog *>(d)->checkButton();
    // Holding the check button applies the alignment as a preview; releasing it puts every member
    // back, and the second press is still held when the dialog is rejected.
    QTest::mousePress(check, Qt::LeftButton);
    // While held, the right edge is 420, so Memo1 moves to 420 − 100 = 320 and Memo3 to 420 − 80 =
    // 340, while Memo2 stays at 300; tops are unchanged.
    whileHeld = positions();
    QTest::mouseRelease(check, Qt::LeftButton);
    QCOMPARE(positions(), before);
    QTest::mousePress(check, Qt::LeftButton);
    d->reject();
  };
  b.trigger("GroupAlign");
  // Right edges at the rightmost one, 300 + 120.
  QCOMPARE(whileHeld, (QList<QPoint>{{320, 40}, {300, 40}, {340, 200}}));
  QCOMPARE(positions(), before);

  // Ticking "左右方向" chooses distribution by widths; "了解" keeps the result.
  watcher.onDialog = [&](QDialog *d) {
    chooseAlignRight(d);
    // Ticking CheckBox1 switches the choice to RadioButton4 without a click on it.
    d->findChild<QCheckBox *>("CheckBox1")->click();
    QVERIFY(d->findChild<QRadioButton *>("RadioButton4")->isChecked());
    static_cast<AlignmentDialog *>(d)->okButton()->click();
  };
  // Memo1 keeps the leftmost edge, 20; Memo2 goes to 20 + 100 + 8 = 128 and Memo3 to 128 + 120 + 8
  // = 256, with tops unchanged.
  b.trigger("GroupAlign");
  // In picking order from the leftmost, 8 pixels apart.
  QCOMPARE(positions(), (QList<QPoint>{{20, 40}, {128, 40}, {256, 200}}));
  QVERIFY(watcher.messages.isEmpty());
  // No message is shown, and unlike the pages and close commands, alignment leaves group mode on.
  QVERIFY(b.board().groupMode);
}

QTEST_MAIN(TestGroupsUi)
#include "tst_groups_ui.moc"
