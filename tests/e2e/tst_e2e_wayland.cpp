// The board in a Wayland session: sway, headless and drawing in software,
// with XWayland. Started with the session's variables and no Qt platform of
// its own, the board must choose XWayland by itself and say so once, show as
// a desktop-type X11 window there, and take keys typed through the
// compositor's seat into a memo.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testfiles::readAll;

// A headless sway with XWayland, in a runtime folder of its own. sway will
// not run as root, so a test run by root starts it as "nobody"; either way
// the XWayland it starts lets the test's user in (it takes only its own
// user's clients otherwise).
class SwaySession {
public:
  ~SwaySession();
  // A program the session needs that is not installed, or empty.
  static QString missingTool();
  // Starts sway and waits until its XWayland takes clients; says why not.
  bool start(QString *why);
  QString x11Display() const { return m_x11Display; }
  // The compositor's socket, as an absolute path.
  QString waylandSocket() const { return m_waylandSocket; }
  // Runs swaymsg with these arguments; returns what it printed.
  QByteArray message(const QStringList &args) const;
  // Types through the compositor's seat (wtype's arguments); true when
  // wtype ran to its end.
  bool type(const QStringList &args) const;
  // Keeps a keyboard in the seat until the session ends, as a real session
  // has one. Each wtype brings a keyboard of its own; were it the seat's
  // first, its keys could come before XWayland took the seat's keyboard,
  // and be lost.
  bool holdKeyboard();
  // Whether the focused window of the compositor has this title.
  bool focused(const QString &title) const;
  QByteArray log() { return m_log += m_sway.readAll(); }

private:
  QProcessEnvironment clientEnvironment() const;

  QTemporaryDir m_runtime;
  QProcess m_sway;
  QProcess m_keyboard;
  QByteArray m_log;
  QString m_x11Display;
  QString m_waylandSocket;
};

SwaySession::~SwaySession() {
  for (QProcess *p : {&m_keyboard, &m_sway}) {
    if (p->state() == QProcess::NotRunning) continue;
    p->terminate();
    if (!p->waitForFinished(5000)) {
      p->kill();
      p->waitForFinished(3000);
    }
  }
}

QString SwaySession::missingTool() {
  QStringList tools{QStringLiteral("sway"), QStringLiteral("swaymsg"), QStringLiteral("Xwayland"),
                    QStringLiteral("wtype"), QStringLiteral("xhost")};
  if (geteuid() == 0) tools << QStringLiteral("setpriv");
  for (const QString &tool : tools)
    if (QStandardPaths::findExecutable(tool).isEmpty()) return tool;
  return {};
}

bool SwaySession::start(QString *why) {
  if (!m_runtime.isValid()) {
    *why = QStringLiteral("no runtime folder");
    return false;
  }
  const QString dir = m_runtime.path();
  const passwd *self = getpwuid(geteuid());
  if (!self) {
    *why = QStringLiteral("the test's user has no name");
    return false;
  }
  const QString user = QString::fromLocal8Bit(self->pw_name);

  // An XWayland of nobody's would make the X sockets' folder its own, closed
  // to other users' X servers: it is made first, open to all, as X servers
  // run by root leave it.
  if (::mkdir("/tmp/.X11-unix", 01777) == 0) ::chmod("/tmp/.X11-unix", 01777);

  QFile config(dir + QStringLiteral("/config"));
  QFile ready(dir + QStringLiteral("/ready.sh"));
  if (!config.open(QIODevice::WriteOnly) || !ready.open(QIODevice::WriteOnly)) {
    *why = QStringLiteral("cannot write sway's configuration");
    return false;
  }
  // Once XWayland answers, it lets the test's user in and the displays are
  // written down.
  ready.write(
      QStringLiteral(
          "xhost +si:localuser:%1 >/dev/null || exit 1\n"
          "printf '%s\\n%s\\n' \"$DISPLAY\" \"$WAYLAND_DISPLAY\" > \"$XDG_RUNTIME_DIR/displays.new\"\n"
          "mv \"$XDG_RUNTIME_DIR/displays.new\" \"$XDG_RUNTIME_DIR/displays\"\n")
          .arg(user)
          .toUtf8());
  config.write(QStringLiteral("xwayland force\n"
                              "output HEADLESS-1 resolution 1280x800 position 0 0\n"
                              "exec sh %1/ready.sh\n")
                   .arg(dir)
                   .toUtf8());
  config.close();
  ready.close();
  for (QFile *f : {&config, &ready})
    f->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "SWAYSOCK"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
  env.insert(QStringLiteral("HOME"), dir);
  env.insert(QStringLiteral("SWAYSOCK"), dir + QStringLiteral("/sway.sock"));
  // No screens, input devices or GPU: a headless output, drawn in memory.
  env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
  env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
  env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
  m_sway.setProcessEnvironment(env);
  m_sway.setProcessChannelMode(QProcess::MergedChannels);

  QString program = QStringLiteral("sway");
  QStringList args{QStringLiteral("-c"), config.fileName()};
  if (geteuid() == 0) {
    const passwd *nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    if (::chown(QFile::encodeName(dir).constData(), uid, gid) != 0) {
      *why = QStringLiteral("cannot hand the runtime folder to nobody");
      return false;
    }
    args.prepend(program);
    args = QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                       QStringLiteral("--clear-groups")} +
           args;
    program = QStringLiteral("setpriv");
  }
  m_sway.start(program, args);
  if (!m_sway.waitForStarted(5000)) {
    *why = QStringLiteral("%1 did not start").arg(program);
    return false;
  }
  const QString displays = dir + QStringLiteral("/displays");
  if (!waitUntil([&] { return QFile::exists(displays) || m_sway.state() != QProcess::Running; }, 20000) ||
      !QFile::exists(displays)) {
    *why = QStringLiteral("sway's XWayland did not come up:\n") + QString::fromLocal8Bit(log());
    return false;
  }
  const QStringList lines = QString::fromLocal8Bit(readAll(displays)).split(QLatin1Char('\n'));
  m_x11Display = lines.value(0);
  m_waylandSocket = dir + QLatin1Char('/') + lines.value(1);
  if (m_x11Display.isEmpty() || lines.value(1).isEmpty()) {
    *why = QStringLiteral("sway named no displays");
    return false;
  }
  return true;
}

