// One board per workspace: where its lock and socket live, who may talk to
// it, and what earlier boards left in the workspace.
#include "SingleInstance.h"
#include "TestFiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corkle;

namespace {

// The user and group id that forked children switch to, and that folders are given to, so they
// belong to a user other than the test's.
constexpr uid_t kNobody = 65534;

// Environment variables set for one test and put back after it.
class ScopedEnv {
public:
  // Only the first set of a name records its earlier value, so repeated sets still restore what
  // was there before the test. An unset variable is recorded as a one-byte marker, and a null
  // value unsets the variable.
  void set(const char *name, const QByteArray &value) {
    if (!m_saved.contains(name))
      m_saved.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : "\x01");
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  // Each recorded variable goes back: the marker unsets it, and any other value is put back as it
  // was.
  ~ScopedEnv() {
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
      if (it.value() == "\x01")
        qunsetenv(it.key().constData());
      else
        qputenv(it.key().constData(), it.value());
  }

private:
  QHash<QByteArray, QByteArray> m_saved;
};

// At most sizeof sun_path - 1 bytes are copied, so the last byte stays zero from the
// value-initialisation. memcpy also copies a leading zero byte, which the abstract names need.
sockaddr_un unixAddress(const QByteArray &path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  memcpy(address.sun_path, path.constData(),
         size_t(std::min<qsizetype>(path.size(), sizeof address.sun_path - 1)));
  return address;
}

// A child of another user connects to `path` and writes `bytes`; returns its pid.
pid_t connectAsNobody(const QByteArray &path, const QByteArray &bytes, bool abstractName) {
  const sockaddr_un address = unixAddress(path);
  // An abstract name is not zero-terminated, so its length must be exactly the offset of sun_path
  // plus the name's bytes. A filesystem path passes the whole structure.
  const socklen_t length = abstractName ? socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()))
                                        : socklen_t(sizeof address);
  // The parent returns the child's pid at once; only the child goes on past this point.
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // Only async-signal-safe calls from here on.
  if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) _exit(3);
  if (!bytes.isEmpty() && write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) _exit(4);
  char c;
  (void)read(fd, &c, 1); // until the other end closes
  _exit(0);
}

// The file list serialised with QDataStream, which otherUsersAreNotHeard writes raw from the other
// user's child.
QByteArray handOverBytes(const QStringList &files) {
  QByteArray payload;
  QDataStream out(&payload, QIODevice::WriteOnly);
  out << files;
  return payload;
}

} // namespace

class TestSingleInstance : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void cleanup();
  void privateFolderRule_data();
  void privateFolderRule();
  void runtimeFolderChoice_data();
  void runtimeFolderChoice();
  void peerUser_data();
  void peerUser();
  void secondStartHandsItsFilesOver();
  void staleSocketIsReplaced();
  void otherUsersAreNotHeard();
  void oldWorkspaceLock_data();
  void oldWorkspaceLock();

private:
  // Each test gets fresh ones from init(), and cleanup() drops them.
  std::unique_ptr<QTemporaryDir> m_runtime;
  std::unique_ptr<QTemporaryDir> m_tmp;
  std::unique_ptr<ScopedEnv> m_env;
};

