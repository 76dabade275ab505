/*
 * Answers the command-line requests that need no board: help, version, and listing or restoring a
 * workspace's saved generations. runCommandLineTool first checks any --language value on the raw
 * arguments, then scans them for a tool option; only then does it make a QCoreApplication and a
 * parser. The workspace folder is resolved and a SaveHistory built on it, which listHistory prints
 * or restoreGeneration changes. Restoring holds the folder's SingleInstance, keeps what is there
 * now as a new generation, then puts the chosen one back.
 */
#include "CommandLine.h"

#include "IniFile.h"
#include "InterfaceLanguage.h"
#include "SaveHistory.h"
#include "SingleInstance.h"
#include "Workspace.h"
#include "WorkspaceLocation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace corkle {

namespace {

// BadArgument is for a value that cannot be used (language, generation number); Failure is for a
// folder that is missing, a running board or a history operation that fails.
enum ExitStatus { Success = 0, Failure = 1, BadArgument = 2 };

void printOut(const QString &text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}

void printError(const QString &text) {
  std::fputs((QStringLiteral("corkle: ") + text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// The value of --language, checked before anything starts: nothing when
// the option is not given, an empty text when its value is missing.
std::optional<QString> languageArgument(int argc, char *argv[]) {
  std::optional<QString> value;
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    // Anything after "--" is a file name, so an option-like word there is not read.
    if (a == "--") break;
    if (a == "--language")
      value = i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString();
    else if (a.startsWith("--language="))
      value = QString::fromLocal8Bit(a.mid(int(sizeof("--language=")) - 1));
  }
  return value;
}

// Decides from raw argv, before any application object exists; --workspace or --language alone
// answer false, so a board starts.
bool asksForTool(int argc, char *argv[]) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a == "--") break;
    if (a == "-h" || a == "--help" || a == "--version" || a == "--history" || a == "--restore" ||
        a.startsWith("--restore="))
      return true;
  }
  return false;
}

// A workspace file cut short by a save that did not finish, or missing:
// nothing of it is worth keeping before it is replaced.
bool holdsNoFinishedBoard(const QString &iniPath) {
  if (!QFileInfo::exists(iniPath)) return true;
  // A Version of "----" is taken as the mark of an unfinished save; any other value, or none at
  // all, counts as a finished board.
  return IniFile::load(iniPath).readString(QStringLiteral("General"), QStringLiteral("Version"), QString()) ==
         QLatin1String("----");
}

int listHistory(const SaveHistory &history) {
  const QList<Generation> gens = history.list();
  // An empty history is no error: the status is still Success.
  if (gens.isEmpty()) {
    printOut(QStringLiteral("No saved generations of %1\n")
                 .arg(QDir::toNativeSeparators(history.workspace().dir)));
    return Success;
  }
  for (const Generation &g : gens)
    printOut(QStringLiteral("%1  %2  %3 clips\n")
                 .arg(g.number, 4)
                 .arg(g.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                 .arg(g.clipCount));
  return Success;
}

int restoreGeneration(SaveHistory &history, const QString &numberText) {
  if (numberText.isEmpty()) {
    printError(QStringLiteral("--restore needs the number of a generation (see --history)"));
    return BadArgument;
  }
  bool ok = false;
  // An unreadable number and one the history does not have are both rejected before any lock is
  // taken or anything changes.
  const int number = numberText.toInt(&ok);
  if (!ok || !history.generation(number)) {
    printError(QStringLiteral("there is no saved generation %1 of %2")
                   .arg(numberText, QDir::toNativeSeparators(history.workspace().dir)));
    return BadArgument;
  }
  // Held until the end: no board starts on the folder while it changes.
  SingleInstance instance(history.workspace().dir);
  if (instance.running()) {
    printError(QStringLiteral("a board runs on %1; end it before restoring")
                   .arg(QDir::toNativeSeparators(history.workspace().dir)));
    return Failure;
  }
  QString error;
  // What is there now stays restorable, and keeping it must not prune the
  // generation to restore.
  history.keepFromPruning(number);
  // A failed keep only stops the restore when the current workspace file holds a finished board; a
  // missing or cut-short one has nothing worth keeping.
  if (history.keepGeneration(QStringLiteral("restore"), &error) == 0 &&
      !holdsNoFinishedBoard(history.workspace().iniPath())) {
    printError(error);
    return Failure;
  }
  if (!history.restore(number, &error)) {
    printError(error);
    return Failure;
  }
  printOut(QStringLiteral("Restored generation %1 into %2\n")
               .arg(number)
               .arg(QDir::toNativeSeparators(history.workspace().dir)));
  return Success;
}

} // namespace

// The language check runs even when a board is to start, so a bad value ends with status 2 before
// any window opens; nullopt means no tool was asked for.
std::optional<int> runCommandLineTool(int argc, char *argv[]) {
  if (const auto language = languageArgument(argc, argv); language && !languageFromCode(*language)) {
    printError(QStringLiteral("--language takes ja or en, not \"%1\"").arg(*language));
    return BadArgument;
  }
  if (!asksForTool(argc, argv)) return std::nullopt;
  // Only a QCoreApplication here: the tools need no display.
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Corkle"));
  QCoreApplication::setApplicationVersion(QStringLiteral("0.96"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A pin board on the desktop."));
  const QCommandLineOption workspaceOption(
      QStringLiteral("workspace"), QStringLiteral("Use DIR as the workspace folder."), QStringLiteral("DIR"));
  const QCommandLineOption historyOption(
      QStringLiteral("history"), QStringLiteral("List the saved generations of the workspace and exit."));
  const QCommandLineOption restoreOption(
      QStringLiteral("restore"),
      QStringLiteral("Put saved generation N back into the workspace and exit (no board may run on it)."),
      QStringLiteral("N"));
  const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Show this help and exit."));
  const QCommandLineOption versionOption(QStringLiteral("version"),
                                         QStringLiteral("Show the version and exit."));
  const QCommandLineOption languageOption(
      QStringLiteral("language"),
      QStringLiteral("Show the interface in LANG: ja (Japanese) or en (English), whatever the locale "
                     "or the settings say."),
      QStringLiteral("LANG"));
  parser.addOptions(
      {workspaceOption, languageOption, historyOption, restoreOption, helpOption, versionOption});
  parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to put on the board."),
                               QStringLiteral("[files...]"));
  // parse(), not process(): flags of the web engine are no error here either.
  parser.parse(QCoreApplication::arguments());

  if (parser.isSet(helpOption)) {
    printOut(parser.helpText());
    return Success;
  }
  if (parser.isSet(versionOption)) {
    printOut(QStringLiteral("Corkle 0.96\n"));
    return Success;
  }
  const QString given = parser.value(workspaceOption);
  // An empty --workspace is left to resolveWorkspaceDir; a given path that is no folder ends with
  // Failure.
  if (!given.isEmpty() && !QFileInfo(given).isDir()) {
    printError(QStringLiteral("no workspace folder %1").arg(QDir::toNativeSeparators(given)));
    return Failure;
  }
  SaveHistory history(WorkspacePaths{resolveWorkspaceDir(given, QCoreApplication::applicationDirPath())});
  // When both --restore and --history are given, the restore runs and nothing is listed.
  if (parser.isSet(restoreOption)) return restoreGeneration(history, parser.value(restoreOption));
  return listHistory(history);
}

} // namespace corkle
