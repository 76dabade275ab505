/*
 * Delivers SIGTERM, SIGHUP and SIGINT on the event loop's thread. The handler writes the signal
 * number as one byte into one end of a socket pair. A QSocketNotifier on the other end reads that
 * byte and emits terminationRequested with it. The descriptors are global so the handler can reach
 * them, and the destructor puts the default handlers back.
 */
#include "SignalWatcher.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corkle {

namespace {
int g_fds[2] = {-1, -1};

void onSignal(int sig) {
  // Each of the three watched signal numbers fits in one byte.
  const unsigned char b = static_cast<unsigned char>(sig);
  // write is async-signal-safe; because that end is non-blocking, a full buffer drops the byte
  // instead of stalling the handler.
  [[maybe_unused]] auto n = ::write(g_fds[0], &b, 1);
}
} // namespace

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent) {
  // If the pair cannot be made, no notifier or handler is installed and the signals keep their
  // default action.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_fds) != 0) return;
  ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
  m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, [this] {
    unsigned char b = 0;
    if (::read(g_fds[1], &b, 1) == 1) Q_EMIT terminationRequested(b);
  });
  struct sigaction sa = {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  // SA_RESTART resumes system calls the signal interrupted instead of failing them with EINTR.
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT})
    ::sigaction(s, &sa, nullptr);
}

SignalWatcher::~SignalWatcher() {
  struct sigaction sa = {};
  sa.sa_handler = SIG_DFL;
  for (int s : {SIGTERM, SIGHUP, SIGINT})
    ::sigaction(s, &sa, nullptr);
}

} // namespace corkle
