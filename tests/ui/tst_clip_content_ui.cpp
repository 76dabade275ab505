// What the clips hold and show (offscreen): edited text keeps its
// characters, the header loads files into labels and pictures, the font
// command changes the colour too, and pictures paste, key out and fall back
// as they should.
#include "BoardAccess.h"
#include "BoardWindow.h"
#include "DesktopBackground.h"
#include "ImageView.h"
#include "LabelView.h"
#include "Launcher.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "Overlays.h"
#include "PictureCodec.h"
#include "TableView.h"
#include "TestFiles.h"
#include "UiFakes.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;

namespace {

using modalanswers::ModalWatcher;

QByteArray pictureBytes(QSize size, QColor colour, const char *type) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(colour);
  return encodePicture(img, QString::fromLatin1(type));
}

struct Board {
  QTemporaryDir tmp;
  std::unique_ptr<BoardWindow> form;

  void start(const QString &ini, std::unique_ptr<Launcher> launcher = nullptr) {
    QString t = ini;
    QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"), t.replace("\n", "\r\n").toUtf8()));
    if (!launcher) launcher = std::make_unique<NoLauncher>();
    form = std::make_unique<BoardWindow>(
        tmp.path(), true, BoardWindow::Services{std::make_unique<NoBackground>(), std::move(launcher), nullptr});
    form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  QString local(const QString &name) { return tmp.filePath(QStringLiteral("LocalDoc/") + name); }
  BoardModel &board() { return form->board(); }
  void select(const char *name) {
    board().currentClipName = QString::fromLatin1(name);
    board().refreshKindCurrents();
  }
  // Commits the text typed into the header.
  void commitHeader(const QString &text) {
    form->overlays().header()->setText(text);
    QTest::keyClick(form->overlays().header(), Qt::Key_Return);
  }
};

const QString kNbsp = QStringLiteral("a\u00a0b\u00a0\u00a0c");

} // namespace

class TestClipContentUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void editedTextKeepsNoBreakSpaces();
  void headerLoadsFilesIntoLabels();
  void headerLoadsFilesIntoPictures();
  void fontCommandChangesTheColourToo_data();
  void fontCommandChangesTheColourToo();
  void picturePasteWithoutPictureDoesNothing();
  void onlyBitmapsAreKeyedOut_data();
  void onlyBitmapsAreKeyedOut();
  void undecodablePictureShowsThePlaceholder();
  void reloadReadsTheFileAgainUnderItsBinding_data();
  void reloadReadsTheFileAgainUnderItsBinding();
  void saveWritesWhatTheBoardsSaveWrites_data();
  void saveWritesWhatTheBoardsSaveWrites();
  void fileTheClipCouldNotReadKeepsItsBytes_data();
  void fileTheClipCouldNotReadKeepsItsBytes();
};

void TestClipContentUi::editedTextKeepsNoBreakSpaces() {
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Memo1.TXT"), kNbsp.toUtf8()));
  QVERIFY(testfiles::writeBytes(b.local("Label1.TXT"), kNbsp.toUtf8()));
  b.start("[General]\nMemoNum=1\nLabelNum=1\n[Window]\nGridEnable=0\n"
          "[Memo1]\nLeft=20\nTop=20\nWidth=300\nHeight=100\n"
          "[Label1]\nLeft=20\nTop=200\nWidth=300\nHeight=100\n");
  MemoView *memo = b.form->views().viewAs<MemoView>("Memo1");
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "x");
  QCOMPARE(b.board().clipAs<MemoRecord>("Memo1")->text, kNbsp + "x");
  // Shift+Enter in a memo without a link breaks the line as Enter does (a
  // line break the file holds), without a word about the missing link.
  {
    ModalWatcher linkMessage;
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(linkMessage.messages.isEmpty());
  }
  QTest::keyClicks(memo, "y");
  QCOMPARE(b.board().clipAs<MemoRecord>("Memo1")->text, kNbsp + "x\ny");

  // The label's edit window hands back what it was given, and what is typed.
  auto *label = b.board().clipAs<LabelRecord>("Label1");
  label->text = kNbsp + "\n\u2028second";
  ModalWatcher watcher;
  watcher.onDialog = [](QDialog *d) {
    auto *edit = d->findChild<QPlainTextEdit *>();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(edit, "z");
    d->accept();
  };
  labelController(b.form)->editText(*label);
  QCOMPARE(label->text, kNbsp + "\n\u2028second\nz");
}

