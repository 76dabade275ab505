// Web page clips: the history log, back and forward, the slots new pages
// take, and the guard against a page that keeps taking the focus.
#include "Interaction.h"
#include "WebAddresses.h"
#include "WebPages.h"

#include <QTest>

using namespace corkle;

namespace {

// Runs a script of steps on a history: a word loads that page (started,
// titled, finished); "<" and ">" go back and forward and complete the
// navigation they ask for ("<U": at the address in capitals); "!x" finishes a navigation at page x instead
// (a redirect). Returns the refusals.
QStringList play(WebHistory &h, const QString &script) {
  // Collects the refusal text of each refused back or forward step, in script order.
  QStringList refusals;
  QString asked;
  for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (step.startsWith(QLatin1Char('<')) || step.startsWith(QLatin1Char('>'))) {
      QString refusal;
      // step returns the address to load, or an empty string with the refusal filled in when there
      // is no entry that way; a refused step loads nothing, and the script goes on.
      asked = h.step(step.startsWith(QLatin1Char('<')) ? -1 : 1, &refusal);
      if (asked.isEmpty()) {
        refusals << refusal;
        continue;
      }
      // Capitalising the address reached checks that the history still matches it to the entry it
      // asked for, as historyWalk's last row expects.
      if (step.endsWith(QLatin1Char('U'))) asked = asked.toUpper();
      // The requested navigation is completed at once, so every step starts from a finished
      // history.
      h.navigationStarted();
      h.navigationFinished(asked, QStringLiteral("T-") + asked);
    } else if (step.startsWith(QLatin1Char('!'))) {
      // Completes a navigation the history did not ask for; fullLogDropsOldest shows it recorded
      // as a new entry after the newest.
      h.navigationStarted();
      h.navigationFinished(step.mid(1), QStringLiteral("T-") + step.mid(1));
    } else {
      // A plain word follows the order a page view reports a load: started, then the title, then
      // finished.
      h.navigationStarted();
      h.titleChanged(QStringLiteral("T-") + step);
      h.navigationFinished(step, QStringLiteral("T-") + step);
    }
  }
  return refusals;
}

// Lists entries 0 through top inclusive. In a log that is not full, entry 0 holds an empty address
// and the first page is entry 1.
QStringList entriesOf(const WebHistory &h) {
  QStringList out;
  for (int i = 0; i <= h.top(); ++i)
    out << h.url(i);
  return out;
}

} // namespace

// Tests WebHistory on its own through play(), and the board-level web helpers on a BoardModel's
// web page clip.
class TestWebPages : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void historyWalk_data();
  void historyWalk();
  void fullLogDropsOldest();
  void titleDuringNavigation();
  void otherProgramsAddressesAreNotKept();
  void onlyShownPagesAreKept_data();
  void onlyShownPagesAreKept();
  void typedAddresses_data();
  void typedAddresses();
  void historyDialogJump();
  void slotsTaken();
  void focusGuard();
};

void TestWebPages::historyWalk_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QStringList>("entries"); // entries 0..top
  QTest::addColumn<int>("pos");
  QTest::addColumn<QStringList>("refusals");
  // The refusal for stepping back past the oldest entry and the one for stepping forward past the
  // newest, expected word for word.
  const QString earlier = QStringLiteral("これ以上後にデータはありません");
  const QString further = QStringLiteral("これ以上先にデータはありません");
  QTest::newRow("first page is entry 1; back refused")
      << "A <" << QStringList{"", "A"} << 1 << QStringList{earlier};
  // A, B and C take entries 1-3, and two backs reach A at 1. D is added after the newest as entry
  // 4, and the forward step is refused. The last back lands on C, so pos is 3.
  QTest::newRow("a new page goes after the newest")
      << "A B C < < D > <" << QStringList{"", "A", "B", "C", "D"} << 3 << QStringList{further};
  QTest::newRow("back and forward") << "A B < >" << QStringList{"", "A", "B"} << 2 << QStringList{};
  QTest::newRow("forward at the newest") << "A B >" << QStringList{"", "A", "B"} << 2 << QStringList{further};
  QTest::newRow("a jump landing in other letter case is the entry")
      << "http://a/ B <U" << QStringList{"", "http://a/", "B"} << 1 << QStringList{};
}

void TestWebPages::historyWalk() {
  QFETCH(QString, script);
  QFETCH(QStringList, entries);
  QFETCH(int, pos);
  QFETCH(QStringList, refusals);
  WebHistory h;
  QCOMPARE(play(h, script), refusals);
  QCOMPARE(entriesOf(h), entries);
  QCOMPARE(h.pos(), pos);
}

