// How the board's controls lie on one another and follow the current clip:
// the page title beneath every clip, labels and pictures beneath the memos,
// the scroll bars after a selection scrolls, and drags by the header and
// the tab (offscreen).
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "DesktopBackground.h"
#include "ImageView.h"
#include "Interaction.h"
#include "LabelView.h"
#include "Launcher.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "Overlays.h"
#include "PagedScrollBar.h"
#include "PictureCodec.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace corkle;

namespace {

// Encodes a solid-colour picture of the given size as BMP bytes. These bytes are the contents of
// every image file the board writes.
QByteArray bitmapBytes(QSize size, QColor colour) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(colour);
  return encodePicture(img, QStringLiteral("BMP"));
}

// The board writes its profile, then a data file for each Memo, Label or Image section numbered 1
// to 3 that the profile names, and only then opens the window. A section numbered above 3 gets no
// file.
struct Board : BoardFixture {
  void start(const QString &ini) {
    writeIni(ini);
    for (int n = 1; n <= 3; ++n) {
      if (ini.contains(QStringLiteral("[Memo%1]").arg(n)))
        QVERIFY(testfiles::writeBytes(local(QStringLiteral("Memo%1.TXT").arg(n)), "memo"));
      if (ini.contains(QStringLiteral("[Label%1]").arg(n)))
        QVERIFY(testfiles::writeBytes(local(QStringLiteral("Label%1.TXT").arg(n)), "label"));
      if (ini.contains(QStringLiteral("[Image%1]").arg(n)))
        QVERIFY(testfiles::writeBytes(local(QStringLiteral("Image%1.BMP").arg(n)),
                                      bitmapBytes(QSize(400, 100), Qt::blue)));
    }
    open();
  }
  // view finds a clip's widget through the form's views, while rec finds its record in the board
  // model. These are two different objects for one clip, and both lookups need start to have
  // opened the form.
  QWidget *view(const char *name) { return form->views().viewOf(QString::fromLatin1(name)); }
  ClipRecord *rec(const char *name) { return board().clip(QString::fromLatin1(name)); }
  // Place in the board's stacking order, bottom first.
  qsizetype stackIndex(QWidget *w) { return form->children().indexOf(w); }
};

// A move with the left button held, at a point of the widget as it is now.
void dragTo(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton) {
  // Both positions come from w at the moment of the call, so a widget that moved on an earlier
  // event gets the point in its new frame. Passing Qt::NoButton as buttons turns the move into a
  // hover, as the cursor test does.
  QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// Three overlapping clips, one of each kind. The memo at (20,20) is 300x100 and overlaps the label
// at (250,60) and the picture at (200,90). The Z-Order section lists Label1, then Image1, then
// Memo1.
const char *kMixedBoard = "[General]\nMemoNum=1\nLabelNum=1\nImageNum=1\n"
                          "[Window]\nGridEnable=0\nHeaderItem=3\n"
                          "[Memo1]\nLeft=20\nTop=20\nWidth=300\nHeight=100\n"
                          "[Label1]\nLeft=250\nTop=60\nWidth=200\nHeight=60\n"
                          "[Image1]\nLeft=200\nTop=90\nWidth=400\nHeight=100\nAspect=Free\nRatio=0.75\n"
                          "[Z-Order]\nNum=3\n0=Label1\n1=Image1\n2=Memo1\n";

} // namespace

class TestBoardInteractionUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void pageTitleLiesBeneathEveryClip();
  void labelsAndPicturesStayBeneathMemos_data();
  void labelsAndPicturesStayBeneathMemos();
  void selectionThatScrollsMovesTheBars();
  void overlayDragsLeaveTheFocusOnTheClip();
  void onlyTheHeaderReleaseKeepsThePictureShape();
  void lockedClipLeavesTheCursorAlone();
  void escAfterShiftPressOpensTheMemoMenu();
};