void TestClipContentUi::headerLoadsFilesIntoLabels() {
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Label1.TXT"), "old"));
  b.start("[General]\nLabelNum=1\n[Window]\nGridEnable=0\nHeaderItem=1\n"
          "[Label1]\nLeft=20\nTop=200\nWidth=300\nHeight=100\n");
  const QString file = b.tmp.filePath("words.txt");
  QVERIFY(testfiles::writeBytes(file, "from a file"));
  QVERIFY(testfiles::writeBytes(b.tmp.filePath("big.txt"), QByteArray(32001, 'b')));
  auto *label = b.board().clipAs<LabelRecord>("Label1");
  b.select("Label1");
  ModalWatcher watcher;
  b.commitHeader(file);
  QCOMPARE(label->text, QStringLiteral("from a file"));
  QCOMPARE(label->link, file);
  QCOMPARE(b.form->overlays().header()->text(), file);
  b.commitHeader(b.tmp.filePath("big.txt"));
  b.commitHeader(b.tmp.filePath("missing.txt"));
  QCOMPARE(watcher.messages, (QStringList{"32KB以上のファイルは読み込めません", "ファイルが見つかりません"}));
  QCOMPARE(label->link, file);
  QCOMPARE(label->text, QStringLiteral("from a file"));
  // "local" in any case rebinds the label to its LocalDoc file.
  b.commitHeader("local");
  QCOMPARE(label->link, QStringLiteral("Local"));
  QCOMPARE(label->text, QStringLiteral("from a file"));
  QCOMPARE(watcher.messages.size(), 2);
}

void TestClipContentUi::headerLoadsFilesIntoPictures() {
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Image1.BMP"), pictureBytes(QSize(40, 30), Qt::blue, "BMP")));
  b.start("[General]\nImageNum=1\n[Window]\nGridEnable=0\nHeaderItem=1\n"
          "[Image1]\nLeft=20\nTop=200\nWidth=40\nHeight=30\n");
  const QString file = b.tmp.filePath("photo.jpg");
  QVERIFY(testfiles::writeBytes(file, pictureBytes(QSize(64, 48), Qt::red, "JPG")));
  QVERIFY(testfiles::writeBytes(b.tmp.filePath("notes.txt"), "text"));
  auto *img = b.board().clipAs<ImageRecord>("Image1");
  b.select("Image1");
  ModalWatcher watcher;
  b.commitHeader(file);
  QCOMPARE(img->link, file);
  QCOMPARE(img->type, QStringLiteral("JPG"));
  QCOMPARE(QSize(img->naturalWidth, img->naturalHeight), QSize(64, 48));
  QCOMPARE(b.form->views().viewAs<ImageView>("Image1")->picture().naturalSize, QSize(64, 48));
  QVERIFY(watcher.messages.isEmpty());
  b.commitHeader(b.tmp.filePath("notes.txt"));
  b.commitHeader(b.tmp.filePath("missing.bmp"));
  QCOMPARE(watcher.messages,
           (QStringList{"この形式の画像データには対応していません", "ファイルが見つかりません"}));
  QCOMPARE(img->link, file);
  QCOMPARE(b.form->overlays().header()->text(), file); // put back
  // "LOCAL" is no file name and no mistake: nothing changes, nothing is said.
  b.commitHeader("LOCAL");
  QCOMPARE(img->link, file);
  QCOMPARE(watcher.messages.size(), 2);
}