// 150 loads make 151 entries counting the empty first one. With room for 100, the oldest 51 are
// dropped, leaving p51 at 0 and p150 at 99, each with its title.
void TestWebPages::fullLogDropsOldest() {
  WebHistory h;
  QStringList script;
  for (int i = 1; i <= 150; ++i)
    script << QStringLiteral("p%1").arg(i);
  play(h, script.join(QLatin1Char(' ')));
  QCOMPARE(h.top(), 99);
  QCOMPARE(h.url(99), QStringLiteral("p150"));
  QCOMPARE(h.url(0), QStringLiteral("p51"));
  QCOMPARE(h.title(0), QStringLiteral("T-p51"));
  QCOMPARE(h.titledEntries().size(), 100);

  // A jump that lands elsewhere (a redirect) is recorded at the end.
  WebHistory r;
  QString refusal;
  play(r, QStringLiteral("A B"));
  // Back asks for A, but the navigation then ends at A2, which the history did not ask for: A2 is
  // added as entry 3, and entry 1 stays A.
  QCOMPARE(r.step(-1, &refusal), QStringLiteral("A"));
  play(r, QStringLiteral("!A2"));
  QCOMPARE(entriesOf(r), (QStringList{"", "A", "B", "A2"}));
  QCOMPARE(r.pos(), 3);
}

void TestWebPages::titleDuringNavigation() {
  BoardModel b;
  auto *w = static_cast<WebPageRecord *>(b.clipAt(ClipKind::WebPage, 1));
  w->layer = 1;
  webNavigationStarted(b, *w, QStringLiteral("A"));
  webTitleChanged(b, *w, QStringLiteral("Title A"));
  webNavigationFinished(b, *w, QStringLiteral("A"));
  // A navigation started with no address leaves link at the page shown; link changes only when a
  // navigation finishes.
  webNavigationStarted(b, *w, QString());
  QCOMPARE(w->link, QStringLiteral("A"));
  // The new page's title reaches the comment at once, the log only when the
  // navigation completes.
  webTitleChanged(b, *w, QStringLiteral("Title B"));
  QCOMPARE(w->comment, QStringLiteral("Title B"));
  QCOMPARE(w->history.title(1), QStringLiteral("Title A"));
  webNavigationFinished(b, *w, QStringLiteral("B"));
  QCOMPARE(w->history.title(2), QStringLiteral("Title B"));
  QCOMPARE(w->link, QStringLiteral("B"));
  // A later title of the page shown goes to its entry.
  webTitleChanged(b, *w, QStringLiteral("Title B2"));
  QCOMPARE(w->history.title(2), QStringLiteral("Title B2"));
}

// Addresses of schemes outside the web and file ones finish without becoming the link or an entry.
void TestWebPages::otherProgramsAddressesAreNotKept() {
  BoardModel b;
  auto *w = static_cast<WebPageRecord *>(b.clipAt(ClipKind::WebPage, 1));
  w->layer = 1;
  webNavigationStarted(b, *w, QStringLiteral("/tmp/page.htm"));
  webNavigationFinished(b, *w, QStringLiteral("/tmp/page.htm"));
  for (const QString &other : {QStringLiteral("steam://run/1"), QStringLiteral("vscode://file/x"),
                               QStringLiteral("mailto:a@example.com"), QStringLiteral("corkletest:x")}) {
    webNavigationStarted(b, *w, other);
    webNavigationFinished(b, *w, other);
  }
  QCOMPARE(w->link, QStringLiteral("/tmp/page.htm"));
  QCOMPARE(entriesOf(w->history), (QStringList{"", "/tmp/page.htm"}));
  // A navigation that ends on such an address is closed, not left pending.
  QVERIFY(!w->history.navigating());
}

// NavigationEnd tells the finish call how the navigation ended; a reload or a navigation that
// showed no page adds no entry.
void TestWebPages::onlyShownPagesAreKept_data() {
  QTest::addColumn<QString>("address"); // where the navigation went
  QTest::addColumn<int>("end");         // how it ended
  QTest::addColumn<QString>("title");   // the title of the page shown then
  // A reload keeps the entry but gives it the new title of the page shown again.
  QTest::newRow("reload") << "http://a/" << int(NavigationEnd::Reloaded) << "A again";
  // Stopped, downloaded and failed navigations still show page A, so the title passed is A's.
  QTest::newRow("stopped") << "http://b/" << int(NavigationEnd::NotShown) << "A";
  QTest::newRow("download") << "http://a/file.zip" << int(NavigationEnd::NotShown) << "A";
  QTest::newRow("failed") << "http://127.0.0.1:1/" << int(NavigationEnd::NotShown) << "A";
}

