// The platform the board starts on in X11 and Wayland sessions.
#include "SessionPlatform.h"

#include <QTest>

using namespace corkle;

// Registers SessionPlatform with Qt's meta-type system so that it can be a QTest data column and
// be read back with QFETCH in choice().
Q_DECLARE_METATYPE(corkle::SessionPlatform)

class TestSessionPlatform : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void choice_data();
  void choice();
};

// Each row gives the four environment values in the order choice() passes them to
// SessionEnvironment, then the argument list and the expected platform. Read together, the rows
// show four outcomes. With no Wayland mark the result is AsGiven. A Wayland display or session
// type plus an X11 display gives XWayland. A Wayland mark without an X11 display gives
// NativeWayland. Any platform the user names, in qtPlatform or after -platform or --platform,
// gives AsGiven.
void TestSessionPlatform::choice_data() {
  QTest::addColumn<QString>("waylandDisplay");
  QTest::addColumn<QString>("sessionType");
  QTest::addColumn<QString>("qtPlatform");
  QTest::addColumn<QString>("x11Display");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<SessionPlatform>("expected");

  // The argument list holds only the program name, so only the command-line rows carry a choice
  // through the arguments.
  const QStringList plain{"corkle"};
  const auto as = SessionPlatform::AsGiven;
  const auto xw = SessionPlatform::XWayland;
  const auto native = SessionPlatform::NativeWayland;
  QTest::newRow("x11 session") << ""
                               << "x11"
                               << ""
                               << ":0" << plain << as;
  QTest::newRow("no session type, x11 only") << ""
                                             << ""
                                             << ""
                                             << ":0" << plain << as;
  QTest::newRow("tty without any display") << ""
                                           << "tty"
                                           << ""
                                           << "" << plain << as;
  QTest::newRow("wayland display with xwayland") << "wayland-0"
                                                 << ""
                                                 << ""
                                                 << ":0" << plain << xw;
  QTest::newRow("wayland session type with xwayland") << ""
                                                      << "wayland"
                                                      << ""
                                                      << ":1" << plain << xw;
  // "Wayland" with a capital still counts as a Wayland session, so the session type is matched
  // without regard to case.
  QTest::newRow("session type in capitals") << ""
                                            << "Wayland"
                                            << ""
                                            << ":1" << plain << xw;
  QTest::newRow("both wayland marks") << "wayland-1"
                                      << "wayland"
                                      << ""
                                      << ":0" << plain << xw;
  QTest::newRow("wayland without xwayland") << "wayland-0"
                                            << "wayland"
                                            << ""
                                            << "" << plain << native;
  QTest::newRow("session type only, no xwayland") << ""
                                                  << "wayland"
                                                  << ""
                                                  << "" << plain << native;
  // A set qtPlatform wins over every session mark, even when the name it gives is "wayland".
  QTest::newRow("user chose wayland") << "wayland-0"
                                      << "wayland"
                                      << "wayland"
                                      << ":0" << plain << as;
  QTest::newRow("user chose xcb") << "wayland-0"
                                  << ""
                                  << "xcb"
                                  << ":0" << plain << as;
  QTest::newRow("user chose, no xwayland") << "wayland-0"
                                           << ""
                                           << "wayland"
                                           << "" << plain << as;
  QTest::newRow("-platform on the command line")
      << "wayland-0"
      << ""
      << ""
      << ":0" << QStringList{"corkle", "-platform", "wayland"} << as;
  // --platform still counts when other options such as --workspace /w come before it. With no X11
  // display, this row would otherwise be NativeWayland.
  QTest::newRow("--platform on the command line")
      << "wayland-0"
      << ""
      << ""
      << "" << QStringList{"corkle", "--workspace", "/w", "--platform", "xcb"} << as;
  // "-platform" as the last argument has no name after it. The row therefore falls back to the
  // session rule: wayland-0 with :0 gives XWayland.
  QTest::newRow("-platform without a name is no choice") << "wayland-0"
                                                         << ""
                                                         << ""
                                                         << ":0" << QStringList{"corkle", "-platform"} << xw;
}

// The four QString columns are passed in the order of SessionEnvironment's fields. Swapping two of
// them would still compile, so that order must be kept by hand.
void TestSessionPlatform::choice() {
  QFETCH(QString, waylandDisplay);
  QFETCH(QString, sessionType);
  QFETCH(QString, qtPlatform);
  QFETCH(QString, x11Display);
  QFETCH(QStringList, arguments);
  QFETCH(SessionPlatform, expected);
  const SessionEnvironment env{waylandDisplay, sessionType, qtPlatform, x11Display};
  QCOMPARE(chooseSessionPlatform(env, arguments), expected);
}

QTEST_GUILESS_MAIN(TestSessionPlatform)
#include "tst_sessionplatform.moc"