void TestClipContentUi::fontCommandChangesTheColourToo_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("command");
  QTest::newRow("memo") << "Memo1"
                        << "KF3";
  QTest::newRow("label") << "Label1"
                         << "N46";
  QTest::newRow("table") << "Table1"
                         << "F11";
}

void TestClipContentUi::fontCommandChangesTheColourToo() {
  QFETCH(QString, clip);
  QFETCH(QString, command);
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Memo1.TXT"), "memo"));
  QVERIFY(testfiles::writeBytes(b.local("Label1.TXT"), "label"));
  QVERIFY(testfiles::writeBytes(b.local("Table1.CSV"), "a,b\r\n"));
  b.start("[General]\nMemoNum=1\nLabelNum=1\nTableNum=1\n[Window]\nGridEnable=0\n"
          "[Memo1]\nLeft=20\nTop=20\nWidth=300\nHeight=100\n"
          "[Label1]\nLeft=20\nTop=200\nWidth=300\nHeight=100\n"
          "[Table1]\nLeft=400\nTop=200\nWidth=300\nHeight=100\n");
  b.select(qPrintable(clip));
  ClipRecord *rec = b.board().clip(clip);
  auto fontOf = [&]() -> ClipFont & {
    if (auto *m = dynamic_cast<MemoRecord *>(rec)) return m->font;
    if (auto *l = dynamic_cast<LabelRecord *>(rec)) return l->font;
    return static_cast<TableRecord *>(rec)->font;
  };
  const ColorRef before = fontOf().color;

  // Cancelled: nothing changes.
  {
    ModalWatcher watcher;
    watcher.onDialog = [](QDialog *d) {
      d->setProperty("fontColor", QColor(0, 128, 255));
      d->reject();
    };
    TRIGGER_MENU_ACTION(b.form, clipMenuName(clip), command);
  }
  QCOMPARE(fontOf().color, before);

  // Accepted without touching the colour: a system colour stays what it is.
  {
    ModalWatcher watcher;
    watcher.onDialog = [](QDialog *d) { d->accept(); };
    TRIGGER_MENU_ACTION(b.form, clipMenuName(clip), command);
  }
  QCOMPARE(fontOf().color, before);

  ModalWatcher watcher;
  watcher.onDialog = [](QDialog *d) {
    d->setProperty("fontColor", QColor(0, 128, 255));
    d->accept();
  };
  TRIGGER_MENU_ACTION(b.form, clipMenuName(clip), command);
  QCOMPARE(fontOf().color, ColorRef(0xFF8000)); // $00BBGGRR
}

void TestClipContentUi::picturePasteWithoutPictureDoesNothing() {
  Board b;
  const QByteArray bytes = pictureBytes(QSize(40, 30), Qt::blue, "BMP");
  QVERIFY(testfiles::writeBytes(b.local("Image1.BMP"), bytes));
  b.start("[General]\nImageNum=1\n[Window]\nGridEnable=0\n"
          "[Image1]\nLeft=20\nTop=200\nWidth=40\nHeight=30\n");
  b.select("Image1");
  QApplication::clipboard()->setText("just words");
  ModalWatcher watcher;
  menuNamed(b.form, "PopupImage")->findChild<QAction *>("Paste2")->trigger();
  QVERIFY(watcher.messages.isEmpty());
  QCOMPARE(b.board().clipAs<ImageRecord>("Image1")->pictureBytes, bytes);
}

void TestClipContentUi::onlyBitmapsAreKeyedOut_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<bool>("keyed");
  QTest::newRow("bitmap") << "BMP" << true;
  QTest::newRow("jpeg") << "JPG" << false;
  QTest::newRow("icon") << "ICO" << false;
}