void TestBoardInteractionUi::pageTitleLiesBeneathEveryClip() {
  Board b;
  b.start(kMixedBoard);
  BoardWindow *f = b.form.get();
  QVERIFY(f->overlays().pageTitle()->isVisible());
  // The title is visible and overlaps Memo1, so the click at (40,40) falls where both lie.
  QVERIFY(f->overlays().pageTitle()->geometry().intersects(b.view("Memo1")->geometry()));
  for (const char *name : {"Memo1", "Label1", "Image1"})
    QVERIFY2(b.stackIndex(f->overlays().pageTitle()) < b.stackIndex(b.view(name)), name);
  // A click where the memo covers the title reaches the memo, not the pages.
  QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  // showLayer staying at 0 shows that the click did not turn the page.
  QCOMPARE(b.board().settings.showLayer, 0);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo1"));
  // The overlays come to the front, in this order, and nothing else does.
  const QList<QWidget *> overlays{f->overlays().header(),      f->overlays().clipTab(),
                                  f->scroller().verticalBar(), f->scroller().horizontalBar(),
                                  f->scroller().rangePanel(),  f->findChild<QWidget *>("EdgePanel")};
  // Collects only child widgets that are not top-level windows, in child order. This is the same
  // order stackIndex reads.
  QList<QWidget *> top;
  for (QObject *o : f->children())
    if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow()) top << w;
  // The last six of those must equal the overlay list exactly. Any other widget raised above them
  // fails here, and so do the overlays in another order.
  QCOMPARE(top.mid(top.size() - overlays.size()), overlays);
}

void TestBoardInteractionUi::labelsAndPicturesStayBeneathMemos_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("command"); // empty: a press on the clip
  // An empty command means the row checks only the press itself.
  QTest::newRow("press on a label") << "Label1"
                                    << "";
  QTest::newRow("press on a picture") << "Image1"
                                      << "";
  QTest::newRow("press on the memo") << "Memo1"
                                     << "";
  QTest::newRow("memo to the bottom") << "Memo1"
                                      << "KL5";
  QTest::newRow("label to the top") << "Label1"
                                    << "U3";
  QTest::newRow("picture to the top") << "Image1"
                                      << "U4";
}

