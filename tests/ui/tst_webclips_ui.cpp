// Web page clips on the board with fake page views (offscreen): the nine
// slots, page views made only for clips that show, the navigation events,
// back and forward, the address and history dialogs, the grab handle.
#include "BoardAccess.h"
#include "BoardWindow.h"
#include "BookmarkSelectionDialog.h"
#include "ClipArrivals.h"
#include "CommandDispatcher.h"
#include "FakeWebView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "RestoreDialog.h"
#include "TestFiles.h"
#include "UiFakes.h"
#include "WebAddressDialog.h"
#include "WebClipView.h"
#include "WebHistoryDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;

namespace {

using namespace modalanswers;

struct Board {
  FakeWebViews pages; // outlives the board, whose views it made
  QTemporaryDir tmp;
  RecordingLauncher *launcher = nullptr;
  std::unique_ptr<BoardWindow> form;
  void start(const QString &ini = QStringLiteral("[Window]\nGridEnable=0\n")) {
    QString t = ini;
    // The INI text is written with CRLF line ends, so each test can give its settings with plain
    // "\n".
    QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"), t.replace("\n", "\r\n").toUtf8()));
    auto recording = std::make_unique<RecordingLauncher>();
    launcher = recording.get();
    // The page views come from the pages factory, which is what lets pageOf cast each clip's page
    // to FakeWebView and lets tests count pages.made.
    BoardWindow::Services services{std::make_unique<NoBackground>(), std::move(recording), nullptr};
    services.webViews = pages.factory();
    form = std::make_unique<BoardWindow>(tmp.path(), true, std::move(services));
    // The window must be exposed before the tests trigger menu actions or send mouse events to the
    // clip views.
    form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  BoardModel &board() { return form->board(); }
  // The action is looked up by its menu and item object names. A disabled item fails the test with
  // the item's name instead of triggering silently. trigger() runs the handler at once, so any
  // modal it opens must already have an answer armed.
  void run(const char *menu, const char *item) {
    MENU_ACTION(a, form, menu, item);
    QVERIFY2(a->isEnabled(), item);
    a->trigger();
  }
  WebPageRecord *current() { return board().clipAs<WebPageRecord>(board().currentClipName); }
  // This gives null when the clip has no WebClipView. A closed clip keeps its hidden view but has
  // no page, so page() gives null and the cast keeps it null, as the tests check after Close1.
  FakeWebView *pageOf(const QString &name) {
    auto *view = form->views().viewAs<WebClipView>(name);
    return view ? static_cast<FakeWebView *>(view->page()) : nullptr;
  }
  // The no-op answer is armed before the action, because the message box blocks inside trigger().
  // The box's text is copied into message for the caller to compare.
  QString messageAfter(const char *menu, const char *item) {
    QString message;
    answerNextModal([](QWidget *) {}, &message);
    run(menu, item);
    return message;
  }
};

} // namespace

class TestWebClipsUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void nineSlotsAndAClosedOneReused();
  void pageViewsOnlyForClipsThatShow();
  void historyBackAndForward();
  void addressAndHistoryDialogs();
  void handleMovesAndSizes();
  void aPageThatKeepsTakingTheFocusGivesWay();
  void droppedPagesAndSwitchedOff();
  void reloadStopAndDownloadAreNoPages_data();
  void reloadStopAndDownloadAreNoPages();
  void restoredClipGoesBackToItsPage_data();
  void restoredClipGoesBackToItsPage();
  void bookmarkChoiceWithAllSlotsInUse();
  void otherProgramsAddressesAreAskedFor();
  void addressesWithoutScheme();
};

