// Two boards on two workspace folders that Syncthing keeps in step, as on
// two machines: two real Syncthing instances talking over the loopback
// interface only, and a real board on each folder under an X server of its
// own. A memo saved on one board shows on the other; edits saved on both
// while the machines were apart end with both texts kept; nothing of the
// board's own (temporary files, the save history) travels with the folder.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

namespace {

using testfiles::readAll;

const QString kFolderId = QStringLiteral("corkle-board");
const QString kApiKey = QStringLiteral("corkle-test-key");
// Syncthing's own timeouts are counted in seconds; a busy two-core machine
// needs many of them.
constexpr int kSyncMs = 90000;

int freeLoopbackPort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QString xmlEscaped(const QString &s) {
  return s.toHtmlEscaped();
}

// One Syncthing instance with a home of its own, sharing one folder with
// one peer. It reaches nothing but the peer: no discovery, relays, NAT,
// usage or crash reports, upgrades or address lookups.
class SyncEngine {
public:
  SyncEngine(QString name, QString folder) : m_name(std::move(name)), m_folder(std::move(folder)) {}
  ~SyncEngine() { stop(); }

  // Keys and the device's ID; the ports it listens on.
  bool generate() {
    m_home = m_dir.path() + QStringLiteral("/home");
    m_listenPort = freeLoopbackPort();
    m_guiPort = freeLoopbackPort();
    if (m_listenPort == 0 || m_guiPort == 0 || m_listenPort == m_guiPort) return false;
    QProcess gen;
    gen.setProcessEnvironment(environment());
    gen.setProcessChannelMode(QProcess::MergedChannels);
    gen.start(QStringLiteral("syncthing"), {QStringLiteral("generate"), QStringLiteral("--home=") + m_home,
                                            QStringLiteral("--no-default-folder")});
    if (!gen.waitForFinished(60000) || gen.exitCode() != 0) return false;
    const auto m = QRegularExpression(QStringLiteral("Device ID: ([A-Z0-9-]{63})"))
                       .match(QString::fromUtf8(gen.readAll()));
    m_id = m.captured(1);
    return !m_id.isEmpty();
  }

  // The whole configuration, written before the first start.
  bool configure(const SyncEngine &peer) {
    m_peerId = peer.m_id;
    const QString device = QStringLiteral("  <device id=\"%1\" name=\"%2\" compression=\"metadata\">"
                                          "<address>%3</address><paused>false</paused></device>\n");
    QString xml = QStringLiteral("<configuration version=\"36\">\n");
    xml += QStringLiteral("  <folder id=\"%1\" label=\"board\" path=\"%2\" type=\"sendreceive\" "
                          "rescanIntervalS=\"5\" fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\" "
                          "ignorePerms=\"false\" autoNormalize=\"true\">\n"
                          "    <device id=\"%3\"></device><device id=\"%4\"></device>\n"
                          "    <minDiskFree unit=\"%\">0</minDiskFree><maxConflicts>10</maxConflicts>\n"
                          "    <markerName>.stfolder</markerName><paused>false</paused>\n"
                          "  </folder>\n")
               .arg(kFolderId, xmlEscaped(m_folder), m_id, peer.m_id);
    xml += device.arg(m_id, m_name, QStringLiteral("dynamic"));
    xml += device.arg(peer.m_id, peer.m_name, QStringLiteral("tcp://127.0.0.1:%1").arg(peer.m_listenPort));
    xml += QStringLiteral("  <gui enabled=\"true\" tls=\"false\"><address>127.0.0.1:%1</address>"
                          "<apikey>%2</apikey></gui>\n")
               .arg(m_guiPort)
               .arg(kApiKey);
    xml += QStringLiteral("  <options>\n"
                          "    <listenAddress>tcp://127.0.0.1:%1</listenAddress>\n"
                          "    <globalAnnounceEnabled>false</globalAnnounceEnabled>\n"
                          "    <localAnnounceEnabled>false</localAnnounceEnabled>\n"
                          "    <relaysEnabled>false</relaysEnabled>\n"
                          "    <natEnabled>false</natEnabled>\n"
                          "    <stunKeepaliveStartS>0</stunKeepaliveStartS>\n"
                          "    <urAccepted>-1</urAccepted>\n"
                          "    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n"
                          "    <crashReportingEnabled>false</crashReportingEnabled>\n"
                          "    <startBrowser>false</startBrowser>\n"
                          "    <announceLANAddresses>false</announceLANAddresses>\n"
                          "    <minHomeDiskFree unit=\"%\">0</minHomeDiskFree>\n"
                          "    <reconnectionIntervalS>1</reconnectionIntervalS>\n"
                          "    <setLowPriority>false</setLowPriority>\n"
                          "  </options>\n"
                          "</configuration>\n")
               .arg(m_listenPort);
    // The folder's marker: without it Syncthing takes the folder for an
    // unmounted disk and refuses it.
    return QDir().mkpath(m_folder + QStringLiteral("/.stfolder")) &&
           testfiles::writeBytes(m_home + QStringLiteral("/config.xml"), xml.toUtf8());
  }

