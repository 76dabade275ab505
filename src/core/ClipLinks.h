#pragma once
// What running a clip's link does. Nothing here starts a program or opens a
// file: the rules return an action, and the board window carries it out
// (programs and documents through the Launcher, never through a shell).

#include "Board.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace corkle {

inline const char *const kMsgFileMissing = QT_TRANSLATE_NOOP("Messages", "指定したファイルは存在しません");
inline const char *const kMsgLinkNotSet = QT_TRANSLATE_NOOP("Messages", "実行の前にまず設定を!!");

// The three strings of a link: ExecFile, ExecDir, ExecDoc.
struct ClipLink {
  QString file;      // a program or document, or "!" and a command word
  QString directory; // the working directory of a program
  QString arguments; // the program's arguments, a document, or the command's argument
  bool operator==(const ClipLink &) const = default;
};

// Memos, labels, pictures and tables carry a link.
bool hasLinkFields(ClipKind kind);

// The clip's own link fields, as the link settings dialog edits them.
ClipLink linkFieldsOf(const ClipRecord &clip);
// The settings dialog's OK: the three texts as typed.
void setLinkFields(BoardModel &board, ClipRecord &clip, const ClipLink &link);
// The browse button: the directory of the chosen file, ending in "/".
QString directoryOfChosenFile(const QString &path);

// The link a clip runs. A table whose row link is on takes it from the cells
// of `tableRow` in its file, directory and arguments columns (cells beyond
// the table are empty). A column number that is not a whole number gives
// none, with that text in *notWhole.
std::optional<ClipLink> linkToRun(const ClipRecord &clip, int tableRow, QString *notWhole = nullptr);

// The absolute path of the existing regular file a link names, or empty.
// Relative names are taken from `baseDir` (the workspace folder), not from
// wherever the program was started.
using FileLookup = std::function<QString(const QString &)>;
FileLookup existingFileIn(const QString &baseDir);

struct LinkAction {
  enum class Kind {
    Nothing,
    Launch,       // the Launcher opens `path` with `arguments` in `directory`
    OpenDocument, // the desktop's handler opens `path`; never started as a program
    Message,      // show `message`
    PageJump,     // queue (`command`, `argument`) for after the mouse action
    OpenAsClip,   // open `path` as a new clip, then place it (placeOpenedClip)
    LoadWebPage,  // `target` (a web-page clip) goes to `path`
    LoadTable,    // `target` (a table) loads the CSV file `path`
  };
  Kind kind = Kind::Nothing;
  QString path;
  QString arguments;
  QString directory;
  QString message;
  QString command, argument;
  QString target;
  // OpenAsClip: the screen bounds the four numbers gave (left, top, width,
  // height); `notWhole` holds the first of them that is not a whole number.
  std::optional<std::array<int, 4>> screenBounds;
  QString notWhole;
};

// The link run from a clip's menu, a double-click or the keyboard.
LinkAction resolveClipLink(const BoardModel &board, const ClipLink &link, const FileLookup &lookup);

// A built-in command: "!" and a word ("PAGE", "OPEN", "LOAD"; any case and
// blanks around it). Also what a bookmark runs with "!Load" and an address.
LinkAction resolveLinkCommand(const BoardModel &board, const QString &command, const QString &argument,
                              const FileLookup &lookup);
// Whether `program` is one of those built-in commands, which run nothing.
bool isBuiltInLinkCommand(const QString &program);

// What "!Load" takes an address for: a web address and an existing page file
// (HTM, HTML, GIF) go to a web page, an existing CSV file to a table,
// anything else nowhere. A host without a scheme that no file answers to is
// a web address (https). `path` is the address, or the file found.
struct LoadChoice {
  enum class Into { Nothing, WebPage, Table };
  Into into = Into::Nothing;
  QString path;
};
LoadChoice loadChoiceOf(const QString &argument, const FileLookup &lookup);

// A program's arguments as it receives them: split at blanks as a shell
// would split them, quoted parts kept together, and nothing else done: no
// variables, no substitution, no redirection.
QStringList launchArguments(const QString &arguments);

// Carries out a PageJump: the jump itself waits for runPendingPageJump.
void queuePageJump(BoardModel &board, const LinkAction &action);

// After OpenAsClip: the current clip (the one just opened, else the one
// current before) takes the screen bounds less the board's origin, held
// inside the virtual desktop. A web page keeps its place. Returns false when
// one of the numbers was not a whole number (action.notWhole); the clip then
// keeps its place.
bool placeOpenedClip(BoardModel &board, const QString &openedKindWord, const LinkAction &action);

} // namespace corkle