void TestWebPages::onlyShownPagesAreKept() {
  QFETCH(QString, address);
  QFETCH(int, end);
  QFETCH(QString, title);
  BoardModel b;
  auto *w = static_cast<WebPageRecord *>(b.clipAt(ClipKind::WebPage, 1));
  w->layer = 1;
  webNavigationStarted(b, *w, QStringLiteral("http://a/"));
  webTitleChanged(b, *w, QStringLiteral("A"));
  webNavigationFinished(b, *w, QStringLiteral("http://a/"));

  webNavigationStarted(b, *w, address);
  // Link stays at the page shown while the navigation runs and after it ends without a new page.
  QCOMPARE(w->link, QStringLiteral("http://a/"));
  webTitleChanged(b, *w, title);
  webNavigationFinished(b, *w, address, static_cast<NavigationEnd>(end));
  QCOMPARE(w->link, QStringLiteral("http://a/"));
  QCOMPARE(entriesOf(w->history), (QStringList{"", "http://a/"}));
  QCOMPARE(w->history.pos(), 1);
  // The title reported during the navigation goes to the current entry: "A again" for a reload,
  // unchanged A otherwise.
  QCOMPARE(w->history.title(1), title);
  QVERIFY(!w->history.navigating());
  // The next page shown is the next entry.
  webNavigationStarted(b, *w, QStringLiteral("http://c/"));
  webNavigationFinished(b, *w, QStringLiteral("http://c/"));
  QCOMPARE(entriesOf(w->history), (QStringList{"", "http://a/", "http://c/"}));
  QCOMPARE(w->link, QStringLiteral("http://c/"));
}

// pageAddressFrom gives what the page view is asked to load, or an empty string when the text is
// not taken as an address; isPageAddress says whether the clip may keep the text as its link.
void TestWebPages::typedAddresses_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("loaded");   // what the page view is given
  QTest::addColumn<bool>("pageAddress"); // the clip may load and keep the text as it is
  QTest::newRow("host") << "www.example.com"
                        << "https://www.example.com" << true;
  QTest::newRow("host and path") << "example.com/page"
                                 << "https://example.com/page" << true;
  QTest::newRow("host and port") << "localhost:8080/x?a=1"
                                 << "https://localhost:8080/x?a=1" << true;
  // Spaces around the text are trimmed before it is checked.
  QTest::newRow("spaces around") << "  www.example.com "
                                 << "https://www.example.com" << true;
  // Web schemes in either case, about:blank, file addresses and absolute paths pass through
  // unchanged.
  QTest::newRow("web") << "http://a.example/"
                       << "http://a.example/" << true;
  QTest::newRow("web in capitals") << "HTTPS://A.EXAMPLE/"
                                   << "HTTPS://A.EXAMPLE/" << true;
  QTest::newRow("blank") << "about:blank"
                         << "about:blank" << true;
  QTest::newRow("file address") << "file:///tmp/a.htm"
                                << "file:///tmp/a.htm" << true;
  QTest::newRow("path") << "/tmp/page.htm"
                        << "/tmp/page.htm" << true;
  QTest::newRow("path with a colon") << "/tmp/a:b.htm"
                                     << "/tmp/a:b.htm" << true;
  // Other schemes are passed on to load but are not page addresses;
  // otherProgramsAddressesAreNotKept shows the clip keeping its link.
  QTest::newRow("mail") << "mailto:a@example.com"
                        << "mailto:a@example.com" << false;
  QTest::newRow("program scheme") << "steam://run/1"
                                  << "steam://run/1" << false;
  // Words, relative paths and drive-letter paths give nothing to load, yet isPageAddress still
  // returns true for them.
  QTest::newRow("word") << "hello"
                        << "" << true;
  QTest::newRow("words") << "hello world.com"
                         << "" << true;
  QTest::newRow("relative path") << "../page.htm"
                                 << "" << true;
  QTest::newRow("drive") << "C:\\Corkle\\page.htm"
                         << "" << true;
  QTest::newRow("empty") << ""
                         << "" << true;
}

