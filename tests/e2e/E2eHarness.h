#pragma once
// Runs the real board under a private Xvfb and drives it from outside.

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class XServer {
public:
  XServer();
  // A display another server already runs (a compositor's XWayland): it is
  // neither started nor stopped here.
  explicit XServer(const QString &display);
  ~XServer();
  bool ok() const { return m_external || m_process.state() == QProcess::Running; }
  QString display() const { return m_display; }
  QProcessEnvironment environment() const;
  // Runs a tool (xdotool, xwininfo, import) on this display.
  QString run(const QString &program, const QStringList &args, int timeoutMs = 5000) const;
  // Ids of the visible windows whose title matches the pattern.
  QStringList visibleWindows(const QString &titlePattern) const;

private:
  QProcess m_process;
  QString m_display;
  bool m_external = false;
};

class Board {
public:
  Board(const XServer &x, const QString &workspace);
  ~Board();
  bool start(const QStringList &extra = {});
  // An environment variable for the next start.
  void setEnv(const QString &name, const QString &value);
  // The board speaks Japanese, the language the tests read, whatever the
  // machine's locale; this lets the locale and the user's choice decide.
  void letLocaleChooseLanguage() { m_japanese = false; }
  // Leaves an environment variable out of the next start.
  void unsetEnv(const QString &name);
  // Waits for the board window; returns its id or empty.
  QString waitForWindow(int timeoutMs = 15000);
  // Waits until the board has painted itself once, loaded and ready for
  // the mouse and the keys.
  bool waitForFirstPaint(int timeoutMs = 15000);
  // Waits until `depth` pop-up menus of the program show (2: a menu and its
  // submenu); returns the id of one or empty.
  QString waitForPopup(int depth = 1, int timeoutMs = 5000);
  // Waits until no pop-up menu of the program shows.
  bool waitForPopupGone(int timeoutMs = 5000);
  // Waits for a dialog or message box of the program; returns its id or empty.
  QString waitForDialog(int timeoutMs = 5000);
  // Waits until the program shows no dialog or message box.
  bool waitForDialogGone(int timeoutMs = 5000);
  // Waits for a message box of the program (a small window with its title);
  // returns its id or empty.
  QString waitForMessageBox(int timeoutMs = 15000);
  QRect geometry(const QString &window) const;
  // Sends the signal and waits for the process to end; returns its exit code or -1.
  int terminate(int signal, int timeoutMs = 15000);
  QProcess &process() { return m_process; }

private:
  // The program's menus (`popups`) or its dialogs and message boxes.
  QStringList shownWindows(bool popups) const;

  const XServer &m_x;
  QString m_workspace;
  QProcess m_process;
  QByteArray m_output;
  bool m_japanese = true;
};

QString corkleBinary();

// Polls `done`, letting the test's own events run meanwhile (a server it
// runs, a process it reads), until it holds or the time is up.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000);
// Waits until the file's bytes are no longer `from`.
bool waitForFileChange(const QString &path, const QByteArray &from, int timeoutMs = 10000);

// A key's value in a section of a workspace file as saved (CR LF lines);
// empty when the section or the key is missing.
QString keyOf(const QByteArray &ini, const QString &section, const QString &key);