// New3 fills HTML1 to HTML9 in order. A tenth try gives the full-slots message and leaves nine
// clips. A closed slot is then taken again instead of a tenth being added.
void TestWebClipsUi::nineSlotsAndAClosedOneReused() {
  Board b;
  b.start();
  for (int i = 1; i <= 9; ++i) {
    b.run("PopupMain", "New3");
    QCOMPARE(b.board().currentClipName, QStringLiteral("HTML%1").arg(i));
  }
  // pages.made counts every page view ever created, not only those still alive.
  QCOMPARE(b.pages.made.size(), 9);
  QVERIFY(b.pages.made.first()->asked.first().endsWith(QLatin1String("Default.htm")));
  QCOMPARE(b.messageAfter("PopupMain", "New3"),
           QStringLiteral("これ以上HTMLデータを貼り付けることができません"));
  QCOMPARE(b.board().clipsOnPage().size(), 9);

  // Closing slot 2 lets its page go; the next page takes the slot and a
  // page of its own.
  b.board().setCurrentClip(QStringLiteral("HTML2"));
  // This runs after setCurrentClip so that the web clip menu's items act on HTML2 too.
  b.board().refreshKindCurrents();
  // A QPointer goes null when its object is deleted. Here that shows the page was destroyed on
  // close, not just hidden with its view.
  QPointer<FakeWebView> closed = b.pageOf("HTML2");
  b.run("PopupHTML", "Close1");
  QVERIFY(b.form->views().viewOf(QStringLiteral("HTML2"))->isHidden());
  QVERIFY(!closed);
  QVERIFY(!b.pageOf("HTML2"));
  b.run("PopupMain", "New3");
  QCOMPARE(b.board().currentClipName, QStringLiteral("HTML2"));
  // The reused slot gets a fresh page, so creations reach ten, and that page opens the default
  // page again.
  QCOMPARE(b.pages.made.size(), 10);
  QVERIFY(b.pageOf("HTML2")->asked.last().endsWith(QLatin1String("Default.htm")));
  QVERIFY(!b.form->views().viewOf(QStringLiteral("HTML2"))->isHidden());
}

void TestWebClipsUi::pageViewsOnlyForClipsThatShow() {
  // Two clips on page 2, one on page 1: one page view at the start.
  Board b;
  // Only HTML2 has Layer=1, and it alone gets a page at start, even though ActiveClip names HTML1
  // on the other page. Each page is asked for its Link unchanged.
  b.start(QStringLiteral("[Window]\nGridEnable=0\nActiveClip=HTML1\n[General]\nHTMLNum=3\n"
                         "[HTML1]\nLeft=10\nTop=10\nLayer=2\nLink=http://one.example/\nComment=One\n"
                         "[HTML2]\nLeft=10\nTop=10\nLayer=1\nLink=https://two.example/\n"
                         "[HTML3]\nLeft=10\nTop=10\nLayer=2\nLink=/tmp/three.htm\n"));
  QCOMPARE(b.pages.made.size(), 1);
  QCOMPARE(b.pageOf("HTML2")->asked, QStringList{"https://two.example/"});
  b.run("PopupMain", "F5"); // next page
  // Going on to the next page makes HTML1's and HTML3's pages, so the creation count goes from one
  // to three.
  QCOMPARE(b.pages.made.size(), 3);
  QCOMPARE(b.pageOf("HTML3")->asked, QStringList{"/tmp/three.htm"});
}

void TestWebClipsUi::historyBackAndForward() {
  Board b;
  b.start();
  b.run("PopupMain", "New3");
  FakeWebView *page = b.pageOf("HTML1");
  QVERIFY(page);
  page->load("http://a/", "A");
  page->load("http://b/", "B");
  WebPageRecord *w = b.current();
  QCOMPARE(w->comment, QStringLiteral("B"));
  QCOMPARE(w->link, QStringLiteral("http://b/"));

  b.run("PopupHTML", "P6");
  QCOMPARE(page->asked.last(), QStringLiteral("http://a/"));
  page->complete("A");
  QCOMPARE(w->history.pos(), 1);
  // At position 1 there is no earlier entry, so Back shows a message and asks for no page.
  QCOMPARE(b.messageAfter("PopupHTML", "P6"), QStringLiteral("これ以上後にデータはありません"));
  b.run("PopupHTML", "N32");
  page->complete("B");
  QCOMPARE(b.messageAfter("PopupHTML", "N32"), QStringLiteral("これ以上先にデータはありません"));
  // Moving back and forward adds no entries: the log still holds two.
  QCOMPARE(w->history.top(), 2);

  // Reload and Stop go straight to the page, each counted once.
  b.run("PopupHTML", "R6");
  b.run("PopupHTML", "S3");
  QCOMPARE(page->reloads, 1);
  QCOMPARE(page->stops, 1);
  // The title item names the clip.
  MENU_ACTION(title, b.form, menus::Web, clipitems::WebTitle);
  // prepareMenu fills the title item with the clip's name for the given record.
  b.form->controllers().of(ClipKind::WebPage)->prepareMenu(*w);
  QCOMPARE(title->text(), QStringLiteral("// HTMLデータ [HTML1]"));
  MENU_ACTION(pages, b.form, menus::Web, clipitems::WebPages);
  QCOMPARE(pages->text(), QStringLiteral("頁設定(&P)"));
}

