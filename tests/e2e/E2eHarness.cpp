/*
 * Starts or adopts an X display, launches the board on it and watches the board from outside by
 * running X tools on that display and parsing their text. XServer supplies the environment and the
 * run() helper that every window query goes through. Board keeps a reference to one XServer, so
 * the server must outlive it. Changes to a board's environment through setEnv or unsetEnv only
 * take effect on the next start(). Each wait polls through waitUntil, which lets the test's own
 * events run so that output and process state keep updating.
 */
#include "E2eHarness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <csignal>
#include <unistd.h>

QString corkleBinary() {
  return QStringLiteral(CORKLE_BINARY);
}

XServer::XServer() {
  // The first number tried depends on the process id, so parallel runs start apart; e.g. pid 1234
  // gives 90 + 34 = 124. A display whose lock file exists is skipped, and if no number up to 999
  // comes up the process is left not running, which ok() reports.
  for (int n = 90 + getpid() % 300; n < 1000; ++n) {
    if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
    m_display = QStringLiteral(":%1").arg(n);
    m_process.start(QStringLiteral("Xvfb"),
                    {m_display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                     QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_process.waitForStarted(5000)) continue;
    QElapsedTimer t;
    t.start();
    // The server counts as ready only once its socket exists and xdpyinfo prints something on it.
    // A server that exits or stays silent for five seconds is killed and the next number is tried.
    while (t.elapsed() < 5000 && m_process.state() == QProcess::Running) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
          !run(QStringLiteral("xdpyinfo"), {}).isEmpty())
        return;
      QThread::msleep(50);
    }
    m_process.kill();
    m_process.waitForFinished();
  }
}

XServer::XServer(const QString &display) : m_display(display), m_external(true) {}

XServer::~XServer() {
  // A display adopted through the other constructor is left running.
  if (m_external) return;
  m_process.terminate();
  m_process.waitForFinished(3000);
}

QProcessEnvironment XServer::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), m_display);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // Clients started on this display get no XAUTHORITY from the test's own environment.
  env.remove(QStringLiteral("XAUTHORITY"));
  return env;
}

QString XServer::run(const QString &program, const QStringList &args, int timeoutMs) const {
  QProcess p;
  p.setProcessEnvironment(environment());
  p.start(program, args);
  // A tool that runs past the timeout is killed and gives an empty string, the same as a tool that
  // printed nothing. Only standard output is returned.
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList XServer::visibleWindows(const QString &titlePattern) const {
  // xdotool prints one window id per line; dropping empty parts makes no match an empty list.
  return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), titlePattern})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

Board::Board(const XServer &x, const QString &workspace) : m_x(x), m_workspace(workspace) {
  QProcessEnvironment env = x.environment();
  // The board then says on its output when it first painted.
  env.insert(QStringLiteral("CORKLE_STARTUP_PROBE"), QStringLiteral("1"));
  // The save history of every board the tests run stays out of the home.
  static QTemporaryDir stateHome;
  // The directory is static, so every Board in the test process shares one; it is created on the
  // first construction and removed only when the process ends.
  env.insert(QStringLiteral("XDG_STATE_HOME"), stateHome.path());
  m_process.setProcessEnvironment(env);
  // Standard error goes to the test's own, while standard output stays readable for
  // waitForFirstPaint.
  m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

Board::~Board() {
  if (m_process.state() != QProcess::NotRunning) {
    m_process.kill();
    m_process.waitForFinished(3000);
  }
}

void Board::setEnv(const QString &name, const QString &value) {
  QProcessEnvironment env = m_process.processEnvironment();
  env.insert(name, value);
  m_process.setProcessEnvironment(env);
}

void Board::unsetEnv(const QString &name) {
  QProcessEnvironment env = m_process.processEnvironment();
  env.remove(name);
  m_process.setProcessEnvironment(env);
}

bool Board::start(const QStringList &extra) {
  // Cleared so that a marker from an earlier run of the same Board cannot satisfy the next wait.
  m_output.clear();
  QStringList args{QStringLiteral("--workspace"), m_workspace};
  if (m_japanese) args << QStringLiteral("--language") << QStringLiteral("ja");
  m_process.start(corkleBinary(), args + extra);
  return m_process.waitForStarted(5000);
}

QString Board::waitForWindow(int timeoutMs) {
  QString found;
  waitUntil(
      [&] {
        // Only windows wider than 100 pixels count, and the last one listed wins. An exited
        // process also ends the wait, leaving the result empty.
        for (const QString &id : m_x.visibleWindows(QStringLiteral("^Corkle$")))
          if (geometry(id).width() > 100) found = id;
        return !found.isEmpty() || m_process.state() != QProcess::Running;
      },
      timeoutMs);
  return found;
}

bool Board::waitForFirstPaint(int timeoutMs) {
  return waitUntil(
             [this] {
               // Output is accumulated across polls because the marker line may arrive split
               // between reads.
               m_output += m_process.readAllStandardOutput();
               return m_output.contains("first-paint\n") || m_process.state() != QProcess::Running;
             },
             timeoutMs) &&
         m_output.contains("first-paint\n");
}

QStringList Board::shownWindows(bool popups) const {
  // Searching by pid limits the results to windows of this board's process.
  const QString pid = QString::number(m_process.processId());
  QStringList found;
  for (const QString &id :
       m_x.run(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid})
           .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString info = m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    // Menus bypass the window manager; the board is the one window as
    // large as the screen's height.
    if (info.contains(QLatin1String("Override Redirect State: yes")) != popups) continue;
    // For dialogs, any window at least 600 pixels tall is taken as the board and skipped; e.g. a
    // 400-pixel-high dialog is kept.
    if (!popups && geometry(id).height() >= 600) continue;
    found << id;
  }
  return found;
}