QProcessEnvironment SwaySession::clientEnvironment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandSocket);
  env.insert(QStringLiteral("SWAYSOCK"), m_runtime.path() + QStringLiteral("/sway.sock"));
  return env;
}

QByteArray SwaySession::message(const QStringList &args) const {
  QProcess p;
  p.setProcessEnvironment(clientEnvironment());
  p.start(QStringLiteral("swaymsg"), args);
  if (!p.waitForFinished(5000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return p.readAllStandardOutput();
}

bool SwaySession::type(const QStringList &args) const {
  QProcess p;
  p.setProcessEnvironment(clientEnvironment());
  p.start(QStringLiteral("wtype"), args);
  return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool SwaySession::holdKeyboard() {
  m_keyboard.setProcessEnvironment(clientEnvironment());
  // wtype's keyboard stays in the seat while it waits (an hour at most).
  m_keyboard.start(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("3600000")});
  if (!m_keyboard.waitForStarted(5000)) return false;
  return waitUntil([&] {
    const QJsonArray seats = QJsonDocument::fromJson(message({"-t", "get_seats"})).array();
    for (const QJsonValue &seat : seats)
      for (const QJsonValue &device : seat[QStringLiteral("devices")].toArray())
        if (device[QStringLiteral("type")].toString() == QLatin1String("keyboard")) return true;
    return false;
  });
}

bool SwaySession::focused(const QString &title) const {
  const std::function<bool(const QJsonObject &)> search = [&](const QJsonObject &node) {
    if (node[QStringLiteral("focused")].toBool()) return node[QStringLiteral("name")].toString() == title;
    for (const char *children : {"nodes", "floating_nodes"})
      for (const QJsonValue &child : node[QString::fromLatin1(children)].toArray())
        if (search(child.toObject())) return true;
    return false;
  };
  return search(QJsonDocument::fromJson(message({"-t", "get_tree"})).object());
}

} // namespace

class TestE2eWayland : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void boardRunsThroughXWaylandAndTakesTyping();
};

void TestE2eWayland::boardRunsThroughXWaylandAndTakesTyping() {
  if (const QString tool = SwaySession::missingTool(); !tool.isEmpty())
    QSKIP(qPrintable(tool + QStringLiteral(" is not installed (scripts/install-deps.sh test installs it)")));
  SwaySession session;
  QString why;
  QVERIFY2(session.start(&why), qPrintable(why));
  XServer xwayland(session.x11Display());

  QTemporaryDir ws;
  QVERIFY(testfiles::writeBytes(ws.filePath("Corkle.INI"),
                                "[General]\r\nVersion=0.96\r\nMemoNum=1\r\n"
                                "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=240\r\nHeight=120\r\nLayer=1\r\n"));
  const QString memo = ws.filePath("LocalDoc/Memo1.TXT");
  QVERIFY(testfiles::writeBytes(memo, "start\r\n"));

  // A Wayland session as a desktop starts its programs in: the Qt platform
  // is the board's own choice.
  Board board(xwayland, ws.path());
  board.unsetEnv("QT_QPA_PLATFORM");
  board.setEnv("WAYLAND_DISPLAY", session.waylandSocket());
  board.setEnv("XDG_SESSION_TYPE", "wayland");
  board.process().setProcessChannelMode(QProcess::SeparateChannels);
  QVERIFY(board.start());
  QVERIFY(board.waitForFirstPaint(20000));
  const QString win = board.waitForWindow();
  QVERIFY2(!win.isEmpty(), "no board window on XWayland");
  QVERIFY(xwayland.run("xprop", {"-id", win, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_DESKTOP"));

  // The compositor gives the board its keyboard. It has no pointer without
  // input devices, so the click that puts the caret into the memo goes into
  // XWayland itself.
  QVERIFY(session.holdKeyboard());
  session.message({"[title=\"^Corkle$\"]", "focus"});
  QVERIFY2(waitUntil([&] { return session.focused("Corkle"); }),
           session.message({"-t", "get_tree"}).constData());
  const QPoint memoMiddle = board.geometry(win).topLeft() + QPoint(103 + 240 / 2, 79 + 120 / 2);
  xwayland.run("xdotool",
               {"mousemove", QString::number(memoMiddle.x()), QString::number(memoMiddle.y()), "click", "1"});
  QVERIFY(session.type(
      {"-M", "ctrl", "-k", "End", "-m", "ctrl", " through XWayland", "-M", "ctrl", "s", "-m", "ctrl"}));
  QVERIFY2(waitForFileChange(memo, "start\r\n"), session.log().constData());
  QCOMPARE(readAll(memo), QByteArray("start through XWayland\r\n"));

  QCOMPARE(board.terminate(SIGTERM), 0);
  // Said once, on the error output.
  const QByteArray said = board.process().readAllStandardError();
  QVERIFY2(said.count("runs through XWayland") == 1, said.constData());
}

QTEST_GUILESS_MAIN(TestE2eWayland)
#include "tst_e2e_wayland.moc"