void TestWebClipsUi::reloadStopAndDownloadAreNoPages_data() {
  QTest::addColumn<QString>("what");
  QTest::newRow("reload") << "reload";
  QTest::newRow("stop while a link loads") << "stop";
  QTest::newRow("link becomes a download") << "download";
}

void TestWebClipsUi::reloadStopAndDownloadAreNoPages() {
  QFETCH(QString, what);
  Board b;
  b.start();
  b.run("PopupMain", "New3");
  FakeWebView *page = b.pageOf("HTML1");
  QVERIFY(page);
  page->load("http://a/", "A");
  page->load("http://b/", "B");
  WebPageRecord *w = b.current();
  if (what == "reload") {
    b.run("PopupHTML", "R6");
  } else if (what == "stop") {
    Q_EMIT page->navigationStarted("http://c/");
    b.run("PopupHTML", "S3");
  } else {
    page->download("http://b/file.zip");
  }
  // None of the three changes the link or the log, and no navigation is left marked as under way.
  QCOMPARE(w->link, QStringLiteral("http://b/"));
  QCOMPARE(w->history.top(), 2);
  QCOMPARE(w->history.pos(), 2);
  QVERIFY(!w->history.navigating());
  // Back still goes to the page before.
  b.run("PopupHTML", "P6");
  QCOMPARE(page->asked.last(), QStringLiteral("http://a/"));
}

void TestWebClipsUi::addressAndHistoryDialogs() {
  Board b;
  b.start();
  b.run("PopupMain", "New3");
  FakeWebView *page = b.pageOf("HTML1");
  page->load("http://a/", "A");
  page->load("http://b/", "B");
  page->load("http://c/", "C");

  QStringList offered;
  // The dialog is modal and blocks inside run(), so its answer is armed first. The answer reads
  // the offered list, types an address and presses OK.
  answerNextModal([&](QWidget *w) {
    auto *d = qobject_cast<WebAddressDialog *>(w);
    QVERIFY(d);
    for (int i = 0; i < d->comboBox()->count(); ++i)
      offered << d->comboBox()->itemText(i);
    d->comboBox()->setEditText("https://typed.example/");
    d->okButton()->click();
  });
  b.run("PopupHTML", "URLU2");
  QCOMPARE(offered, (QStringList{"http://", "http://c/", "http://b/", "http://a/"}));
  QCOMPARE(page->asked.last(), QStringLiteral("https://typed.example/"));

  // Cancelling after typing opens nothing.
  const qsizetype askedBefore = page->asked.size();
  answerNextModal([](QWidget *w) {
    auto *d = qobject_cast<WebAddressDialog *>(w);
    d->comboBox()->setEditText("http://not.this/");
    d->cancelButton()->click();
  });
  b.run("PopupHTML", "URLU2");
  QCOMPARE(page->asked.size(), askedBefore);

  // Finishing the typed address adds it as a fourth entry, titled "Typed".
  page->complete("Typed");
  QStringList listed;
  QString shownAddress;
  answerNextModal([&](QWidget *w) {
    auto *d = qobject_cast<WebHistoryDialog *>(w);
    QVERIFY(d);
    for (int i = 0; i < d->listBox()->count(); ++i)
      listed << d->listBox()->item(i)->text();
    shownAddress = d->addressLabel()->text();
    // The list shows titles oldest first (A, B, C, Typed), so row 1 picks B.
    d->listBox()->setCurrentRow(1);
    d->okButton()->click();
  });
  b.run("PopupHTML", "H1");
  QCOMPARE(listed, (QStringList{"A", "B", "C", "Typed"}));
  QCOMPARE(shownAddress, QStringLiteral("https://typed.example/"));
  QCOMPARE(page->asked.last(), QStringLiteral("http://b/"));
  page->complete("B");
  // The jump leaves the log as it was; forward goes on to C.
  QCOMPARE(b.current()->history.top(), 4);
  b.run("PopupHTML", "N32");
  QCOMPARE(page->asked.last(), QStringLiteral("http://c/"));
}

