#include "BackgroundLoad.h"
#include "BoardWindow.h"
#include "Clipboard.h"
#include "CommandLine.h"
#include "DesktopBackground.h"
#include "InterfaceTranslation.h"
#include "Launcher.h"
#include "Messages.h"
#include "Painting.h"
#include "SessionPlatform.h"
#include "SignalWatcher.h"
#include "SingleInstance.h"
#include "TrayIcon.h"
#include "WebEngineLoader.h"
#include "Workspace.h"
#include "WorkspaceLocation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>
#include <csignal>
#include <unistd.h>

int main(int argc, char *argv[]) {
  // Help, version and the save history answer before any window or lock.
  if (const auto status = corkle::runCommandLineTool(argc, argv)) return *status;
  corkle::prepareSessionPlatform(argc, argv);
  corkle::prepareForWebEngine();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corkle"));
  QApplication::setApplicationVersion(QStringLiteral("0.96"));
  QApplication::setQuitOnLastWindowClosed(false);

  QCommandLineParser parser;
  const QCommandLineOption workspaceOption(
      QStringLiteral("workspace"), QStringLiteral("Use DIR as the workspace folder."), QStringLiteral("DIR"));
  parser.addOption(workspaceOption);
  const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("ja or en."),
                                          QStringLiteral("LANG"));
  parser.addOption(languageOption);
  parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to put on the board."));
  // parse(), not process(): the web engine's own flags must pass.
  parser.parse(QApplication::arguments());
  corkle::installInterfaceLanguage(
      corkle::chooseInterfaceLanguage(parser.value(languageOption), corkle::storedLanguageChoice(),
                                      corkle::currentLocaleEnvironment(), QLocale::system().uiLanguages()));

  const QString dir =
      corkle::resolveWorkspaceDir(parser.value(workspaceOption), QApplication::applicationDirPath());
  corkle::SingleInstance instance(dir);
  // Paths as this start sees them: the running board may have another
  // working folder. Addresses stay as they are.
  QStringList files;
  for (const QString &f : parser.positionalArguments())
    files << (f.contains(QLatin1String("://")) ? f : QFileInfo(f).absoluteFilePath());
  if (instance.running()) {
    // The running board takes the files; with none, it is only asked
    // whether it answers.
    if (instance.handOver(files)) return 0;
    const QString why =
        QCoreApplication::translate(
            "Startup", "このワークスペースでは別の Corkle が動いていますが、応答がありません。\n%1")
            .arg(QDir::toNativeSeparators(dir));
    qWarning("Corkle: another board runs on %s but does not answer; this start ends.", qPrintable(dir));
    corkle::showError(nullptr, why);
    return 1;
  }
  instance.listen();

  // The services first, while the process is small: the tray's session-bus
  // connection may start a helper process, and a process forked after the
  // board's file is read would make every page of it copy-on-write, paid
  // again on the next write to each.
  corkle::installFontSubstitutions();
  corkle::SignalWatcher signalWatcher;
  corkle::BoardWindow::Services services{corkle::makeDesktopBackground(), corkle::makeLauncher(),
                                         corkle::makeClipboard(), corkle::makeTrayIcon()};
  services.webViews = corkle::webEngineViews();

  // The workspace is read and its board built on other cores while this
  // one makes the window and shows the splash; the window takes the board,
  // and the window type the file asks for, before it is first shown.
  auto load =
      std::make_unique<corkle::BackgroundLoad>(corkle::WorkspacePaths{dir}, corkle::primaryScreenInfo());
  corkle::BoardWindow board(dir, /*hideIcon, until the load tells*/ true, std::move(services));
  board.useStartLoad(std::move(load));
  QObject::connect(&signalWatcher, &corkle::SignalWatcher::terminationRequested, &board,
                   [&board](int sig) { board.requestTermination(sig == SIGHUP); });
  QObject::connect(&instance, &corkle::SingleInstance::filesReceived, &board,
                   &corkle::BoardWindow::receiveFiles);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &board,
                   [&board](QSessionManager &) { board.requestTermination(true); });
  // Ends every running event loop: the main loop, and a modal dialog or a
  // start-up message that is open when the close path finishes.
  QObject::connect(&board, &corkle::BoardWindow::ended, &app, [] { QCoreApplication::exit(0); });
  // For the tests: the autosave period in milliseconds instead of the
  // workspace's AutoSaveTime minutes.
  if (const int ms = qEnvironmentVariableIntValue("CORKLE_TEST_AUTOSAVE_MS"); ms > 0)
    board.setAutoSavePeriodForTests(ms);
  board.receiveFiles(files);
  board.loadAndShow();
  // Closed before the main loop ever ran (a termination during the start):
  // the loop would never be told to end.
  if (board.boardClosing()) return 0;
  return QApplication::exec();
}
