// Attributes between clips through the menus (offscreen): the copy dialog
// puts them on the clipboard or into a file, the paste items apply them and
// follow the clipboard, an opened file offers its attribute file, and the
// board's item makes a new clip from them.
#include "AttributeCopyDialog.h"
#include "BoardAccess.h"
#include "BoardWindow.h"
#include "FakeWebView.h"
#include "LabelView.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "TestFiles.h"
#include "TextCodec.h"
#include "UiFakes.h"
#include "WebClipView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;

namespace {

using namespace modalanswers;

// Types the path as the user would: selectFile() leaves the name field
// alone once it has the focus.
void choose(QFileDialog *dialog, const QString &path) {
  // This needs Qt's own widget dialog, which has this field; a native dialog has none, and the
  // check fails.
  auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
  QVERIFY(name);
  name->setText(path);
  // accept() is virtual, so the call still runs QFileDialog's accept, which takes the typed name.
  static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its own accept protected
}

// Rows are ticked, never unticked. Indexes follow the dialog's list, so row 0 is the comment and
// row 1 the left edge, as the copied texts below show.
void tick(AttributeCopyDialog *d, std::initializer_list<int> rows) {
  for (int r : rows)
    d->checkListBox()->item(r)->setCheckState(Qt::Checked);
}

// Looked up by object name; the result is null if the dialog has no such button.
QPushButton *button(QWidget *d, const char *name) {
  return d->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Every attribute text in these tests starts with this line; text without it, such as "plain
// text", leaves the paste items disabled.
const QString kHeader = QStringLiteral("!CorkleCommand\r\n");

// Members are destroyed in reverse order: the window goes first, then the folder it used, then the
// fake web views it was given.
struct Board {
  FakeWebViews pages; // outlives the board, whose views it made
  QTemporaryDir tmp;
  std::unique_ptr<BoardWindow> form;

  // The INI is given with \n and turned into \r\n before saving. The memo and label files are
  // written first so the board finds them as it loads.
  void start(const QString &ini) {
    QVERIFY(testfiles::writeBytes(tmp.filePath("LocalDoc/Memo1.TXT"), "memo text"));
    QVERIFY(testfiles::writeBytes(tmp.filePath("LocalDoc/Label1.TXT"), "label text"));
    QString t = ini;
    QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"), t.replace("\n", "\r\n").toUtf8()));
    BoardWindow::Services services{std::make_unique<NoBackground>(), std::make_unique<NoLauncher>(), nullptr};
    services.webViews = pages.factory();
    // No background, no launcher, and web views from the fakes, so pageOf can reach each clip's
    // page.
    form = std::make_unique<BoardWindow>(tmp.path(), true, std::move(services));
    form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  BoardModel &board() { return form->board(); }
  template <class T> T *clip(const char *name) { return board().clipAs<T>(QString::fromLatin1(name)); }
  // Null when the name has no web clip view; the cast holds because every page comes from the fake
  // factory.
  FakeWebView *pageOf(const char *name) {
    auto *view = form->views().viewAs<WebClipView>(QString::fromLatin1(name));
    return view ? static_cast<FakeWebView *>(view->page()) : nullptr;
  }
  // Opens the clip's menu as a right-click does (the clip becomes current
  // and the menu takes its state), then closes it again.
  QAction *menuItem(const char *clip, const char *item,
                    const std::source_location &at = std::source_location::current()) {
    const QString name = QString::fromLatin1(clip);
    // The menu is looked up by its object name afterwards, and `at` carries the caller's place
    // into the failure message.
    form->input().openClipMenu(name, QPoint(10, 10));
    QMenu *menu = form->controllers().of(*board().clip(name))->menu();
    menu->hide();
    return requireMenuAction(form, menu->objectName(), QString::fromLatin1(item), at);
  }
};

// The memo's Color of 255 is the value the copy dialog shows for row 8.
const char *kMemoAndLabel = "[General]\nMemoNum=1\nLabelNum=1\n[Window]\nGridEnable=0\n"
                            "[Memo1]\nLeft=100\nTop=60\nWidth=200\nHeight=80\nComment=memo\nColor=255\n"
                            "[Label1]\nLeft=300\nTop=200\nWidth=90\nHeight=40\nComment=label\n";

const char *kLabelAndWebPage = "[General]\nMemoNum=1\nLabelNum=1\nHTMLNum=1\n[Window]\nGridEnable=0\n"
                               "[Memo1]\nLeft=100\nTop=60\nWidth=200\nHeight=80\n"
                               "[Label1]\nLeft=300\nTop=200\nWidth=90\nHeight=40\nComment=label\n"
                               "[HTML1]\nLeft=500\nTop=300\nWidth=300\nHeight=200\nLayer=1\n"
                               "Link=http://before.example/\n";

} // namespace

// Each test makes its own board. Answers to dialogs and boxes are queued before an item is
// triggered, since the item runs them modally and returns only when they close.
class TestAttributesUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void copyThenPasteBetweenClips();
  void copyDialogWritesAnAttributeFile();
  void openedFileOffersItsAttributeFile();
  void pasteStopsAtABadLineAndSaysWhy();
  void pasteAsksBeforeChangingTheLink();
  void boardItemMakesANewClip();
  void newClipAsksBeforeTakingALink_data();
  void newClipAsksBeforeTakingALink();
  void webPageLoadsThePastedAddress();
  void groupPasteIsEachKindsOwn();
  void newClipFromFileOffersItsAttributeFile_data();
  void newClipFromFileOffersItsAttributeFile();
};

void TestAttributesUi::copyThenPasteBetweenClips() {
  Board b;
  b.start(kMemoAndLabel);
  QApplication::clipboard()->setText("plain text");
  // With plain text on the clipboard there is nothing to paste.
  QVERIFY(!b.menuItem("Label1", labelitems::PasteAttributes)->isEnabled());

  QString shown;
  whenModal<AttributeCopyDialog>([&shown](AttributeCopyDialog *d) {
    QCOMPARE(d->windowTitle(), QStringLiteral("MemoCopy"));
    QCOMPARE(d->checkListBox()->count(), 14);
    // Making row 8 current shows its value, the memo's background colour, in the value label.
    d->checkListBox()->setCurrentRow(8);
    shown = d->valueLabel()->text();
    // Ticked out of order: the text keeps the kind's order.
    tick(d, {8, 1, 0});
    // Button1 closes the dialog with the ticked rows on the clipboard. Rows 8, 1 and 0 come out as
    // comment, left edge and background colour.
    button(d, "Button1")->click();
  });
  b.menuItem("Memo1", memoitems::CopyAttributes)->trigger();
  QCOMPARE(shown, QStringLiteral("255"));
  QCOMPARE(QApplication::clipboard()->text(),
           kHeader + "DefaultClip=Memo\r\nコメント=memo\r\n左端=100\r\n背景色=255\r\n");

  QAction *paste = b.menuItem("Label1", labelitems::PasteAttributes);
  QVERIFY(paste->isEnabled());
  paste->trigger();
  auto *label = b.clip<LabelRecord>("Label1");
  QCOMPARE(label->comment, QStringLiteral("memo"));
  QCOMPARE(label->left, 100);
  // The top edge was not in the text, so it keeps the label's 200.
  QCOMPARE(label->top, 200);
  QCOMPARE(label->color, 255);
  // The view follows the record.
  QCOMPARE(b.form->views().viewOf("Label1")->x(), 100);

  // A link program without a size fits the label around its text.
  QApplication::clipboard()->setText(kHeader + "リンク/プログラム名=x\r\n");
  // Set to left so the change to centre shows the fit.
  label->alignment = LabelAlignment::Left;
  QString question;
  // A link program makes the paste ask first; the answer Yes takes the link.
  answerNextBox(&question, QMessageBox::Yes);
  b.menuItem("Label1", labelitems::PasteAttributes)->trigger();
  QVERIFY(!question.isEmpty());
  QCOMPARE(label->alignment, LabelAlignment::Centre);
  QVERIFY(label->width != 90);
}

void TestAttributesUi::copyDialogWritesAnAttributeFile() {
  Board b;
  b.start(kMemoAndLabel);
  QApplication::clipboard()->setText("kept");
  QString proposed, filter;
  const QString target = b.tmp.filePath("out.cka");
  whenModal<AttributeCopyDialog>([&](AttributeCopyDialog *d) {
    tick(d, {0, 1});
    // Set inside the handler, since the save dialog opens only when Button3 is clicked.
    whenModal<QFileDialog>([&](QFileDialog *f) {
      proposed = f->selectedFiles().value(0);
      filter = f->selectedNameFilter();
      choose(f, target);
    });
    // Button3 writes the file and leaves the dialog open. Button2 then ends the dialog without
    // touching the clipboard, which still says kept at the end.
    button(d, "Button3")->click();
    QVERIFY(d->isVisible()); // the dialog stays for more
    button(d, "Button2")->click();
  });
  b.menuItem("Memo1", memoitems::CopyAttributes)->trigger();
  // The proposed name is the clip's name with .CKA, in the workspace's LocalDoc folder.
  QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Memo1.CKA"));
  // The proposed name and files from Windows are listed beside lower-case
  // ones: Linux file names keep their case.
  const QStringList patterns = filter.section('(', -1).section(')', 0, 0).split(' ', Qt::SkipEmptyParts);
  // The patterns are the text between the last '(' and its ')', split at spaces. A filter ending
  // in "(*.cka *.CKA)" gives *.cka and *.CKA, and each name must match one of them with case kept.
  for (const QString name : {"Memo1.CKA", "old.cka"}) {
    const bool listed = std::any_of(patterns.cbegin(), patterns.cend(), [&](const QString &p) {
      return QRegularExpression::fromWildcard(p, Qt::CaseSensitive).match(name).hasMatch();
    });
    QVERIFY2(listed, qPrintable(filter + " hides " + name));
  }
  QCOMPARE(QFileInfo(proposed).dir().dirName(), QStringLiteral("LocalDoc"));
  // The file holds CP932 bytes and only the two ticked rows.
  QCOMPARE(testfiles::readAll(target),
           encodeCp932(kHeader + "DefaultClip=Memo\r\nコメント=memo\r\n左端=100\r\n"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestAttributesUi::openedFileOffersItsAttributeFile() {
  Board b;
  b.start(kMemoAndLabel);
  const QString data = b.tmp.filePath("notes.txt");
  // notes.CKA, beside notes.txt, is the attribute file the open offers.
  const QString attributes = kHeader + "DefaultClip=Memo\r\n左端=40\r\nコメント=from file\r\n";
  QVERIFY(testfiles::writeBytes(data, "hello"));
  QVERIFY(testfiles::writeBytes(b.tmp.filePath("notes.CKA"), encodeCp932(attributes)));
  auto *memo = b.clip<MemoRecord>("Memo1");

  QString question;
  // The box is queued inside the file dialog's handler, as it comes only after a file is chosen.
  whenModal<QFileDialog>([&](QFileDialog *f) {
    choose(f, data);
    answerNextBox(&question, QMessageBox::Yes);
  });
  b.menuItem("Memo1", memoitems::Open)->trigger();
  QCOMPARE(question, QStringLiteral("属性ファイルが見つかりました\n読み込みますか？"));
  // With Yes, the text comes from notes.txt and the left edge and comment from notes.CKA; the
  // attribute text is also put on the clipboard.
  QCOMPARE(memo->text, QStringLiteral("hello"));
  QCOMPARE(memo->left, 40);
  QCOMPARE(memo->comment, QStringLiteral("from file"));
  QCOMPARE(QApplication::clipboard()->text(), attributes);
  QCOMPARE(b.form->views().viewOf("Memo1")->x(), 40);

  // Cancelling the file dialog still asks about the clip's own file; No
  // leaves everything alone.
  memo->left = 70;
  QApplication::clipboard()->setText("kept");
  question.clear();
  whenModal<QFileDialog>([&](QFileDialog *f) {
    answerNextBox(&question, QMessageBox::No);
    f->reject();
  });
  b.menuItem("Memo1", memoitems::Open)->trigger();
  QVERIFY(!question.isEmpty());
  QCOMPARE(memo->left, 70);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestAttributesUi::pasteStopsAtABadLineAndSaysWhy() {
  Board b;
  b.start(kMemoAndLabel);
  // Lines apply in order. The left edge of 7 goes in, the top line is not a number and stops the
  // paste, and the width of 50 after it is never reached.
  QApplication::clipboard()->setText(kHeader + "左端=7\r\n上端=x\r\n横幅=50\r\n");
  QString error;
  answerNextBox(&error);
  b.menuItem("Memo1", memoitems::PasteAttributes)->trigger();
  QVERIFY(!error.isEmpty());
  auto *memo = b.clip<MemoRecord>("Memo1");
  QCOMPARE(memo->left, 7);
  // Top and width keep their values from kMemoAndLabel.
  QCOMPARE(memo->top, 60);
  QCOMPARE(memo->width, 200);
}

void TestAttributesUi::pasteAsksBeforeChangingTheLink() {
  Board b;
  b.start(kMemoAndLabel);
  auto *memo = b.clip<MemoRecord>("Memo1");
  memo->execFile = QStringLiteral("/usr/bin/xterm");
  memo->execDoc = QStringLiteral("-e top");
  QApplication::clipboard()->setText(kHeader + "左端=33\r\nリンク/プログラム名=/bin/sh\r\n"
                                               "リンク/引数など=-c id\r\nコメント=pasted\r\n");
  // The question shows the new program and its arguments joined by a space.
  const QString question =
      QStringLiteral("貼り付ける属性がリンクを次のように変更します。よろしいですか？\n/bin/sh -c id");
  // Answers every box with boxAnswer and keeps its text in messages; onDialog handles other
  // dialogs.
  ModalWatcher watcher;
  // No: everything else is pasted, the link stays.
  watcher.boxAnswer = QMessageBox::No;
  b.menuItem("Memo1", memoitems::PasteAttributes)->trigger();
  QCOMPARE(watcher.messages, QStringList{question});
  QCOMPARE(memo->execFile, QStringLiteral("/usr/bin/xterm"));
  QCOMPARE(memo->execDoc, QStringLiteral("-e top"));
  QCOMPARE(memo->left, 33);
  QCOMPARE(memo->comment, QStringLiteral("pasted"));
  QCOMPARE(b.form->views().viewOf("Memo1")->x(), 33);

  // Yes: the link too.
  watcher.messages.clear();
  watcher.boxAnswer = QMessageBox::Yes;
  b.menuItem("Memo1", memoitems::PasteAttributes)->trigger();
  QCOMPARE(watcher.messages, QStringList{question});
  QCOMPARE(memo->execFile, QStringLiteral("/bin/sh"));
  QCOMPARE(memo->execDoc, QStringLiteral("-c id"));

  // The same link once more: nothing to ask.
  watcher.messages.clear();
  // Reset so the paste shows that it ran. The link already equals the pasted one, so no box comes.
  memo->left = 0;
  b.menuItem("Memo1", memoitems::PasteAttributes)->trigger();
  QCOMPARE(memo->left, 33);
  QVERIFY(watcher.messages.isEmpty());

  // An attribute file asks the same way, once.
  const QString file = b.tmp.filePath("link.CKA");
  // The file names a program but no arguments, so the question joins /usr/bin/env with the memo's
  // current -c id.
  QVERIFY(
      testfiles::writeBytes(file, encodeCp932(kHeader + "リンク/プログラム名=/usr/bin/env\r\n上端=9\r\n")));
  watcher.boxAnswer = QMessageBox::No;
  watcher.onDialog = [&](QDialog *d) { choose(static_cast<QFileDialog *>(d), file); };
  b.menuItem("Memo1", memoitems::LoadAttributes)->trigger();
  // No keeps the link, but the top edge is still taken.
  QCOMPARE(memo->top, 9);
  QCOMPARE(watcher.messages.size(), 1);
  QVERIFY(watcher.messages.first().endsWith(QStringLiteral("/usr/bin/env -c id")));
  QCOMPARE(memo->execFile, QStringLiteral("/bin/sh"));
}

void TestAttributesUi::boardItemMakesANewClip() {
  Board b;
  b.start(kMemoAndLabel);
  QMenu *main = menuNamed(b.form, menus::Main);
  QVERIFY(main);
  MENU_ACTION(item, b.form, menus::Main, mainitems::PasteAttributes);
  QApplication::clipboard()->setText("plain");
  // Emitted by hand so the item's state is updated without showing the menu.
  Q_EMIT main->aboutToShow();
  QVERIFY(!item->isEnabled());

  // A text copied from a table makes nothing.
  QApplication::clipboard()->setText(kHeader + "DefaultClip=Table\r\n左端=30\r\n");
  Q_EMIT main->aboutToShow();
  QVERIFY(item->isEnabled());
  item->trigger();
  // There is still only one memo: the table's text enabled the item but made no clip.
  QCOMPARE(b.board().slotCount(ClipKind::Memo), 1);

  QApplication::clipboard()->setText(kHeader +
                                     "DefaultClip=Memo\r\nコメント=new one\r\n左端=30\r\n上端=44\r\n");
  item->trigger();
  // The new memo becomes the current one of its kind. Its text is the pasted comment, shown in its
  // view, at the pasted left and top edges.
  auto *memo = b.board().clipAs<MemoRecord>(b.board().currentOf(ClipKind::Memo));
  QVERIFY(memo && memo->name() != QStringLiteral("Memo1"));
  QCOMPARE(memo->text, QStringLiteral("new one"));
  QCOMPARE(memo->comment, QStringLiteral("new one"));
  QCOMPARE(b.form->views().viewOf(memo->name())->pos(), QPoint(30, 44));
  QCOMPARE(b.form->views().viewAs<MemoView>(memo->name())->toPlainText(), QStringLiteral("new one"));
}

void TestAttributesUi::newClipAsksBeforeTakingALink_data() {
  QTest::addColumn<QString>("attributes");
  QTest::addColumn<bool>("yes");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<QString>("execFile");
  QTest::addColumn<QString>("execDoc");
  // Program and arguments are both set, so the question ends with " -c id".
  const QString program = QStringLiteral("リンク/プログラム名=/bin/sh\r\nリンク/引数など=-c id\r\n");
  QTest::newRow("no: made without the link") << "DefaultClip=Label\r\n" + program + "コメント=c\r\n"
                                             << false << true << QString() << QString();
  QTest::newRow("yes: with the link") << "DefaultClip=Label\r\n" + program << true << true << "/bin/sh"
                                      << "-c id";
  // Arguments without a program still ask, and No leaves both empty.
  QTest::newRow("arguments alone") << "DefaultClip=Memo\r\nリンク/引数など=-c id\r\n"
                                   << false << true << QString() << QString();
  // A bookmark's label runs the board's own command.
  QTest::newRow("built-in command")
      << "DefaultClip=Label\r\nリンク/プログラム名=!Load\r\nリンク/引数など=http://a.example/\r\n"
      << false << false << "!Load"
      << "http://a.example/";
  QTest::newRow("no link") << "DefaultClip=Memo\r\nコメント=c\r\n"
                           << false << false << QString() << QString();
}

void TestAttributesUi::newClipAsksBeforeTakingALink() {
  QFETCH(QString, attributes);
  QFETCH(bool, yes);
  Board b;
  b.start(kMemoAndLabel);
  // The current clip before the paste, so the new clip can be told apart from it.
  const QString before = b.board().currentClipName;
  // Every row gets a left edge of 30, which must be pasted whatever the answer.
  QApplication::clipboard()->setText(kHeader + attributes + "左端=30\r\n");
  ModalWatcher watcher;
  watcher.boxAnswer = yes ? QMessageBox::Yes : QMessageBox::No;
  TRIGGER_MENU_ACTION(b.form, menus::Main, mainitems::PasteAttributes);
  ClipRecord *made = b.board().currentClip();
  QVERIFY(made && made->name() != before && made->name() != QStringLiteral("Memo1") &&
          made->name() != QStringLiteral("Label1"));
  QCOMPARE(made->left, 30); // the rest is pasted either way
  QFETCH(bool, asked);
  QFETCH(QString, execFile);
  QFETCH(QString, execDoc);
  if (asked) {
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY(watcher.messages.first().endsWith(QStringLiteral(" -c id")));
  } else {
    QVERIFY(watcher.messages.isEmpty());
  }
  QCOMPARE(made->execFile, execFile);
  QCOMPARE(made->execDoc, execDoc);
}

void TestAttributesUi::webPageLoadsThePastedAddress() {
  Board b;
  b.start(kLabelAndWebPage);
  // The fake page records in asked each address it is asked to load.
  FakeWebView *page = b.pageOf("HTML1");
  QVERIFY(page);
  QApplication::clipboard()->setText(kHeader + "アドレス=http://pasted.example/\r\n左端=420\r\n");
  b.menuItem("HTML1", webitems::PasteAttributes)->trigger();
  auto *web = b.clip<WebPageRecord>("HTML1");
  QCOMPARE(page->asked.last(), QStringLiteral("http://pasted.example/"));
  QCOMPARE(web->link, QStringLiteral("http://pasted.example/"));
  QCOMPARE(web->left, 420);

  // A line that stops the paste after the address: the address still loads.
  QString error;
  answerNextBox(&error);
  QApplication::clipboard()->setText(kHeader + "アドレス=http://second.example/\r\n上端=x\r\n");
  b.menuItem("HTML1", webitems::PasteAttributes)->trigger();
  QVERIFY(!error.isEmpty());
  QCOMPARE(page->asked.last(), QStringLiteral("http://second.example/"));

  // Pasted after a step back, the address of the page shown is a new page.
  page->load("http://a/", "A");
  page->load("http://b/", "B");
  TRIGGER_MENU_ACTION(b.form, menus::Web, clipitems::WebBack);
  page->complete("A");
  // Pasting A's own address adds an entry rather than reloading: top and position both move one
  // past the old top.
  const int top = web->history.top();
  QApplication::clipboard()->setText(kHeader + "アドレス=http://a/\r\n");
  b.menuItem("HTML1", webitems::PasteAttributes)->trigger();
  page->complete("A");
  QCOMPARE(web->history.top(), top + 1);
  QCOMPARE(web->history.pos(), top + 1);
}

void TestAttributesUi::groupPasteIsEachKindsOwn() {
  Board b;
  b.start(kLabelAndWebPage);
  auto *label = b.clip<LabelRecord>("Label1");
  label->alignment = LabelAlignment::Left;
  // Group mode and members are set on the model directly. The Group menu's paste then applies the
  // text to each member in its own way.
  b.board().groupMode = true;
  b.board().groupMembers = QStringList{"Label1", "HTML1"};
  QApplication::clipboard()->setText(kHeader + "アドレス=http://group.example/\r\nリンク/プログラム名=x\r\n");
  QString question;
  // The label's link program asks once; Yes takes it.
  answerNextBox(&question, QMessageBox::Yes);
  MENU_ACTION(paste, b.form, menus::Group, groupitems::PasteAttributes);
  paste->trigger();
  QVERIFY(!question.isEmpty());
  // The label ends fitted around its text, its text centred, as its own
  // paste ends; the web page loads the address.
  QCOMPARE(label->execFile, QStringLiteral("x"));
  QCOMPARE(label->alignment, LabelAlignment::Centre);
  QVERIFY(label->width != 90);
  QCOMPARE(b.pageOf("HTML1")->asked.last(), QStringLiteral("http://group.example/"));
  QCOMPARE(b.clip<WebPageRecord>("HTML1")->link, QStringLiteral("http://group.example/"));
}

void TestAttributesUi::newClipFromFileOffersItsAttributeFile_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("kind");
  // Items are given by the names the main menu lookup takes, F2 and F4. The kind is kept as an int
  // and cast back below.
  QTest::newRow("picture") << "F2"
                           << "photo.bmp" << int(ClipKind::Image);
  QTest::newRow("table") << "F4"
                         << "sheet.csv" << int(ClipKind::Table);
}

// The board menu's "ファイル指定(&F)" ends as the clip's own "開く(&O)" ends.
void TestAttributesUi::newClipFromFileOffersItsAttributeFile() {
  QFETCH(QString, item);
  QFETCH(QString, file);
  QFETCH(int, kind);
  Board b;
  b.start(kMemoAndLabel);
  const QString data = b.tmp.filePath(file);
  // A real BMP for the picture, and two rows of CSV for the table.
  if (kind == int(ClipKind::Image)) {
    QImage pixels(8, 6, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    QVERIFY(pixels.save(data, "BMP"));
  } else {
    QVERIFY(testfiles::writeBytes(data, "a,b\r\nc,d\r\n"));
  }
  // The name up to its first '.' plus CKA: …/photo.bmp gives …/photo.CKA.
  const QString companion = data.left(data.indexOf(QLatin1Char('.')) + 1) + QStringLiteral("CKA");
  QVERIFY(testfiles::writeBytes(companion, encodeCp932(kHeader + "左端=44\r\nコメント=from file\r\n")));

  QString question;
  whenModal<QFileDialog>([&](QFileDialog *f) {
    choose(f, data);
    // Queued once the file is chosen, as with the clip's own open.
    answerNextBox(&question, QMessageBox::Yes);
  });
  TRIGGER_MENU_ACTION(b.form, menus::Main, item);
  QCOMPARE(question, QStringLiteral("属性ファイルが見つかりました\n読み込みますか？"));
  // The new clip is the current one of the row's kind. It is linked to the chosen file and carries
  // the attribute file's left edge and comment.
  ClipRecord *made = b.board().clip(b.board().currentOf(ClipKind(kind)));
  QVERIFY(made);
  QCOMPARE(made->link, data);
  QCOMPARE(made->left, 44);
  QCOMPARE(made->comment, QStringLiteral("from file"));
}

QTEST_MAIN(TestAttributesUi)
#include "tst_attributes_ui.moc"
