// The board window with real widgets on the offscreen platform: dragging,
// resizing, groups, pages, the header and the memo commands.
#include "BackgroundLoad.h"
#include "BoardAccess.h"
#include "BoardWindow.h"
#include "DesktopBackground.h"
#include "FileLimits.h"
#include "IniFile.h"
#include "Interaction.h"
#include "Launcher.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "Overlays.h"
#include "PagedScrollBar.h"
#include "TestFiles.h"
#include "UiFakes.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;

namespace {

// QVERIFY returns only from this helper on failure, so the calling test keeps running. The failure
// is still recorded.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

// Answers the next message box or dialog that opens.
void answerNextDialog(int key = Qt::Key_Return) {
  // The key is queued 50 ms ahead so that it fires inside the modal loop the caller is about to
  // enter. If no modal widget is active by then, nothing is pressed and the dialog stays open.
  QTimer::singleShot(50, [key] {
    if (QWidget *w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key(key));
  });
}

// One board per test: a temporary folder for Corkle.INI and LocalDoc, the window over it, and a
// raw pointer to its launcher.
struct Fixture {
  QTemporaryDir tmp;
  // Points into the launcher that create moves into form. It is valid only while form lives.
  RecordingLauncher *launcher = nullptr;
  std::unique_ptr<BoardWindow> form;

  void start(const QString &ini = QString()) {
    // create plus loadAndShow plus waiting for exposure. Tests that must act before loading call
    // create on its own.
    create(ini);
    form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  // The board with its files, not yet loaded.
  void create(const QString &ini = QString()) {
    // An empty ini writes no files at all. The workspace then has no profile and no LocalDoc
    // folder.
    if (!ini.isEmpty()) {
      QString t = ini;
      // The profile is written with \r\n line ends. A memo file that already exists is left as it
      // is.
      t.replace("\n", "\r\n");
      writeBytes(tmp.filePath("Corkle.INI"), t.toUtf8());
      // Every memo of the profile gets its data file.
      for (int n = 1; n <= 9; ++n)
        if (ini.contains(QStringLiteral("[Memo%1]").arg(n)) &&
            !QFile::exists(tmp.filePath(QStringLiteral("LocalDoc/Memo%1.TXT").arg(n))))
          writeBytes(tmp.filePath(QStringLiteral("LocalDoc/Memo%1.TXT").arg(n)),
                     "memo " + QByteArray::number(n));
    }
    auto l = std::make_unique<RecordingLauncher>();
    launcher = l.get();
    // The window is built over the temporary folder with no background, the recording launcher and
    // a null third service.
    form = std::make_unique<BoardWindow>(
        tmp.path(), true, BoardWindow::Services{std::make_unique<NoBackground>(), std::move(l), nullptr});
  }
  BoardModel &board() { return form->board(); }
  // memo gives null for a clip whose view has not been made yet, as onlyTheCurrentPageShows relies
  // on.
  MemoView *memo(const char *name) { return form->views().viewAs<MemoView>(QString::fromLatin1(name)); }
  MemoRecord *rec(const char *name) { return board().clipAs<MemoRecord>(QString::fromLatin1(name)); }
};

// Positions on the 8-pixel grid of the virtual desktop (offsets 1).
const char *kThreeMemos = "[General]\nMemoNum=3\n[Window]\nGridEnable=1\nHeaderItem=3\n"
                          "[Memo1]\nLeft=103\nTop=79\nWidth=200\nHeight=100\nLayer=1\n"
                          "[Memo2]\nLeft=399\nTop=79\nWidth=200\nHeight=100\nLayer=1\n"
                          "[Memo3]\nLeft=103\nTop=295\nWidth=200\nHeight=100\nLayer=2\n";

// The three memos with extra keys in one memo's section.
QString threeMemosWith(const char *section, const char *keys) {
  QString ini = QString::fromLatin1(kThreeMemos);
  const QString head = QStringLiteral("[%1]\n").arg(QString::fromLatin1(section));
  // Inserts the keys straight after the section header; a missing section leaves the profile
  // unchanged. For example, threeMemosWith("Memo1", "Border=1\n") yields
  // "[Memo1]\nBorder=1\nLeft=103...".
  return ini.replace(head, head + QString::fromLatin1(keys));
}

} // namespace

class TestBoardUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Each test slot gets a fresh Fixture here and loses it in cleanup, so no window or folder
  // carries over.
  void init() { m_f = std::make_unique<Fixture>(); }
  void cleanup() { m_f.reset(); }
  void onlyTheCurrentPageShows();
  void startsFromTheBackgroundLoad();
  void dragMovesAndSnaps();
  void cornerPressResizes();
  void lockedMemoStaysPut();
  void shiftPressEditsTextInstead();
  void ctrlPressBuildsAGroupThatMovesTogether();
  void pagesWrapAndRememberTheirClip();
  void headerShowsPlaceAndStoresComment();
  void headerAndHintFollowTyping();
  void doubleClickTogglesMini();
  void memoFileLimit();
  void longTypedMemoSurvivesRestart();
  void newMemoAtThePopupPoint();
  void menuOpeningRules();
  void virtualDesktopScrolls();
  void terminationWhileLoadingSavesAndEnds();
  void oversizedWorkspaceFileStopsTheStart();
  void fileCommandsOnANewWorkspace_data();
  void fileCommandsOnANewWorkspace();

private:
  std::unique_ptr<Fixture> m_f;
};

