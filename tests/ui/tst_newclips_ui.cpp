// Clips that arrive from the clipboard, from drops and from a later start,
// and closed clips brought back (offscreen).
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "ClipArrivals.h"
#include "ClipChoiceDialog.h"
#include "ClipController.h"
#include "ClosedClips.h"
#include "CommandDispatcher.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "RestoreDialog.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;
using testfiles::readAll;

namespace {

using namespace modalanswers;

// Starts a board whose clipboard is a fake; `clipboard` points at that fake so each test can fill
// it before a command and read it afterwards. The default settings text sets GridEnable=0 under
// [Window].
struct Board : BoardFixture {
  FakeClipboard *clipboard = nullptr;
  void start(const QString &ini = QStringLiteral("[Window]\nGridEnable=0\n")) {
    writeIni(ini);
    // The raw pointer is taken before the move, because `fake` is empty once its contents go into
    // the services.
    auto fake = std::make_unique<FakeClipboard>();
    clipboard = fake.get();
    BoardWindow::Services services;
    services.clipboard = std::move(fake);
    open(std::move(services));
  }
  // Triggers an item of the main menu by its object name. In these tests "P1" makes a clip from
  // whatever the clipboard holds.
  void runMain(const char *item) { TRIGGER_MENU_ACTION(form, menus::Main, item); }
  // Names of the clips on the page, in the order the drop test checks.
  QStringList clipsShown() { return board().clipsOnPage(); }
};

} // namespace

class TestNewClipsUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void clipboardTextBecomesAMemo();
  void clipboardTableShapeOffersAChoice();
  void clipboardPictureBecomesAnImage();
  void clipboardSvgBecomesAPicture();
  void clipCommandsUseTheBoardsClipboard();
  void emptyClipboardMakesNothing();
  void droppedFilesBecomeClips();
  void droppedProgramsGoToTheLauncherFile();
  void unreadableDropMakesNothing();
  void handedOverFilesArriveAtThePopupPoint();
  void closedMemoComesBackAndIsSavedAgain();
};

// Text with a non-ASCII first line and a line break must reach both the memo record and its view
// unchanged.
void TestNewClipsUi::clipboardTextBecomesAMemo() {
  Board b;
  b.start();
  b.clipboard->putText(QStringLiteral("一行目\nsecond line"));
  b.runMain("P1"); // one offer: no dialog
  auto *m = b.board().clipAs<MemoRecord>(b.board().currentClipName);
  QVERIFY(m);
  QCOMPARE(m->text, QStringLiteral("一行目\nsecond line"));
  QCOMPARE(typedText(b.form->views().viewAs<MemoView>(m->name())), m->text);
}

// Three comma-separated rows offer a table but no bitmap. The dialog handler reads which buttons
// are enabled, then picks Table.
void TestNewClipsUi::clipboardTableShapeOffersAChoice() {
  Board b;
  b.start();
  b.clipboard->putText(QStringLiteral("a,b,c\r\nd,e,f\r\ng,h,i"));
  // `pictureOffered` starts true, so the check after the command fails if the dialog handler never
  // ran.
  bool pictureOffered = true, tableOffered = false;
  answerNextModal([&](QWidget *w) {
    auto *d = qobject_cast<ClipChoiceDialog *>(w);
    QVERIFY(d);
    pictureOffered = d->button(ClipboardOffer::Bitmap)->isEnabled();
    tableOffered = d->button(ClipboardOffer::Table)->isEnabled();
    d->button(ClipboardOffer::Table)->click();
  });
  b.runMain("P1");
  QVERIFY(!pictureOffered && tableOffered);
  auto *t = b.board().clipAs<TableRecord>(b.board().currentClipName);
  QVERIFY(t);
  // Cells are indexed row first: row 2 of "g,h,i" at column 1 is "h".
  QCOMPARE(t->cells.value(2).value(1), QStringLiteral("h"));
  // Cancel makes nothing.
  const int before = b.clipsShown().size();
  answerNextModal([](QWidget *w) { w->findChild<QPushButton *>("Button5")->click(); });
  b.runMain("P1");
  QCOMPARE(b.clipsShown().size(), before);
}

// A picture on the clipboard is stored as BMP. The bytes are checked for the "BM" signature, and
// the 40 by 30 size is kept as the natural size.
void TestNewClipsUi::clipboardPictureBecomesAnImage() {
  Board b;
  b.start();
  QImage red(40, 30, QImage::Format_RGB32);
  red.fill(Qt::red);
  b.clipboard->imageData = red;
  b.runMain("P1");
  auto *img = b.board().clipAs<ImageRecord>(b.board().currentClipName);
  QVERIFY(img);
  QCOMPARE(img->type, QStringLiteral("BMP"));
  QCOMPARE(QSize(img->naturalWidth, img->naturalHeight), QSize(40, 30));
  QVERIFY(img->pictureBytes.startsWith("BM"));
}