void TestWebClipsUi::handleMovesAndSizes() {
  Board b;
  b.start();
  b.board().lastPopupPoint = b.board().window.topLeft() + QPoint(100, 100);
  b.run("PopupMain", "New3");
  WebPageRecord *w = b.current();
  auto *view = b.form->views().viewAs<WebClipView>(w->name());
  // The handle is a 16 by 16 child at the view's top-left corner, named HP1.
  QWidget *handle = view->handle();
  QCOMPARE(handle->objectName(), QStringLiteral("HP1"));
  QCOMPARE(handle->geometry(), QRect(0, 0, 16, 16));
  const QRect before(w->left, w->top, w->width, w->height);

  // Each drag presses at the handle's centre (8, 8), sends one move by "by", and releases there.
  // The move event is built by hand so that it carries the held left button and the modifiers.
  auto drag = [&](Qt::KeyboardModifiers mods, QPoint by) {
    QTest::mousePress(handle, Qt::LeftButton, mods, QPoint(8, 8));
    QMouseEvent move(QEvent::MouseMove, QPointF(QPoint(8, 8) + by),
                     handle->mapToGlobal(QPointF(QPoint(8, 8) + by)), Qt::NoButton, Qt::LeftButton, mods);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, mods, QPoint(8, 8) + by);
  };
  // A plain drag moves the clip by (30, 20) and keeps its size.
  drag(Qt::NoModifier, QPoint(30, 20));
  QCOMPARE(QRect(w->left, w->top, w->width, w->height), before.translated(30, 20));
  // Shift resizes instead. Dragging up-left by (-10, -10) makes width and height grow by 10 each
  // from their first values.
  drag(Qt::ShiftModifier, QPoint(-10, -10));
  QCOMPARE(w->width, before.width() + 10);
  QCOMPARE(w->height, before.height() + 10);
  // The view's geometry follows the record's new rectangle.
  QCOMPARE(view->geometry(), QRect(w->left, w->top, w->width, w->height));
}

// A page that takes the keyboard makes its clip the page's clip, until it
// has done so five times in a row; once another clip has been current for
// the board's next tick, it may again.
void TestWebClipsUi::aPageThatKeepsTakingTheFocusGivesWay() {
  Board b;
  b.start(QStringLiteral("[Window]\nGridEnable=0\nActiveClip=HTML2\n[General]\nHTMLNum=2\n"
                         "[HTML1]\nLeft=10\nTop=10\nLayer=1\nLink=http://one.example/\n"
                         "[HTML2]\nLeft=400\nTop=10\nLayer=1\nLink=http://two.example/\n"));
  FakeWebView *page = b.pageOf(QStringLiteral("HTML1"));
  QVERIFY(page);
  // This holds a reference into the active-clip slot for the page now showing, so the lambda sees
  // every change the board makes to it.
  QString &pageClip = b.board().pageActiveClip[static_cast<size_t>(b.board().settings.showLayer)];
  // Each try clears the slot and lets the page take the keyboard. It counts as served only if the
  // board put HTML1 back into the slot.
  auto focusServed = [&] {
    pageClip.clear();
    Q_EMIT page->focusTaken();
    return pageClip == QStringLiteral("HTML1");
  };
  for (int i = 0; i < 5; ++i)
    QVERIFY(focusServed());
  // The sixth take in a row is refused, while HTML1 stays the current clip from the earlier takes.
  QVERIFY(!focusServed());
  QCOMPARE(b.board().currentClipName, QStringLiteral("HTML1"));
  // Each try makes the page's clip current again; the other one takes over
  // until the tick comes.
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        const bool served = focusServed();
        if (!served) b.board().setCurrentClip(QStringLiteral("HTML2"));
        return served;
      }(),
      5000);
}

void TestWebClipsUi::droppedPagesAndSwitchedOff() {
  Board b;
  // Enabled=0 under HTMLDefault switches web clips off for the menu.
  b.start(QStringLiteral("[Window]\nGridEnable=0\n[HTMLDefault]\nEnabled=0\n"));
  // Switched off: the paste submenu is off, yet dropped pages still open.
  b.form->commands().refreshMainMenu();
  MENU_ACTION(pasteWebPage, b.form, menus::Main, mainitems::PasteWebPage);
  QVERIFY(!pasteWebPage->isEnabled());
  // Opening a dropped address still makes a web clip, whose page is asked for that address alone.
  b.form->arrivals().openFileAsClip(QStringLiteral("https://dropped.example/"));
  QCOMPARE(b.current()->link, QStringLiteral("https://dropped.example/"));
  QCOMPARE(b.pageOf(b.current()->name())->asked, QStringList{"https://dropped.example/"});
}