void TestBoardUi::onlyTheCurrentPageShows() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  QVERIFY(m_f->memo("Memo1")->isVisible());
  QVERIFY(m_f->memo("Memo2")->isVisible());
  // Memo1 and Memo2 have Layer=1 and show on the first page. Both the page title and the main
  // menu's title item name page 1.
  QCOMPARE(m_f->form->overlays().pageTitle()->text(), QStringLiteral(" [PAGE 1] "));
  MENU_ACTION(title, m_f->form, menus::Main, mainitems::Title);
  QCOMPARE(title->text(), QStringLiteral("// Corkle [PAGE 1]"));
  // A clip gets its view when its page is first shown, and keeps it.
  QVERIFY(!m_f->memo("Memo3"));
  // Showing page 2 makes Memo3's view.
  m_f->form->pages().showNextPage();
  QVERIFY(m_f->memo("Memo3") && m_f->memo("Memo3")->isVisible());
  QVERIFY(!m_f->memo("Memo1")->isVisible());
  m_f->form->pages().showPreviousPage();
  QVERIFY(m_f->memo("Memo1")->isVisible());
  // Going back hides Memo3, but its view remains.
  QVERIFY(m_f->memo("Memo3") && !m_f->memo("Memo3")->isVisible());
}

// The program's start: the board loaded on another thread while the window
// was made. The window takes the loaded board, follows it as its own, and
// takes the window type the file asks for.
void TestBoardUi::startsFromTheBackgroundLoad() {
  // Adds HideIcon=0 and ActiveClip=Memo2 to the Window section.
  m_f->create(threeMemosWith("Window", "HideIcon=0\nActiveClip=Memo2\n"));
  QCOMPARE(m_f->form->windowType(), Qt::Tool); // as made, before the file is read
  // The BackgroundLoad reads the same folder with the primary screen's information, and is handed
  // over before loadAndShow.
  m_f->form->useStartLoad(
      std::make_unique<BackgroundLoad>(WorkspacePaths{m_f->tmp.path()}, primaryScreenInfo()));
  m_f->form->loadAndShow();
  QVERIFY(QTest::qWaitForWindowExposed(m_f->form.get()));
  QCOMPARE(m_f->form->windowType(), Qt::Window);
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo2"));
  QVERIFY(m_f->memo("Memo1")->isVisible());
  QCOMPARE(m_f->memo("Memo2")->toPlainText(), QStringLiteral("memo 2"));
  // The view's top-left matches the record, so the loaded place reached the widget.
  QCOMPARE(m_f->memo("Memo2")->geometry().topLeft(), QPoint(m_f->rec("Memo2")->left, m_f->rec("Memo2")->top));
  QVERIFY(!m_f->memo("Memo3"));
  m_f->form->pages().showNextPage();
  QVERIFY(m_f->memo("Memo3") && m_f->memo("Memo3")->isVisible());
  // Typed text reaches the adopted board, and the save writes it.
  m_f->form->pages().showPreviousPage();
  m_f->memo("Memo1")->setPlainText(QStringLiteral("typed"));
  // setPlainText on the view writes through to the record at once, with no save needed.
  QCOMPARE(m_f->rec("Memo1")->text, QStringLiteral("typed"));
  QVERIFY(m_f->form->saveWorkspace());
  // After the save, the data file holds exactly the typed bytes.
  QCOMPARE(testfiles::readAll(m_f->tmp.filePath("LocalDoc/Memo1.TXT")), QByteArray("typed"));
}

