#pragma once
// Where new clips come from besides the kinds' own commands: the clipboard,
// dropped or handed-over files, and the launcher file; and the way closed
// clips come back.

#include "Board.h"
#include "TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace corkle {

// --- the clipboard --------------------------------------------------------

// What the clipboard can become, numbered as the choice dialog's buttons.
enum class ClipboardOffer { Text = 1, Bitmap = 2, Metafile = 3, Object = 4, Table = 5 };

// Text has table shape when its first line splits into more than one field
// at "," and every further line into as many.
bool hasTableShape(const QString &text);

struct ClipboardContent {
  bool hasText = false;
  QString text;
  bool hasBitmap = false;
  bool hasMetafile = false;
  bool objectPastable = false; // an embedded object can be made from it
};
// The offers that hold, in the dialog's order.
QList<ClipboardOffer> clipboardOffers(const ClipboardContent &content);

// --- files opened as clips ----------------------------------------------

// What opening a path as a clip does. The steps are tested each on its own:
// a web address ending in ".txt" makes a memo and a web page.
struct OpenFilePlan {
  bool memo = false;    // "TXT"
  bool picture = false; // a picture extension
  bool webPage = false; // a page extension, or an address ("http://", "https://")
  bool program = false; // the kind word "EXE": a program
  // No kind took it, or it is a program: it becomes a link label or a
  // launcher entry, as the drop mode says.
  bool linkOrLauncher = false;
  QString kindWord; // "Memo", "Image", "HTML", "EXE" or empty: the last step that took it
};
// `isProgram`: the file starts as a program here (isProgramFile).
OpenFilePlan planOpenFile(const QString &path, bool isProgram);

// The i-th file of a drop lands 16 * i pixels right of and below the point,
// wrapping around within the board window (all in screen coordinates).
QPoint dropPoint(QPoint first, int index, const QRect &window);
// Where the first file of a drop lands: the point, or, when the pointer has
// not been over the board yet (files handed over by a later start), 32
// pixels inside the board's top-left corner.
QPoint dropOrigin(QPoint point, const QRect &window);

// The file name of a path, with its extension (a folder's own name; an
// address as it stands).
QString fileNameOf(const QString &path);

// A link label for the file: its name as the text and the comment, the path
// as the link program, the look of the link-label defaults.
void makeLinkLabel(LabelRecord &label, const QString &path, const LinkLabelDefaults &defaults);

// The launcher file's entry for a program: "KEY,name,path,,".
QString launcherEntryFor(const QString &path);
// The file's text with the entry put directly after its last line that has
// a non-empty field; trailing blank lines stay at the end. The new line ends
// as the text's lines do (CR LF when it has none).
QString appendAfterLastEntry(const QString &fileText, const QString &entry);

// How an entry is added to a launcher or bookmark file: in the file's own
// encoding and line ends, so that a file edited on Linux stays UTF-8 with LF
// and one from Windows stays CP932 with CR LF. A file of ASCII alone counts
// as UTF-8 when its lines end in LF alone; a new file is CP932 with CR LF.
struct EntryFileFormat {
  TextEncoding encoding = TextEncoding::Cp932;
  QByteArray lineEnd = QByteArrayLiteral("\r\n");
};
EntryFileFormat entryFileFormatOf(const QByteArray &bytes);
// The file's bytes with the entry added as appendAfterLastEntry places it;
// every other byte stays as it was. A file without any entry gets `header`
// first when one is given.
QByteArray appendEntryToFile(const QByteArray &bytes, const QString &entry, const QString &header = {});

// --- closed clips -----------------------------------------------------------

struct ClosedClipRow {
  QString name;
  QString line;     // "name / comment"
  QString dataName; // the data file's name, "Local", or a web page's address
};
QList<ClosedClipRow> closedClipRows(const BoardModel &board);

// Brings a closed clip back on the current page only, current. False
// ("復活失敗") when the clip is not closed or not in its kind's closed list.
bool restoreClosedClip(BoardModel &board, const QString &name);

} // namespace corkle
