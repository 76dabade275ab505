#pragma once
// Runs the real board under a private Xvfb and drives it from outside.

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XServer {
public:
  XServer();
  ~XServer();
  bool ok() const { return m_process.state() == QProcess::Running; }
  QString display() const { return m_display; }
  QProcessEnvironment environment() const;
  // Runs a tool (xdotool, xwininfo, import) on this display.
  QString run(const QString &program, const QStringList &args, int timeoutMs = 5000) const;
  // Ids of the visible windows whose title matches the pattern.
  QStringList visibleWindows(const QString &titlePattern) const;

private:
  QProcess m_process;
  QString m_display;
};

class Board {
public:
  Board(const XServer &x, const QString &workspace);
  ~Board();
  bool start(const QStringList &extra = {});
  // An environment variable for the next start.
  void setEnv(const QString &name, const QString &value);
  // Waits for the board window; returns its id or empty.
  QString waitForWindow(int timeoutMs = 15000);
  // Waits for a message box of the program (a small window with its title);
  // returns its id or empty.
  QString waitForMessageBox(int timeoutMs = 15000);
  QRect geometry(const QString &window) const;
  // Sends the signal and waits for the process to end; returns its exit code or -1.
  int terminate(int signal, int timeoutMs = 15000);
  QProcess &process() { return m_process; }

private:
  const XServer &m_x;
  QString m_workspace;
  QProcess m_process;
};

QString corkleBinary();

// A key's value in a section of a workspace file as saved (CR LF lines);
// empty when the section or the key is missing.
QString keyOf(const QByteArray &ini, const QString &section, const QString &key);