void TestClipContentUi::onlyBitmapsAreKeyedOut() {
  QFETCH(QString, type);
  QFETCH(bool, keyed);
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Image1." + type),
                                pictureBytes(QSize(40, 30), QColor(220, 0, 0), qPrintable(type))));
  b.start("[General]\nImageNum=1\n[Window]\nGridEnable=0\n"
          "[Image1]\nLeft=20\nTop=200\nWidth=40\nHeight=30\nTransparent=1\nType=" +
          type + "\n");
  const QColor shown = b.form->grab().toImage().pixelColor(40, 215);
  QCOMPARE(shown == b.form->palette().color(QPalette::Window), keyed);
  if (!keyed) QVERIFY2(shown.red() > 180 && shown.green() < 60, qPrintable(shown.name()));
}

void TestClipContentUi::undecodablePictureShowsThePlaceholder() {
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Default.bmp"), pictureBytes(QSize(5, 5), Qt::green, "BMP")));
  QVERIFY(testfiles::writeBytes(b.local("Image1.BMP"), "no picture in here"));
  b.start("[General]\nImageNum=1\n[Window]\nGridEnable=0\n"
          "[Image1]\nLeft=20\nTop=200\nWidth=40\nHeight=30\n");
  const ImageView *view = b.form->views().viewAs<ImageView>("Image1");
  QCOMPARE(view->picture().naturalSize, QSize(5, 5));
  QCOMPARE(b.form->grab().toImage().pixelColor(40, 215), QColor(Qt::green));
  // The clip keeps what it read: the save writes it back unchanged.
  auto *img = b.board().clipAs<ImageRecord>("Image1");
  QCOMPARE(img->pictureBytes, QByteArray("no picture in here"));
  QCOMPARE(img->link, QStringLiteral("Local"));
}

void TestClipContentUi::reloadReadsTheFileAgainUnderItsBinding_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("first");
  QTest::addColumn<QByteArray>("second");
  QTest::addColumn<bool>("complains"); // about a file that is gone
  const QByteArray red = pictureBytes(QSize(40, 30), Qt::red, "BMP");
  const QByteArray blue = pictureBytes(QSize(40, 30), Qt::blue, "BMP");
  QTest::newRow("memo") << "Memo1"
                        << "KR1"
                        << "Memo1.TXT" << QByteArray("one") << QByteArray("two") << true;
  QTest::newRow("label") << "Label1"
                         << "R10"
                         << "Label1.TXT" << QByteArray("one") << QByteArray("two") << true;
  QTest::newRow("table") << "Table1"
                         << "R11"
                         << "Table1.CSV" << QByteArray("one,1\r\n") << QByteArray("two,2\r\n") << true;
  // A picture that is gone keeps what it shows, without a word.
  QTest::newRow("picture") << "Image1"
                           << "N37"
                           << "Image1.BMP" << red << blue << false;
}