  bool start() {
    m_process.setProcessEnvironment(environment());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_dir.path() + QStringLiteral("/log.txt"));
    m_process.start(QStringLiteral("syncthing"),
                    {QStringLiteral("serve"), QStringLiteral("--home=") + m_home, QStringLiteral("--no-browser"),
                     QStringLiteral("--no-restart"), QStringLiteral("--no-upgrade"),
                     QStringLiteral("--logflags=0")});
    return m_process.waitForStarted(10000) &&
           waitUntil([this] { return !get(QStringLiteral("/rest/system/ping")).isEmpty(); }, 60000);
  }

  void stop() {
    if (m_process.state() == QProcess::NotRunning) return;
    post(QStringLiteral("/rest/system/shutdown"));
    if (!m_process.waitForFinished(15000)) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
  }

  // The end of its log, for a failure's message.
  QString log() const { return QString::fromUtf8(readAll(m_dir.path() + QStringLiteral("/log.txt")).right(1500)); }
  const QString &folder() const { return m_folder; }

  bool connected() {
    const QJsonObject c = get(QStringLiteral("/rest/system/connections"))[QStringLiteral("connections")]
                              .toObject()[m_peerId]
                              .toObject();
    return c[QStringLiteral("connected")].toBool();
  }
  // The peer: paused (as if its machine were away) or resumed.
  bool setPeerPaused(bool paused) {
    return post(QStringLiteral("/rest/system/%1?device=%2")
                    .arg(paused ? QStringLiteral("pause") : QStringLiteral("resume"), m_peerId));
  }

  // Nothing left to scan or pull here, and the peer needs nothing from
  // this side.
  bool settled() {
    const QJsonObject status = get(QStringLiteral("/rest/db/status?folder=") + kFolderId);
    const QJsonObject completion =
        get(QStringLiteral("/rest/db/completion?folder=%1&device=%2").arg(kFolderId, m_peerId));
    return status[QStringLiteral("state")].toString() == QLatin1String("idle") &&
           status[QStringLiteral("needTotalItems")].toInt(-1) == 0 &&
           status[QStringLiteral("errors")].toInt(-1) == 0 &&
           completion[QStringLiteral("completion")].toDouble() == 100.0 &&
           completion[QStringLiteral("needItems")].toInt(-1) == 0;
  }

  // What the folder's index says of one file here.
  qint64 indexedSize(const QString &file) {
    return get(QStringLiteral("/rest/db/file?folder=%1&file=%2").arg(kFolderId, file))[QStringLiteral("local")]
        .toObject()[QStringLiteral("size")]
        .toInteger(-1);
  }

