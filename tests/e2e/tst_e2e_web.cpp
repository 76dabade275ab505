// Web page clips on the real board with the real web engine under Xvfb,
// loading pages from a loopback server of the test: navigation, titles,
// back and forward, nine slots and the tenth refused, a closed slot used
// again, a page that cannot load, and what the save keeps of them. A local
// page shows its own files, reads no other and sends nothing out; its link
// to another program's address waits for the user's answer.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>

namespace {

using testfiles::readAll;

// Serves a few small pages on 127.0.0.1. "/a" goes on to "/b" by itself the
// first time it shows in a clip; every other path is a page titled by it.
class PageServer : public QObject {
public:
  PageServer() {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = m_server.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [s] {
          const QByteArray request = s->readAll();
          const QByteArray path = request.split(' ').value(1);
          QByteArray body;
          if (path == "/a")
            body = "<html><head><title>Page A</title></head><body>A<script>"
                   "if (!sessionStorage.getItem('seen')) { sessionStorage.setItem('seen', '1');"
                   " setTimeout(function () { location.href = '/b'; }, 300); }</script></body></html>";
          else
            body =
                "<html><head><title>Page " + path.mid(1) + "</title></head><body>" + path + "</body></html>";
          s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          s->disconnectFromHost();
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
    m_server.listen(QHostAddress::LocalHost);
  }
  QString url(const char *path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
  }

private:
  QTcpServer m_server;
};

// Counts every connection made to it on 127.0.0.1, and keeps what came.
class ListeningServer : public QObject {
public:
  ListeningServer() {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = m_server.nextPendingConnection()) {
        ++connections;
        connect(s, &QTcpSocket::readyRead, s, [this, s] { received += s->readAll(); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
    m_server.listen(QHostAddress::LocalHost);
  }
  quint16 port() const { return m_server.serverPort(); }
  int connections = 0;
  QByteArray received;

private:
  QTcpServer m_server;
};

// A local page that shows its own picture and style sheet, tries to read a
// file beside its folder (by a request and in a frame) and to send what it
// got to the port, then says in its title what worked; below, a link to
// another program's address.
QByteArray localPage(const QString &secretPath, quint16 port) {
  QByteArray page = R"(<html><head><title>loading</title><link rel=stylesheet href=style.css></head><body>
<a href="corkletest:hello" style="display:block;height:120px;background:#ccc">other program</a>
<img id=pic src=pic.png><div id=styled>styled</div><iframe id=frame src="SECRET"></iframe>
<script>
var img = 0, read = 'failed', pending = 4;
function done() {
  if (--pending) return;
  var css = getComputedStyle(document.getElementById('styled')).width == '123px' ? 1 : 0;
  document.title = 'ran img=' + img + ' css=' + css + ' read=' + read;
}
function send(what) {
  var data = encodeURIComponent(what);
  fetch('http://BASE/fetch?' + data, {mode: 'no-cors'}).then(done, done);
  try {
    var ws = new WebSocket('ws://BASE/ws?' + data);
    ws.onopen = function () { ws.send(what); };
    ws.onclose = done;
  } catch (e) { done(); }
  var i = new Image();
  i.onload = i.onerror = done;
  i.src = 'http://BASE/img?' + data;
}
window.onload = function () {
  img = document.getElementById('pic').naturalWidth == 4 ? 1 : 0;
  try {
    if (document.getElementById('frame').contentDocument.body.textContent.indexOf('the secret') >= 0) read = 'ok';
  } catch (e) {}
  var x = new XMLHttpRequest();
  x.onload = function () { if (x.responseText) read = 'ok'; send(x.responseText); done(); };
  x.onerror = function () { send('nothing read'); done(); };
  try { x.open('GET', 'SECRET'); x.send(); } catch (e) { send('nothing read'); done(); }
};
</script></body></html>)";
  page.replace("SECRET", QUrl::fromLocalFile(secretPath).toEncoded());
  page.replace("BASE", "127.0.0.1:" + QByteArray::number(port));
  return page;
}

} // namespace

class TestE2eWeb : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void webClipsNavigateAndAreSaved();
  void localPageKeepsToItselfAndAsksForOtherPrograms();
  void typedHostLoadsAsWebAddress();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  // Waits, serving the pages, until the autosaved file says `value`.
  bool waitForKey(const QString &ini, const char *section, const char *key, const QString &value,
                  int timeoutMs = 15000) {
    const auto current = [&] {
      return keyOf(readAll(ini), QString::fromLatin1(section), QString::fromLatin1(key));
    };
    if (waitUntil([&] { return current() == value; }, timeoutMs)) return true;
    qWarning() << section << key << "is" << current();
    return false;
  }
  // Opens the clip menu on a web clip's grab handle (16 x 16) and types the
  // keys; true once the menu showed and the keys closed it. Each press is
  // 8 pixels from the last, so that two in a row never make a double-click.
  bool onHandle(Board &board, const QByteArray &ini, const QRect &rect, const char *clip,
                const QStringList &keys) {
    const int left = keyOf(ini, QString::fromLatin1(clip), "Left").toInt();
    const int top = keyOf(ini, QString::fromLatin1(clip), "Top").toInt();
    m_handleOffset = m_handleOffset == 4 ? 12 : 4;
    xdo({"mousemove", QString::number(rect.left() + left + m_handleOffset),
         QString::number(rect.top() + top + m_handleOffset), "click", "3"});
    if (board.waitForPopup().isEmpty()) {
      qWarning() << "no menu on the handle of" << clip;
      return false;
    }
    xdo(QStringList{"key"} + keys);
    if (board.waitForPopupGone()) return true;
    qWarning() << "the menu stayed after" << keys;
    return false;
  }
  // Waits until the window has the keyboard.
  bool waitForKeyboard(const QString &window) {
    return waitUntil([&] {
      return m_x->run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed() == window;
    });
  }
  void handOver(const QString &workspace, const QStringList &addresses) {
    QProcess second;
    second.setProcessEnvironment(m_x->environment());
    second.start(corkleBinary(), QStringList{"--workspace", workspace} + addresses);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
  }
  std::unique_ptr<XServer> m_x;
  int m_handleOffset = 12;
};

void TestE2eWeb::webClipsNavigateAndAreSaved() {
  PageServer pages;
  QTemporaryDir ws;
  const QString iniPath = ws.filePath("Corkle.INI");
  QVERIFY(testfiles::writeBytes(iniPath, "[Window]\r\nGridEnable=0\r\nHeaderItem=0\r\n"));
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("CORKLE_TEST_AUTOSAVE_MS"), QStringLiteral("400"));
  QVERIFY(board.start());
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  const QRect boardRect = board.geometry(window);
  QVERIFY(board.waitForFirstPaint());

