// Bookmarks (offscreen): the editor writes the file the selection dialog
// reads, the selection dialog hands the chosen address on or opens a nested
// bookmark file, a web page goes out to the file or the clipboard, and the
// board's menu and the settings dialog open the two dialogs.
#include "BoardParts.h"
#include "BoardWindow.h"
#include "BookmarkEditorDialog.h"
#include "BookmarkOutput.h"
#include "BookmarkSelectionDialog.h"
#include "CommandDispatcher.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "SettingsDialog.h"
#include "TestFiles.h"
#include "TextCodec.h"
#include "UiFakes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace corkle;

namespace {

using namespace modalanswers;

// Drives the bookmark dialogs through their named child widgets and checks the CSV bytes on disk
// with testfiles and encodeCp932. Every test builds its own files in a QTemporaryDir, so no slot
// depends on another. Message boxes and file dialogs are answered ahead of time with answerNextBox
// and whenModal, which must be queued before the call that opens them; a whenModal queued inside
// another's handler answers a dialog opened from within that dialog. kHeader is the first row of
// every expected file, even one with no entries.
const QString kHeader = QStringLiteral(",タイトル,,,URL\r\n");

// Types the path as the user would. Once the dialog has read the folder it
// selects its preset file in the list, and a selected file wins over the
// typed name: wait for that, then clear it.
void chooseFile(QFileDialog *dialog, const QString &path) {
  auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
  QVERIFY(name);
  const QList<QAbstractItemView *> views = dialog->findChildren<QAbstractItemView *>();
  // qWaitFor's result is not checked: after 3000 ms without any selection the path is still typed
  // and the dialog accepted.
  QTest::qWaitFor(
      [&] {
        return std::any_of(views.begin(), views.end(), [](QAbstractItemView *view) {
          return view->selectionModel() && view->selectionModel()->hasSelection();
        });
      },
      3000);
  for (QAbstractItemView *view : views)
    if (view->selectionModel()) view->clearSelection();
  name->setText(path);
  // accept is virtual, so the cast still runs the file dialog's own accept, which takes the typed
  // name.
  static_cast<QDialog *>(dialog)->accept();
}

// Returns null after the warning, so a renamed button is named in the test log before its use
// fails.
QPushButton *button(QWidget *d, const char *name) {
  auto *b = d->findChild<QPushButton *>(QString::fromLatin1(name));
  if (!b) qWarning("no button %s", name);
  return b;
}
QLineEdit *edit(QWidget *d, const char *name) {
  return d->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Texts in display order, so a whole list, including its order, can be compared in one QCOMPARE.
QStringList rows(QListWidget *list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i)
    out << list->item(i)->text();
  return out;
}

// Button1 starts an add, Edit1 to Edit3 take title, address and key, and Button6 applies. A
// failing QVERIFY here returns only from this helper, not from the calling test.
void typeEntry(BookmarkEditorDialog &d, const QString &title, const QString &address, const QString &key) {
  QTest::mouseClick(button(&d, "Button1"), Qt::LeftButton);
  QVERIFY(d.isEditing());
  edit(&d, "Edit1")->setText(title);
  edit(&d, "Edit2")->setText(address);
  edit(&d, "Edit3")->setText(key);
  QTest::mouseClick(button(&d, "Button6"), Qt::LeftButton);
  QVERIFY(!d.isEditing());
}

// The lambda captures this, so the Recorder must outlive every dialog given its loader. Each call
// appends, so a repeated load would show twice.
struct Recorder {
  QStringList loaded;
  BookmarkSelectionDialog::AddressLoader loader() {
    return [this](const QString &a) { loaded << a; };
  }
};

} // namespace

class TestBookmarksUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void editorWritesWhatTheSelectionReads();
  void editorModesAndCopies();
  void editorKeepsTheOldFileWhenASaveFails();
  void selectionOpensNestedFilesAndLoads();
  void selectionOfEmptyAndMissingFiles();
  void selectionLoadsOnlyWhatLoadWould_data();
  void selectionLoadsOnlyWhatLoadWould();
  void pageOutputToFileAndClipboard();
  void boardMenuAndSettingsOpenTheDialogs();
};

