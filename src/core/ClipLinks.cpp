/*
 * Turns a clip's link fields into a LinkAction without running anything. resolveClipLink looks the
 * file up through a FileLookup, usually existingFileIn on the workspace folder. It gives a launch,
 * an open document or a message, or, for a "!" word, what resolveLinkCommand makes of it. OPEN and
 * LOAD parse their argument into a clip to open or a target to load. PAGE is only recorded;
 * queuePageJump stores it for later, and placeOpenedClip moves the newly current clip once an
 * OpenAsClip action has been carried out.
 */
#include "ClipLinks.h"

#include "ListHelpers.h"
#include "WebAddresses.h"
#include "WholeNumbers.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <algorithm>

namespace corkle {

bool hasLinkFields(ClipKind kind) {
  return kind == ClipKind::Memo || kind == ClipKind::Label || kind == ClipKind::Image ||
         kind == ClipKind::Table;
}

ClipLink linkFieldsOf(const ClipRecord &c) {
  return {c.execFile, c.execDir, c.execDoc};
}

void setLinkFields(BoardModel &b, ClipRecord &c, const ClipLink &link) {
  // An unchanged link returns early, so no Link change is announced.
  if (linkFieldsOf(c) == link) return;
  c.execFile = link.file;
  c.execDir = link.directory;
  c.execDoc = link.arguments;
  b.announceChanged(&c, ClipChange::Link);
}

QString directoryOfChosenFile(const QString &path) {
  QString dir = QFileInfo(path).absolutePath();
  // The folder gets a trailing "/": "/work/tool.exe" gives "/work/", while the root, which already
  // ends in "/", is not doubled.
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

std::optional<ClipLink> linkToRun(const ClipRecord &c, int row, QString *notWhole) {
  // Clips other than tables, and tables whose row link is off, run their own three fields.
  if (c.kind != ClipKind::Table) return linkFieldsOf(c);
  const auto &t = static_cast<const TableRecord &>(c);
  if (!t.rowLink) return linkFieldsOf(c);
  QString cells[3];
  const QString *columns[3] = {&t.fileCol, &t.dirCol, &t.docCol};
  for (int i = 0; i < 3; ++i) {
    const std::optional<int> col = wholeNumberOf(*columns[i]);
    if (!col) {
      // The columns are checked in file, directory, arguments order; the first one that is not a
      // whole number is reported and no link is returned.
      if (notWhole) *notWhole = *columns[i];
      return std::nullopt;
    }
    // Column numbers count from 1.
    const int index = *col - 1;
    // A file column of "2" reads the second cell of the row; a row or column outside the table
    // leaves that string empty.
    if (row >= 0 && row < t.cells.size() && index >= 0 && index < t.cells.at(row).size())
      cells[i] = t.cells.at(row).at(index);
  }
  return ClipLink{cells[0], cells[1], cells[2]};
}

FileLookup existingFileIn(const QString &baseDir) {
  return [baseDir](const QString &name) -> QString {
    // An empty name never matches, so the lookup cannot return the base folder itself.
    if (name.isEmpty()) return {};
    const QFileInfo fi(QDir(baseDir).filePath(name));
    // Folders and missing paths give an empty result.
    return fi.isFile() ? fi.absoluteFilePath() : QString();
  };
}

namespace {

LinkAction message(const char *text) {
  LinkAction a;
  a.kind = LinkAction::Kind::Message;
  a.message = QCoreApplication::translate("Messages", text);
  return a;
}

LinkAction launch(const QString &path, const QString &arguments, const QString &directory) {
  LinkAction a;
  a.kind = LinkAction::Kind::Launch;
  a.path = path;
  a.arguments = arguments;
  a.directory = directory;
  return a;
}

LinkAction openCommand(const QString &argument, const FileLookup &lookup) {
  // A path with blanks is written in double quotes.
  const QStringList items = splitFields(QStringLiteral(" "), argument);
  LinkAction a;
  // With no name, the action stays Nothing.
  if (items.first().isEmpty()) return a;
  a.kind = LinkAction::Kind::OpenAsClip;
  const QString found = lookup(items.first());
  // A name no file answers to is passed on as typed.
  a.path = found.isEmpty() ? items.first() : found;
  // Bounds are read only when there are exactly five items, the name and four numbers; any other
  // count opens the clip unplaced.
  if (items.size() != 5) return a;
  std::array<int, 4> bounds{};
  for (int i = 0; i < 4; ++i) {
    const std::optional<int> n = wholeNumberOf(items.at(i + 1));
    // The first number that is not whole is kept in notWhole, and no bounds are set.
    if (!n) {
      a.notWhole = items.at(i + 1);
      return a;
    }
    bounds[static_cast<size_t>(i)] = *n;
  }
  a.screenBounds = bounds;
  return a;
}

// The clip of the kind that receives a load: the current one when it is on
// the page, else the first of the page's clip order.
QString loadTarget(const BoardModel &b, ClipKind kind) {
  const QStringList page = b.clipsOnPage();
  const QString current = b.currentOf(kind);
  // The current clip is used only if it lies on the page shown.
  if (!current.isEmpty() && page.contains(current)) return current;
  for (const QString &name : page)
    if (kindOfName(name) == kind) return name;
  return {};
}

LinkAction loadCommand(const BoardModel &b, const QString &argument, const FileLookup &lookup) {
  LinkAction a;
  const LoadChoice choice = loadChoiceOf(argument, lookup);
  if (choice.into == LoadChoice::Into::Nothing) return a;
  const bool table = choice.into == LoadChoice::Into::Table;
  a.target = loadTarget(b, table ? ClipKind::Table : ClipKind::WebPage);
  // When the page has no clip of the wanted kind, the action stays Nothing.
  if (a.target.isEmpty()) return a;
  a.kind = table ? LinkAction::Kind::LoadTable : LinkAction::Kind::LoadWebPage;
  a.path = choice.path;
  return a;
}

// A host without a scheme ("www.example.com", "example.com/page") is a web
// address; a name that reads as a missing page, table or memo file stays one.
LoadChoice webAddressOfHost(const QString &argument) {
  const QString web = pageAddressFrom(argument);
  // Only an https address built by pageAddressFrom from an argument that had no scheme of its own
  // counts.
  if (!web.startsWith(QLatin1String("https://")) || !schemeOf(argument).isEmpty()) return {};
  // The last part of the host decides: "notes.csv" gives "CSV", so without a "/" it is taken as a
  // missing file, not a web address.
  const QString ending = QUrl(web).host().section(QLatin1Char('.'), -1).toUpper();
  if (!argument.contains(QLatin1Char('/')) &&
      (ending == QLatin1String("CSV") || ending == QLatin1String("TXT") || pageExtensions().contains(ending)))
    return {};
  return {LoadChoice::Into::WebPage, web};
}

} // namespace

LoadChoice loadChoiceOf(const QString &argument, const FileLookup &lookup) {
  const QString head = argument.left(8).toUpper();
  if (head.startsWith(QLatin1String("HTTP://")) || head.startsWith(QLatin1String("HTTPS://")))
    return {LoadChoice::Into::WebPage, argument};
  // An existing file is looked for before the host rule, so a file wins over a web address of the
  // same name.
  const QString path = lookup(argument);
  if (path.isEmpty()) return webAddressOfHost(argument);
  const QString ext = QFileInfo(path).suffix().toUpper();
  if (ext == QLatin1String("CSV")) return {LoadChoice::Into::Table, path};
  if (pageExtensions().contains(ext)) return {LoadChoice::Into::WebPage, path};
  // An existing file with any other extension loads nowhere.
  return {};
}

QStringList launchArguments(const QString &arguments) {
  // Quoted parts stay as one argument, and the quotes themselves are dropped.
  return QProcess::splitCommand(arguments);
}

LinkAction resolveClipLink(const BoardModel &b, const ClipLink &link, const FileLookup &lookup) {
  if (!link.file.isEmpty()) {
    const QString found = lookup(link.file);
    // A file that exists is launched even when its name starts with "!"; a "!" name becomes a
    // command only when no file answers to it.
    if (!found.isEmpty()) return launch(found, link.arguments, link.directory);
    if (link.file.startsWith(QLatin1Char('!')))
      return resolveLinkCommand(b, link.file, link.arguments, lookup);
    return message(kMsgFileMissing);
  }
  // A link that names only a document opens it, whatever the file holds.
  const QString document = lookup(link.arguments);
  if (!document.isEmpty()) {
    LinkAction a;
    a.kind = LinkAction::Kind::OpenDocument;
    a.path = document;
    return a;
  }
  return message(kMsgLinkNotSet);
}

LinkAction resolveLinkCommand(const BoardModel &b, const QString &command, const QString &argument,
                              const FileLookup &lookup) {
  // The word after "!" is compared in upper case, so "!Page" and "!PAGE" match alike.
  const QString word = trimControls(command.mid(1)).toUpper();
  if (word == QLatin1String("PAGE")) {
    LinkAction a;
    a.kind = LinkAction::Kind::PageJump;
    a.command = command;
    a.argument = argument;
    return a;
  }
  if (word == QLatin1String("OPEN")) return openCommand(argument, lookup);
  if (word == QLatin1String("LOAD")) return loadCommand(b, argument, lookup);
  // An unknown word gives Nothing.
  return {};
}

bool isBuiltInLinkCommand(const QString &program) {
  if (!program.startsWith(QLatin1Char('!'))) return false;
  const QString word = trimControls(program.mid(1)).toUpper();
  return word == QLatin1String("PAGE") || word == QLatin1String("OPEN") || word == QLatin1String("LOAD");
}

void queuePageJump(BoardModel &b, const LinkAction &action) {
  if (action.kind != LinkAction::Kind::PageJump) return;
  b.pendingLinkCommands.emplace_back(action.command, action.argument);
}

bool placeOpenedClip(BoardModel &b, const QString &kindWord, const LinkAction &action) {
  // Actions other than OpenAsClip have nothing to place and count as success.
  if (action.kind != LinkAction::Kind::OpenAsClip) return true;
  if (!action.screenBounds && action.notWhole.isEmpty()) return true; // no numbers given
  // A web page keeps its place, whatever its numbers; the kind word matches in any case.
  if (kindWord.compare(QLatin1String("HTML"), Qt::CaseInsensitive) == 0) return true;
  if (!action.notWhole.isEmpty()) return false;
  ClipRecord *c = b.currentClip();
  // With no current clip there is nothing to move, and the call still succeeds.
  if (!c) return true;
  const auto &s = *action.screenBounds;
  // Far-off numbers are held well inside int before the desktop limits apply.
  constexpr qint64 far = 1'000'000'000;
  // The subtraction is done in 64 bits and then held to plus or minus one billion, so an extreme
  // bound such as -2147483648 minus a window left of 100 becomes -1000000000 rather than
  // overflowing.
  int left = static_cast<int>(std::clamp<qint64>(qint64(s[0]) - b.window.left(), -far, far));
  int top = static_cast<int>(std::clamp<qint64>(qint64(s[1]) - b.window.top(), -far, far));
  int width = s[2], height = s[3];
  clampClipBounds(virtualDesk(b), left, top, width, height);
  // Bounds that change nothing return without announcing Geometry.
  if (left == c->left && top == c->top && width == c->width && height == c->height) return true;
  c->left = left;
  c->top = top;
  c->width = width;
  c->height = height;
  b.announceChanged(c, ClipChange::Geometry);
  return true;
}

} // namespace corkle