void TestBoardUi::dragMovesAndSnaps() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  MemoView *v = m_f->memo("Memo1");
  QWidget *vp = v->viewport();
  // Each move is given in the memo's frame as it is at that moment.
  QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  // Twelve moves, each at (58,46), which is 8 right and 6 down from the press. Because the memo
  // follows the pointer, each move adds another (8,6): left 103 + 12*8 = 199 and top 79 + 12*6 =
  // 151, both on the grid.
  for (int i = 1; i <= 12; ++i) {
    QMouseEvent move(QEvent::MouseMove, QPoint(50 + 8, 40 + 6), vp->mapToGlobal(QPoint(58, 46)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
  }
  QCOMPARE(m_f->rec("Memo1")->left, 199);
  QCOMPARE(m_f->rec("Memo1")->top, 151);
  // One more step off the grid: virtual (203, 155) snaps to (200, 152).
  QMouseEvent move(QEvent::MouseMove, QPoint(52, 42), vp->mapToGlobal(QPoint(52, 42)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
  // The extra move is (2,2) from the press point, so mid-drag the left is 199 + 2 = 201. Positions
  // during a drag are not snapped.
  QCOMPARE(m_f->rec("Memo1")->left, 201);
  QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  // The release brings it back to 199 and 151. The release point itself plays no part.
  QCOMPARE(m_f->rec("Memo1")->left, 199);
  QCOMPARE(m_f->rec("Memo1")->top, 151);
  QCOMPARE(v->geometry(), QRect(199, 151, 200, 100));
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo1"));
  // The header follows with the place and size.
  QCOMPARE(m_f->form->overlays().header()->geometry(), QRect(199, 135, 200, 14));
  QCOMPARE(m_f->form->overlays().header()->text(), QStringLiteral("(280,152)-(480,252) 200x100"));
  // The tab is at left + width = 199 + 200 = 399, with the memo's top and height.
  QCOMPARE(m_f->form->overlays().clipTab()->geometry(), QRect(399, 151, 32, 100));
}

void TestBoardUi::cornerPressResizes() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  QWidget *vp = m_f->memo("Memo2")->viewport();
  // (197,97) lies 3 px inside the bottom-right corner of the 200x100 memo. It is mapped into
  // viewport coordinates because the events go to the viewport.
  const QPoint corner = vp->mapFrom(m_f->memo("Memo2"), QPoint(197, 97));
  QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, corner);
  QMouseEvent move(QEvent::MouseMove, corner + QPoint(30, 20), vp->mapToGlobal(corner + QPoint(30, 20)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
  QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, corner + QPoint(30, 20));
  // The drag of (30,20) from the corner grows 200x100 into 230x120.
  QCOMPARE(QSize(m_f->rec("Memo2")->width, m_f->rec("Memo2")->height), QSize(230, 120));
  QCOMPARE(m_f->rec("Memo2")->left, 399); // the size is not snapped
}

void TestBoardUi::lockedMemoStaysPut() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  // The lock is set straight on the record.
  m_f->rec("Memo1")->locked = true;
  QWidget *vp = m_f->memo("Memo1")->viewport();
  QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  QMouseEvent move(QEvent::MouseMove, QPoint(90, 90), vp->mapToGlobal(QPoint(90, 90)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
  QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
  QCOMPARE(m_f->rec("Memo1")->left, 103);
  // The press and drag leave left at 103, yet the memo still becomes current.
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo1")); // still selectable
}

void TestBoardUi::shiftPressEditsTextInstead() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  QWidget *vp = m_f->memo("Memo2")->viewport();
  QTest::mousePress(vp, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 40));
  QMouseEvent move(QEvent::MouseMove, QPoint(90, 90), vp->mapToGlobal(QPoint(90, 90)), Qt::NoButton,
                   Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(vp, &move);
  QTest::mouseRelease(vp, Qt::LeftButton, Qt::ShiftModifier, QPoint(90, 90));
  QCOMPARE(m_f->rec("Memo2")->left, 399);
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo2"));
  // With Shift held throughout, the same drag moves nothing and leaves the memo in its
  // editing-menu state.
  QVERIFY(m_f->memo("Memo2")->editingMenu());
}

void TestBoardUi::ctrlPressBuildsAGroupThatMovesTogether() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  QWidget *vp1 = m_f->memo("Memo1")->viewport();
  QWidget *vp2 = m_f->memo("Memo2")->viewport();
  QTest::mouseClick(vp1, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 40));
  QTest::mouseClick(vp2, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 40));
  // Ctrl-clicks add members in the order they are clicked.
  QCOMPARE(m_f->board().groupMembers, (QStringList{"Memo1", "Memo2"}));
  // The group's tab label is found by its object name, PanelMemo2.
  auto *tab = m_f->form->findChild<QLabel *>("PanelMemo2");
  QVERIFY(tab);
  QCOMPARE(tab->text(), QStringLiteral("2"));
  // Memo2 is locked after joining. The drag then shows that a locked member stays in the group but
  // does not move.
  m_f->rec("Memo2")->locked = true;
  // A plain press on a member keeps the group; dragging moves every unlocked member.
  QTest::mousePress(vp1, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  QMouseEvent move(QEvent::MouseMove, QPoint(66, 40), vp1->mapToGlobal(QPoint(66, 40)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp1, &move);
  QTest::mouseRelease(vp1, Qt::LeftButton, Qt::NoModifier, QPoint(66, 40));
  QCOMPARE(m_f->board().groupMembers.size(), 2);
  // 103 + 16 = 119. The drag is two whole grid steps, so the memo stays on the grid.
  QCOMPARE(m_f->rec("Memo1")->left, 119);
  QCOMPARE(m_f->rec("Memo2")->left, 399); // locked
  // Ctrl+press on a member removes it; the last one ends group mode.
  QTest::mouseClick(vp1, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 40));
  QTest::mouseClick(vp2, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 40));
  QVERIFY(!m_f->board().groupMode);
  // The second Ctrl-click removes the last member. Group mode ends and the tab label is gone.
  QVERIFY(!m_f->form->findChild<QLabel *>("PanelMemo2"));
}

