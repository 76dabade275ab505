#include "DesktopBackground.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace corkle {

namespace {

// Runs a settings query and returns what it printed, or nothing when it is
// missing, fails or takes longer than 700 ms. Spawned rather than forked:
// a fork would mark every page of a board already read into memory
// copy-on-write, and the start-up would pay for each one it writes next.
QString runQuick(const QString &program, const QStringList &args) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return {};
  std::vector<QByteArray> argBytes{QFile::encodeName(path)};
  for (const QString &a : args)
    argBytes.push_back(a.toUtf8());
  std::vector<char *> argv;
  for (QByteArray &a : argBytes)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (failed != 0) {
    ::close(out[0]);
    return {};
  }

  QByteArray output;
  bool finished = false;
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const qint64 left = 700 - clock.elapsed();
    if (left <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, int(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      finished = true; // end of output: the query is done
      break;
    }
    output.append(buffer, n);
    if (output.size() > 64 * 1024) break; // no setting is that long
  }
  ::close(out[0]);
  if (!finished) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return QString::fromUtf8(output).trimmed();
}

class LinuxDesktopBackground final : public DesktopBackground {
public:
  ~LinuxDesktopBackground() override {
    if (m_finder.joinable()) m_finder.join();
  }
  void startFinding() override {
    // The finder first: while it runs, m_read is its to write.
    if (m_finder.joinable() || m_read) return;
    m_finder = std::thread([this] { read(); });
  }
  QString wallpaper() override {
    waitUntilRead();
    return m_path;
  }
  bool tiled() override {
    waitUntilRead();
    return m_tiled;
  }

private:
  void waitUntilRead() {
    if (m_finder.joinable())
      m_finder.join();
    else if (!m_read)
      read();
  }
  void read() {
    m_read = true;
    QString uri = runQuick(QStringLiteral("gsettings"),
                           {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                            QStringLiteral("picture-uri")});
    if (uri.size() >= 2 && uri.startsWith(QLatin1Char('\'')) && uri.endsWith(QLatin1Char('\'')))
      uri = uri.mid(1, uri.size() - 2);
    if (!uri.isEmpty()) {
      const QString path = QUrl(uri).isLocalFile() ? QUrl(uri).toLocalFile() : uri;
      if (QFileInfo(path).isFile()) m_path = path;
      const QString options = runQuick(QStringLiteral("gsettings"),
                                       {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                                        QStringLiteral("picture-options")});
      m_tiled = options.contains(QLatin1String("wallpaper"));
      if (!m_path.isEmpty()) return;
    }
    const QString xfce =
        runQuick(QStringLiteral("xfconf-query"),
                 {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                  QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image")});
    if (QFileInfo(xfce).isFile()) m_path = xfce;
  }

  // Set by read(), on the finder thread when there is one: read by this
  // one only after it has joined that thread.
  bool m_read = false;
  QString m_path;
  bool m_tiled = false;
  std::thread m_finder;
};

} // namespace

std::unique_ptr<DesktopBackground> makeDesktopBackground() {
  return std::make_unique<LinuxDesktopBackground>();
}

} // namespace corkle
