// Labels with their frame, pictures and tables on the board window
// (offscreen): what they show, their commands, and their files.
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "DesktopBackground.h"
#include "ImageView.h"
#include "IniFile.h"
#include "LabelView.h"
#include "Launcher.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "PictureCodec.h"
#include "TableSettingsDialog.h"
#include "TableView.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

using testfiles::readAll;

// Closes the next message box, keeping its text.
void catchNextMessage(QString *text) {
  QTimer::singleShot(50, [text] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      *text = box->text();
      box->accept();
    }
  });
}

void dragOn(QWidget *w, QPoint from, QPoint to) {
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
  for (int i = 1; i <= 3; ++i) {
    const QPoint p = from + (to - from) * i / 3;
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

// A table of `rows` rows "Rn,an,bn" with a fixed row and a fixed column.
QString gridBoard(int rows, const QString &extra) {
  return QStringLiteral(
             "[General]\nTableNum=1\n[Window]\nGridEnable=0\n[Table1]\nLeft=100\nTop=100\nWidth=220\n"
             "Height=120\nColCount=3\nRowCount=%1\nFixedRows=1\nFixedCols=1\nColMode=1\n")
             .arg(rows) +
         extra;
}
QByteArray gridRows(int rows) {
  QByteArray csv;
  for (int r = 0; r < rows; ++r)
    csv += QByteArray("R%1,a%1,b%1\r\n").replace("%1", QByteArray::number(r));
  return csv;
}

// Counts the paints a widget gets.
struct PaintCounter : QObject {
  explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

QByteArray fixture(const char *name) {
  return readAll(QString::fromLocal8Bit(qgetenv("CORKLE_TEST_DATA")) + "/" + QString::fromLatin1(name));
}

struct Board : BoardFixture {
  void start(const QString &ini) {
    writeIni(ini);
    open();
    // Frames read the board beneath them just after their first paint and
    // show their bevel in the paint after that.
    for (LabelBevel *frame : form->findChildren<LabelBevel *>())
      if (frame->isVisible() && frame->bevelWidth() > 0 && !frame->size().isEmpty())
        QTRY_VERIFY(frame->paintCount() > 0);
  }
};

} // namespace

class TestClipsUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void frameShadesWhatIsBeneath();
  void frameSettersRepaintOnlyOnChange();
  void labelTextRoundTrips();
  void memoToLabelAndBack();
  void labelEditorMarksOnlyAChangedText();
  void autoSizeFitsTwoLines();
  void everyPictureFormatLoadsAndSavesUnchanged();
  void pictureSizesByMenuAndMouse();
  void tableRoundTripsAndSearches();
  void tableFixedCellsStayWhileScrolling();
  void tableColumnsSizedAndRowsMovedByMouse();
  void tableSettingsWidthAndLimits();
};

void TestClipsUi::frameShadesWhatIsBeneath() {
  Board b;
  writeBytes(b.local("Label1.TXT"), "grey");
  writeBytes(b.local("Label2.TXT"), "sunken");
  b.start("[General]\nLabelNum=2\n[Window]\nGridEnable=0\n"
          "[Label1]\nLeft=100\nTop=100\nWidth=80\nHeight=40\nColor=6579300\nStyle=Raised\nBenelWidth=1\n"
          "[Label2]\nLeft=300\nTop=100\nWidth=80\nHeight=40\nColor=6579300\nStyle=Lowered\nBenelWidth=3\n");
  const QImage shot = b.form->grab().toImage();
  QCOMPARE(QColor(shot.pixel(140, 100)), QColor(177, 177, 177)); // top edge
  QCOMPARE(QColor(shot.pixel(100, 120)), QColor(177, 177, 177)); // left edge
  QCOMPARE(QColor(shot.pixel(140, 139)), QColor(50, 50, 50));    // bottom edge
  QCOMPARE(QColor(shot.pixel(179, 120)), QColor(50, 50, 50));    // right edge
  QCOMPARE(QColor(shot.pixel(170, 130)), QColor(100, 100, 100)); // inside
  // Lowered, three rings: dark above and left, light below and right.
  QCOMPARE(QColor(shot.pixel(340, 102)), QColor(50, 50, 50));
  QCOMPARE(QColor(shot.pixel(340, 137)), QColor(177, 177, 177));
  QCOMPARE(QColor(shot.pixel(340, 103)), QColor(100, 100, 100));
}

void TestClipsUi::frameSettersRepaintOnlyOnChange() {
  QWidget parent;
  parent.resize(100, 100);
  LabelBevel frame(&parent, "Label1");
  frame.setGeometry(10, 10, 50, 30);
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  QTRY_VERIFY(frame.paintCount() > 0);
  const int before = frame.paintCount();
  frame.setRaised(frame.raised());
  frame.setBevelWidth(frame.bevelWidth());
  // The window paints whatever waits for a repaint in one pass: once a
  // corner of the parent far from the frame is painted again, a repaint
  // the setters asked for would have come with it.
  PaintCounter parentPaints(&parent);
  parent.update(QRect(80, 80, 10, 10));
  QTRY_VERIFY(parentPaints.count > 0);
  QCOMPARE(frame.paintCount(), before);
  frame.setRaised(!frame.raised());
  QTRY_VERIFY(frame.paintCount() > before);
}

void TestClipsUi::labelTextRoundTrips() {
  Board b;
  writeBytes(b.local("Label1.TXT"), "one\r\ntwo\r\nthree");
  b.start("[General]\nLabelNum=1\n[Label1]\nLeft=100\nTop=100\n");
  QCOMPARE(b.board().clipAs<LabelRecord>("Label1")->text, QStringLiteral("one\ntwo\nthree"));
  QVERIFY(b.form->saveWorkspace());
  QCOMPARE(readAll(b.local("Label1.TXT")), QByteArray("one\r\ntwo\r\nthree"));
  // A long line that wraps on screen is written as one line.
  auto *l = b.board().clipAs<LabelRecord>("Label1");
  l->text = QString(300, QLatin1Char('w'));
  b.board().setCurrentClip("Label1");
  b.board().refreshKindCurrents();
  QAction *save = b.form->menuAction(clipMenuName("Label1"), "Save2");
  save->trigger();
  QCOMPARE(readAll(b.local("Label1.TXT")), QByteArray(300, 'w'));
  // The menu writes what the workspace save writes: a file that ended with
  // a line break keeps it.
  writeBytes(b.local("Label1.TXT"), "last\r\n");
  QVERIFY(b.form->controllers().of(corkle::ClipKind::Label)->openFile(*l, b.local("Label1.TXT")));
  save->trigger();
  QCOMPARE(readAll(b.local("Label1.TXT")), QByteArray("last\r\n"));
}

void TestClipsUi::memoToLabelAndBack() {
  Board b;
  writeBytes(b.local("Memo1.TXT"), "text\r\n");
  b.start("[General]\nMemoNum=1\n[Memo1]\nLeft=103\nTop=79\nWidth=150\nHeight=60\nLayer=5\nComment=note\n"
          "Lock=Lock\nExecFile=/usr/bin/true\nColor=255\n");
  b.board().currentClipName = "Memo1";
  b.board().refreshKindCurrents();
  TRIGGER_MENU_ACTION(b.form, menus::Memo, clipitems::ConvertToLabel);
  auto *l = b.board().clipAs<LabelRecord>("Label1");
  QVERIFY(l);
  QCOMPARE(l->text, QStringLiteral("text"));
  QVERIFY(!l->transparent);
  QCOMPARE(QRect(l->left, l->top, l->width, l->height), QRect(103, 79, 150, 60));
  QCOMPARE(b.board().clip("Memo1")->layer, kClosedLayer);
  QCOMPARE(b.board().currentClipName, QStringLiteral("Label1"));
  TRIGGER_MENU_ACTION(b.form, menus::Label, clipitems::ConvertToMemo);
  auto *m = b.board().clipAs<MemoRecord>("Memo2");
  QVERIFY(m);
  QCOMPARE(m->text, QStringLiteral("text"));
  QCOMPARE(QRect(m->left, m->top, m->width, m->height), QRect(103, 79, 150, 60));
  QCOMPARE(m->layer, 5);
  QCOMPARE(m->comment, QStringLiteral("note"));
  QVERIFY(m->locked);
  QCOMPARE(m->execFile, QStringLiteral("/usr/bin/true"));
  QCOMPARE(m->color, 255);
  QVERIFY(!m->border);
  QCOMPARE(b.form->views().viewAs<MemoView>("Memo2")->toPlainText(), QStringLiteral("text"));
}

void TestClipsUi::labelEditorMarksOnlyAChangedText() {
  Board b;
  writeBytes(b.local("Label1.TXT"), "text\r\n");
  b.start("[General]\nLabelNum=1\n[Label1]\nLeft=100\nTop=100\nWidth=80\nHeight=30\n");
  auto *l = b.board().clipAs<LabelRecord>("Label1");
  b.board().currentClipName = "Label1";
  b.board().refreshKindCurrents();
  QVERIFY(!l->dataChanged);
  // Closed as it came: the file read is not worth writing again.
  modalanswers::answerNextModal([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
  TRIGGER_MENU_ACTION(b.form, menus::Label, clipitems::EditText);
  QCOMPARE(l->text, QStringLiteral("text"));
  QVERIFY(!l->dataChanged);
  modalanswers::answerNextModal([](QWidget *w) {
    w->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("new"));
    static_cast<QDialog *>(w)->accept();
  });
  TRIGGER_MENU_ACTION(b.form, menus::Label, clipitems::EditText);
  QCOMPARE(l->text, QStringLiteral("new"));
  QVERIFY(l->dataChanged);
}

void TestClipsUi::autoSizeFitsTwoLines() {
  Board b;
  writeBytes(b.local("Label1.TXT"), "first line\r\nsecond");
  b.start("[General]\nLabelNum=1\n[Label1]\nLeft=100\nTop=100\nWidth=20\nHeight=20\n[LabelDefault]\nMargin_V="
          "3\n");
  auto *l = b.board().clipAs<LabelRecord>("Label1");
  labelController(b.form)->autoSize(*l);
  const QFontMetrics fm(b.form->views().viewAs<LabelView>("Label1")->font());
  QCOMPARE(l->alignment, LabelAlignment::Centre);
  QCOMPARE(l->layout, LabelLayout::Middle);
  QVERIFY(!b.form->views().viewAs<LabelView>("Label1")->wordWrap);
  QVERIFY(l->width > 20);
  QCOMPARE(l->height, fm.boundingRect(QRect(0, 0, 10000, 10000), 0, "first line\nsecond").height() + 6);
  QCOMPARE(frameOf(b.form, "Label1")->geometry(), QRect(l->left, l->top, l->width, l->height));
}

void TestClipsUi::everyPictureFormatLoadsAndSavesUnchanged() {
  Board b;
  QImage pixels(40, 20, QImage::Format_RGB32);
  pixels.fill(Qt::green);
  const QByteArray jpg = encodePicture(pixels, "JPG");
  const QByteArray bmp = encodePicture(pixels, "BMP");
  QVERIFY(!jpg.isEmpty());
  writeBytes(b.local("Image1.BMP"), bmp);
  writeBytes(b.local("Image2.JPG"), jpg);
  writeBytes(b.local("Image3.WMF"), fixture("sample.wmf"));
  writeBytes(b.local("Image4.EMF"), fixture("sample.emf"));
  const char *ini = "[General]\nImageNum=4\n"
                    "[Image1]\nType=BMP\nLeft=100\nTop=100\nWidth=40\nHeight=20\n"
                    "[Image2]\nType=JPG\nLeft=200\nTop=100\nWidth=40\nHeight=20\nRatio=2\nRatioY=2\n"
                    "[Image3]\nType=WMF\nLeft=300\nTop=100\nWidth=100\nHeight=100\n"
                    "[Image4]\nType=EMF\nLeft=500\nTop=100\nWidth=100\nHeight=100\nRatio=0.5\n";
  b.start(ini);
  for (const char *name : {"Image1", "Image2", "Image3", "Image4"})
    QVERIFY2(!b.form->views().viewAs<ImageView>(name)->picture().isNull(), name);
  QCOMPARE(b.form->views().viewAs<ImageView>("Image2")->size(), QSize(80, 40));
  QCOMPARE(b.form->views().viewAs<ImageView>("Image4")->size(), QSize(50, 50));
  const QImage shot = b.form->grab().toImage();
  QCOMPARE(QColor(shot.pixel(350, 150)).red(), 255); // the red square of the metafile
  QVERIFY(b.form->saveWorkspace());
  QCOMPARE(readAll(b.local("Image2.JPG")), jpg);
  QCOMPARE(readAll(b.local("Image3.WMF")), fixture("sample.wmf"));
  QCOMPARE(readAll(b.local("Image4.EMF")), fixture("sample.emf"));
  const IniFile saved = IniFile::load(b.tmp.filePath("Corkle.INI"));
  QCOMPARE(saved.readString("Image4", "Ratio", ""), QStringLiteral("5.00000000000000E-0001"));
  QCOMPARE(saved.readInteger("Image2", "Width", 0), 40);
}

void TestClipsUi::pictureSizesByMenuAndMouse() {
  Board b;
  QImage pixels(400, 100, QImage::Format_RGB32);
  pixels.fill(Qt::blue);
  writeBytes(b.local("Image1.BMP"), encodePicture(pixels, "BMP"));
  b.start("[General]\nImageNum=1\n[Window]\nGridEnable=0\n[Image1]\nType=BMP\nLeft=100\nTop=100\nWidth="
          "400\nHeight=100\n");
  auto *img = b.board().clipAs<ImageRecord>("Image1");
  ImageView *v = b.form->views().viewAs<ImageView>("Image1");
  // Double-click: reduced to the area of a 100-pixel square, then back.
  QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  QCOMPARE(QSize(img->width, img->height), QSize(200, 50));
  QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  QCOMPARE(QSize(img->width, img->height), QSize(400, 100));
  // Dragging the right edge to 300 keeps the proportions at the release.
  QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, QPoint(397, 50));
  QMouseEvent move(QEvent::MouseMove, QPoint(297, 50), v->mapToGlobal(QPoint(297, 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v, &move);
  QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, QPoint(297, 50));
  QCOMPARE(QSize(img->width, img->height), QSize(300, 75));
  QCOMPARE(v->size(), QSize(300, 75));
}

void TestClipsUi::tableRoundTripsAndSearches() {
  Board b;
  writeBytes(b.local("Table1.CSV"), QByteArray::fromHex("96bc914f2c8fea8f8a") +
                                        "\r\nTokyo,Japan\r\nParis,France\r\n"
                                        "Berlin,Germany\r\nRome,Italy\r\n");
  b.start(
      "[General]\nTableNum=1\n[Table1]\nLeft=100\nTop=100\nWidth=300\nHeight=150\nColCount=2\nRowCount=3\n"
      "FixedRows=1\nReadOnly=1\nAccCol=1\n");
  auto *t = b.board().clipAs<TableRecord>("Table1");
  QCOMPARE(t->rowCount, 5); // more lines than rows: the table grows
  QCOMPARE(t->cells[0][0], QStringLiteral("名前"));
  TableView *v = b.form->views().viewAs<TableView>("Table1");
  QCOMPARE(v->model()->rowCount(), 5);
  // Typing in a read-only table jumps to the first row that starts so.
  v->setFocus();
  QTest::keyClicks(v, "be");
  QCOMPARE(v->currentIndex().row(), 3);
  QVERIFY(b.form->overlays().searchPanel()->isVisible());
  QCOMPARE(b.form->overlays().searchPanel()->text(), QStringLiteral("BE"));
  // Moving the cursor keeps the search.
  QTest::keyClick(v, Qt::Key_Down);
  QCOMPARE(v->currentIndex().row(), 4);
  QVERIFY(b.form->overlays().searchPanel()->isVisible());
  QCOMPARE(b.form->overlays().searchPanel()->text(), QStringLiteral("BE"));
  // A search column that is not a number is an error, and the key does nothing more.
  t->accCol = "2x";
  QString error;
  catchNextMessage(&error);
  QTest::keyClick(v, 'r');
  QCOMPARE(error, QStringLiteral("'2x' は整数ではありません"));
  QCOMPARE(v->currentIndex().row(), 4);
  t->accCol = "1";
  // Edit a cell and save: every row comes back, in the file's own encoding.
  t->readOnly = false;
  v->applyRecord();
  QVERIFY(!t->dataChanged);
  ClipChanges announced;
  QObject::connect(&b.board(), &BoardModel::clipChanged, v,
                   [&announced](ClipRecord *, ClipChanges changes) { announced |= changes; });
  v->model()->setData(v->model()->index(2, 1), QStringLiteral("Île-de-France, FR"));
  QCOMPARE(announced, ClipChanges(ClipChange::Edited));
  QVERIFY(t->dataChanged);
  QVERIFY(b.form->saveWorkspace());
  QCOMPARE(readAll(b.local("Table1.CSV")), QByteArray::fromHex("96bc914f2c8fea8f8a") +
                                               "\r\nTokyo,Japan\r\nParis,\"&#x00CE;le-de-France, FR\"\r\n"
                                               "Berlin,Germany\r\nRome,Italy\r\n");
  const IniFile saved = IniFile::load(b.tmp.filePath("Corkle.INI"));
  QCOMPARE(saved.readString("Table1", "ColWidth", "").split(',').size(), 2);
  QCOMPARE(saved.readInteger("Table1", "RowCount", 0), 5);
}

void TestClipsUi::tableFixedCellsStayWhileScrolling() {
  Board b;
  writeBytes(b.local("Table1.CSV"), gridRows(30));
  b.start(gridBoard(30, "ScrollV=1\nScrollH=1\n"));
  auto *t = b.board().clipAs<TableRecord>("Table1");
  TableView *v = b.form->views().viewAs<TableView>("Table1");
  for (int &w : t->colWidths)
    w = 90;
  v->applyRecord();
  const int h = v->rowHeight(0);
  // Five rows down: the heading row stays on top, row 6 follows it.
  v->verticalScrollBar()->setValue(5);
  QCOMPARE(v->rowViewportPosition(0), 0);
  QCOMPARE(v->indexAt(QPoint(95, 2)).row(), 0);
  QCOMPARE(v->indexAt(QPoint(95, h + 2)).row(), 6);
  QCOMPARE(v->indexAt(QPoint(2, h + 2)), v->model()->index(6, 0));
  // One column right: the fixed column stays at the left, whole cells follow.
  v->horizontalScrollBar()->setValue(1);
  QCOMPARE(v->columnViewportPosition(0), 0);
  QCOMPARE(v->indexAt(QPoint(95, h + 2)).column(), 2);
  QCOMPARE(t->colWidths, (QList<int>{90, 90, 90})); // out of sight, not narrowed
  // The cursor scrolls the rows under the heading and never enters it.
  v->setFocus();
  v->setCurrentIndex(v->model()->index(6, 2));
  QTest::keyClick(v, Qt::Key_Up);
  QCOMPARE(v->currentIndex().row(), 5);
  QCOMPARE(v->indexAt(QPoint(95, h + 2)).row(), 5);
  for (int i = 0; i < 8; ++i)
    QTest::keyClick(v, Qt::Key_Up);
  QCOMPARE(v->currentIndex().row(), 1);
  QCOMPARE(v->rowViewportPosition(1), h);
  QTest::keyClick(v, Qt::Key_Left);
  QTest::keyClick(v, Qt::Key_Left);
  QCOMPARE(v->currentIndex().column(), 1);
  QCOMPARE(v->columnViewportPosition(1), 90);
  QTest::keyClick(v, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(v->currentIndex(), v->model()->index(29, 2));
  QVERIFY(v->visualRect(v->currentIndex()).bottom() < v->viewport()->height());
  QCOMPARE(v->rowViewportPosition(0), 0);
}

void TestClipsUi::tableColumnsSizedAndRowsMovedByMouse() {
  Board b;
  writeBytes(b.local("Table1.CSV"), gridRows(6));
  b.start(gridBoard(6, QString()));
  auto *t = b.board().clipAs<TableRecord>("Table1");
  TableView *v = b.form->views().viewAs<TableView>("Table1");
  QWidget *grid = v->viewport();
  // The border of column 1 in the heading row, dragged 30 pixels right.
  const int border = v->columnViewportPosition(1) + v->columnWidth(1);
  const int before = v->columnWidth(1);
  dragOn(grid, QPoint(border - 1, 3), QPoint(border + 29, 3));
  QCOMPARE(v->columnWidth(1), before + 30);
  QCOMPARE(t->colWidths.value(1), before + 30);
  QCOMPARE(t->left, 100); // the clip itself stayed
  // Row 2 taken by its fixed cell and dropped on row 4.
  const int h = v->rowHeight(0);
  dragOn(grid, QPoint(5, 2 * h + h / 2), QPoint(5, 4 * h + h / 2));
  QCOMPARE(t->cells[2][1], QStringLiteral("a3"));
  QCOMPARE(t->cells[4][1], QStringLiteral("a2"));
  QCOMPARE(v->model()->index(4, 1).data().toString(), QStringLiteral("a2"));
  QCOMPARE(v->currentIndex().row(), 4);
  QVERIFY(b.form->saveWorkspace());
  QVERIFY(readAll(b.local("Table1.CSV")).contains("R1,a1,b1\r\nR3,a3,b3\r\nR4,a4,b4\r\nR2,a2,b2\r\n"));
  const IniFile saved = IniFile::load(b.tmp.filePath("Corkle.INI"));
  QCOMPARE(saved.readString("Table1", "ColWidth", "").split(',').value(1).toInt(), before + 30);
}

void TestClipsUi::tableSettingsWidthAndLimits() {
  Board b;
  writeBytes(b.local("Table1.CSV"), gridRows(6));
  b.start(gridBoard(6, QString()));
  auto *t = b.board().clipAs<TableRecord>("Table1");
  TableView *v = b.form->views().viewAs<TableView>("Table1");
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
  QString shownWidth, error;
  bool stayedOpen = false;
  QTimer::singleShot(50, [&] {
    auto *d = qobject_cast<TableSettingsDialog *>(QApplication::activeModalWidget());
    if (!d) return;
    shownWidth = d->colWidth->text();
    d->rowCount->setText("40000");
    catchNextMessage(&error);
    d->okButton()->click();
    stayedOpen = d->isVisible();
    d->rowCount->setText("8");
    d->colFixed->setChecked(true);
    d->colWidth->setText("80");
    d->okButton()->click();
  });
  TRIGGER_MENU_ACTION(b.form, menus::Table, clipitems::TableSettings);
  QCOMPARE(shownWidth, QStringLiteral("64"));
  QCOMPARE(error, QStringLiteral("行数は 1 から 32767 までの整数で指定してください"));
  QVERIFY(stayedOpen);
  QCOMPARE(t->rowCount, 8);
  QCOMPARE(t->colMode, ColumnWidthMode::Fixed);
  QCOMPARE(t->colWidths, (QList<int>{80, 80, 80}));
  QCOMPARE(v->columnWidth(2), 80);
  // The dialog shows the width the columns now have by default.
  QTimer::singleShot(50, [&] {
    if (auto *d = qobject_cast<TableSettingsDialog *>(QApplication::activeModalWidget())) {
      shownWidth = d->colWidth->text();
      d->cancelButton()->click();
    }
  });
  TRIGGER_MENU_ACTION(b.form, menus::Table, clipitems::TableSettings);
  QCOMPARE(shownWidth, QStringLiteral("80"));
}

QTEST_MAIN(TestClipsUi)
#include "tst_clips_ui.moc"