  // Every name in the folder's global index.
  QStringList indexedNames() {
    QStringList names;
    const std::function<void(const QJsonArray &, const QString &)> walk = [&](const QJsonArray &entries,
                                                                               const QString &prefix) {
      for (const QJsonValue &v : entries) {
        const QJsonObject e = v.toObject();
        const QString name = prefix + e[QStringLiteral("name")].toString();
        names << name;
        walk(e[QStringLiteral("children")].toArray(), name + QLatin1Char('/'));
      }
    };
    walk(request(QStringLiteral("/rest/db/browse?folder=") + kFolderId, false).array(), QString());
    return names;
  }

private:
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
    env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    env.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
    env.remove(QStringLiteral("http_proxy"));
    env.remove(QStringLiteral("https_proxy"));
    env.remove(QStringLiteral("all_proxy"));
    return env;
  }

  QJsonObject get(const QString &path) { return request(path, false).object(); }
  bool post(const QString &path) {
    request(path, true);
    return m_lastOk;
  }

  QJsonDocument request(const QString &path, bool post) {
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_guiPort).arg(path)));
    req.setRawHeader("X-API-Key", kApiKey.toUtf8());
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setTransferTimeout(10000);
    std::unique_ptr<QNetworkReply> reply(post ? m_net.post(req, QByteArray()) : m_net.get(req));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    m_lastOk = reply->error() == QNetworkReply::NoError;
    return m_lastOk ? QJsonDocument::fromJson(reply->readAll()) : QJsonDocument();
  }

  QString m_name, m_folder, m_home, m_id, m_peerId;
  int m_listenPort = 0, m_guiPort = 0;
  QTemporaryDir m_dir;
  QProcess m_process;
  QNetworkAccessManager m_net;
  bool m_lastOk = false;
};

// Every file under a folder, by its path inside it, with its bytes; the
// engine's marker left out.
QMap<QString, QByteArray> filesUnder(const QString &dir) {
  QMap<QString, QByteArray> files;
  QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = QDir(dir).relativeFilePath(path);
    if (!name.startsWith(QLatin1String(".stfolder"))) files.insert(name, readAll(path));
  }
  return files;
}

// A save history under this state folder holds a file with these bytes.
bool historyHolds(const QString &stateDir, const QByteArray &bytes) {
  QDirIterator it(stateDir + QStringLiteral("/corkle/history"), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    if (readAll(it.next()).contains(bytes)) return true;
  return false;
}

const QByteArray kBoard = "[General]\r\nVersion=0.96\r\nMemoNum=1\r\n[Window]\r\nAutoSave=0\r\n"
                          "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\nLayer=1\r\n";

// One machine: its X server, its folder, its save history, its engine and
// its board.
struct Machine {
  explicit Machine(const QString &name)
      : folder(root.path() + QStringLiteral("/") + name), engine(name, folder) {}
  QTemporaryDir root, state;
  QString folder;
  XServer x;
  SyncEngine engine;
  std::unique_ptr<Board> board;

  void xdo(const QStringList &args) const { x.run(QStringLiteral("xdotool"), args); }
  QString memoFile() const { return folder + QStringLiteral("/LocalDoc/Memo1.TXT"); }
  // Memo1's middle on the screen; a spot of the board where no clip lies.
  void clickMemo() const { xdo({"mousemove", "303", "139", "click", "1"}); }
  void clickEmptyBoard() const { xdo({"mousemove", "900", "600", "click", "1"}); }
  // What Memo1 shows, copied from it through the clipboard.
  QString memoShown() const {
    clickMemo();
    const QString text = copied({"ctrl+a", "ctrl+c"});
    clickEmptyBoard();
    return text;
  }
  // The clipboard after these keys made the program put something there.
  QString copied(const QStringList &keys) const {
    const QString marker = QStringLiteral("(nothing copied yet)");
    QProcess put;
    put.setProcessEnvironment(x.environment());
    put.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    put.write(marker.toUtf8());
    put.closeWriteChannel();
    put.waitForFinished(5000);
    const auto clipboard = [&] { return x.run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"}); };
    if (!waitUntil([&] { return clipboard() == marker; }, 5000)) return {};
    xdo(QStringList{"key"} + keys);
    QString text;
    waitUntil([&] { return (text = clipboard()) != marker; }, 5000);
    return text;
  }
  // Types into Memo1 after its text and saves.
  void typeAndSave(const QString &text) const {
    clickMemo();
    xdo({"key", "ctrl+End"});
    xdo({"type", text});
    xdo({"key", "ctrl+s"});
  }
  // Answers the message box the board shows with a key.
  void answer(const QString &box, const char *key) const {
    xdo({"windowfocus", "--sync", box});
    xdo({"key", key});
  }
};

} // namespace

class TestE2eSync : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void boardsKeptInStepBySyncthing();
};

