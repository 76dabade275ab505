/*
 * Chooses the Qt platform plugin before the application object exists, because Qt reads
 * QT_QPA_PLATFORM when it starts. chooseSessionPlatform decides from environment values and
 * arguments alone. prepareSessionPlatform reads the real environment, sets the variable and warns
 * on stderr. For a native Wayland start it also registers a pre-routine that queues an information
 * box for the event loop.
 */
#include "SessionPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace corkle {

namespace {

// Qt takes "-platform NAME" and "--platform NAME".
bool platformOnCommandLine(const QStringList &arguments) {
  // Starts at 1 to skip the program's name and stops one short of the end, since the flag needs a
  // name after it; a trailing "-platform" does not count.
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
    if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
      return true;
  return false;
}

void showNativeWaylandNotice() {
  auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Corkle"),
                              QCoreApplication::translate("SessionPlatform",
                                                          "Wayland のセッションで XWayland が使えないため、"
                                                          "ボードを他のウィンドウの下に置いておけません。\n"
                                                          "ボードは通常のウィンドウとして開きます。"));
  // The box has no parent, so closing it is what frees it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

// Runs as the application object is made: the notice waits for its loop.
void queueNativeWaylandNotice() {
  QMetaObject::invokeMethod(qApp, &showNativeWaylandNotice, Qt::QueuedConnection);
}

} // namespace

SessionPlatform chooseSessionPlatform(const SessionEnvironment &env, const QStringList &arguments) {
  // Either sign marks a Wayland session: a non-empty WAYLAND_DISPLAY, or XDG_SESSION_TYPE equal to
  // "wayland" in any letter case.
  const bool wayland = !env.waylandDisplay.isEmpty() ||
                       env.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
  // A platform the user set in QT_QPA_PLATFORM or on the command line is left as given.
  if (!wayland || !env.qtPlatform.isEmpty() || platformOnCommandLine(arguments))
    return SessionPlatform::AsGiven;
  // XWayland counts as present exactly when DISPLAY is set.
  return env.x11Display.isEmpty() ? SessionPlatform::NativeWayland : SessionPlatform::XWayland;
}

void prepareSessionPlatform(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  const SessionEnvironment env{qEnvironmentVariable("WAYLAND_DISPLAY"),
                               qEnvironmentVariable("XDG_SESSION_TYPE"),
                               qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY")};
  switch (chooseSessionPlatform(env, arguments)) {
  case SessionPlatform::AsGiven:
    return;
  case SessionPlatform::XWayland:
    qputenv("QT_QPA_PLATFORM", "xcb");
    qWarning("Corkle: Wayland session: the board runs through XWayland so that it can stay beneath "
             "other windows (set QT_QPA_PLATFORM to choose another platform).");
    return;
  case SessionPlatform::NativeWayland:
    // Qt would otherwise try X11 first on some desktops, and there is none.
    qputenv("QT_QPA_PLATFORM", "wayland");
    qWarning("Corkle: Wayland session without XWayland (DISPLAY is not set): the board opens as an "
             "ordinary window and cannot stay beneath other windows.");
    // The pre-routine runs while QCoreApplication is being constructed, so qApp exists by the time
    // the notice is queued.
    qAddPreRoutine(&queueNativeWaylandNotice);
    return;
  }
}

} // namespace corkle