void TestWebClipsUi::restoredClipGoesBackToItsPage_data() {
  // Each entry is loaded with a finished load. "<" runs Back and then finishes that load.
  QTest::addColumn<QStringList>("shown"); // pages loaded; "<" goes back
  QTest::addColumn<QString>("address");   // the page shown when closed
  QTest::addColumn<int>("pos");
  QTest::newRow("one page") << QStringList{"http://a.test/"} << "http://a.test/" << 1;
  QTest::newRow("newest page") << QStringList{"http://z.test/", "http://a.test/"} << "http://a.test/" << 2;
  QTest::newRow("after back") << QStringList{"http://a.test/", "http://z.test/", "<"} << "http://a.test/"
                              << 1;
}

void TestWebClipsUi::restoredClipGoesBackToItsPage() {
  QFETCH(QStringList, shown);
  QFETCH(QString, address);
  QFETCH(int, pos);
  Board b;
  b.start();
  b.run("PopupMain", "New3");
  FakeWebView *page = b.pageOf(QStringLiteral("HTML1"));
  QVERIFY(page);
  for (const QString &step : shown) {
    if (step == "<") {
      b.run("PopupHTML", "P6");
      page->complete(QStringLiteral("A"));
    } else {
      page->load(step, QStringLiteral("A"));
    }
  }
  auto *w = b.board().clipAs<WebPageRecord>(QStringLiteral("HTML1"));
  // top is kept from before the close to show that restoring adds no entry.
  const int top = w->history.top();
  b.run("PopupHTML", "Close1");
  // Closing deletes the page, but the record keeps the address shown last.
  QVERIFY(!b.pageOf(QStringLiteral("HTML1"))); // its page is gone
  QCOMPARE(b.board().clip(QStringLiteral("HTML1"))->link, QStringLiteral("http://a.test/"));

  answerNextModal([](QWidget *w) {
    auto *d = qobject_cast<RestoreDialog *>(w);
    QVERIFY(d);
    d->okButton()->click();
  });
  // U2 opens the restore dialog, which is answered with OK. The clip is no longer closed and gets
  // a new page asked for that same address.
  b.run("PopupMain", "U2");
  QVERIFY(!b.board().clip(QStringLiteral("HTML1"))->isClosed());
  page = b.pageOf(QStringLiteral("HTML1"));
  QVERIFY(page);
  QCOMPARE(page->asked.last(), address);
  QCOMPARE(b.board().clip(QStringLiteral("HTML1"))->link, address);
  // A step back in the log: the page shown comes again and adds no entry.
  page->complete(QStringLiteral("A"));
  QCOMPARE(w->history.top(), top);
  QCOMPARE(w->history.pos(), pos);
  QCOMPARE(w->link, address);
}

void TestWebClipsUi::bookmarkChoiceWithAllSlotsInUse() {
  Board b;
  const QString bookmarks = b.tmp.filePath("Marks.CSV");
  QVERIFY(testfiles::writeBytes(bookmarks, ",Title,,,URL\r\n,Site,!Load,,http://site.example/\r\n"));
  b.start(QStringLiteral("[Window]\nGridEnable=0\n[HTMLDefault]\nBookmarkFile=") + bookmarks + "\n");
  for (int i = 1; i <= 9; ++i)
    b.run("PopupMain", "New3");
  b.board().setCurrentClip(QStringLiteral("HTML4"));
  b.board().refreshKindCurrents();
  // This records, for each page made so far, how many addresses it had been asked for, so that
  // later only HTML4's page may change.
  const QList<qsizetype> asked = [&] {
    QList<qsizetype> n;
    for (FakeWebView *p : b.pages.made)
      n << p->asked.size();
    return n;
  }();

  // The slots are full, as the message says; the list opens all the same.
  QString message;
  bool listed = false;
  // Both modals block inside run(), so both answers are armed first. The box's text is captured,
  // and the bookmark dialog checks that it lists one entry and picks it.
  answerNextBox(&message);
  whenModal<BookmarkSelectionDialog>([&listed](BookmarkSelectionDialog *d) {
    listed = d->listBox()->count() == 1;
    d->listBox()->setCurrentRow(0);
    d->chooseSelected();
  });
  b.run("PopupMain", "B5");
  QCOMPARE(message, QStringLiteral("これ以上HTMLデータを貼り付けることができません"));
  QVERIFY(listed);
  // The choice loads into the page's web clip, the current one.
  QCOMPARE(b.pageOf(QStringLiteral("HTML4"))->asked.last(), QStringLiteral("http://site.example/"));
  QCOMPARE(b.board().clip(QStringLiteral("HTML4"))->link, QStringLiteral("http://site.example/"));
  // The nine pages were made in slot order, so index 3 is HTML4's page. Every other page was asked
  // for nothing new.
  for (int i = 0; i < b.pages.made.size(); ++i)
    if (i != 3) QCOMPARE(b.pages.made.at(i)->asked.size(), asked.at(i));
}

