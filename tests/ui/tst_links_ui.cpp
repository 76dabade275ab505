// Links on the board (offscreen): the link settings dialog stores what is
// typed, a double-click, a menu item or a key runs the link through the
// launcher with its arguments as plain words, and a page jump waits for the
// mouse button's release.
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "ClipLinks.h"
#include "ImageView.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "PictureCodec.h"
#include "TableView.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;

namespace {

using modalanswers::ModalWatcher;

// A label on pages 1 and 3, a memo and a table on page 1.
struct Board : BoardFixture {
  RecordingLauncher *launcher = nullptr;

  // `image`: the picture's section (Image1 at 650, 20), with its file
  // written by the test; `more`: further sections.
  void start(const QString &image = {}, const QString &more = {}) {
    QVERIFY(testfiles::writeBytes(local("Memo1.TXT"), "memo"));
    QVERIFY(testfiles::writeBytes(local("Label1.TXT"), "label"));
    QVERIFY(testfiles::writeBytes(local("Table1.CSV"), "tool.sh,/srv,\"x y\"\r\nother.sh,,\r\n"));
    QString ini =
        "[General]\nMemoNum=1\nLabelNum=1\nTableNum=1\nImageNum=" + QString::number(!image.isEmpty()) +
        "\n[Window]\nGridEnable=0\n"
        "[Memo1]\nLeft=20\nTop=20\nWidth=200\nHeight=100\nLayer=1\n"
        "[Label1]\nLeft=20\nTop=200\nWidth=200\nHeight=60\nLayer=5\n"
        "[Table1]\nLeft=300\nTop=200\nWidth=300\nHeight=100\nLayer=1\n";
    if (!image.isEmpty()) ini += "[Image1]\nLeft=650\nTop=20\nWidth=40\nHeight=30\nLayer=1\n" + image;
    ini += more;
    writeIni(ini);
    auto l = std::make_unique<RecordingLauncher>();
    launcher = l.get();
    BoardWindow::Services services;
    services.launcher = std::move(l);
    open(std::move(services));
  }
  void select(const QString &name) {
    board().currentClipName = name;
    board().refreshKindCurrents();
  }
  void setLink(const QString &name, const ClipLink &link) {
    setLinkFields(board(), *board().clip(name), link);
  }
  void trigger(const QString &clip, const char *item) {
    select(clip);
    MENU_ACTION(action, form, clipMenuName(clip), item);
    QVERIFY(action->isEnabled());
    action->trigger();
  }
  // A program in the workspace folder, named relative to it in links.
  void addProgram(const char *name) {
    QVERIFY(testfiles::writeBytes(tmp.filePath(QString::fromLatin1(name)), "#!/bin/sh\n"));
    QFile(tmp.filePath(QString::fromLatin1(name))).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  }
  void doubleClickLabel() { QTest::mouseDClick(frameOf(form, "Label1"), Qt::LeftButton, {}, QPoint(10, 10)); }
  void doubleClickImage() {
    QTest::mouseDClick(form->views().viewAs<ImageView>("Image1"), Qt::LeftButton, {}, QPoint(10, 10));
  }
  // Nothing was started as a program, through a link or by name.
  bool nothingStarted() const { return launcher->launches.isEmpty() && launcher->programs.isEmpty(); }
};

// A small bitmap, as pictures are stored.
QByteArray bitmap() {
  QImage pixels(40, 30, QImage::Format_RGB32);
  pixels.fill(Qt::green);
  return encodePicture(pixels, "BMP");
}

constexpr QFileDevice::Permissions kMode755 =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

class TestLinksUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void settingsDialogStoresWhatIsTyped();
  void linkRunsEverywhereWithPlainArguments();
  void linkOutcomes_data();
  void linkOutcomes();
  void pageJumpWaitsForTheRelease();
  void readOnlyTableRunsTheRowLink();
  void editingOpensDocuments_data();
  void editingOpensDocuments();
  void programsAreNotHandedOverForEditing_data();
  void programsAreNotHandedOverForEditing();
  void editorOfTheWorkspaceIsAskedFor();
  void failuresToOpenAreShown();
};

