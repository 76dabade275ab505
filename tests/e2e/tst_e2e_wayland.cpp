// The board in a Wayland session: it runs through XWayland as a desktop-type
// X11 window, and typing reaches its clips. The compositor is weston, drawn
// into a private Xvfb (its headless output has no seat, and XWayland cannot
// take synthetic input without one).
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

using testfiles::readAll;
using testfiles::writeBytes;

class TestE2eWayland : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void boardRunsThroughXWayland();
};

void TestE2eWayland::boardRunsThroughXWayland() {
  if (QStandardPaths::findExecutable("weston").isEmpty() ||
      QStandardPaths::findExecutable("Xwayland").isEmpty())
    QSKIP("weston or Xwayland is not installed");
  XServer x;
  QVERIFY(x.ok());
  QTemporaryDir runtime;
  QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QString socket = QStringLiteral("corkle-test-%1").arg(getpid());

  QProcess weston;
  QProcessEnvironment westonEnv = x.environment();
  westonEnv.insert("XDG_RUNTIME_DIR", runtime.path());
  weston.setProcessEnvironment(westonEnv);
  weston.setProcessChannelMode(QProcess::MergedChannels);
  weston.start("weston", {"--backend=x11-backend.so", "--use-pixman", "--width=1280", "--height=800",
                          "--xwayland", "--socket=" + socket, "--idle-time=0", "--no-config"});
  QVERIFY(weston.waitForStarted(5000));
  // XWayland starts with its first client; weston says where it listens.
  QString xwayland;
  QByteArray westonLog;
  QVERIFY2(waitUntil(
               [&] {
                 westonLog += weston.readAll();
                 const auto m =
                     QRegularExpression("listening on display (:\\d+)").match(QString::fromUtf8(westonLog));
                 if (m.hasMatch()) xwayland = m.captured(1);
                 return !xwayland.isEmpty() || weston.state() != QProcess::Running;
               },
               15000) &&
               !xwayland.isEmpty(),
           westonLog.constData());

  QTemporaryDir ws;
  writeBytes(ws.filePath("Corkle.INI"), "[General]\r\nMemoNum=1\r\n[Window]\r\nGridEnable=0\r\n"
                                        "[Memo1]\r\nLeft=100\r\nTop=100\r\nWidth=300\r\nHeight=150\r\n");
  writeBytes(ws.filePath("LocalDoc/Memo1.TXT"), "start");
  QProcess board;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.insert("WAYLAND_DISPLAY", socket);
  env.insert("XDG_SESSION_TYPE", "wayland");
  env.insert("DISPLAY", xwayland);
  env.insert("CORKLE_STARTUP_PROBE", "1");
  QTemporaryDir state; // the save history, never the user's own
  env.insert("XDG_STATE_HOME", state.path());
  board.setProcessEnvironment(env);
  board.start(corkleBinary(), {"--workspace", ws.path()});
  QVERIFY(board.waitForStarted(5000));
  QByteArray out, err;
  QVERIFY(waitUntil(
      [&] {
        out += board.readAllStandardOutput();
        return out.contains("first-paint\n") || board.state() != QProcess::Running;
      },
      20000));
  err += board.readAllStandardError();
  QVERIFY2(out.contains("first-paint\n"), err.constData());
  QCOMPARE(err.count("runs through XWayland"), 1);

  // An X11 window on XWayland, of the desktop type.
  const auto onXWayland = [&](const QStringList &args) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("DISPLAY", xwayland);
    p.setProcessEnvironment(e);
    p.start(args.first(), args.mid(1));
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  QString window;
  QVERIFY(waitUntil([&] {
    window = onXWayland({"xdotool", "search", "--onlyvisible", "--name", "^Corkle$"}).section('\n', 0, 0);
    return !window.isEmpty();
  }));
  QVERIFY(
      onXWayland({"xprop", "-id", window, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_DESKTOP"));

  // Input comes through the compositor's seat: weston's output is a window
  // at the Xvfb's origin, so its points are XWayland's.
  const QString geometry = onXWayland({"xdotool", "getwindowgeometry", window});
  const auto at = QRegularExpression("Position: (\\d+),(\\d+)").match(geometry);
  QVERIFY2(at.hasMatch(), qPrintable(geometry));
  const int left = at.captured(1).toInt(), top = at.captured(2).toInt();
  x.run("xdotool", {"mousemove", QString::number(left + 200), QString::number(top + 150), "click", "1"});
  x.run("xdotool", {"key", "ctrl+End"});
  x.run("xdotool", {"type", "--delay", "20", " through XWayland"});
  x.run("xdotool", {"key", "ctrl+s"});
  QVERIFY(waitForFileChange(ws.filePath("LocalDoc/Memo1.TXT"), "start"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Memo1.TXT")).trimmed(), QByteArray("start through XWayland"));

  board.kill();
  board.waitForFinished(5000);
  weston.terminate();
  QVERIFY(weston.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestE2eWayland)
#include "tst_e2e_wayland.moc"