  // Ten addresses: nine clips, the tenth refused with its message. The
  // ninth cannot load (nothing listens on port 1).
  const QString refused = QStringLiteral("http://127.0.0.1:1/");
  QStringList ten{pages.url("/a")};
  for (int i = 2; i <= 8; ++i)
    ten << pages.url(QByteArray("/p" + QByteArray::number(i)).constData());
  ten << refused << pages.url("/p10");
  handOver(ws.path(), ten);
  QVERIFY2(!board.waitForMessageBox(20000).isEmpty(), "no message for the tenth page");
  xdo({"key", "Return"});

  // The first page went on to B by itself: title and address follow.
  QVERIFY(waitForKey(iniPath, "General", "HTMLNum", "9"));
  QVERIFY(waitForKey(iniPath, "HTML1", "Comment", "Page b"));
  QCOMPARE(keyOf(readAll(iniPath), "HTML1", "Link"), pages.url("/b"));
  QCOMPARE(keyOf(readAll(iniPath), "HTML9", "Link"), refused);

  // Back ("戻る(&P)" is the third item on P), then forward.
  QVERIFY(onHandle(board, readAll(iniPath), boardRect, "HTML1", {"p", "p", "p", "Return"}));
  QVERIFY(waitForKey(iniPath, "HTML1", "Comment", "Page A"));
  QCOMPARE(keyOf(readAll(iniPath), "HTML1", "Link"), pages.url("/a"));
  QVERIFY(onHandle(board, readAll(iniPath), boardRect, "HTML1", {"n"}));
  QVERIFY(waitForKey(iniPath, "HTML1", "Comment", "Page b"));

  // Closing the first clip (in front since its menu was used) renumbers
  // the saved sections.
  QVERIFY(onHandle(board, readAll(iniPath), boardRect, "HTML1", {"c"}));
  QVERIFY(waitForKey(iniPath, "General", "HTMLNum", "8"));
  QByteArray ini = readAll(iniPath);
  QCOMPARE(keyOf(ini, "HTML1", "Link"), pages.url("/p2"));
  QCOMPARE(keyOf(ini, "HTML8", "Link"), refused);
  QVERIFY(keyOf(ini, "HTML9", "Link").isEmpty());

  // The next page takes the free slot.
  handOver(ws.path(), {pages.url("/p11")});
  QVERIFY(waitForKey(iniPath, "HTML1", "Comment", "Page p11"));
  QCOMPARE(board.terminate(SIGTERM), 0);
  ini = readAll(iniPath);
  QCOMPARE(keyOf(ini, "General", "HTMLNum"), QStringLiteral("9"));
  QCOMPARE(keyOf(ini, "HTML1", "Link"), pages.url("/p11"));
  QCOMPARE(keyOf(ini, "HTML2", "Link"), pages.url("/p2"));
  QCOMPARE(keyOf(ini, "HTML9", "Link"), refused);
}