void TestLinksUi::settingsDialogStoresWhatIsTyped() {
  Board b;
  b.start();
  b.setLink("Memo1", {"old", "d", "a"});
  ModalWatcher watcher;
  QStringList shown;
  watcher.onDialog = [&](QDialog *d) {
    QCOMPARE(d->windowTitle(), QStringLiteral("リンク設定"));
    auto edit = [d](const char *name) { return d->findChild<QLineEdit *>(QString::fromLatin1(name)); };
    shown = {edit("Edit1")->text(), edit("Edit2")->text(), edit("Edit3")->text()};
    edit("Edit1")->setText("!page");
    edit("Edit2")->setText(" ");
    edit("Edit3")->setText("2");
    d->reject();
  };
  b.trigger("Memo1", "N9");
  QCOMPARE(shown, (QStringList{"old", "d", "a"}));
  QCOMPARE(linkFieldsOf(*b.board().clip("Memo1")), (ClipLink{"old", "d", "a"})); // cancelled

  watcher.onDialog = [](QDialog *d) {
    d->findChild<QLineEdit *>("Edit1")->setText("!page");
    d->findChild<QLineEdit *>("Edit2")->setText(" ");
    d->findChild<QLineEdit *>("Edit3")->setText("2");
    d->accept();
  };
  b.trigger("Memo1", "N9");
  QCOMPARE(linkFieldsOf(*b.board().clip("Memo1")), (ClipLink{"!page", " ", "2"})); // as typed
  b.trigger("Table1", "L13");
  QCOMPARE(linkFieldsOf(*b.board().clip("Table1")), (ClipLink{"!page", " ", "2"}));
  QVERIFY(watcher.messages.isEmpty());
}

// A double-click on a label, the menus' "リンク実行" and Shift+Enter all run
// the link; the arguments reach the program as words, never through a shell.
void TestLinksUi::linkRunsEverywhereWithPlainArguments() {
  Board b;
  b.start();
  b.addProgram("tool.sh");
  const QString program = QFileInfo(b.tmp.filePath("tool.sh")).absoluteFilePath();
  const QStringList words = {"-o", "my file.txt", ";", "rm", "-rf", "$(id)", "`id`"};
  b.setLink("Label1", {"tool.sh", "/work dir", R"(-o "my file.txt" ; rm -rf $(id) `id`)"});

  b.doubleClickLabel();
  QCOMPARE(b.launcher->launches.size(), 1);
  QCOMPARE(b.launcher->launches[0].file, program);
  QCOMPARE(b.launcher->launches[0].arguments, words);
  QCOMPARE(b.launcher->launches[0].directory, QStringLiteral("/work dir"));

  b.trigger("Label1", "N44");
  QTest::keyClick(b.form->overlays().clipTab()->selEdit(), Qt::Key_Return, Qt::ShiftModifier);
  QCOMPARE(b.launcher->launches.size(), 3);
  QCOMPARE(b.launcher->launches[1].arguments, words);
  QCOMPARE(b.launcher->launches[2].arguments, words);
  // A link that names only a document never starts a program: a program
  // named there is neither run nor handed to a handler that might run it.
  b.setLink("Memo1", {"", "", "tool.sh"});
  ModalWatcher watcher;
  b.trigger("Memo1", "G3");
  QCOMPARE(watcher.messages, QStringList{programNotOpenedMessage(program)});
  QCOMPARE(b.launcher->launches.size(), 3);
  QVERIFY(b.launcher->documents.isEmpty());
  QVERIFY(b.launcher->programs.isEmpty());
}

void TestLinksUi::linkOutcomes_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("arguments");
  QTest::addColumn<QString>("message");
  QTest::newRow("nothing set") << ""
                               << ""
                               << "実行の前にまず設定を!!";
  QTest::newRow("missing program") << "nothere.sh"
                                   << "; rm -rf ~"
                                   << "指定したファイルは存在しません";
  QTest::newRow("folder") << "LocalDoc"
                          << ""
                          << "指定したファイルは存在しません";
  QTest::newRow("open a missing file as a clip") << "!open"
                                                 << "Memo1.TXT"
                                                 << "ファイル Memo1.TXT を開けません";
  QTest::newRow("unknown word") << "!dance"
                                << "x"
                                << "";
}

// Links that launch nothing: the message says why, and no clip or file changes.
void TestLinksUi::linkOutcomes() {
  QFETCH(QString, file);
  QFETCH(QString, arguments);
  QFETCH(QString, message);
  Board b;
  b.start();
  b.setLink("Label1", {file, QString(), arguments});
  const int memoSlots = b.board().slotCount(ClipKind::Memo);
  ModalWatcher watcher;
  b.doubleClickLabel();
  QCOMPARE(watcher.messages, message.isEmpty() ? QStringList() : QStringList{message});
  QVERIFY(b.launcher->launches.isEmpty());
  QCOMPARE(b.board().slotCount(ClipKind::Memo), memoSlots);
}