QString Board::waitForPopup(int depth, int timeoutMs) {
  QStringList shown;
  // With depth 2, one open menu is not enough. The id returned is the first one xdotool lists, and
  // it is empty on timeout.
  waitUntil([&] { return (shown = shownWindows(true)).size() >= depth; }, timeoutMs);
  return shown.size() >= depth ? shown.value(0) : QString();
}

bool Board::waitForPopupGone(int timeoutMs) {
  return waitUntil([&] { return shownWindows(true).isEmpty(); }, timeoutMs);
}

QString Board::waitForDialog(int timeoutMs) {
  QStringList shown;
  waitUntil([&] { return !(shown = shownWindows(false)).isEmpty(); }, timeoutMs);
  return shown.value(0);
}

bool Board::waitForDialogGone(int timeoutMs) {
  return waitUntil([&] { return shownWindows(false).isEmpty(); }, timeoutMs);
}

QString Board::waitForMessageBox(int timeoutMs) {
  QString found;
  waitUntil(
      [&] {
        for (const QString &id : m_x.visibleWindows(QStringLiteral("^Corkle$"))) {
          const QRect r = geometry(id);
          // The size bounds exclude the board window: wider than 50, narrower than 1000 and lower
          // than 600 pixels.
          if (r.width() > 50 && r.width() < 1000 && r.height() < 600) found = id;
        }
        return !found.isEmpty() || m_process.state() != QProcess::Running;
      },
      timeoutMs);
  return found;
}

QRect Board::geometry(const QString &window) const {
  const QString info = m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
  auto value = [&info](const char *label) {
    // Each label is matched as "label:" followed by a possibly negative integer. A missing label
    // gives 0, so an unknown window yields an empty rectangle.
    const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
    return re.match(info).captured(1).toInt();
  };
  return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
               value("Height"));
}

int Board::terminate(int signal, int timeoutMs) {
  // A process that has already ended returns its last exit code, and no signal is sent.
  if (m_process.state() == QProcess::NotRunning) return m_process.exitCode();
  ::kill(static_cast<pid_t>(m_process.processId()), signal);
  if (!m_process.waitForFinished(timeoutMs)) return -1;
  // A timeout gives -1, and so does any signal that ends the process abnormally, since that is a
  // crash exit.
  return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QString keyOf(const QByteArray &ini, const QString &section, const QString &key) {
  const QString text = QString::fromLatin1(ini);
  // Latin-1 maps every byte to one character. The header must be exactly the section name in
  // brackets followed by CR LF.
  const qsizetype at = text.indexOf(QStringLiteral("[%1]\r\n").arg(section));
  if (at < 0) return {};
  // The CR LF that ends the header line lets the first key match; e.g. "[Memo1]\r\nLeft=103\r\n"
  // gives "103" for Left. The value stops at the next CR.
  const QRegularExpression re(QStringLiteral("\r\n%1=([^\r]*)\r\n").arg(QRegularExpression::escape(key)));
  const auto m = re.match(text, at);
  return m.hasMatch() ? m.captured(1) : QString();
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs) {
  // Events are processed between checks, and the result says whether the condition held before
  // time ran out.
  return QTest::qWaitFor(done, timeoutMs);
}

bool waitForFileChange(const QString &path, const QByteArray &from, int timeoutMs) {
  return waitUntil(
      [&] {
        QFile file(path);
        // A file that cannot be opened counts as unchanged, so a missing file keeps the wait
        // going.
        return file.open(QIODevice::ReadOnly) && file.readAll() != from;
      },
      timeoutMs);
}