void TestWebPages::typedAddresses() {
  QFETCH(QString, text);
  QFETCH(QString, loaded);
  QFETCH(bool, pageAddress);
  QCOMPARE(pageAddressFrom(text), loaded);
  QCOMPARE(isPageAddress(text), pageAddress);
}

void TestWebPages::historyDialogJump() {
  WebHistory h;
  play(h, QStringLiteral("A B C"));
  QCOMPARE(h.offeredAddresses(), (QStringList{"http://", "C", "B", "A"}));
  QCOMPARE(h.titledEntries(), (QList<int>{1, 2, 3}));
  // jumpTo returns entry 2's address. Finishing the navigation at B adds no entry, and a forward
  // step from there asks for C.
  QCOMPARE(h.jumpTo(2), QStringLiteral("B"));
  h.navigationStarted();
  h.navigationFinished(QStringLiteral("B"), QStringLiteral("T-B"));
  QCOMPARE(entriesOf(h), (QStringList{"", "A", "B", "C"}));
  QString refusal;
  QCOMPARE(h.step(1, &refusal), QStringLiteral("C"));
  // A fresh history offers only the prompt.
  QCOMPARE(WebHistory().offeredAddresses(), QStringList{"http://"});
}

// Nine web page slots: each add takes the next number and becomes the current clip, and a tenth
// add returns null.
void TestWebPages::slotsTaken() {
  BoardModel b;
  for (int i = 1; i <= 9; ++i) {
    WebPageRecord *w = addWebPageClip(b, QStringLiteral("p%1").arg(i));
    QVERIFY(w);
    QCOMPARE(w->number, i);
    QCOMPARE(b.currentClipName, w->name());
  }
  QVERIFY(!addWebPageClip(b, QStringLiteral("tenth")));

  // Slot 2 closed: the next page takes it, its history begun anew.
  auto *two = static_cast<WebPageRecord *>(b.clipAt(ClipKind::WebPage, 2));
  // Slot 2 gets a history before it is closed, so the reuse below can show the history begun anew.
  webNavigationFinished(b, *two, QStringLiteral("p2"));
  closeClipOnBoard(b, QStringLiteral("HTML2"));
  // Closing a web page clip leaves nothing in the closed list, so its slot is free at once.
  QVERIFY(b.closedList(ClipKind::WebPage).isEmpty());
  // The next add reuses slot 2 and resets link, comment and history, with layer set to pageBit().
  WebPageRecord *again = addWebPageClip(b, QStringLiteral("new"));
  QCOMPARE(again, two);
  QCOMPARE(again->link, QStringLiteral("new"));
  QCOMPARE(again->comment, QStringLiteral("----"));
  QCOMPARE(again->history.top(), 0);
  QCOMPARE(again->layer, b.pageBit());
  // The constant holds UTF-8 bytes, so it is decoded before it is compared word for word.
  QCOMPARE(QString::fromUtf8(kNoFreeWebSlotMessage),
           QStringLiteral("これ以上HTMLデータを貼り付けることができません"));

  // Sections kept unshown (web pages were switched off at the start) take
  // slots: seven of them leave room for two pages.
  BoardModel kept;
  // Seven kept sections and two new pages fill the nine slots, so the third add fails.
  for (int i = 1; i <= 7; ++i)
    kept.keptWebSections.append({QStringLiteral("HTML%1").arg(i), {}});
  QVERIFY(addWebPageClip(kept, QStringLiteral("a")));
  QVERIFY(addWebPageClip(kept, QStringLiteral("b")));
  QVERIFY(!addWebPageClip(kept, QStringLiteral("c")));
}

void TestWebPages::focusGuard() {
  // FocusGuard admits five requests from one clip in a row and refuses the sixth.
  FocusGuard g;
  QVERIFY(!g.counting()); // nothing for a tick to do
  for (int i = 0; i < 5; ++i)
    QVERIFY(g.admit(QStringLiteral("HTML1")));
  QVERIFY(!g.admit(QStringLiteral("HTML1")));
  // A tick that still names the refused clip keeps it refused.
  g.tick(QStringLiteral("HTML1")); // still the same clip: still ignored
  QVERIFY(!g.admit(QStringLiteral("HTML1")));
  QVERIFY(g.counting());
  // A tick that names another clip ends the count, so the clip is admitted again and a new count
  // begins.
  g.tick(QStringLiteral("Memo1"));
  QVERIFY(!g.counting());
  QVERIFY(g.admit(QStringLiteral("HTML1")));
  QVERIFY(g.counting());
}

// Runs with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestWebPages)
#include "tst_webpages.moc"
