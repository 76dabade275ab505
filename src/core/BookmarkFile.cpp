/*
 * Reads, writes and edits bookmark files, which hold one header line and then one entry per line
 * of five comma-separated fields. Single lines are built by bookmarkLine and split by
 * bookmarkEntryOfLine. readBookmarkText walks the decoded text, passes over blank lines and stops
 * at the first short line, recording where it stopped. Writing renders the header plus every entry
 * in the encoding and line ends of the file it replaces. BookmarkCollection is the editor's list
 * in memory: it is filled from bookmark or shortcut files and saved whole through
 * writeBookmarkFile.
 */
#include "BookmarkFile.h"

#include "AttributeText.h"
#include "Clip.h"
#include "FileLimits.h"
#include "ListHelpers.h"
#include "NewClips.h"
#include "TextCodec.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace corkle {

namespace {

// Only used to put a header in front of text that has no filled line, whatever line ends the rest
// of that text uses.
const QString kCrLf = QStringLiteral("\r\n");

// A line holding nothing but control characters counts as blank.
bool isBlank(const QString &line) {
  return trimControls(line).isEmpty();
}

// ",,,," is false and "a,,,," is true. The header line itself has a non-empty field, so a file
// holding just the header already counts as filled.
bool hasNonEmptyField(const QString &line) {
  const QStringList fields = splitFields(QStringLiteral(","), line);
  return std::any_of(fields.cbegin(), fields.cend(), [](const QString &f) { return !f.isEmpty(); });
}

// Anything but a full read within kSmallFileLimit fills *error, when given, from the FileRead
// result.
bool readWhole(const QString &path, QByteArray *bytes, QString *error) {
  const FileRead result = readFileUpTo(path, kSmallFileLimit, bytes);
  if (result == FileRead::Read) return true;
  if (error) *error = fileReadMessage(result, path, kSmallFileLimit);
  return false;
}

} // namespace

QString bookmarkHeader() {
  return QStringLiteral(",タイトル,,,URL");
}

QString bookmarkProgram() {
  return QStringLiteral("!Load");
}

// Nothing is quoted, so a title "A,B" gives "key,A,B,!Load,,addr". Read back, that line has title
// "A", program "B" and an empty address.
QString bookmarkLine(const BookmarkEntry &e) {
  return QStringList{e.launchKey, e.title, e.program, e.reserved, e.address}.join(QLatin1Char(','));
}

BookmarkEntry bookmarkEntryForPage(const QString &title, const QString &address) {
  return {QString(), title, bookmarkProgram(), QString(), address};
}

// Fields after the fifth are dropped; fewer than five give nothing, which stops readBookmarkText.
std::optional<BookmarkEntry> bookmarkEntryOfLine(const QString &line) {
  const QStringList f = splitFields(QStringLiteral(","), line);
  if (f.size() < 5) return std::nullopt;
  return BookmarkEntry{f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)};
}

QStringList bookmarkTextLines(const QString &text) {
  // "\r\n" comes first in the alternation, so CR LF is one break, not two: "a\r\nb\r\n" splits to
  // "a", "b", "" and the trailing empty line is removed.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(breaks);
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

BookmarkReading readBookmarkText(const QString &text) {
  BookmarkReading reading;
  const QStringList lines = bookmarkTextLines(text);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (isBlank(lines.at(i))) continue;
    const auto entry = bookmarkEntryOfLine(lines.at(i));
    if (!entry) {
      reading.stoppedAtLine = int(i + 1);
      break;
    }
    reading.entries.append(*entry);
  }
  return reading;
}

QString bookmarkLineError(const QString &path, int line) {
  return QCoreApplication::translate(
             "BookmarkFile", "ブックマークファイル %1 の %2 行目は項目が足りないため、以降を読み込めません")
      .arg(path)
      .arg(line);
}

bool readBookmarkFile(const QString &path, BookmarkReading *reading, QString *error) {
  QByteArray bytes;
  if (!readWhole(path, &bytes, error)) return false;
  *reading = readBookmarkText(decodeProfileText(bytes));
  return true;
}

namespace {
QByteArray bookmarkFileBytesAs(const QList<BookmarkEntry> &entries, const EntryFileFormat &format) {
  const QString lineEnd = QString::fromLatin1(format.lineEnd);
  QString text = bookmarkHeader() + lineEnd;
  for (const BookmarkEntry &e : entries)
    text += bookmarkLine(e) + lineEnd;
  // Any encoding other than UTF-8 is written as CP932.
  return format.encoding == TextEncoding::Utf8 ? text.toUtf8() : encodeCp932(text);
}
} // namespace

QByteArray bookmarkFileBytes(const QList<BookmarkEntry> &entries) {
  return bookmarkFileBytesAs(entries, EntryFileFormat());
}

bool writeBookmarkFile(const QString &path, const QList<BookmarkEntry> &entries, QString *error) {
  // A file edited on Linux keeps its encoding and line ends.
  QByteArray old;
  // A missing, unreadable or oversized file keeps the default format.
  EntryFileFormat format;
  if (QFileInfo::exists(path) && readFileUpTo(path, kSmallFileLimit, &old) == FileRead::Read)
    format = entryFileFormatOf(old);
  return writeDataFile(path, bookmarkFileBytesAs(entries, format), error);
}

// Case is ignored, so "list.csv" and "C:\\B\\LIST.CSV" both count; only http and https addresses
// are excluded.
bool isNestedBookmarkFile(const QString &address) {
  const QString upper = address.toUpper();
  if (upper.startsWith(QLatin1String("HTTP://")) || upper.startsWith(QLatin1String("HTTPS://"))) return false;
  return upper.endsWith(QLatin1String(".CSV"));
}