void TestSingleInstance::init() {
  // Each test with a runtime folder and a temporary folder of its own.
  m_runtime = std::make_unique<QTemporaryDir>();
  m_tmp = std::make_unique<QTemporaryDir>();
  m_env = std::make_unique<ScopedEnv>();
  // With both variables pointing at the test's folders, sockets and the fallback folder under
  // TMPDIR stay out of the real ones.
  m_env->set("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
  m_env->set("TMPDIR", m_tmp->path().toLocal8Bit());
}

// The environment is restored first, before the folders it pointed at are removed.
void TestSingleInstance::cleanup() {
  m_env.reset();
  m_tmp.reset();
  m_runtime.reset();
}

void TestSingleInstance::privateFolderRule_data() {
  QTest::addColumn<bool>("isDir");
  QTest::addColumn<uint>("owner");
  QTest::addColumn<uint>("mode");
  QTest::addColumn<bool>("privateFolder");
  // A folder counts only if it is a folder owned by the uid passed, here 1000, with no write bit
  // for group or others. Read and search for others, as in 0755, is allowed, and 01777 is refused
  // despite the sticky bit.
  QTest::newRow("ours, 0700") << true << 1000u << 0700u << true;
  QTest::newRow("ours, 0755") << true << 1000u << 0755u << true;
  QTest::newRow("ours, group may write") << true << 1000u << 0770u << false;
  QTest::newRow("ours, anyone may write") << true << 1000u << 01777u << false;
  QTest::newRow("another user's") << true << 1001u << 0700u << false;
  QTest::newRow("no folder") << false << 1000u << 0700u << false;
}

void TestSingleInstance::privateFolderRule() {
  QFETCH(bool, isDir);
  QFETCH(uint, owner);
  QFETCH(uint, mode);
  QFETCH(bool, privateFolder);
  QCOMPARE(isPrivateFolder(isDir, owner, mode, 1000), privateFolder);
}

void TestSingleInstance::runtimeFolderChoice_data() {
  QTest::addColumn<QString>("setup");
  QTest::addColumn<QString>("expected"); // "runtime", "own" or "" (none)
  // runtimeFolderChoice matches setup by substring, so "unset, own 0777" both unsets
  // XDG_RUNTIME_DIR and makes a world-writable own folder.
  QTest::newRow("runtime folder") << ""
                                  << "runtime";
  QTest::newRow("no runtime folder set") << "unset"
                                         << "own";
  QTest::newRow("runtime folder anyone may write") << "runtime 0777"
                                                   << "own";
  QTest::newRow("own folder anyone may write") << "unset, own 0777"
                                               << "";
  QTest::newRow("own folder a link") << "unset, own link"
                                     << "";
  QTest::newRow("own folder another user's") << "unset, own nobody's"
                                             << "";
}

void TestSingleInstance::runtimeFolderChoice() {
  QFETCH(QString, setup);
  QFETCH(QString, expected);
  // The fallback folder is corkle-<uid> under TMPDIR, which init() pointed at m_tmp.
  const QString own = m_tmp->filePath(QStringLiteral("corkle-%1").arg(getuid()));
  // A null QByteArray passed to ScopedEnv::set unsets the variable.
  if (setup.contains(QLatin1String("unset"))) m_env->set("XDG_RUNTIME_DIR", QByteArray());
  if (setup.contains(QLatin1String("runtime 0777")))
    QVERIFY(chmod(QFile::encodeName(m_runtime->path()), 0777) == 0);
  if (setup.contains(QLatin1String("own 0777"))) {
    QVERIFY(QDir().mkdir(own));
    QVERIFY(chmod(QFile::encodeName(own), 0777) == 0);
  }
  if (setup.contains(QLatin1String("own link"))) {
    QVERIFY(QDir().mkdir(m_tmp->filePath("elsewhere")));
    QVERIFY(QFile::link(m_tmp->filePath("elsewhere"), own));
  }
  if (setup.contains(QLatin1String("nobody's"))) {
    // chown to another user needs root; other users skip this row.
    if (getuid() != 0) QSKIP("needs root to give a folder to another user");
    QVERIFY(QDir().mkdir(own));
    QVERIFY(chmod(QFile::encodeName(own), 0700) == 0);
    QVERIFY(chown(QFile::encodeName(own), kNobody, kNobody) == 0);
  }
  QString problem;
  const QString folder = runtimeFolder(&problem);
  if (expected == QLatin1String("runtime")) QCOMPARE(folder, m_runtime->path());
  if (expected == QLatin1String("own")) {
    QCOMPARE(folder, own);
    // When the own folder is chosen, it is left without any group or other write bit.
    QCOMPARE(QFileInfo(own).permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
  }
  if (expected.isEmpty()) {
    QVERIFY(folder.isEmpty());
    QVERIFY(!problem.isEmpty());
    // Without a folder to trust, a start is the only board and says so.
    SingleInstance instance(m_tmp->filePath("ws"));
    // The test fails unless a warning matching "no private folder" is logged after this point,
    // here during running().
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no private folder")));
    QVERIFY(!instance.running());
    QVERIFY(instance.socketPath().isEmpty());
  }
}

void TestSingleInstance::peerUser_data() {
  QTest::addColumn<QString>("descriptor");
  QTest::addColumn<bool>("known");
  QTest::addColumn<uint>("uid");
  // The pipe row has no socket peer, so no user is known. The "none" row leaves fds[0] at -1.
  QTest::newRow("same user") << "socket pair" << true << uint(getuid());
  QTest::newRow("another user") << "nobody" << true << uint(kNobody);
  QTest::newRow("a pipe") << "pipe" << false << 0u;
  QTest::newRow("no descriptor") << "none" << false << 0u;
}

void TestSingleInstance::peerUser() {
  QFETCH(QString, descriptor);
  QFETCH(bool, known);
  QFETCH(uint, uid);
  int fds[2] = {-1, -1};
  pid_t child = 0;
  int listener = -1;
  if (descriptor == QLatin1String("socket pair")) QVERIFY(socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0);
  if (descriptor == QLatin1String("pipe")) QVERIFY(pipe(fds) == 0);
  if (descriptor == QLatin1String("nobody")) {
    if (getuid() != 0) QSKIP("needs root to connect as another user");
    // An abstract name: no folder's permissions stand between the two.
    const QByteArray name = QByteArray(1, '\0') + "corkle-peer-test-" + QByteArray::number(getpid());
    listener = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = unixAddress(name);
    QVERIFY(bind(listener, reinterpret_cast<const sockaddr *>(&address),
                 socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()))) == 0);
    QVERIFY(listen(listener, 1) == 0);
    // The child's connect waits in the listen backlog of 1 until the accept below.
    child = connectAsNobody(name, {}, true);
    fds[0] = accept(listener, nullptr, nullptr);
    QVERIFY(fds[0] >= 0);
  }
  const std::optional<uid_t> peer = corkle::peerUser(fds[0]);
  QCOMPARE(peer.has_value(), known);
  if (known) QCOMPARE(uint(*peer), uid);
  // The descriptors are closed before waitpid. The child reads until its peer closes, so waiting
  // first would hang.
  for (int fd : {fds[0], fds[1], listener})
    if (fd >= 0) close(fd);
  if (child > 0) waitpid(child, nullptr, 0);
}