void TestBoardUi::pagesWrapAndRememberTheirClip() {
  // Gives page 2 a title in the Window section.
  m_f->start(QString::fromLatin1(kThreeMemos).replace("[Window]\n", "[Window]\nLayerTitle2=買い物\n"));
  // Memo2 is made current on page 1 before the page turns, so coming back can restore it.
  QTest::mouseClick(m_f->memo("Memo2")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  TRIGGER_MENU_ACTION(m_f->form, menus::Main, mainitems::NextPage);
  // showLayer counts from 0, so the Layer=2 clips show when it is 1.
  QCOMPARE(m_f->board().settings.showLayer, 1);
  QVERIFY(m_f->memo("Memo3")->isVisible());
  QVERIFY(!m_f->memo("Memo1")->isVisible());
  QCOMPARE(m_f->form->overlays().pageTitle()->text(), QStringLiteral(" [買い物] "));
  // Memo3 is the only clip on that page, and it becomes current.
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo3"));
  TRIGGER_MENU_ACTION(m_f->form, menus::Main, mainitems::PreviousPage);
  // Back on page 1, the remembered Memo2 is current again, not Memo1.
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo2"));
  TRIGGER_MENU_ACTION(m_f->form, menus::Main, mainitems::PreviousPage);
  // From 0, going back once more wraps to 14, the last of 15 pages.
  QCOMPARE(m_f->board().settings.showLayer, 14);
  QVERIFY(!m_f->form->overlays().clipTab()->isVisible()); // no clips on page 15
  // The page-title label turns pages too.
  QTest::mouseClick(m_f->form->overlays().pageTitle(), Qt::LeftButton);
  QCOMPARE(m_f->board().settings.showLayer, 0);
  QTest::mouseClick(m_f->form->overlays().pageTitle(), Qt::LeftButton, Qt::ShiftModifier);
  // A plain click on the title goes forward (14 wraps to 0). A Shift-click goes back (0 to 14).
  QCOMPARE(m_f->board().settings.showLayer, 14);
}

void TestBoardUi::headerShowsPlaceAndStoresComment() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  m_f->board().settings.headerItem = ClipItem::Comment;
  // Switches the header to the comment item and announces it, so the overlays pick up the change.
  m_f->board().announceSettings(SettingsChange::Header);
  m_f->rec("Memo1")->text = "first line\nsecond";
  // The text is changed on the record and announced as a content change, without going through the
  // view.
  m_f->board().announceChanged(m_f->rec("Memo1"), ClipChange::Content);
  QTest::mouseClick(m_f->memo("Memo1")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  HeaderEdit *edit = m_f->form->overlays().header();
  // Before any comment is stored, the header shows the first line of the text.
  QCOMPARE(edit->text(), QStringLiteral("first line"));
  edit->setText("a comment");
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(m_f->rec("Memo1")->comment, QStringLiteral("a comment"));
  // Return stores the edit's text as the comment, and it also becomes the memo's tooltip.
  QCOMPARE(m_f->memo("Memo1")->toolTip(), QStringLiteral("a comment"));
}

void TestBoardUi::headerAndHintFollowTyping() {
  // Header and hint both use item 4. Here that shows the memo's first line in both the header and
  // the tooltip.
  m_f->start(QString::fromLatin1(kThreeMemos).replace("HeaderItem=3", "HeaderItem=4\nHintItem=4"));
  MemoView *view = m_f->memo("Memo1");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  HeaderEdit *header = m_f->form->overlays().header();
  QCOMPARE(header->text(), QStringLiteral("memo 1"));
  QCOMPARE(view->toolTip(), QStringLiteral("memo 1"));
  view->moveCursor(QTextCursor::Start);
  QTest::keyClicks(view, "new ");
  // The text typed stays where it is typed: the view is not reloaded.
  QCOMPARE(m_f->rec("Memo1")->text, QStringLiteral("new memo 1"));
  // Typing marks the record's data as changed.
  QVERIFY(m_f->rec("Memo1")->dataChanged);
  // QTRY_ waits, because the header and tooltip may catch up after the record changes.
  QTRY_COMPARE(header->text(), QStringLiteral("new memo 1"));
  QTRY_COMPARE(view->toolTip(), QStringLiteral("new memo 1"));
  // Lines below the first leave it as it is.
  view->moveCursor(QTextCursor::End);
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClicks(view, "more");
  QCOMPARE(m_f->rec("Memo1")->text, QStringLiteral("new memo 1\nmore"));
  QTRY_COMPARE(header->text(), QStringLiteral("new memo 1"));
  // A new line and a second line leave the first line as it was, so header and tooltip keep it.
  QCOMPARE(view->toolTip(), QStringLiteral("new memo 1"));
}

void TestBoardUi::doubleClickTogglesMini() {
  // Border=1 is added to Memo1's section.
  m_f->start(threeMemosWith("Memo1", "Border=1\n"));
  QWidget *vp = m_f->memo("Memo1")->viewport();
  QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  QVERIFY(m_f->rec("Memo1")->reduced);
  // A double-click reduces the memo to 80x14.
  QCOMPARE(m_f->memo("Memo1")->size(), QSize(80, 14));
  // A press near the corner of a reduced memo moves instead of resizing.
  QTest::mousePress(m_f->memo("Memo1")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(76, 10));
  // The press is 4 px from the right edge of the 80-wide reduced memo and leaves resizeDx at 0.
  QCOMPARE(m_f->board().resizeDx, 0);
  QTest::mouseRelease(m_f->memo("Memo1")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(76, 10));
  QTest::mouseDClick(m_f->memo("Memo1")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
  // A second double-click restores 200x100.
  QCOMPARE(m_f->memo("Memo1")->size(), QSize(200, 100));
  // Locked: the menu's mini command changes nothing.
  m_f->rec("Memo1")->locked = true;
  TRIGGER_MENU_ACTION(m_f->form, menus::Memo, clipitems::Reduce);
  // With the lock on, the menu's reduce command leaves the memo unreduced.
  QVERIFY(!m_f->rec("Memo1")->reduced);
}

void TestBoardUi::memoFileLimit() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  const QString exact = m_f->tmp.filePath("exact.txt");
  const QString over = m_f->tmp.filePath("over.txt");
  writeBytes(exact, QByteArray(32000, 'a'));
  // One file is exactly 32000 bytes and one is a byte over.
  writeBytes(over, QByteArray(32001, 'b'));
  MemoRecord *m = m_f->rec("Memo1");
  QVERIFY(m_f->form->controllers().of(corkle::ClipKind::Memo)->openFile(*m, exact));
  QCOMPARE(m->link, exact);
  QCOMPARE(m_f->memo("Memo1")->toPlainText().size(), 32000);
  // The answer is armed before openFile, since the refusal shows a modal message that would block.
  answerNextDialog();
  QVERIFY(!m_f->form->controllers().of(corkle::ClipKind::Memo)->openFile(*m, over));
  // A refused file leaves the link and the text as they were.
  QCOMPARE(m->link, exact);
  QCOMPARE(m->text.size(), 32000);
}

void TestBoardUi::longTypedMemoSurvivesRestart() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  // 40000 characters is past openFile's 32000 limit. Typed text of that length still has to
  // survive a save and a fresh load whole.
  const QString longText = QString(40000, QChar(u'あ'));
  m_f->memo("Memo1")->setPlainText(longText);
  QVERIFY(m_f->form->saveWorkspace());
  const QString dir = m_f->tmp.path();
  // The first window is destroyed before the second opens the same folder. m_f still owns the
  // folder, so it stays.
  m_f->form.reset();
  Fixture again;
  again.tmp.remove();
  auto l = std::make_unique<RecordingLauncher>();
  // The second window is built directly over the first fixture's folder.
  BoardWindow form(dir, true, BoardWindow::Services{std::make_unique<NoBackground>(), std::move(l), nullptr});
  form.loadAndShow();
  QCOMPARE(form.board().clipAs<MemoRecord>("Memo1")->text, longText);
  QCOMPARE(form.views().viewAs<MemoView>("Memo1")->toPlainText(), longText);
}