void TestBoardInteractionUi::labelsAndPicturesStayBeneathMemos() {
  QFETCH(QString, clip);
  QFETCH(QString, command);
  Board b;
  b.start(kMixedBoard);
  // Label rows press the frame from frameOf, memo rows press the memo's viewport, and picture rows
  // press the view itself. Each press is at (60,30) in that widget.
  QWidget *pressed = clip == "Label1" ? frameOf(b.form, clip) : b.form->views().viewOf(clip);
  if (clip == "Memo1") pressed = static_cast<MemoView *>(pressed)->viewport();
  QTest::mouseClick(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
  // Each row first checks that the press made its clip current.
  QCOMPARE(b.board().currentClipName, clip);
  // The command is triggered from the clip's own popup menu, which clipMenuName picks from the
  // clip's name.
  if (!command.isEmpty()) TRIGGER_MENU_ACTION(b.form, clipMenuName(clip), command);
  // Whatever the row did, the label, its frame and the picture must all lie below the memo in
  // stacking order.
  const qsizetype memo = b.stackIndex(b.view("Memo1"));
  for (QWidget *w : {b.view("Label1"), static_cast<QWidget *>(frameOf(b.form, "Label1")), b.view("Image1")})
    QVERIFY2(b.stackIndex(w) < memo, qPrintable(w->objectName()));
  // The frame lies above its label.
  QVERIFY(b.stackIndex(frameOf(b.form, "Label1")) > b.stackIndex(b.view("Label1")));
}

void TestBoardInteractionUi::selectionThatScrollsMovesTheBars() {
  Board b;
  // Memo2 sits at x 2500 on a 3000-wide desktop. That is beyond the first 1200-wide view, so
  // selecting it has to scroll.
  b.start("[General]\nMemoNum=2\n[Window]\nGridEnable=0\nHeaderItem=3\nActiveClip=Memo1\n"
          "V_Enable=1\nV_Width=3000\nV_Height=2000\n"
          "[Memo1]\nLeft=103\nTop=79\nWidth=200\nHeight=100\n"
          "[Memo2]\nLeft=2500\nTop=79\nWidth=200\nHeight=100\n");
  BoardWindow *f = b.form.get();
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo1"));
  // Stepping forward from Memo1 selects Memo2 and scrolls the view to reach it.
  b.form->pages().selectClip(ClipStep::Forward);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Memo2"));
  QCOMPARE(b.board().horizontalBar.position, 3000 - 1200); // clamped at the desktop's end
  QCOMPARE(f->scroller().horizontalBar()->value(), b.board().horizontalBar.position);
  // Positions are 1-based: position 1800 shows 1800 to 3000. The clip set at 2500 is therefore
  // drawn at 2500 - (1800 - 1) = 701, as the next check states.
  QCOMPARE(f->scroller().rangePanel()->text(), QStringLiteral("(1800,1)-(3000,801)"));
  QCOMPARE(b.view("Memo2")->x(), 2500 - 1799);
  // The header sits 16 above the clip's top, is 14 high and matches the clip's width. The tab sits
  // at left + width, is 32 wide and matches the clip's height.
  QCOMPARE(f->overlays().header()->geometry(), QRect(2500 - 1799, 79 - 16, 200, 14));
  QCOMPARE(f->overlays().clipTab()->geometry(), QRect(2500 - 1799 + 200, 79, 32, 100));
}

void TestBoardInteractionUi::overlayDragsLeaveTheFocusOnTheClip() {
  Board b;
  b.start(kMixedBoard);
  BoardWindow *f = b.form.get();
  QTest::mouseClick(static_cast<MemoView *>(b.view("Memo1"))->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(60, 30));
  HeaderEdit *header = f->overlays().header();
  QTest::mousePress(header, Qt::LeftButton, Qt::NoModifier, QPoint(100, 7));
  dragTo(header, QPoint(116, 7));
  // The release is given at the press point, yet left stays 36. The move comes from the drag, not
  // from where the button is let go.
  QTest::mouseRelease(header, Qt::LeftButton, Qt::NoModifier, QPoint(100, 7));
  // 20 + 16 = 36, from the drag of 16 to the right.
  QCOMPARE(b.rec("Memo1")->left, 36);
  QCOMPARE(f->focusWidget(), b.view("Memo1"));

  // Focus is put on the header first, so the next check shows that the tab drag hands it back to
  // the memo.
  header->setFocus();
  QTest::mousePress(f->overlays().clipTab(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 50));
  dragTo(f->overlays().clipTab(), QPoint(10, 66));
  QTest::mouseRelease(f->overlays().clipTab(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 66));
  // Dragging the tab 16 down moves the memo's top from 20 to 36.
  QCOMPARE(b.rec("Memo1")->top, 36);
  QCOMPARE(f->focusWidget(), b.view("Memo1"));
}

void TestBoardInteractionUi::onlyTheHeaderReleaseKeepsThePictureShape() {
  Board b;
  b.start(kMixedBoard);
  BoardWindow *f = b.form.get();
  QTest::mouseClick(b.view("Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
  auto *img = static_cast<ImageRecord *>(b.rec("Image1"));
  QCOMPARE(QSize(img->width, img->height), QSize(300, 100)); // "Free" keeps both
  // keepAspect is set on the record directly, without any menu command.
  img->keepAspect = true;
  QTest::mouseClick(f->overlays().clipTab(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 50));
  // A click on the tab leaves the height at 100 even with keepAspect on.
  QCOMPARE(img->height, 100);
  QTest::mouseClick(f->overlays().header(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 7));
  // Only the header click changes the height, to 75.
  QCOMPARE(img->height, 75);
  // The tab follows the new height.
  QCOMPARE(f->overlays().clipTab()->height(), 75);
}

void TestBoardInteractionUi::lockedClipLeavesTheCursorAlone() {
  Board b;
  b.start(kMixedBoard);
  QWidget *image = b.view("Image1");
  // A hover at x 2, near the picture's left edge, gives the horizontal-resize cursor.
  dragTo(image, QPoint(2, 50), Qt::NoButton);
  QCOMPARE(image->cursor().shape(), Qt::SizeHorCursor);
  b.rec("Image1")->locked = true;
  dragTo(image, QPoint(150, 50), Qt::NoButton);
  // While the clip is locked, hovering at the middle leaves the earlier cursor in place.
  QCOMPARE(image->cursor().shape(), Qt::SizeHorCursor);
  b.rec("Image1")->locked = false;
  dragTo(image, QPoint(150, 50), Qt::NoButton);
  // Unlocked, the same point gives the arrow. This shows that the lock, not the position, kept the
  // resize cursor before.
  QCOMPARE(image->cursor().shape(), Qt::ArrowCursor);
}

void TestBoardInteractionUi::escAfterShiftPressOpensTheMemoMenu() {
  Board b;
  b.start(kMixedBoard);
  auto *memo = static_cast<MemoView *>(b.view("Memo1"));
  // A Shift-click puts the memo into its editing-menu state.
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(60, 30));
  QVERIFY(memo->editingMenu());
  QTest::keyClick(memo, Qt::Key_Escape);
  // Escape then opens the memo's own popup, not the edit popup.
  QVERIFY(menuNamed(b.form, "PopupMemo")->isVisible());
  QVERIFY(!menuNamed(b.form, "PopupEdit")->isVisible());
  // Hides the popup so it is not left open when the test ends.
  menuNamed(b.form, "PopupMemo")->hide();
}

QTEST_MAIN(TestBoardInteractionUi)
#include "tst_board_interaction_ui.moc"