QString nestedBookmarkPath(const QString &address, const QString &namingFile) {
  // A relative address is joined to the naming file's folder: "sub/b.csv" named by "/d/a.csv"
  // gives "/d/sub/b.csv".
  if (QFileInfo(address).isAbsolute()) return address;
  return QFileInfo(namingFile).dir().filePath(address);
}

QString bookmarkLabelAttributeText(const QString &title, const QString &address) {
  // The paste reads a value up to the next "=": an address with a query
  // ("?a=1") would arrive cut. A quoted value keeps its "=".
  const auto whole = [](const QString &value) {
    // "x?a=1" becomes "\"x?a=1\"". A value that already holds a double quote, or has no "=", is
    // left as it is.
    if (!value.contains(QLatin1Char('=')) || value.contains(QLatin1Char('"'))) return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
  };
  // The record only carries fields to buildAttributeText; the attribute list given there picks
  // what the text holds.
  LabelRecord label(1);
  label.comment = whole(title);
  label.text = title; // the data line is read whole
  label.execFile = bookmarkProgram();
  label.execDoc = whole(address);
  return buildAttributeText(
      label, {Attribute::Comment, Attribute::LinkProgram, Attribute::LinkArguments, Attribute::Data});
}

QString bookmarkTextWithPage(const QString &fileText, const QString &title, const QString &address) {
  const QString line = bookmarkLine(bookmarkEntryForPage(title, address));
  const QStringList lines = bookmarkTextLines(fileText);
  // Without any entry line the new one would stand where the header belongs,
  // and every reader skips that line.
  if (std::none_of(lines.cbegin(), lines.cend(), hasNonEmptyField))
    return bookmarkHeader() + kCrLf + appendAfterLastEntry(fileText, line);
  return appendAfterLastEntry(fileText, line);
}

bool appendBookmark(const QString &path, const QString &title, const QString &address, QString *error) {
  QByteArray bytes;
  // For a missing file the bytes stay empty and appendEntryToFile gets the header to put first. An
  // existing file that cannot be read stops the call before anything is written.
  if (QFileInfo::exists(path) && !readWhole(path, &bytes, error)) return false;
  const QString line = bookmarkLine(bookmarkEntryForPage(title, address));
  return writeDataFile(path, appendEntryToFile(bytes, line, bookmarkHeader()), error);
}

BookmarkEntry bookmarkEntryOfShortcut(const QString &path, const QString &fileText) {
  const QString name = QFileInfo(path).fileName();
  // The first dot ends the title: "My.Page.url" gives "My".
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  BookmarkEntry entry;
  entry.title = dot >= 0 ? name.left(dot) : QString();
  const QStringList lines = bookmarkTextLines(fileText);
  for (const QString &line : lines)
    if (line.startsWith(QLatin1String("URL="))) entry.address = line.mid(4);
  entry.program = bookmarkProgram();
  return entry;
}

// --- BookmarkCollection -------------------------------------------------------

QStringList BookmarkCollection::titles() const {
  QStringList out;
  for (const BookmarkEntry &e : m_entries)
    out << e.title;
  return out;
}

int BookmarkCollection::append(const BookmarkEntry &entry) {
  m_entries.append(entry);
  // The new entry is always last, so its index is size - 1.
  return int(m_entries.size() - 1);
}

int BookmarkCollection::appendTyped(const QString &title, const QString &address, const QString &launchKey) {
  return append({launchKey, title, bookmarkProgram(), QString(), address});
}

void BookmarkCollection::edit(int index, const QString &title, const QString &address,
                              const QString &launchKey) {
  // Program and reserved field are left untouched.
  if (index < 0 || index >= m_entries.size()) return;
  BookmarkEntry &e = m_entries[index];
  e.title = title;
  e.address = address;
  e.launchKey = launchKey;
}

int BookmarkCollection::remove(int index) {
  // An index out of range is returned unchanged.
  if (index < 0 || index >= m_entries.size()) return index;
  m_entries.removeAt(index);
  // With three entries, removing index 2 gives min(2, 1) = 1; removing the only entry gives min(0,
  // -1) = -1.
  return std::min(index, int(m_entries.size()) - 1);
}

int BookmarkCollection::moveUp(int index) {
  // Index 0 has nothing above it.
  if (index <= 0 || index >= m_entries.size()) return index;
  m_entries.swapItemsAt(index, index - 1);
  return index - 1;
}

int BookmarkCollection::moveDown(int index) {
  // With an empty list, size - 1 is -1, so every index returns unchanged.
  if (index < 0 || index >= m_entries.size() - 1) return index;
  m_entries.swapItemsAt(index, index + 1);
  return index + 1;
}

bool BookmarkCollection::appendFile(const QString &path, QString *error) {
  // A missing file adds nothing and returns true.
  if (!QFileInfo::exists(path)) return true;
  BookmarkReading reading;
  if (!readBookmarkFile(path, &reading, error)) return false;
  // Entries read before the short line are kept before the error is reported.
  m_entries.append(reading.entries);
  if (reading.stoppedAtLine > 0) {
    if (error) *error = bookmarkLineError(path, reading.stoppedAtLine);
    return false;
  }
  return true;
}

bool BookmarkCollection::appendShortcut(const QString &path, QString *error) {
  QByteArray bytes;
  if (!readWhole(path, &bytes, error)) return false;
  append(bookmarkEntryOfShortcut(path, decodeProfileText(bytes)));
  return true;
}

bool BookmarkCollection::save(const QString &path, QString *error) const {
  return writeBookmarkFile(path, m_entries, error);
}

} // namespace corkle