void TestBoardUi::newMemoAtThePopupPoint() {
  m_f->start(QString::fromLatin1(kThreeMemos));
  // The popup point is given in global coordinates, from window point (500,400).
  m_f->board().lastPopupPoint = m_f->form->mapToGlobal(QPoint(500, 400));
  TRIGGER_MENU_ACTION(m_f->form, menus::Main, mainitems::NewClip);
  MemoRecord *m = m_f->rec("Memo4");
  QVERIFY(m);
  // The new memo goes onto Layer 1, the page that is shown.
  QCOMPARE(m->layer, 1);
  QCOMPARE(QSize(m->width, m->height), QSize(199, 39));
  // 503 and 399, like every other position in this profile, lie 7 past a multiple of 8. They are
  // the nearest such values to 500 and 400.
  QCOMPARE(QPoint(m->left, m->top), QPoint(503, 399)); // snapped
  QVERIFY(m_f->memo("Memo4")->isVisible());
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo4"));
  QVERIFY(m_f->form->overlays().clipTab()->isVisible());
}

void TestBoardUi::menuOpeningRules() {
  // Memo2 gets Flag=1 and Lock=Lock.
  m_f->start(threeMemosWith("Memo2", "Flag=1\nLock=Lock\n"));
  m_f->board().currentClipName = "Memo2";
  // The current clip is set on the model directly, then refreshKindCurrents is called before the
  // menu opens for Memo2.
  m_f->board().refreshKindCurrents();
  m_f->form->input().openClipMenu("Memo2", QPoint(10, 10));
  MENU_ACTION(title, m_f->form, menus::Memo, clipitems::MemoTitle);
  MENU_ACTION(saveProhibited, m_f->form, menus::Memo, clipitems::SaveProhibited);
  MENU_ACTION(save, m_f->form, menus::Memo, clipitems::Save);
  MENU_ACTION(saveAs, m_f->form, menus::Memo, clipitems::SaveAs);
  MENU_ACTION(lock, m_f->form, menus::Memo, clipitems::Lock);
  MENU_ACTION(reduce, m_f->form, menus::Memo, clipitems::Reduce);
  QCOMPARE(title->text(), QStringLiteral("// テキストデータ [Memo2]"));
  // With Flag=1, "save prohibited" is checked and both save commands are disabled.
  QVERIFY(saveProhibited->isChecked());
  QVERIFY(!save->isEnabled());
  QVERIFY(!saveAs->isEnabled());
  // Lock=Lock checks the lock item and disables reduce.
  QVERIFY(lock->isChecked());
  QVERIFY(!reduce->isEnabled());
  // Each menu has its own items: the same name in two menus is two items.
  MENU_ACTION(editPaste, m_f->form, menus::Edit, clipitems::Paste);
  MENU_ACTION(imagePaste, m_f->form, menus::Image, clipitems::Paste);
  QVERIFY(editPaste && imagePaste && editPaste != imagePaste);
  // The popup is hidden before its actions are triggered directly.
  menuNamed(m_f->form, "PopupMemo")->hide();
  TRIGGER_MENU_ACTION(m_f->form, menus::Memo, clipitems::SaveProhibited);
  QCOMPARE(m_f->rec("Memo2")->flagValue(), 0);
  // Toggling the item clears the flag to 0 and enables Save again.
  QVERIFY(save->isEnabled());
  // Closing: off every page, the next clip of the page current, the file kept until the save.
  TRIGGER_MENU_ACTION(m_f->form, menus::Memo, clipitems::Close);
  QCOMPARE(m_f->rec("Memo2")->layer, kClosedLayer);
  QVERIFY(!m_f->memo("Memo2")->isVisible());
  QCOMPARE(m_f->board().currentClipName, QStringLiteral("Memo1"));
  // The clip made current keeps its header.
  QTRY_VERIFY(m_f->form->overlays().header()->isVisible());
  // The closed memo's data file remains until the save, and the save deletes it.
  QVERIFY(QFile::exists(m_f->tmp.filePath("LocalDoc/Memo2.TXT")));
  QVERIFY(m_f->form->saveWorkspace());
  QVERIFY(!QFile::exists(m_f->tmp.filePath("LocalDoc/Memo2.TXT")));
}