// The clip shows the file's new data and stays bound to "Local"; a file that
// is gone leaves the clip as it was, announcing nothing.
void TestClipContentUi::reloadReadsTheFileAgainUnderItsBinding() {
  QFETCH(QString, clip);
  QFETCH(QString, command);
  QFETCH(QString, file);
  QFETCH(QByteArray, first);
  QFETCH(QByteArray, second);
  QFETCH(bool, complains);
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Memo1.TXT"), "memo"));
  QVERIFY(testfiles::writeBytes(b.local("Label1.TXT"), "label"));
  QVERIFY(testfiles::writeBytes(b.local("Table1.CSV"), "table\r\n"));
  QVERIFY(testfiles::writeBytes(b.local("Image1.BMP"), pictureBytes(QSize(40, 30), Qt::green, "BMP")));
  QVERIFY(testfiles::writeBytes(b.local(file), first));
  ModalWatcher watcher;
  b.start("[General]\nMemoNum=1\nLabelNum=1\nTableNum=1\nImageNum=1\n[Window]\nGridEnable=0\n"
          "[Memo1]\nLeft=20\nTop=20\nWidth=300\nHeight=100\n"
          "[Label1]\nLeft=20\nTop=200\nWidth=300\nHeight=100\n"
          "[Table1]\nLeft=400\nTop=200\nWidth=300\nHeight=100\n"
          "[Image1]\nLeft=400\nTop=20\nWidth=40\nHeight=30\nType=BMP\n");
  b.select(qPrintable(clip));
  ClipRecord *rec = b.board().clip(clip);
  auto data = [&]() -> QByteArray {
    if (auto *m = dynamic_cast<MemoRecord *>(rec)) return m->text.toUtf8();
    if (auto *l = dynamic_cast<LabelRecord *>(rec)) return l->text.toUtf8();
    if (auto *t = dynamic_cast<TableRecord *>(rec)) return t->cells.value(0).value(0).toUtf8();
    return static_cast<ImageRecord *>(rec)->pictureBytes;
  };
  const QByteArray firstData = data();
  QVERIFY(!firstData.isEmpty());

  QVERIFY(testfiles::writeBytes(b.local(file), second));
  TRIGGER_MENU_ACTION(b.form, clipMenuName(clip), command);
  const QByteArray secondData = data();
  QVERIFY(secondData != firstData);
  QCOMPARE(rec->link, QStringLiteral("Local"));

  QVERIFY(QFile::remove(b.local(file)));
  QVERIFY2(watcher.messages.isEmpty(), qPrintable(watcher.messages.join('|')));
  QSignalSpy changes(&b.board(), &BoardModel::clipChanged);
  TRIGGER_MENU_ACTION(b.form, clipMenuName(clip), command);
  QCOMPARE(watcher.messages.isEmpty(), !complains);
  QCOMPARE(data(), secondData);
  QCOMPARE(rec->link, QStringLiteral("Local"));
  QCOMPARE(changes.count(), 0);
}

void TestClipContentUi::saveWritesWhatTheBoardsSaveWrites_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("file"); // in LocalDoc; empty for the linked file
  QTest::newRow("memo") << "Memo1"
                        << "K2"
                        << "Memo1.TXT";
  QTest::newRow("label") << "Label1"
                         << "Save2"
                         << "Label1.TXT";
  QTest::newRow("table") << "Table1"
                         << "Save3"
                         << "Table1.CSV";
  QTest::newRow("picture") << "Image1"
                           << "Save1"
                           << "Image1.BMP";
  // A linked picture is the user's file: the command leaves it alone.
  QTest::newRow("linked picture") << "Image2"
                                  << "Save1" << QString();
}

// "上書き保存" writes the clip's file as the board's own save would write it.
void TestClipContentUi::saveWritesWhatTheBoardsSaveWrites() {
  QFETCH(QString, clip);
  QFETCH(QString, command);
  QFETCH(QString, file);
  Board b;
  const QByteArray red = pictureBytes(QSize(40, 30), Qt::red, "BMP");
  QVERIFY(testfiles::writeBytes(b.local("Memo1.TXT"), "memo"));
  QVERIFY(testfiles::writeBytes(b.local("Label1.TXT"), "label"));
  QVERIFY(testfiles::writeBytes(b.local("Table1.CSV"), "table\r\n"));
  QVERIFY(testfiles::writeBytes(b.local("Image1.BMP"), red));
  const QString linked = b.tmp.filePath("linked.BMP");
  QVERIFY(testfiles::writeBytes(linked, red));
  b.start("[General]\nMemoNum=1\nLabelNum=1\nTableNum=1\nImageNum=2\n[Window]\nGridEnable=0\n"
          "[Memo1]\nLeft=20\nTop=20\nWidth=300\nHeight=100\n"
          "[Label1]\nLeft=20\nTop=200\nWidth=300\nHeight=100\n"
          "[Table1]\nLeft=400\nTop=200\nWidth=300\nHeight=100\n"
          "[Image1]\nLeft=400\nTop=20\nWidth=40\nHeight=30\nType=BMP\n"
          "[Image2]\nLeft=500\nTop=20\nWidth=40\nHeight=30\nLink=" +
          linked + "\n");
  ClipRecord *rec = b.board().clip(clip);
  QVERIFY(rec);
  if (auto *m = dynamic_cast<MemoRecord *>(rec)) m->text = QStringLiteral("saved");
  if (auto *l = dynamic_cast<LabelRecord *>(rec)) l->text = QStringLiteral("saved");
  if (auto *t = dynamic_cast<TableRecord *>(rec)) t->cells[0][0] = QStringLiteral("saved");
  if (auto *i = dynamic_cast<ImageRecord *>(rec))
    i->pictureBytes = pictureBytes(QSize(40, 30), Qt::blue, "BMP");
  rec->markDataChanged();
  const QString path = file.isEmpty() ? linked : b.local(file);
  const QByteArray before = testfiles::readAll(path);
  b.board().setCurrentClip(clip);
  b.board().refreshKindCurrents();
  ModalWatcher watcher;
  b.form->menuAction(clipMenuName(clip), command)->trigger();
  QVERIFY2(watcher.messages.isEmpty(), qPrintable(watcher.messages.join('|')));
  const QByteArray after = testfiles::readAll(path);
  if (!file.isEmpty()) {
    QCOMPARE(after, clipDataBytes(*rec).value_or(QByteArray("none")));
    QVERIFY(after != before);
  } else {
    QCOMPARE(after, before);
  }
}

