/*
 * Turns outside sources into new clips and edits launcher and bookmark files. Clipboard content
 * becomes a list of offers, and a path becomes an OpenFilePlan by its extension. Drop positions
 * are spread out and wrapped inside the board window. Entries go into text files byte by byte:
 * entryFileFormatOf picks the encoding and line end, then appendEntryAs splits the raw bytes into
 * lines, decodes each to find the last one with a field, and inserts the encoded entry there. The
 * last part lists closed clips and brings one back onto the current page.
 */
#include "NewClips.h"

#include "Interaction.h"
#include "ListHelpers.h"

#include <QFileInfo>
#include <algorithm>

namespace corkle {

namespace {
// CR LF and lone CR become LF before splitting, so "a,b\r\nc,d\r\n" gives the lines "a,b" and
// "c,d".
QStringList linesOf(const QString &text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = t.split(QLatin1Char('\n'));
  // A final line break ends the last line; it opens no empty one.
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool startsAsAddress(const QString &path) {
  return path.startsWith(QLatin1String("HTTP://"), Qt::CaseInsensitive) ||
         path.startsWith(QLatin1String("HTTPS://"), Qt::CaseInsensitive);
}
} // namespace

// Field counts come from splitFields. "a,b\nc,d" has 2 and 2 fields and so has table shape;
// "a,b\nc" does not, and neither does text whose first line has a single field.
bool hasTableShape(const QString &text) {
  const QStringList lines = linesOf(text);
  if (lines.isEmpty()) return false;
  const QString comma = QStringLiteral(",");
  const qsizetype n = splitFields(comma, lines.first()).size();
  if (n <= 1) return false;
  for (qsizetype i = 1; i < lines.size(); ++i)
    if (splitFields(comma, lines.at(i)).size() != n) return false;
  return true;
}

QList<ClipboardOffer> clipboardOffers(const ClipboardContent &c) {
  QList<ClipboardOffer> offers;
  if (c.hasText) offers << ClipboardOffer::Text;
  if (c.hasBitmap) offers << ClipboardOffer::Bitmap;
  if (c.hasMetafile) offers << ClipboardOffer::Metafile;
  if (c.objectPastable) offers << ClipboardOffer::Object;
  // A table offer needs text as well. The order of the appends fixes the dialog order Text,
  // Bitmap, Metafile, Object, Table.
  if (c.hasText && hasTableShape(c.text)) offers << ClipboardOffer::Table;
  return offers;
}

QString fileNameOf(const QString &path) {
  if (startsAsAddress(path)) return path;
  QString p = path;
  // Trailing slashes are chopped so a folder path like "/a/b/" gives "b". A path of a lone "/"
  // keeps its slash.
  while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
    p.chop(1);
  return QFileInfo(p).fileName();
}

OpenFilePlan planOpenFile(const QString &path, bool isProgram) {
  OpenFilePlan plan;
  const QString name = fileNameOf(path);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString ext = dot >= 0 ? name.mid(dot + 1).toUpper() : QString();
  if (ext == QLatin1String("TXT")) {
    plan.memo = true;
    plan.kindWord = QStringLiteral("Memo");
  }
  if (pictureExtensions().contains(ext)) {
    plan.picture = true;
    plan.kindWord = QStringLiteral("Image");
  }
  if (pageExtensions().contains(ext) || startsAsAddress(path)) {
    plan.webPage = true;
    plan.kindWord = QStringLiteral("HTML");
  }
  const bool programExtension = ext == QLatin1String("EXE") || ext == QLatin1String("COM") ||
                                ext == QLatin1String("BAT") || ext == QLatin1String("PIF");
  if (programExtension || (isProgram && plan.kindWord.isEmpty())) {
    plan.program = true;
    plan.kindWord = QStringLiteral("EXE");
  }
  plan.linkOrLauncher = plan.program || plan.kindWord.isEmpty();
  return plan;
}

// Coordinates are taken relative to the window, moved 16 pixels per index, then wrapped with a
// modulo that stays non-negative even for points left of or above the window. With window left 0
// and width 100, first x 90 and index 1: 106 % 100 = 6. A size of zero or less leaves that axis
// unwrapped.
QPoint dropPoint(QPoint first, int index, const QRect &window) {
  auto wrap = [](int v, int size) { return size > 0 ? ((v % size) + size) % size : v; };
  const int x = wrap(first.x() - window.left() + 16 * index, window.width());
  const int y = wrap(first.y() - window.top() + 16 * index, window.height());
  return QPoint(window.left() + x, window.top() + y);
}

QPoint dropOrigin(QPoint point, const QRect &window) {
  return window.contains(point) ? point : window.topLeft() + QPoint(32, 32);
}

void makeLinkLabel(LabelRecord &label, const QString &path, const LinkLabelDefaults &d) {
  const QString name = fileNameOf(path);
  label.text = name;
  label.execFile = path;
  label.comment = name;
  label.color = d.color;
  label.font = d.font;
  label.transparent = d.transparent;
  // Only the exact style "Raised" gives a raised label; any other value leaves raised false, which
  // the label menu ticks as sunken.
  label.raised = d.style == QLatin1String("Raised");
  label.bevelWidth = d.frameWidth;
}

// The key is the name before its first dot, with ASCII letters upper-cased and other characters
// kept. For example, "/bin/tool.exe" gives "TOOL,tool.exe,/bin/tool.exe,,". A name without a dot
// gets an empty key, and "a.b.exe" gets "A".
QString launcherEntryFor(const QString &path) {
  const QString name = fileNameOf(path);
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  QString key = dot >= 0 ? name.left(dot) : QString();
  for (QChar &ch : key)
    if (ch.unicode() < 128) ch = ch.toUpper();
  return key + QLatin1Char(',') + name + QLatin1Char(',') + path + QStringLiteral(",,");
}

namespace {
// A line of a file: its bytes from `start` to `end`, its line break up to
// `next`. CR and LF never occur inside a CP932 or UTF-8 character, so the
// bytes split safely before decoding.
struct FileLine {
  // end excludes the line break; next equals end for a final line that has no break.
  qsizetype start, end, next;
};

// A CR LF pair counts as one break, and a lone CR or LF as one. "a\r\nb" gives {0,1,3} and
// {3,4,4}. A trailing break opens no empty line, because the loop stops at the end of the bytes.
QList<FileLine> fileLinesFrom(const QByteArray &b, qsizetype from) {
  QList<FileLine> lines;
  qsizetype pos = from;
  while (pos < b.size()) {
    qsizetype end = pos;
    while (end < b.size() && b.at(end) != '\r' && b.at(end) != '\n')
      ++end;
    qsizetype next = end;
    if (next < b.size()) next += b.at(next) == '\r' && next + 1 < b.size() && b.at(next + 1) == '\n' ? 2 : 1;
    lines.append({pos, end, next});
    pos = next;
  }
  return lines;
}

// The first break in the bytes decides for the whole file. The result is empty when there is none.
QByteArray firstLineEnd(const QByteArray &b) {
  for (qsizetype i = 0; i < b.size(); ++i) {
    if (b.at(i) == '\n') return QByteArrayLiteral("\n");
    if (b.at(i) == '\r') return i + 1 < b.size() && b.at(i + 1) == '\n' ? QByteArrayLiteral("\r\n") : "\r";
  }
  return {};
}

// A line of commas alone, such as ",,,", counts as blank.
bool hasNonEmptyField(const QString &line) {
  const QStringList fields = splitFields(QStringLiteral(","), line);
  return std::any_of(fields.cbegin(), fields.cend(), [](const QString &f) { return !f.isEmpty(); });
}

QByteArray encodedAs(const QString &text, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? text.toUtf8() : encodeCp932(text);
}

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray appendEntryAs(const QByteArray &bytes, const QString &entry, const QString &header,
                         const EntryFileFormat &format) {
  // Lines are counted after a UTF-8 byte order mark, so a header or entry put at the start still
  // follows the mark.
  const qsizetype from = bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
  const QList<FileLine> lines = fileLinesFrom(bytes, from);
  const FileLine *last = nullptr;
  for (const FileLine &line : lines) {
    const QByteArray raw = bytes.mid(line.start, line.end - line.start);
    const QString text = format.encoding == TextEncoding::Utf8 ? QString::fromUtf8(raw) : decodeCp932(raw);
    if (hasNonEmptyField(text)) last = &line;
  }
  // There are three cases. With no entry in the file, the header (if any) and the entry go to the
  // start, ahead of any blank lines. After a last entry that has its own break, the entry goes
  // right after that break: "a\r\n\r\n" plus "b" becomes "a\r\nb\r\n\r\n". A last entry without a
  // break gets one first.
  const QByteArray added = encodedAs(entry, format.encoding) + format.lineEnd;
  QByteArray out = bytes;
  if (!last) {
    // Readers skip a bookmark file's first line: the entry must not stand there.
    const QByteArray head =
        header.isEmpty() ? QByteArray() : encodedAs(header, format.encoding) + format.lineEnd;
    return out.insert(from, head + added);
  }
  if (last->next > last->end) return out.insert(last->next, added);
  return out.insert(last->end, format.lineEnd + added); // the last line had no break of its own
}
} // namespace

QString appendAfterLastEntry(const QString &fileText, const QString &entry) {
  // The text goes through UTF-8 bytes and back. Its first line break is reused, or CR LF when it
  // has none.
  const QByteArray bytes = fileText.toUtf8();
  const QByteArray lineEnd = firstLineEnd(bytes);
  return QString::fromUtf8(
      appendEntryAs(bytes, entry, QString(), {TextEncoding::Utf8, lineEnd.isEmpty() ? "\r\n" : lineEnd}));
}

// An empty file keeps the default of CP932 with CR LF. UTF-8 is chosen for a byte order mark, for
// a body that isNonAsciiUtf8 accepts, or for pure ASCII whose first break is a lone LF; pure ASCII
// with CR LF stays CP932.
EntryFileFormat entryFileFormatOf(const QByteArray &bytes) {
  EntryFileFormat format;
  if (bytes.isEmpty()) return format;
  const QByteArray lineEnd = firstLineEnd(bytes);
  const QByteArray body = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
  const bool ascii = std::all_of(body.cbegin(), body.cend(), [](char c) { return uchar(c) < 0x80; });
  if (bytes.startsWith(kUtf8Bom) || isNonAsciiUtf8(body) || (ascii && lineEnd == "\n"))
    format.encoding = TextEncoding::Utf8;
  // A file of one line without a break: the line end of its encoding's system.
  format.lineEnd = !lineEnd.isEmpty()                      ? lineEnd
                   : format.encoding == TextEncoding::Utf8 ? QByteArrayLiteral("\n")
                                                           : QByteArrayLiteral("\r\n");
  return format;
}

QByteArray appendEntryToFile(const QByteArray &bytes, const QString &entry, const QString &header) {
  return appendEntryAs(bytes, entry, header, entryFileFormatOf(bytes));
}

QList<ClosedClipRow> closedClipRows(const BoardModel &board) {
  QList<ClosedClipRow> rows;
  for (const QString &name : board.closedClips()) {
    const ClipRecord *c = board.clip(name);
    QString comment = c->comment;
    // A memo without a comment shows the first line of its text, cut at the first LF.
    if (comment.isEmpty() && c->kind == ClipKind::Memo)
      comment = static_cast<const MemoRecord *>(c)->text.section(QLatin1Char('\n'), 0, 0);
    QString dataName = c->link;
    // Web pages and local clips keep their link as it stands; other clips show only the file name
    // of theirs.
    if (c->kind != ClipKind::WebPage && !c->isLocal()) dataName = fileNameOf(c->link);
    rows.append({name, name + QStringLiteral(" / ") + comment, dataName});
  }
  return rows;
}

bool restoreClosedClip(BoardModel &board, const QString &name) {
  ClipRecord *c = board.clip(name);
  if (!c || !c->isClosed()) return false;
  // Web pages skip the closed-list check. Every other kind must be listed as closed, and is taken
  // off the list before the clip gets the current page's bit as its only layer.
  if (c->kind != ClipKind::WebPage) {
    QStringList &closed = board.closedList(c->kind);
    if (!closed.contains(name)) return false;
    closed.removeOne(name);
  }
  c->layer = board.pageBit();
  board.lastClosedClip.clear();
  board.bringLabelsToFront();
  makeCurrent(board, name);
  board.announceRestored(c);
  board.announceChanged(c, ClipChange::Pages);
  return true;
}

} // namespace corkle