void TestBoardUi::virtualDesktopScrolls() {
  m_f->start(QString::fromLatin1(kThreeMemos)
                 .replace("[Window]\n", "[Window]\nV_Enable=1\nV_Width=3000\nV_Height=2000\n"));
  BoardWindow *f = m_f->form.get();
  QVERIFY(f->scroller().verticalBar()->isVisible());
  // The window is 1200x800. The horizontal bar runs along the bottom from x 132 up to the vertical
  // bar, and the vertical bar runs down the right side; both are 16 thick.
  QCOMPARE(f->scroller().horizontalBar()->geometry(), QRect(132, 800 - 16, 1200 - 132 - 16, 16));
  QCOMPARE(f->scroller().verticalBar()->geometry(), QRect(1200 - 16, 0, 16, 800 - 16));
  // The range panel shows the visible part 1-based: (1,1) to (1+1200, 1+800).
  QCOMPARE(f->scroller().rangePanel()->text(), QStringLiteral("(1,1)-(1201,801)"));
  // The trough moves by 16, the arrow by 1; the clips move the other way.
  f->scroller().horizontalBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // A page step adds 16, so position 1 becomes 17. Record and view lefts both drop by 16, so
  // record lefts are in window coordinates.
  QCOMPARE(m_f->board().horizontalBar.position, 17);
  QCOMPARE(m_f->rec("Memo1")->left, 103 - 16);
  QCOMPARE(m_f->memo("Memo1")->x(), 103 - 16);
  f->scroller().verticalBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // A single step adds 1: 1 becomes 2.
  QCOMPARE(m_f->board().verticalBar.position, 2);
  QCOMPARE(f->scroller().rangePanel()->text(), QStringLiteral("(17,2)-(1217,802)"));
  // Dragging the thumb to the end stops at Max - Page + 1.
  f->scroller().horizontalBar()->setSliderPosition(f->scroller().horizontalBar()->maximum());
  f->scroller().horizontalBar()->triggerAction(QAbstractSlider::SliderMove);
  // The thumb pushed to the bar's maximum lands at 3000 - 1200 = 1800.
  QCOMPARE(m_f->board().horizontalBar.position, 3000 - 1200);
  QCOMPARE(f->scroller().horizontalBar()->value(), 3000 - 1200);
  // The keys scroll too.
  QTest::keyClick(m_f->memo("Memo2"), Qt::Key_S, Qt::AltModifier);
  // Alt+S on a memo lowers the horizontal position by one page step of 16.
  QCOMPARE(m_f->board().horizontalBar.position, 3000 - 1200 - 16);
}