void TestLinksUi::pageJumpWaitsForTheRelease() {
  Board b;
  b.start();
  b.setLink("Label1", {"! Page ", QString(), "3"});
  QWidget *frame = frameOf(b.form, "Label1");
  QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(10, 10));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(10, 10), frame->mapToGlobal(QPointF(10, 10)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &dbl);
  QCOMPARE(b.board().settings.showLayer, 0); // not before the button comes up
  QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(10, 10));
  QCOMPARE(b.board().settings.showLayer, 2);
  QVERIFY(b.form->views().viewOf("Memo1")->isHidden());

  // From the menu the jump comes at once; a page that does not exist leaves
  // the page as it is.
  b.setLink("Label1", {"!PAGE", QString(), "1"});
  b.trigger("Label1", "N44");
  QCOMPARE(b.board().settings.showLayer, 0);
  b.setLink("Label1", {"!PAGE", QString(), "16"});
  b.trigger("Label1", "N44");
  QCOMPARE(b.board().settings.showLayer, 0);
  QVERIFY(b.board().pendingLinkCommands.empty());
}

void TestLinksUi::readOnlyTableRunsTheRowLink() {
  Board b;
  b.start();
  b.addProgram("tool.sh");
  b.addProgram("other.sh");
  auto *table = b.board().clipAs<TableRecord>("Table1");
  table->rowLink = true;
  table->fileCol = "1", table->dirCol = "2", table->docCol = "3";
  auto *view = b.form->views().viewAs<TableView>("Table1");
  b.select("Table1");
  view->setFocus();
  view->setCurrentIndex(view->model()->index(1, 0));

  // While the table is edited, Enter is the grid's own.
  QTest::keyClick(view, Qt::Key_Return);
  QVERIFY(b.launcher->launches.isEmpty());
  table->readOnly = true;
  b.board().announceChanged(table, ClipChange::Content);
  view->setCurrentIndex(view->model()->index(1, 0));
  QTest::keyClick(view, Qt::Key_Return);
  QCOMPARE(b.launcher->launches.size(), 1);
  QCOMPARE(QFileInfo(b.launcher->launches[0].file).fileName(), QStringLiteral("other.sh"));

  view->setCurrentIndex(view->model()->index(0, 0));
  QTest::keyClick(view, Qt::Key_Return, Qt::ShiftModifier);
  QCOMPARE(b.launcher->launches.size(), 2);
  QCOMPARE(b.launcher->launches[1].arguments, (QStringList{"x", "y"})); // the cell's text, split
  QCOMPARE(b.launcher->launches[1].directory, QStringLiteral("/srv"));
}

void TestLinksUi::editingOpensDocuments_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("item"); // "dbl": a double-click set to edit
  QTest::addColumn<QString>("file"); // in LocalDoc
  QTest::newRow("memo") << "Memo1"
                        << "G1"
                        << "Memo1.TXT";
  QTest::newRow("memo double-click") << "Memo1"
                                     << "dbl"
                                     << "Memo1.TXT";
  QTest::newRow("label") << "Label1"
                         << "G6"
                         << "Label1.TXT";
  QTest::newRow("table") << "Table1"
                         << "G7"
                         << "Table1.CSV";
  QTest::newRow("picture") << "Image1"
                           << "G2"
                           << "Image1.BMP";
  QTest::newRow("picture double-click") << "Image1"
                                        << "dbl"
                                        << "Image1.BMP";
}

// "他のソフトで編集" and a double-click set to edit hand the data file to the
// desktop's handler for documents, also when it has the execute bit, as every
// file on a FAT or NTFS mount has.
void TestLinksUi::editingOpensDocuments() {
  QFETCH(QString, clip);
  QFETCH(QString, item);
  QFETCH(QString, file);
  Board b;
  QVERIFY(testfiles::writeBytes(b.local("Image1.BMP"), bitmap()));
  b.start("Type=BMP\n", "[MemoDefault]\nMemoDbl=Edit\n[ImageDefault]\nImageDbl=Edit\n");
  for (const char *name : {"Memo1.TXT", "Label1.TXT", "Table1.CSV", "Image1.BMP"})
    QVERIFY(QFile::setPermissions(b.local(name), kMode755));
  ModalWatcher watcher;
  if (item != "dbl")
    b.trigger(clip, item.toLatin1().constData());
  else if (clip == "Memo1")
    QTest::mouseDClick(b.form->views().viewAs<MemoView>("Memo1")->viewport(), Qt::LeftButton, {},
                       QPoint(20, 20));
  else
    b.doubleClickImage();
  QCOMPARE(b.launcher->documents, QStringList{b.local(file)});
  QVERIFY(b.nothingStarted());
  QCOMPARE(watcher.messages, QStringList());
}