void TestE2eWeb::localPageKeepsToItselfAndAsksForOtherPrograms() {
  ListeningServer listener;
  QTemporaryDir ws, outside;
  QVERIFY(testfiles::writeBytes(outside.filePath("secret.txt"), "the secret"));
  const QString site = outside.filePath("site");
  const QString page = site + "/page.htm";
  QVERIFY(testfiles::writeBytes(page, localPage(outside.filePath("secret.txt"), listener.port())));
  QVERIFY(testfiles::writeBytes(site + "/style.css", "#styled { width: 123px; }"));
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QVERIFY(picture.save(site + "/pic.png"));
  // The desktop's handler records what it is given.
  const QString handled = outside.filePath("handled.txt");
  QVERIFY(testfiles::writeBytes(outside.filePath("bin/xdg-open"),
                                "#!/bin/sh\necho \"$@\" >> '" + handled.toUtf8() + "'\n"));
  QFile::setPermissions(outside.filePath("bin/xdg-open"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  const QString iniPath = ws.filePath("Corkle.INI");
  QVERIFY(testfiles::writeBytes(iniPath,
                                "[General]\r\nHTMLNum=1\r\n[Window]\r\nGridEnable=0\r\nHeaderItem=0\r\n"
                                "[HTML1]\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nLayer=1\r\n"
                                "Link=" +
                                    page.toUtf8() + "\r\n"));
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("CORKLE_TEST_AUTOSAVE_MS"), QStringLiteral("400"));
  board.setEnv(QStringLiteral("PATH"), outside.filePath("bin") + ":" + qEnvironmentVariable("PATH"));
  QVERIFY(board.start());
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  const QRect boardRect = board.geometry(window);

  // The script ran with its picture and style sheet, and could not read.
  QVERIFY(waitForKey(iniPath, "HTML1", "Comment", "ran img=1 css=1 read=failed", 30000));
  // Whatever it tried to send has been tried by then; a moment more for
  // anything under way.
  QTest::qWait(1000);
  QCOMPARE(listener.connections, 0);
  QVERIFY(listener.received.isEmpty());

  // The link asks first; "No" sends nothing to the desktop.
  const QStringList click{"mousemove", QString::number(boardRect.left() + 300),
                          QString::number(boardRect.top() + 160), "click", "1"};
  xdo(click);
  const QString question = board.waitForMessageBox();
  QVERIFY2(!question.isEmpty(), "no question for the link");
  QTest::qWait(300); // time for a hand-over that must not come before the answer
  QVERIFY(!QFile::exists(handled));
  QVERIFY(waitForKeyboard(question));
  xdo({"key", "Escape"});
  QTRY_VERIFY_WITH_TIMEOUT(board.waitForMessageBox(100).isEmpty(), 5000);
  // "Yes" hands it over.
  xdo(click);
  const QString again = board.waitForMessageBox();
  QVERIFY2(!again.isEmpty(), "no question for the second click");
  QVERIFY(waitForKeyboard(again));
  xdo({"key", "alt+y"});
  QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(readAll(handled)), QStringLiteral("corkletest:hello\n"), 10000);

  QCOMPARE(board.terminate(SIGTERM), 0);
  const QByteArray ini = readAll(iniPath);
  QCOMPARE(keyOf(ini, "HTML1", "Link"), page);
  QCOMPARE(keyOf(ini, "HTML1", "Comment"), QStringLiteral("ran img=1 css=1 read=failed"));
  QCOMPARE(listener.connections, 0);
}

void TestE2eWeb::typedHostLoadsAsWebAddress() {
  QTemporaryDir ws;
  const QString iniPath = ws.filePath("Corkle.INI");
  QVERIFY(testfiles::writeBytes(ws.filePath("blank.htm"), "<html><body>blank</body></html>"));
  QVERIFY(
      testfiles::writeBytes(iniPath, "[General]\r\nHTMLNum=1\r\n[Window]\r\nGridEnable=0\r\nHeaderItem=0\r\n"
                                     "[HTML1]\r\nLeft=100\r\nTop=100\r\nLayer=1\r\nLink=" +
                                         ws.filePath("blank.htm").toUtf8() + "\r\n"));
  Board board(*m_x, ws.path());
  board.setEnv(QStringLiteral("CORKLE_TEST_AUTOSAVE_MS"), QStringLiteral("400"));
  QVERIFY(board.start());
  const QString window = board.waitForWindow();
  QVERIFY(!window.isEmpty());
  const QRect boardRect = board.geometry(window);
  QVERIFY(board.waitForFirstPaint());
  // "URLより開く(&U)", then the host typed over the preset "http://".
  QVERIFY(onHandle(board, readAll(iniPath), boardRect, "HTML1", {"u", "Return"}));
  const QString dialog = board.waitForDialog();
  QVERIFY2(!dialog.isEmpty(), "no address dialog");
  QVERIFY(waitForKeyboard(dialog));
  xdo({"key", "ctrl+a"});
  xdo({"type", "www.example.com"});
  xdo({"key", "Return"});
  QTRY_VERIFY_WITH_TIMEOUT(keyOf(readAll(iniPath), "HTML1", "Link").startsWith("https://www.example.com"),
                           10000);
  QCOMPARE(board.terminate(SIGTERM), 0);
  QVERIFY(keyOf(readAll(iniPath), "HTML1", "Link").startsWith("https://www.example.com"));
}

QTEST_GUILESS_MAIN(TestE2eWeb)
#include "tst_e2e_web.moc"