void TestE2eSync::initTestCase() {
  QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty(),
           "syncthing is missing: scripts/install-deps.sh test installs it");
}

void TestE2eSync::boardsKeptInStepBySyncthing() {
  Machine a(QStringLiteral("a")), b(QStringLiteral("b"));
  QVERIFY2(a.x.ok() && b.x.ok(), "Xvfb did not start");
  QVERIFY(QDir().mkpath(a.folder) && QDir().mkpath(b.folder));
  QVERIFY2(a.engine.generate() && b.engine.generate(), "syncthing generate failed");
  QVERIFY(a.engine.configure(b.engine) && b.engine.configure(a.engine));
  QVERIFY2(a.engine.start(), qPrintable(a.engine.log()));
  QVERIFY2(b.engine.start(), qPrintable(b.engine.log()));
  const auto bothSettled = [&] {
    return a.engine.settled() && b.engine.settled() && filesUnder(a.folder) == filesUnder(b.folder);
  };
  const auto logs = [&] { return a.engine.log() + QLatin1Char('\n') + b.engine.log(); };

  // The board starts on one machine and reaches the other.
  QVERIFY(testfiles::writeBytes(a.folder + "/Corkle.INI", kBoard));
  QVERIFY(testfiles::writeBytes(a.memoFile(), "one\r\n"));
  QVERIFY2(waitUntil([&] { return a.engine.connected() && b.engine.connected(); }, kSyncMs),
           qPrintable(a.engine.log()));
  QVERIFY2(waitUntil([&] { return readAll(b.memoFile()) == "one\r\n"; }, kSyncMs), qPrintable(b.engine.log()));
  QVERIFY2(waitUntil(bothSettled, kSyncMs), qPrintable(logs()));

  for (Machine *m : {&a, &b}) {
    m->board = std::make_unique<Board>(m->x, m->folder);
    m->board->setEnv(QStringLiteral("XDG_STATE_HOME"), m->state.path());
    QVERIFY(m->board->start());
    QVERIFY(m->board->waitForFirstPaint(30000));
  }

  // Typed and saved on A: B, with nothing unsaved, shows it by itself.
  a.typeAndSave(QStringLiteral("alpha"));
  QVERIFY(waitUntil([&] { return readAll(a.memoFile()).contains("alpha"); }));
  a.clickEmptyBoard();
  QVERIFY2(waitUntil([&] { return readAll(b.memoFile()).contains("alpha"); }, kSyncMs),
           qPrintable(b.engine.log()));
  QString shown;
  QVERIFY2(waitUntil([&] { return (shown = b.memoShown()).contains(QLatin1String("alpha")); }, 20000),
           qPrintable(shown));
  QVERIFY(b.board->waitForMessageBox(300).isEmpty());
  QVERIFY2(waitUntil(bothSettled, kSyncMs), qPrintable(logs()));

  // Both edit the memo while the machines are apart, and save.
  QVERIFY(a.engine.setPeerPaused(true) && b.engine.setPeerPaused(true));
  QVERIFY(waitUntil([&] { return !a.engine.connected() && !b.engine.connected(); }, kSyncMs));
  a.typeAndSave(QStringLiteral("apricot"));
  b.typeAndSave(QStringLiteral("banana"));
  for (const auto &[m, word] : {std::pair{&a, QByteArray("apricot")}, std::pair{&b, QByteArray("banana")}}) {
    QVERIFY(waitUntil([&] { return readAll(m->memoFile()).contains(word); }));
    m->clickEmptyBoard();
    // The engine has seen the save before the machines meet again.
    const qint64 size = readAll(m->memoFile()).size();
    QVERIFY2(waitUntil([&] { return m->engine.indexedSize("LocalDoc/Memo1.TXT") == size; }, kSyncMs),
             qPrintable(m->engine.log()));
  }
  QVERIFY(a.engine.setPeerPaused(false) && b.engine.setPeerPaused(false));

  // Syncthing keeps one version as the memo's file and the other as its
  // conflict copy, which reaches both folders; each board then asks whether
  // to keep the copy in its history (yes), and after a yes whether the copy
  // may leave the folder (no). Any further question is one too many. What
  // the answers did is checked below: the copy in both histories, and still
  // in the folder.
  QMap<const Machine *, int> questions;
  const bool answered = waitUntil(
      [&] {
        for (Machine *m : {&a, &b}) {
          const QString box = m->board->waitForMessageBox(0);
          if (box.isEmpty()) continue;
          const int n = ++questions[m];
          if (n > 2) return true;
          m->answer(box, n == 1 ? "y" : "n");
          m->board->waitForDialogGone();
        }
        return questions.value(&a) == 2 && questions.value(&b) == 2 && a.board->waitForMessageBox(0).isEmpty() &&
               b.board->waitForMessageBox(0).isEmpty() && bothSettled();
      },
      kSyncMs);
  QVERIFY2(answered && questions.value(&a) == 2 && questions.value(&b) == 2,
           qPrintable(QStringLiteral("questions: A %1, B %2\n").arg(questions.value(&a)).arg(questions.value(&b)) +
                      logs()));

  // One text is the memo's on both machines, and both boards show it.
  const QByteArray memo = readAll(a.memoFile());
  const bool aWon = memo.contains("apricot");
  QVERIFY2(aWon != memo.contains("banana"), memo.constData());
  const QByteArray won = aWon ? "apricot" : "banana", lost = aWon ? "banana" : "apricot";
  for (Machine *m : {&a, &b}) {
    QVERIFY2(waitUntil([&] { return (shown = m->memoShown()).contains(QString::fromLatin1(won)); }, 20000),
             qPrintable(shown));
    QVERIFY(shown.contains(QLatin1String("alpha")));
    // The other text is in each machine's history: the one that lost has
    // it from its own save, the other from the conflict copy it kept.
    QVERIFY2(historyHolds(m->state.path(), lost), m == &a ? "not in A's history" : "not in B's history");
  }
  // And it is still in the folder as the engine's copy.
  bool copyHolds = false;
  for (const QByteArray &bytes : filesUnder(a.folder))
    copyHolds = copyHolds || bytes.contains(lost);
  QVERIFY(copyHolds);

  // Closing saves: the boards end and the folders settle as they are.
  QCOMPARE(a.board->terminate(SIGTERM), 0);
  QCOMPARE(b.board->terminate(SIGTERM), 0);
  QVERIFY2(waitUntil(bothSettled, kSyncMs), qPrintable(logs()));
  QVERIFY(readAll(a.memoFile()).contains(won));

  // Only the board itself and the engine's copies of the memo travelled:
  // no temporary, lock or history file, no conflict of anything else.
  const QRegularExpression expected(QStringLiteral(
      "^(Corkle\\.INI|Corkle\\.001|LocalDoc/Memo1\\.TXT|LocalDoc/Memo1\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]{7}\\.TXT)$"));
  QStringList travelled = filesUnder(a.folder).keys() + a.engine.indexedNames() + b.engine.indexedNames();
  travelled.removeDuplicates();
  travelled.removeAll(QStringLiteral("LocalDoc"));
  travelled.removeIf([](const QString &n) { return n.startsWith(QLatin1String(".stfolder")); });
  for (const QString &name : std::as_const(travelled))
    QVERIFY2(expected.match(name).hasMatch(), qPrintable(travelled.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestE2eSync)
#include "tst_e2e_sync.moc"