void TestLinksUi::programsAreNotHandedOverForEditing_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("file"); // relative to the workspace folder
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("picture linked to a desktop launcher")
      << "Image1"
      << "dbl"
      << "pic.desktop" << QByteArray("[Desktop Entry]\nType=Application\nExec=touch x\n");
  QTest::newRow("picture that is a script") << "Image1"
                                            << "G2"
                                            << "pic.bmp" << QByteArray("#!/bin/sh\ntouch x\n");
  QTest::newRow("memo that is a script") << "Memo1"
                                         << "G1"
                                         << "LocalDoc/Memo1.TXT" << QByteArray();
}

// A data file that would run as a program goes nowhere; the message names it.
void TestLinksUi::programsAreNotHandedOverForEditing() {
  QFETCH(QString, clip);
  QFETCH(QString, item);
  QFETCH(QString, file);
  QFETCH(QByteArray, bytes);
  Board b;
  const QString path = b.tmp.filePath(file);
  if (!bytes.isEmpty()) QVERIFY(testfiles::writeBytes(path, bytes));
  b.start(clip == "Image1" ? "Type=BMP\nLink=" + path + "\n" : QString(), "[ImageDefault]\nImageDbl=Edit\n");
  if (clip == "Memo1") {
    b.board().clipAs<MemoRecord>("Memo1")->text = "#!/bin/sh\ntouch x\n";
    b.board().announceChanged(b.board().clip("Memo1"), ClipChange::Content);
  }
  ModalWatcher watcher;
  if (item == "dbl")
    b.doubleClickImage();
  else
    b.trigger(clip, item.toLatin1().constData());
  QCOMPARE(watcher.messages,
           QStringList{QStringLiteral("ファイル %1 はプログラムのため開きません").arg(path)});
  QVERIFY(b.launcher->documents.isEmpty());
  QVERIFY(b.nothingStarted());
}

// A program that cannot start, a document without a handler, and a handler
// that ends without opening the file: each says so, naming the file.
void TestLinksUi::failuresToOpenAreShown() {
  Board b;
  b.start();
  b.addProgram("tool.sh");
  QVERIFY(testfiles::writeBytes(b.tmp.filePath("report.pdf"), "%PDF-1.4"));
  const QString program = QFileInfo(b.tmp.filePath("tool.sh")).absoluteFilePath();
  const QString document = QFileInfo(b.tmp.filePath("report.pdf")).absoluteFilePath();
  b.launcher->fails = true;
  ModalWatcher watcher;
  b.setLink("Label1", {"tool.sh", QString(), QString()});
  b.doubleClickLabel();
  b.setLink("Label1", {QString(), QString(), "report.pdf"});
  b.doubleClickLabel();
  b.trigger("Label1", "G6");
  b.launcher->handlerFails(document);
  QCOMPARE(watcher.messages,
           (QStringList{"ファイル " + program + " を開けません", "ファイル " + document + " を開けません",
                        "ファイル " + b.local("Label1.TXT") + " を開けません",
                        "ファイル " + document + " を開けません"}));
}

// An editing program named by the workspace file, which may come from
// anywhere, runs only after this user allowed it once; No hands the file to
// the desktop as a document instead.
void TestLinksUi::editorOfTheWorkspaceIsAskedFor() {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  Board b;
  b.start({}, "[MemoDefault]\nMemoApp=" + b.tmp.filePath("editor.sh") + "\n");
  b.addProgram("editor.sh");
  const QString editor = b.tmp.filePath("editor.sh");
  {
    ModalWatcher watcher;
    watcher.boxAnswer = QMessageBox::No;
    b.trigger("Memo1", "G1");
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY(watcher.messages[0].contains(editor));
    QVERIFY(b.launcher->programs.isEmpty());
    QCOMPARE(b.launcher->documents, QStringList{b.local("Memo1.TXT")});
  }
  {
    ModalWatcher watcher;
    watcher.boxAnswer = QMessageBox::Yes;
    b.trigger("Memo1", "G1");
    b.trigger("Memo1", "G1");
    QCOMPARE(watcher.messages.size(), 1); // asked once, then remembered
    QCOMPARE(b.launcher->programs.size(), 2);
  }
  QVERIFY(QFile::exists(config.filePath("corkle/trusted-programs.conf")));
  qunsetenv("XDG_CONFIG_HOME");
}

QTEST_MAIN(TestLinksUi)
#include "tst_links_ui.moc"