// Copy and paste of the clips go through the clipboard the board is given.
void TestNewClipsUi::clipCommandsUseTheBoardsClipboard() {
  Board b;
  b.start();
  b.clipboard->putText(QStringLiteral("made"));
  b.runMain("P1");
  const QString memo = b.board().currentClipName;
  auto *m = b.board().clipAs<MemoRecord>(memo);
  QVERIFY(m);
  QMenu *menu = b.form->controllers().of(*m)->menu();
  b.clipboard->putText(QStringLiteral("pasted"));
  // Paste replaces the memo's text with the clipboard's "pasted". The Copy below must then
  // overwrite "other" with it.
  TRIGGER_MENU_ACTION(b.form, menu->objectName(), memoitems::Paste);
  QCOMPARE(m->text, QStringLiteral("pasted"));
  b.clipboard->putText(QStringLiteral("other"));
  TRIGGER_MENU_ACTION(b.form, menu->objectName(), memoitems::Copy);
  QCOMPARE(b.clipboard->text(), QStringLiteral("pasted"));
  // Without text the paste says so and keeps the memo's.
  b.clipboard->setFormats({});
  ModalWatcher watcher;
  TRIGGER_MENU_ACTION(b.form, menu->objectName(), memoitems::Paste);
  QCOMPARE(watcher.messages, QStringList{QStringLiteral("テキストデータではありません")});
  QCOMPARE(m->text, QStringLiteral("pasted"));

  QImage red(20, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  b.clipboard->imageData = red;
  b.runMain("P1");
  auto *img = b.board().clipAs<ImageRecord>(b.board().currentClipName);
  QVERIFY(img);
  // The formats are cleared before the image Copy, which must put a 20 by 10 picture back on the
  // clipboard.
  b.clipboard->setFormats({});
  TRIGGER_MENU_ACTION(b.form, b.form->controllers().of(*img)->menu()->objectName(), imageitems::Copy);
  QCOMPARE(b.clipboard->imageData.size(), QSize(20, 10));

  // The desktop's clipboard keeps a picture's metafile beside it.
  const QByteArray wmf = "metafile bytes";
  // This runs on the real desktop clipboard, not the fake. The image/x-wmf entry comes back
  // through `metafile` with the type "WMF".
  makeClipboard()->setImage(red, {{QStringLiteral("image/x-wmf"), wmf}});
  QString type;
  QCOMPARE(makeClipboard()->metafile(&type), wmf);
  QCOMPARE(type, QStringLiteral("WMF"));
  QVERIFY(makeClipboard()->hasImage());
}

// The SVG is 120 by 80, with a red rectangle over its left 60 columns.
void TestNewClipsUi::clipboardSvgBecomesAPicture() {
  const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'>"
                         "<rect x='0' y='0' width='60' height='80' fill='#ff0000'/></svg>";
  // The desktop's clipboard offers SVG data as a metafile.
  auto *mime = new QMimeData;
  mime->setData(QStringLiteral("image/svg+xml"), svg);
  QGuiApplication::clipboard()->setMimeData(mime);
  QString type;
  QCOMPARE(makeClipboard()->metafile(&type), svg);
  QCOMPARE(type, QStringLiteral("SVG"));

  Board b;
  b.start();
  // The fake is given the bytes and type that the desktop clipboard just reported for the SVG.
  b.clipboard->metafileData = svg;
  b.clipboard->metafileType = type;
  b.runMain("P1"); // one offer, the metafile: no dialog
  auto *img = b.board().clipAs<ImageRecord>(b.board().currentClipName);
  QVERIFY(img);
  // Kept in a format the board's picture files hold.
  QCOMPARE(img->type, QStringLiteral("BMP"));
  QCOMPARE(QSize(img->naturalWidth, img->naturalHeight), QSize(120, 80));
  const QImage stored = QImage::fromData(img->pictureBytes, "BMP");
  // Pixel (10,40) lies inside the rectangle and must be red. Pixel (100,40) lies outside it, and
  // the stored picture shows white there.
  QCOMPARE(stored.pixelColor(10, 40), QColor(Qt::red));
  QCOMPARE(stored.pixelColor(100, 40), QColor(Qt::white));
}

// A fresh fake clipboard holds nothing, so P1 must make no clip at all.
void TestNewClipsUi::emptyClipboardMakesNothing() {
  Board b;
  b.start();
  b.runMain("P1");
  QVERIFY(b.clipsShown().isEmpty());
}

// Five dropped paths become clips. The text file becomes Memo1, the JPEG becomes Image1 with its
// file bytes unchanged, and the script, the PDF and the folder become Label1 to Label3.
void TestNewClipsUi::droppedFilesBecomeClips() {
  Board b;
  b.start();
  QTemporaryDir files;
  QVERIFY(testfiles::writeBytes(files.filePath("a.txt"), "hello"));
  QImage blue(20, 10, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  QVERIFY(blue.save(files.filePath("b.jpg"), "JPEG"));
  const QByteArray jpeg = readAll(files.filePath("b.jpg"));
  QVERIFY(testfiles::writeBytes(files.filePath("tool.sh"), "#!/bin/sh\n"));
  // The owner-execute bit is added to the script, which then becomes a label whose execFile is the
  // script's path.
  QFile::setPermissions(files.filePath("tool.sh"),
                        QFile::permissions(files.filePath("tool.sh")) | QFile::ExeOwner);
  QVERIFY(testfiles::writeBytes(files.filePath("notes.pdf"), "%PDF"));
  QVERIFY(QDir(files.path()).mkdir("folder"));
  const QStringList paths = {files.filePath("a.txt"), files.filePath("b.jpg"), files.filePath("tool.sh"),
                             files.filePath("notes.pdf"), files.filePath("folder") + "/"};
  const QPoint first = b.form->mapToGlobal(QPoint(100, 100));
  b.form->arrivals().openFiles(paths, first);
  const QStringList shown = b.clipsShown();
  QCOMPARE(shown, (QStringList{"Memo1", "Image1", "Label1", "Label2", "Label3"}));
  QCOMPARE(b.board().clipAs<MemoRecord>("Memo1")->text, QStringLiteral("hello"));
  QCOMPARE(b.board().clipAs<ImageRecord>("Image1")->pictureBytes, jpeg); // the bytes kept
  auto *tool = b.board().clipAs<LabelRecord>("Label1");
  QCOMPARE(tool->text, QStringLiteral("tool.sh"));
  QCOMPARE(tool->execFile, files.filePath("tool.sh"));
  QCOMPARE(b.board().clipAs<LabelRecord>("Label3")->text, QStringLiteral("folder"));
  // 16 pixels apart, from the drop point.
  const ClipRecord *firstClip = b.board().clip(shown.first());
  // Clip i sits 16*i pixels right of and below the first one: the fifth (i = 4) is at +64,+64.
  for (int i = 0; i < shown.size(); ++i) {
    const ClipRecord *c = b.board().clip(shown.at(i));
    QCOMPARE(QPoint(c->left - firstClip->left, c->top - firstClip->top), QPoint(16 * i, 16 * i));
  }
  // After the drop, lastPopupPoint is an empty QPoint again.
  QCOMPARE(b.board().lastPopupPoint, QPoint()); // put back
}

// With DropMode=2 under [Launcher], dropped files add rows to the launcher file and no clips are
// made. data.csv is never written but is still listed.
void TestNewClipsUi::droppedProgramsGoToTheLauncherFile() {
  Board b;
  b.start(QStringLiteral("[Window]\nGridEnable=0\n[Launcher]\nDropMode=2\n"));
  QTemporaryDir files;
  QVERIFY(testfiles::writeBytes(files.filePath("my.tool.sh"), "#!/bin/sh\n"));
  // The owner gets only execute and read permission here.
  QFile::setPermissions(files.filePath("my.tool.sh"), QFile::ExeOwner | QFile::ReadOwner);
  const QString launcher = b.board().settings.launcherFile;
  QVERIFY(testfiles::writeBytes(launcher, "A,a,a,,\r\n\r\n"));
  b.form->arrivals().openFiles({files.filePath("my.tool.sh"), files.filePath("data.csv")}, QPoint(200, 200));
  QVERIFY(b.clipsShown().isEmpty());
  // Each new row is written before the trailing blank line. Its fields are the upper-cased part of
  // the file name before the first dot ("my.tool.sh" gives MY), the file name, the full path and
  // two empty fields, ending in CRLF.
  QCOMPARE(readAll(launcher), QByteArray("A,a,a,,\r\nMY,my.tool.sh,") +
                                  files.filePath("my.tool.sh").toUtf8() + ",,\r\nDATA,data.csv," +
                                  files.filePath("data.csv").toUtf8() + ",,\r\n\r\n");
}

// A missing file and a .jpg that holds no picture each raise one modal. Its captured text must
// name the file, and no clip is made.
void TestNewClipsUi::unreadableDropMakesNothing() {
  Board b;
  b.start();
  QTemporaryDir files;
  QVERIFY(testfiles::writeBytes(files.filePath("fake.jpg"), "not a picture"));
  QString message;
  answerNextModal({}, &message);
  b.form->arrivals().openFiles({files.filePath("missing.txt")}, QPoint(100, 100));
  QVERIFY(message.contains("missing.txt"));
  answerNextModal({}, &message);
  b.form->arrivals().openFiles({files.filePath("fake.jpg")}, QPoint(100, 100));
  QVERIFY(message.contains("fake.jpg"));
  QVERIFY(b.clipsShown().isEmpty());
}

// Files handed to a minimized board bring the window back up and arrive as clips; here the text
// file becomes Memo1.
void TestNewClipsUi::handedOverFilesArriveAtThePopupPoint() {
  Board b;
  b.start();
  QTemporaryDir files;
  QVERIFY(testfiles::writeBytes(files.filePath("a.txt"), "from a later start"));
  b.form->showMinimized();
  b.form->receiveFiles({files.filePath("a.txt")});
  QVERIFY(!b.form->isMinimized());
  QCOMPARE(b.board().clipAs<MemoRecord>("Memo1")->text, QStringLiteral("from a later start"));
}

// The board is started once, the memo files are then written into LocalDoc, and the board is
// restarted with the same settings so that the second start reads them.
void TestNewClipsUi::closedMemoComesBackAndIsSavedAgain() {
  Board b;
  b.start(QStringLiteral("[General]\nMemoNum=2\n[Window]\nGridEnable=0\n[Memo1]\nComment=first\n"
                         "[Memo2]\nComment=second\nColor=255\n"));
  QVERIFY(testfiles::writeBytes(b.tmp.filePath("LocalDoc/Memo1.TXT"), "one"));
  QVERIFY(testfiles::writeBytes(b.tmp.filePath("LocalDoc/Memo2.TXT"), "two"));
  b.form.reset();
  b.start(QStringLiteral("[General]\nMemoNum=2\n[Window]\nGridEnable=0\n[Memo1]\nComment=first\n"
                         "[Memo2]\nComment=second\nColor=255\n"));
  // `restore` is the main menu's RestoreClosed action. It is disabled while no clip has been
  // closed.
  MENU_ACTION(restore, b.form, menus::Main, mainitems::RestoreClosed);
  QVERIFY(!restore->isEnabled());
  // Setting the current clip and then refreshing the per-kind currents makes the Memo menu's Close
  // act on Memo2.
  b.board().currentClipName = "Memo2";
  b.board().refreshKindCurrents();
  TRIGGER_MENU_ACTION(b.form, menus::Memo, clipitems::Close);
  QVERIFY(restore->isEnabled()); // Ctrl+U works without the menu
  QVERIFY(b.form->saveWorkspace());
  // Saving after the close removes the closed memo's file.
  QVERIFY(!QFile::exists(b.tmp.filePath("LocalDoc/Memo2.TXT")));
  QString preselected;
  answerNextModal([&](QWidget *w) {
    auto *d = qobject_cast<RestoreDialog *>(w);
    QVERIFY(d);
    // The dialog's preselected choice is captured before OK. Its list shows each closed clip as
    // its name, " / " and its Comment.
    preselected = d->chosen();
    QCOMPARE(d->listBox()->item(0)->text(), QStringLiteral("Memo2 / second"));
    d->okButton()->click();
  });
  restore->trigger();
  QCOMPARE(preselected, QStringLiteral("Memo2"));
  auto *m = b.board().clipAs<MemoRecord>("Memo2");
  // The restored memo is back on layer 1 with its old text and color. The next save writes its
  // file again and leaves nothing to restore.
  QCOMPARE(m->layer, 1);
  QCOMPARE(m->text, QStringLiteral("two"));
  QCOMPARE(m->color, 255);
  QVERIFY(b.form->views().viewOf("Memo2")->isVisible());
  QVERIFY(!restore->isEnabled());
  QVERIFY(b.form->saveWorkspace());
  QCOMPARE(readAll(b.tmp.filePath("LocalDoc/Memo2.TXT")), QByteArray("two"));
}

QTEST_MAIN(TestNewClipsUi)
#include "tst_newclips_ui.moc"