void TestSingleInstance::secondStartHandsItsFilesOver() {
  const QString ws = m_tmp->filePath("ws");
  QVERIFY(QDir().mkdir(ws));
  SingleInstance first(ws);
  QVERIFY(!first.running());
  first.listen();
  // The socket lives under the runtime folder, and nothing is created in the workspace.
  QVERIFY(first.socketPath().startsWith(m_runtime->path() + QLatin1Char('/')));
  QVERIFY(QFileInfo::exists(first.socketPath()));
  // Nothing of the board in the workspace.
  QCOMPARE(QDir(ws).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

  // The same workspace by another spelling is the same board.
  SingleInstance second(m_tmp->filePath("ws/../ws/"));
  // "ws/../ws/" reaches the first board, so the workspace path is reduced to the same socket
  // before use.
  QVERIFY(second.running());
  QSignalSpy received(&first, &SingleInstance::filesReceived);
  QVERIFY(second.handOver({QStringLiteral("/tmp/a.txt")}));
  QVERIFY(received.wait(3000));
  QCOMPARE(received.first().first().toStringList(), QStringList{QStringLiteral("/tmp/a.txt")});

  // Another workspace has a board of its own.
  QVERIFY(QDir().mkdir(m_tmp->filePath("other")));
  SingleInstance other(m_tmp->filePath("other"));
  QVERIFY(!other.running());
  QVERIFY(other.socketPath() != first.socketPath());
}

void TestSingleInstance::staleSocketIsReplaced() {
  const QString ws = m_tmp->path();
  // probe has not listened yet, so its socketPath names a path with nothing at it.
  SingleInstance probe(ws);
  QVERIFY(!probe.running());
  const QByteArray path = QFile::encodeName(probe.socketPath());
  // What a board that died leaves: a socket file nobody listens at.
  {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = unixAddress(path);
    // bind creates the socket file; closing without unlink leaves the file with no listener behind
    // it.
    QVERIFY(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    close(fd);
  }
  QVERIFY(QFileInfo::exists(probe.socketPath()));
  // After listen, a second start sees a running board and gets its hand-over through, so listen
  // took over the stale path.
  probe.listen();
  SingleInstance second(ws);
  QVERIFY(second.running());
  QSignalSpy received(&probe, &SingleInstance::filesReceived);
  QVERIFY(second.handOver({QStringLiteral("/tmp/b.txt")}));
  QVERIFY(received.wait(3000));
}

void TestSingleInstance::otherUsersAreNotHeard() {
  if (getuid() != 0) QSKIP("needs root to connect as another user");
  const QString ws = m_tmp->path();
  SingleInstance board(ws);
  QVERIFY(!board.running());
  board.listen();
  QSignalSpy received(&board, &SingleInstance::filesReceived);
  // Let the other user reach the socket at all: the check is the board's.
  QVERIFY(chmod(QFile::encodeName(m_runtime->path()), 0711) == 0);
  QVERIFY(chmod(QFile::encodeName(board.socketPath()), 0777) == 0);
  const pid_t child = connectAsNobody(QFile::encodeName(board.socketPath()),
                                      handOverBytes({QStringLiteral("/tmp/x")}), false);
  // The child waits until the board closes its connection.
  int status = 0;
  pid_t ended = 0;
  // ended stays 0 while the child runs; the wait is polled for up to 5 s.
  QTest::qWaitFor([&] { return (ended = waitpid(child, &status, WNOHANG)) != 0; }, 5000);
  // A child still running means the board kept the connection open. It is killed and reaped so
  // that it does not outlive the test.
  if (ended != child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    QFAIL("the board kept the other user's connection");
  }
  // Exit 0 means connect and write both worked, so any refusal came from the board and not from
  // permissions.
  QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the other user could not connect");
  // The same user is heard right after.
  SingleInstance second(ws);
  QVERIFY(second.running());
  QVERIFY(second.handOver({QStringLiteral("/tmp/y")}));
  QVERIFY(received.wait(3000));
  QTest::qWait(200); // time for a second delivery that must not come
  // A single delivery, carrying /tmp/y, shows that the /tmp/x bytes were never delivered.
  QCOMPARE(received.size(), 1);
  QCOMPARE(received.first().first().toStringList(), QStringList{QStringLiteral("/tmp/y")});
}

void TestSingleInstance::oldWorkspaceLock_data() {
  QTest::addColumn<QString>("host");
  QTest::addColumn<QString>("pid"); // "dead", "alive"
  QTest::addColumn<bool>("removed");
  // Only the row naming this machine and a dead pid expects the lock to go.
  QTest::newRow("another machine's") << "board-of-someone-else"
                                     << "alive" << false;
  QTest::newRow("another machine's, its process unknown here") << "board-of-someone-else"
                                                               << "dead" << false;
  QTest::newRow("this machine's, its board gone") << QSysInfo::machineHostName() << "dead" << true;
  QTest::newRow("this machine's, its process alive") << QSysInfo::machineHostName() << "alive" << false;
}

void TestSingleInstance::oldWorkspaceLock() {
  QFETCH(QString, host);
  QFETCH(QString, pid);
  QFETCH(bool, removed);
  // For "alive", the owner is this test's own running process.
  qint64 owner = getpid();
  if (pid == QLatin1String("dead")) {
    // A child that is forked and reaped at once gives a pid whose process has ended.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    owner = child;
  }
  const QString ws = m_tmp->path();
  const QString lock = m_tmp->filePath(".corkle.lock");
  // The lock holds three lines: the pid, the name, and the host.
  QVERIFY(testfiles::writeBytes(lock, QStringLiteral("%1\ncorkle\n%2\n").arg(owner).arg(host).toUtf8()));
  // Whatever it says, it stops no board.
  SingleInstance board(ws);
  QVERIFY(!board.running());
  // Whatever the lock says, the board starts; the lock file is deleted only when removed is true.
  QCOMPARE(!QFileInfo::exists(lock), removed);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
