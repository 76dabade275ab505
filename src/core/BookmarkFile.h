#pragma once
// The bookmark file: kept web pages, one entry a line of five fields
// (launch key, title, program, a reserved field, address) after a header
// line. CP932 with CR LF, as the launcher file, so that files pass between
// boards. Fields are never quoted: a title holding "," shifts the fields
// after it, and every reader splits the same way.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace corkle {

// The first line the program writes; every reader skips line 1 whatever it
// holds.
QString bookmarkHeader();
// The program an entry gets: it loads the address into a web-page clip.
QString bookmarkProgram();

struct BookmarkEntry {
  QString launchKey;
  QString title;
  QString program;
  QString reserved; // written empty, kept as read
  QString address;  // a web address, a page file, or another bookmark file
  bool operator==(const BookmarkEntry &) const = default;
};

// "key,title,program,reserved,address", nothing quoted.
QString bookmarkLine(const BookmarkEntry &entry);
// The entry a web page gives: empty launch key, "!Load", empty field 4.
BookmarkEntry bookmarkEntryForPage(const QString &title, const QString &address);
// The fields of a line, split at "," with the field splitter's trimming;
// nothing when it has fewer than five fields.
std::optional<BookmarkEntry> bookmarkEntryOfLine(const QString &line);

// The lines of a file's text: CR LF, CR or LF end a line; a final break
// opens no new line.
QStringList bookmarkTextLines(const QString &text);

struct BookmarkReading {
  QList<BookmarkEntry> entries;
  // The line (counting from 1) where reading stopped because it has fewer
  // than five fields; 0 when every line was read. Blank lines hold nothing
  // and are passed over, so one in the middle hides no entry after it.
  int stoppedAtLine = 0;
};
// The entries of a bookmark file's text: every line after the first.
BookmarkReading readBookmarkText(const QString &text);

// The message for a line that stopped the reading.
QString bookmarkLineError(const QString &path, int line);

// Reads a bookmark file (CP932, or UTF-8 when edited on Linux). False with
// *error set when it cannot be read (a missing file included).
bool readBookmarkFile(const QString &path, BookmarkReading *reading, QString *error);

// The whole file: the header, then one line per entry, every line ended by
// CR LF, in CP932.
QByteArray bookmarkFileBytes(const QList<BookmarkEntry> &entries);
// Replaces the file whole or not at all; false with *error set. A file
// that exists keeps its own encoding and line ends (entryFileFormatOf).
bool writeBookmarkFile(const QString &path, const QList<BookmarkEntry> &entries, QString *error);

// An address names another bookmark file when its extension is ".CSV" in
// any case; a web address never does.
bool isNestedBookmarkFile(const QString &address);
// Where a nested bookmark file is: a relative path is taken from the folder
// of the file that names it.
QString nestedBookmarkPath(const QString &address, const QString &namingFile);

// --- bookmark output of a web page -----------------------------------------

// The label attribute text that the board's attribute paste turns into a
// launcher label for the page: comment and data the title, link "!Load"
// with the address. A comment or address holding "=" is written in double
// quotes, so that the paste reads it whole.
QString bookmarkLabelAttributeText(const QString &title, const QString &address);

// The bookmark file's text after adding a page's entry: directly after the
// last line with a non-empty field; a file with no such line (missing,
// empty, blank) gets the header first.
QString bookmarkTextWithPage(const QString &fileText, const QString &title, const QString &address);
// Adds the page's entry to the file, in the file's own encoding and line
// ends (appendEntryToFile). False with *error set when the file cannot be
// read or written; the file is then as it was.
bool appendBookmark(const QString &path, const QString &title, const QString &address, QString *error);

// --- internet shortcut files ------------------------------------------------

// The entry an internet shortcut file gives: the title is its name up to
// the first "." (empty without one), the address the rest of its last line
// that begins with "URL=".
BookmarkEntry bookmarkEntryOfShortcut(const QString &path, const QString &fileText);

// --- the editor's entries -----------------------------------------------------

// The entries the bookmark editor works on, in file order. Index arguments
// out of range do nothing.
class BookmarkCollection {
public:
  const QList<BookmarkEntry> &entries() const { return m_entries; }
  qsizetype size() const { return m_entries.size(); }
  QStringList titles() const;

  void clear() { m_entries.clear(); }
  // Returns the index of the new entry.
  int append(const BookmarkEntry &entry);
  // A new entry typed in the editor: program "!Load", empty field 4.
  int appendTyped(const QString &title, const QString &address, const QString &launchKey);
  // Changes what the editor shows of an entry; its program and field 4 stay.
  void edit(int index, const QString &title, const QString &address, const QString &launchKey);
  // Returns the index to select afterwards: the same place, the last entry
  // when the removed one was last, -1 when none is left.
  int remove(int index);
  // Exchange with the neighbour; return the entry's new index (unchanged at
  // either end).
  int moveUp(int index);
  int moveDown(int index);

  // Appends the entries of a bookmark file (merge; "open" clears first). A
  // missing file adds nothing and is no error. False with *error set when
  // the file cannot be read or reading stopped at a short line; the entries
  // before that line are added.
  bool appendFile(const QString &path, QString *error);
  // Appends the entry of an internet shortcut file; false with *error when
  // it cannot be read.
  bool appendShortcut(const QString &path, QString *error);
  bool save(const QString &path, QString *error) const;

private:
  QList<BookmarkEntry> m_entries;
};

} // namespace corkle