void TestWebClipsUi::otherProgramsAddressesAreAskedFor() {
  Board b;
  b.start();
  b.run("PopupMain", "New3");
  FakeWebView *page = b.pageOf(QStringLiteral("HTML1"));
  QVERIFY(page);
  page->load(QStringLiteral("/tmp/links.htm"), QStringLiteral("Links"));
  WebPageRecord *w = b.current();

  // A link of the page: the address is shown, and "No" keeps it from the
  // desktop; "Yes" hands it over. The clip stays on its page either way.
  QString question;
  // No declines the request: the question shows the address on its own line, and nothing is
  // launched.
  answerNextBox(&question, QMessageBox::No);
  Q_EMIT page->foreignAddressRequested(QStringLiteral("corkletest:hello"));
  QCOMPARE(question, QStringLiteral("次のアドレスを他のプログラムで開きますか？\ncorkletest:hello"));
  QVERIFY(b.launcher->launches.isEmpty());
  answerNextBox(&question, QMessageBox::Yes);
  Q_EMIT page->foreignAddressRequested(QStringLiteral("steam://run/1"));
  // Yes hands the address to the launcher unchanged, with no arguments. Either way the clip's link
  // stays on its page.
  QCOMPARE(b.launcher->launches.size(), 1);
  QCOMPARE(b.launcher->launches.first().file, QStringLiteral("steam://run/1"));
  QVERIFY(b.launcher->launches.first().arguments.isEmpty());
  QCOMPARE(w->link, QStringLiteral("/tmp/links.htm"));

  // Typed into the address dialog: asked the same way, never loaded or kept.
  const qsizetype asked = page->asked.size();
  // The address dialog is armed first, then the question box that its OK leads to.
  answerNextModal([](QWidget *d) {
    auto *dialog = qobject_cast<WebAddressDialog *>(d);
    dialog->comboBox()->setEditText(QStringLiteral("mailto:a@example.com"));
    dialog->okButton()->click();
  });
  answerNextBox(&question, QMessageBox::No);
  b.run("PopupHTML", "URLU2");
  // QTRY_COMPARE waits, since the question can come after run() returns.
  QTRY_COMPARE(question, QStringLiteral("次のアドレスを他のプログラムで開きますか？\nmailto:a@example.com"));
  // Declined addresses from the dialog are neither loaded nor logged: the asked count, the link,
  // the launches and the single log entry all stay as they were.
  QCOMPARE(page->asked.size(), asked);
  QCOMPARE(w->link, QStringLiteral("/tmp/links.htm"));
  QCOMPARE(b.launcher->launches.size(), 1);
  QCOMPARE(w->history.top(), 1);
}

void TestWebClipsUi::addressesWithoutScheme() {
  Board b;
  b.start();
  b.run("PopupMain", "New3");
  FakeWebView *page = b.pageOf(QStringLiteral("HTML1"));
  QVERIFY(page);
  // Each call arms the address dialog with the given text and OK, then opens it from the web clip
  // menu.
  auto typeIntoDialog = [&b](const QString &text) {
    answerNextModal([text](QWidget *d) {
      auto *dialog = qobject_cast<WebAddressDialog *>(d);
      dialog->comboBox()->setEditText(text);
      dialog->okButton()->click();
    });
    b.run("PopupHTML", "URLU2");
  };
  typeIntoDialog(QStringLiteral("www.example.com"));
  QCOMPARE(page->asked.last(), QStringLiteral("https://www.example.com"));
  QCOMPARE(b.current()->link, QStringLiteral("https://www.example.com"));
  // A word names neither a host nor a file: nothing loads.
  const qsizetype asked = page->asked.size();
  typeIntoDialog(QStringLiteral("notes"));
  QCOMPARE(page->asked.size(), asked);
  // "URL指定" makes its clip with the web address.
  answerNextModal([](QWidget *d) {
    // URLU1 asks through a QInputDialog. The same https prefix is added to the new clip's link.
    auto *input = qobject_cast<QInputDialog *>(d);
    input->setTextValue(QStringLiteral("example.com/page"));
    input->accept();
  });
  b.run("PopupMain", "URLU1");
  QCOMPARE(b.current()->link, QStringLiteral("https://example.com/page"));
}

QTEST_MAIN(TestWebClipsUi)
#include "tst_webclips_ui.moc"