void TestBoardUi::terminationWhileLoadingSavesAndEnds() {
  m_f->create(QString::fromLatin1(kThreeMemos));
  // The spy is made before the request, so it also counts any signal the request itself would
  // send.
  QSignalSpy ended(m_f->form.get(), &BoardWindow::ended);
  // Arrives before the board has started (the splash is up).
  m_f->form->requestTermination(false);
  // A request made before loadAndShow ends nothing yet.
  QCOMPARE(ended.count(), 0);
  m_f->form->loadAndShow();
  QCOMPARE(ended.count(), 1);
  QVERIFY(m_f->form->boardClosing());
  QVERIFY(!m_f->form->isVisible());
  // loadAndShow acts on the pending request: ended fires once, the board is closing, the window
  // stays hidden and the autosave timer is stopped.
  QVERIFY(!m_f->form->autoSaveTimer()->isActive());
  // The whole board was saved.
  const IniFile ini = IniFile::load(m_f->tmp.filePath("Corkle.INI"));
  QCOMPARE(ini.readString("General", "Version", ""), QStringLiteral("0.96"));
  QCOMPARE(ini.readInteger("General", "MemoNum", 0), 3);
  // The profile read back shows the whole board was saved.
  QCOMPARE(ini.readInteger("Memo3", "Top", 0), 295);
}