void TestClipContentUi::fileTheClipCouldNotReadKeepsItsBytes_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("opens"); // hands the file to the desktop
  QTest::newRow("memo, save") << "Memo1"
                              << "K2" << false;
  QTest::newRow("memo, save as") << "Memo1"
                                 << "KA1" << false;
  QTest::newRow("memo, save to LocalDoc") << "Memo1"
                                          << "L2" << false;
  QTest::newRow("memo, edit in another program") << "Memo1"
                                                 << "G1" << true;
  QTest::newRow("table, save") << "Table1"
                               << "Save3" << false;
  QTest::newRow("table, edit in another program") << "Table1"
                                                  << "G7" << true;
}

// A linked file too large to read leaves its clip empty: the file items
// never write that emptiness over it, whichever way they are reached.
void TestClipContentUi::fileTheClipCouldNotReadKeepsItsBytes() {
  QFETCH(QString, clip);
  QFETCH(QString, command);
  QFETCH(bool, opens);
  Board b;
  const QString big = b.tmp.filePath("big.log");
  const QByteArray bytes = QByteArray(17 << 20, 'x') + "\r\n";
  QVERIFY(testfiles::writeBytes(big, bytes));
  auto launcher = std::make_unique<RecordingLauncher>();
  RecordingLauncher *launches = launcher.get();
  ModalWatcher watcher;
  b.start("[General]\nMemoNum=1\nTableNum=1\n[Window]\nGridEnable=0\n"
          "[Memo1]\nLeft=20\nTop=20\nWidth=300\nHeight=100\nLink=" +
              big + "\n[Table1]\nLeft=400\nTop=200\nWidth=300\nHeight=100\nLink=" + big + "\n",
          std::move(launcher));
  ClipRecord *rec = b.board().clip(clip);
  QVERIFY(rec && rec->dataUnreadable);
  watcher.messages.clear();
  b.board().setCurrentClip(clip);
  b.board().refreshKindCurrents();
  TRIGGER_MENU_ACTION(b.form, clipMenuName(clip), command);
  QVERIFY(testfiles::readAll(big) == bytes);
  QCOMPARE(rec->link, big);
  QCOMPARE(QDir(b.tmp.filePath("LocalDoc")).entryList(QDir::Files), QStringList());
  QCOMPARE(launches->documents, opens ? QStringList{big} : QStringList());
  // Refused with a word; the file handed over as it is without one.
  QCOMPARE(watcher.messages.size(), opens ? 0 : 1);
}

QTEST_MAIN(TestClipContentUi)
#include "tst_clip_content_ui.moc"
