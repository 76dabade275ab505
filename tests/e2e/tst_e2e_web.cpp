// Web page clips on the real board with the real web engine under Xvfb,
// loading pages from a loopback server of the test: navigation, titles,
// back and forward, nine slots and the tenth refused, a closed slot used
// again, a page that cannot load, and what the save keeps of them.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QElapsedTimer>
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

} // namespace

class TestE2eWeb : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void webClipsNavigateAndAreSaved();

private:
  void xdo(const QStringList &args) { m_x->run(QStringLiteral("xdotool"), args); }
  // Waits, serving the pages, until the autosaved file says `value`.
  bool waitForKey(const QString &ini, const char *section, const char *key, const QString &value,
                  int timeoutMs = 15000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
      if (keyOf(readAll(ini), QString::fromLatin1(section), QString::fromLatin1(key)) == value) return true;
      QTest::qWait(100);
    }
    qWarning() << section << key << "is"
               << keyOf(readAll(ini), QString::fromLatin1(section), QString::fromLatin1(key));
    return false;
  }
  // Opens the clip menu on a web clip's grab handle and types the keys.
  void onHandle(const QByteArray &ini, const QRect &board, const char *clip, const QStringList &keys) {
    const int left = keyOf(ini, QString::fromLatin1(clip), "Left").toInt();
    const int top = keyOf(ini, QString::fromLatin1(clip), "Top").toInt();
    xdo({"mousemove", QString::number(board.left() + left + 6), QString::number(board.top() + top + 6),
         "click", "3"});
    QTest::qWait(500);
    xdo(QStringList{"key"} + keys);
    QTest::qWait(500);
  }
  void handOver(const QString &workspace, const QStringList &addresses) {
    QProcess second;
    second.setProcessEnvironment(m_x->environment());
    second.start(corkleBinary(), QStringList{"--workspace", workspace} + addresses);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
  }
  std::unique_ptr<XServer> m_x;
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
  QTest::qWait(300);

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
  onHandle(readAll(iniPath), boardRect, "HTML1", {"p", "p", "p", "Return"});
  QVERIFY(waitForKey(iniPath, "HTML1", "Comment", "Page A"));
  QCOMPARE(keyOf(readAll(iniPath), "HTML1", "Link"), pages.url("/a"));
  onHandle(readAll(iniPath), boardRect, "HTML1", {"n"});
  QVERIFY(waitForKey(iniPath, "HTML1", "Comment", "Page b"));

  // Closing the first clip (in front since its menu was used) renumbers
  // the saved sections.
  onHandle(readAll(iniPath), boardRect, "HTML1", {"c"});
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

QTEST_GUILESS_MAIN(TestE2eWeb)
#include "tst_e2e_web.moc"