void TestBoardUi::oversizedWorkspaceFileStopsTheStart() {
  m_f->create();
  const QString iniPath = m_f->tmp.filePath("Corkle.INI");
  writeBytes(m_f->tmp.filePath("LocalDoc/Memo1.TXT"), "memo 1");
  writeBytes(iniPath, "[General]\r\nMemoNum=1\r\n");
  // The profile is made one byte past kWorkspaceFileLimit.
  QVERIFY(QFile(iniPath).resize(kWorkspaceFileLimit + 1)); // takes no room on the disk
  QSignalSpy ended(m_f->form.get(), &BoardWindow::ended);
  {
    modalanswers::ModalWatcher watcher;
    m_f->form->loadAndShow();
    QCOMPARE(watcher.messages.size(), 1);
    // Exactly one message is shown, and it names the profile's path.
    QVERIFY(watcher.messages.first().contains(iniPath));
  }
  // The start stops, and ended fires once.
  QCOMPARE(ended.count(), 1);
  QVERIFY(m_f->form->boardClosing());
  QVERIFY(!m_f->form->isVisible());
  // Nothing is saved on the way out: no empty board over the file, no
  // backup, and the data folder as it was.
  m_f->form->close();
  // The window is closed and destroyed before the files are checked, so any save on the way out
  // would already have happened.
  m_f->form.reset();
  QCOMPARE(QFileInfo(iniPath).size(), kWorkspaceFileLimit + 1);
  QVERIFY(!QFile::exists(m_f->tmp.filePath("Corkle.001")));
  QCOMPARE(testfiles::readAll(m_f->tmp.filePath("LocalDoc/Memo1.TXT")), QByteArray("memo 1"));
}

void TestBoardUi::fileCommandsOnANewWorkspace_data() {
  QTest::addColumn<QString>("create");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("file");
  // Each row gives a main-menu command that makes a clip, a command from that clip's own menu, and
  // the data file the command must leave in LocalDoc.
  QTest::newRow("memo save") << "New2"
                             << "K2"
                             << "Memo1.TXT";
  QTest::newRow("memo edit elsewhere") << "New2"
                                       << "G1"
                                       << "Memo1.TXT";
  QTest::newRow("label save") << "L1"
                              << "Save2"
                              << "Label1.TXT";
  QTest::newRow("label edit elsewhere") << "L1"
                                        << "G6"
                                        << "Label1.TXT";
  QTest::newRow("table save") << "N6"
                              << "Save3"
                              << "Table1.CSV";
  QTest::newRow("table edit elsewhere") << "N6"
                                        << "G7"
                                        << "Table1.CSV";
}

void TestBoardUi::fileCommandsOnANewWorkspace() {
  QFETCH(QString, create);
  QFETCH(QString, command);
  QFETCH(QString, file);
  m_f->start();
  // A fresh workspace has no LocalDoc folder.
  QVERIFY(!QFileInfo::exists(m_f->tmp.filePath("LocalDoc")));
  TRIGGER_MENU_ACTION(m_f->form, menus::Main, create);
  // An error box would stop the command: note it and close it.
  QString shown;
  // Every 50 ms the timer records and rejects any open message box, since one would block the
  // triggered command.
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->reject();
    }
  });
  closer.start();
  // The clip menu is picked by the file's base name; for example, Table1.CSV gives Table1.
  TRIGGER_MENU_ACTION(m_f->form, clipMenuName(QFileInfo(file).baseName()), command);
  closer.stop();
  QCOMPARE(shown, QString());
  // No box was shown and the file exists. Since LocalDoc did not exist before, the command created
  // the folder.
  QVERIFY(QFileInfo(m_f->tmp.filePath("LocalDoc/" + file)).isFile());
}

QTEST_MAIN(TestBoardUi)
#include "tst_board_ui.moc"