void TestBookmarksUi::editorWritesWhatTheSelectionReads() {
  QTemporaryDir tmp;
  const QString file = tmp.filePath("Bookmark.CSV");
  BookmarkEditorDialog d(nullptr, file);
  d.show();
  // A file that does not exist yet opens empty, and saving it writes only the header row.
  QCOMPARE(d.listBox()->count(), 0);
  QCOMPARE(d.findChild<QLabel *>("Label3")->text(), "[" + file + "]");
  QVERIFY(d.save());
  QCOMPARE(testfiles::readAll(file), encodeCp932(kHeader));

  typeEntry(d, "ニュース", "http://news.example/", "NEWS");
  typeEntry(d, "Two", "http://two.example/", "");
  typeEntry(d, "Three", "/home/u/三.htm", "");
  // Entries are appended, so the third one lands at row 2 and stays selected.
  QCOMPARE(d.listBox()->currentRow(), 2); // the added entry is selected
  // BitBtn1 moves the selected entry up one row and the selection follows it: Three goes from row
  // 2 to row 1.
  QTest::mouseClick(button(&d, "BitBtn1"), Qt::LeftButton);
  QCOMPARE(rows(d.listBox()), (QStringList{"ニュース", "Three", "Two"}));
  QCOMPARE(d.listBox()->currentRow(), 1);
  QTest::mouseClick(button(&d, "BitBtn1"), Qt::LeftButton);
  QTest::mouseClick(button(&d, "BitBtn1"), Qt::LeftButton); // already first: nothing
  QCOMPARE(rows(d.listBox()), (QStringList{"Three", "ニュース", "Two"}));
  // Edit2 follows the selection and shows the address of Three, now at row 0.
  QCOMPARE(edit(&d, "Edit2")->text(), QStringLiteral("/home/u/三.htm"));
  d.listBox()->setCurrentRow(2);
  QTest::mouseClick(button(&d, "Button3"), Qt::LeftButton); // the last: the new last is selected
  QCOMPARE(rows(d.listBox()), (QStringList{"Three", "ニュース"}));
  QCOMPARE(d.listBox()->currentRow(), 1);
  QCOMPARE(edit(&d, "Edit1")->text(), QStringLiteral("ニュース"));
  QTest::mouseClick(button(&d, "Button4"), Qt::LeftButton);
  // The key is the first column and the program, never typed, is written as !Load; rows are saved
  // in list order with CRLF endings, encoded as CP932.
  QCOMPARE(
      testfiles::readAll(file),
      encodeCp932(kHeader + ",Three,!Load,,/home/u/三.htm\r\nNEWS,ニュース,!Load,,http://news.example/\r\n"));

  // The selection dialog lists the same file and hands the address on.
  Recorder r;
  BookmarkSelectionDialog s(nullptr, file, r.loader());
  QCOMPARE(rows(s.listBox()), (QStringList{"Three", "ニュース"}));
  // The first entry is shown before the dialog is even displayed.
  QCOMPARE(s.addressLabel()->text(), QStringLiteral("/home/u/三.htm"));
  QCOMPARE(s.fileLabel()->text(), "[" + file + "]");
  s.show();
  // Waiting for exposure gives the list real geometry, so visualItemRect points at the item on
  // screen.
  QVERIFY(QTest::qWaitForWindowExposed(&s));
  QListWidgetItem *news = s.listBox()->item(1);
  const QPoint at = s.listBox()->visualItemRect(news).center();
  QTest::mouseClick(s.listBox()->viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(s.addressLabel()->text(), QStringLiteral("http://news.example/"));
  // A double click loads the address and accepts, which hides the dialog.
  QTest::mouseDClick(s.listBox()->viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(r.loaded, QStringList{"http://news.example/"});
  QCOMPARE(s.result(), int(QDialog::Accepted));
  QVERIFY(!s.isVisible());

  // The editor reads it back, and merging it into itself doubles it.
  BookmarkEditorDialog again(nullptr, file);
  QCOMPARE(rows(again.listBox()), (QStringList{"Three", "ニュース"}));
  // Edit3 shows the key of the first entry, Three, whose key was left empty.
  QCOMPARE(edit(&again, "Edit3")->text(), QString()); // first entry shown
  whenModal<QFileDialog>([&](QFileDialog *f) { chooseFile(f, file); });
  again.mergeFile();
  // Merging appends the chosen file's entries rather than replacing the list, and the editor stays
  // on its own file.
  QCOMPARE(rows(again.listBox()), (QStringList{"Three", "ニュース", "Three", "ニュース"}));
  QCOMPARE(again.currentFile(), file);
}

void TestBookmarksUi::editorModesAndCopies() {
  QTemporaryDir tmp;
  const QString file = tmp.filePath("b.CSV");
  QVERIFY(testfiles::writeBytes(file,
                                encodeCp932(kHeader + "K,A,prog,kept,http://a/\r\n,B,!Load,,http://b/\r\n")));
  BookmarkEditorDialog d(nullptr, file);
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  QVERIFY(d.listBox()->isEnabled());
  QVERIFY(!edit(&d, "Edit1")->isEnabled());
  QVERIFY(!button(&d, "Button6")->isEnabled());

  // Add starts from the shown entry; apply without changes copies it.
  QTest::mouseClick(button(&d, "Button1"), Qt::LeftButton);
  // While an edit is open, the list and Button4, the save button, are disabled.
  QVERIFY(!d.listBox()->isEnabled());
  QVERIFY(!button(&d, "Button4")->isEnabled());
  QVERIFY(edit(&d, "Edit1")->isEnabled());
  QCOMPARE(d.focusWidget(), edit(&d, "Edit1"));
  // Return in Edit1 presses the default button, which is the apply button while editing.
  QTest::keyClick(edit(&d, "Edit1"), Qt::Key_Return); // the apply button is the default now
  QCOMPARE(rows(d.listBox()), (QStringList{"A", "B", "A"}));
  // The copy keeps key, title and address, but its program becomes !Load and its fourth field is
  // emptied.
  QCOMPARE(d.bookmarks().entries().at(2), (BookmarkEntry{"K", "A", "!Load", "", "http://a/"}));

  // Editing keeps the program and field 4; Esc leaves an edit unstored.
  d.listBox()->setCurrentRow(0);
  QTest::mouseClick(button(&d, "Button2"), Qt::LeftButton);
  edit(&d, "Edit1")->setText("A, changed");
  QTest::mouseClick(button(&d, "Button6"), Qt::LeftButton);
  QCOMPARE(d.bookmarks().entries().at(0), (BookmarkEntry{"K", "A, changed", "prog", "kept", "http://a/"}));
  QTest::mouseClick(button(&d, "Button2"), Qt::LeftButton);
  edit(&d, "Edit1")->setText("never stored");
  // Escape cancels the edit: the text reverts and the dialog stays open.
  QTest::keyClick(edit(&d, "Edit1"), Qt::Key_Escape);
  QVERIFY(!d.isEditing());
  QVERIFY(d.isVisible());
  QCOMPARE(edit(&d, "Edit1")->text(), QStringLiteral("A, changed"));
  QTest::keyClick(d.listBox(), Qt::Key_Escape); // Esc never closes the editor
  QVERIFY(d.isVisible());

  // A saved title with a comma shifts its fields when read again.
  QVERIFY(d.save());
  BookmarkEditorDialog back(nullptr, file);
  QCOMPARE(rows(back.listBox()), (QStringList{"A", "B", "A"}));
  QCOMPARE(back.bookmarks().entries().at(0), (BookmarkEntry{"K", "A", "changed", "prog", "kept"}));
}

void TestBookmarksUi::editorKeepsTheOldFileWhenASaveFails() {
  QTemporaryDir tmp;
  const QString file = tmp.filePath("b.CSV");
  const QByteArray old = encodeCp932(kHeader + ",One,!Load,,1\r\nbroken line\r\n,Two,!Load,,2\r\n");
  QVERIFY(testfiles::writeBytes(file, old));
  QString message;
  answerNextBox(&message);
  BookmarkEditorDialog d(nullptr, file);
  QVERIFY(message.contains("3 行目"));
  QCOMPARE(rows(d.listBox()), QStringList{"One"});
  // Saving over a file read only in part asks first; "No" keeps it.
  answerNextBox(&message, QMessageBox::No);
  // Save asks first because the file was read only in part; answering No returns false and leaves
  // the bytes unchanged.
  QVERIFY(!d.save());
  QCOMPARE(testfiles::readAll(file), old);

  // Save as to a place that cannot be written: the editor stays on its file.
  QVERIFY(testfiles::writeBytes(tmp.filePath("plain"), "a file, not a folder"));
  // plain is a file, so nothing can be created beneath it.
  const QString unwritable = tmp.filePath("plain/new.CSV");
  answerNextBox(&message);
  QVERIFY(!d.saveAs(unwritable));
  QVERIFY(message.contains("plain"));
  // A failed save as keeps both the current file and its label.
  QCOMPARE(d.currentFile(), file);
  QCOMPARE(d.findChild<QLabel *>("Label3")->text(), "[" + file + "]");
}

void TestBookmarksUi::selectionOpensNestedFilesAndLoads() {
  QTemporaryDir tmp;
  const QString main = tmp.filePath("Bookmark.CSV");
  const QString more = tmp.filePath("links/more.csv");
  QVERIFY(testfiles::writeBytes(
      main, encodeCp932(kHeader + ",Page,!Load,,http://page/\r\n,More,,,links/more.csv\r\n")));
  QVERIFY(testfiles::writeBytes(
      more, encodeCp932(kHeader + ",Deep,!Load,,http://deep/\r\n,Cut, here,!Load,,x\r\n")));
  Recorder r;
  BookmarkSelectionDialog s(nullptr, main, r.loader());
  s.show();
  s.listBox()->setCurrentRow(1);
  QTest::mouseClick(button(&s, "Button1"), Qt::LeftButton);
  QVERIFY(s.isVisible());
  QVERIFY(r.loaded.isEmpty());
  // The nested file replaces the list in the same dialog, which stays open without loading
  // anything.
  QCOMPARE(s.fileLabel()->text(), "[" + QDir(tmp.path()).filePath("links/more.csv") + "]");
  QCOMPARE(rows(s.listBox()), (QStringList{"Deep", "Cut"}));
  QCOMPARE(s.addressLabel()->text(), QStringLiteral("http://deep/"));
  // A title cut at its comma has lost its address: nothing is loaded.
  s.listBox()->setCurrentRow(1);
  QCOMPARE(s.addressLabel()->text(), QString());
  // Return closes the dialog but loads nothing, because the address is empty.
  QTest::keyClick(s.listBox(), Qt::Key_Return);
  QVERIFY(!s.isVisible());
  QVERIFY(r.loaded.isEmpty());

  BookmarkSelectionDialog t(nullptr, more, r.loader());
  t.show();
  // Opened directly, the first row is current, so Return loads Deep.
  QTest::keyClick(t.listBox(), Qt::Key_Return);
  QCOMPARE(r.loaded, QStringList{"http://deep/"});
}

void TestBookmarksUi::selectionOfEmptyAndMissingFiles() {
  QTemporaryDir tmp;
  const QString headerOnly = tmp.filePath("h.CSV");
  QVERIFY(testfiles::writeBytes(headerOnly, encodeCp932(kHeader)));
  Recorder r;
  BookmarkSelectionDialog s(nullptr, headerOnly, r.loader());
  s.show();
  QCOMPARE(s.listBox()->count(), 0);
  // With no entries, the address label shows a placeholder, and Button1 only closes.
  QCOMPARE(s.addressLabel()->text(), QStringLiteral("No Data!!"));
  QTest::mouseClick(button(&s, "Button1"), Qt::LeftButton);
  QVERIFY(!s.isVisible());
  QVERIFY(r.loaded.isEmpty());

  QString message;
  answerNextBox(&message);
  // A missing file is reported in a message box naming it, and the dialog opens with an empty
  // list.
  BookmarkSelectionDialog m(nullptr, tmp.filePath("missing.CSV"), r.loader());
  QVERIFY(message.contains("missing.CSV"));
  QCOMPARE(m.listBox()->count(), 0);
  QCOMPARE(m.fileLabel()->text(), "[" + tmp.filePath("missing.CSV") + "]");
  QTest::mouseClick(button(&m, "Button2"), Qt::LeftButton);
  QCOMPARE(m.result(), int(QDialog::Rejected));
}

void TestBookmarksUi::selectionLoadsOnlyWhatLoadWould_data() {
  QTest::addColumn<QString>("address");
  // An empty expected value means nothing may be loaded at all.
  QTest::addColumn<QString>("loaded"); // "@" stands for the workspace folder
  QTest::newRow("web address") << "https://example.org/"
                               << "https://example.org/";
  QTest::newRow("page file in the workspace") << "page.html"
                                              << "@/page.html";
  QTest::newRow("GIF by its full path") << "@/anim.GIF"
                                        << "@/anim.GIF";
  QTest::newRow("missing page file") << "gone.htm"
                                     << "";
  QTest::newRow("a document") << "notes.txt"
                              << "";
  // A folder named like a page is not loaded, even though the name ends in .htm.
  QTest::newRow("a folder named like a page") << "dir.htm"
                                              << "";
  QTest::newRow("another scheme") << "mailto:me@example.org"
                                  << "";
}

void TestBookmarksUi::selectionLoadsOnlyWhatLoadWould() {
  QFETCH(QString, address);
  QFETCH(QString, loaded);
  QTemporaryDir workspace, elsewhere;
  for (const char *name : {"page.html", "anim.GIF", "notes.txt"})
    QVERIFY(testfiles::writeBytes(workspace.filePath(name), "x"));
  // dir.htm is a folder, not a file.
  QVERIFY(QDir(workspace.path()).mkdir("dir.htm"));
  address.replace("@", workspace.path());
  loaded.replace("@", workspace.path());
  const QString file = elsewhere.filePath("Bookmark.CSV");
  QVERIFY(testfiles::writeBytes(file, (kHeader + ",Entry,!Load,," + address + "\r\n").toUtf8()));
  Recorder r;
  // The bookmark file lives in another folder, so page.html only resolves if relative addresses
  // are taken against the workspace passed as the fourth argument.
  BookmarkSelectionDialog s(nullptr, file, r.loader(), workspace.path());
  s.show();
  // The label shows the address as written in the file, before it is resolved.
  QCOMPARE(s.addressLabel()->text(), address);
  QTest::mouseClick(button(&s, "Button1"), Qt::LeftButton);
  QVERIFY(!s.isVisible());
  QCOMPARE(r.loaded, loaded.isEmpty() ? QStringList() : QStringList{loaded});
}

void TestBookmarksUi::pageOutputToFileAndClipboard() {
  QTemporaryDir tmp;
  BoardModel board;
  FakeClipboard clipboard;
  BoardParts parts;
  parts.board = &board;
  parts.clipboard = &clipboard;
  const QString file = tmp.filePath("Bookmark.CSV");
  board.settings.htmlDefault.bookmarkFile = file;
  // With bookmark set to 2 the page is appended to the file, which is created with its header
  // first.
  board.settings.htmlDefault.bookmark = 2;
  QVERIFY(outputBookmark(parts, "News", "http://news.example/"));
  QCOMPARE(testfiles::readAll(file), encodeCp932(kHeader + ",News,!Load,,http://news.example/\r\n"));
  QVERIFY(!clipboard.hasText());

  // With bookmark set to 1 the page goes to the clipboard as command text, and the file is left
  // untouched.
  board.settings.htmlDefault.bookmark = 1;
  QVERIFY(outputBookmark(parts, "News", "http://news.example/"));
  QVERIFY(clipboard.text().startsWith("!CorkleCommand\r\nDefaultClip=Label\r\n"));
  QVERIFY(clipboard.text().contains("リンク/引数など=http://news.example/\r\n"));
  QCOMPARE(testfiles::readAll(file), encodeCp932(kHeader + ",News,!Load,,http://news.example/\r\n"));

  // A file that cannot be written is reported; nothing else changes.
  board.settings.htmlDefault.bookmark = 2;
  board.settings.htmlDefault.bookmarkFile = tmp.filePath("folder-not-file");
  // The bookmark path is made a folder, so writing to it fails.
  QVERIFY(QDir().mkpath(board.settings.htmlDefault.bookmarkFile));
  // A fresh clipboard makes sure hasText below reflects only the failing call.
  clipboard = FakeClipboard();
  QString message;
  answerNextBox(&message);
  QVERIFY(!outputBookmark(parts, "News", "http://news.example/"));
  QVERIFY(message.contains("folder-not-file"));
  QVERIFY(!clipboard.hasText());
}

void TestBookmarksUi::boardMenuAndSettingsOpenTheDialogs() {
  QTemporaryDir tmp;
  QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"), "[General]\r\n"));
  // The selection dialog opened from the menu lists this Bookmark.CSV from the board's folder.
  QVERIFY(testfiles::writeBytes(tmp.filePath("Bookmark.CSV"),
                                encodeCp932(kHeader + ",Page,!Load,,http://page/\r\n")));
  BoardWindow form(
      tmp.path(), true,
      BoardWindow::Services{std::make_unique<NoBackground>(), std::make_unique<NoLauncher>(), nullptr});
  form.loadAndShow();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  // A new web-page clip on the default page; the chosen address loads into it.
  MENU_ACTION(choose, &form, menus::Main, mainitems::ChooseBookmark);
  QVERIFY(choose->isEnabled());
  // Queued before the trigger, because the selection dialog runs modally inside it.
  whenModal<BookmarkSelectionDialog>([](BookmarkSelectionDialog *s) {
    QCOMPARE(rows(s->listBox()), QStringList{"Page"});
    QTest::mouseClick(button(s, "Button1"), Qt::LeftButton);
  });
  choose->trigger();
  // The chosen address goes into a new web-page clip, HTML1.
  ClipRecord *web = form.board().clip(QStringLiteral("HTML1"));
  QVERIFY(web);
  QCOMPARE(web->link, QStringLiteral("http://page/"));

  // "編集" opens the editor on the field's file; a save under another
  // name comes back into the field.
  const QString renamed = tmp.filePath("Renamed.CSV");
  QString field;
  whenModal<SettingsDialog>([&](SettingsDialog *d) {
    // The editor is answered inside the settings handler, because the edit button opens it from
    // within the settings dialog.
    whenModal<BookmarkEditorDialog>([&](BookmarkEditorDialog *e) {
      QCOMPARE(rows(e->listBox()), QStringList{"Page"});
      // Queued inside the editor handler, ahead of the file dialog that saveAs opens.
      whenModal<QFileDialog>([&](QFileDialog *f) { chooseFile(f, renamed); });
      QVERIFY(e->saveAs());
      // Button5 closes the editor, after which the settings field shows the saved name.
      QTest::mouseClick(button(e, "Button5"), Qt::LeftButton);
    });
    QPushButton *edit = d->controls().bookmarkEdit;
    QVERIFY(edit->isEnabled());
    edit->click();
    field = d->controls().bookmarkFile->text();
    d->accept();
  });
  TRIGGER_MENU_ACTION(&form, menus::Main, mainitems::Settings);
  QCOMPARE(field, renamed);
  // Accepting the settings dialog stores the field in the board's settings.
  QCOMPARE(form.board().settings.htmlDefault.bookmarkFile, renamed);
  QCOMPARE(testfiles::readAll(renamed), encodeCp932(kHeader + ",Page,!Load,,http://page/\r\n"));
}

QTEST_MAIN(TestBookmarksUi)
#include "tst_bookmarks_ui.moc"
