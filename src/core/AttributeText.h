#pragma once
// The attribute text: a clip's attributes as the block of "key=value" lines
// that travels on the clipboard and in attribute files. Keys, value words
// and line order are fixed, so that texts pass between boards unchanged.

#include "Clip.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace corkle {

// The first line of every attribute text.
inline constexpr char16_t kAttributeHeader[] = u"!CorkleCommand";
// The key of the second line, which names the kind the text was copied from.
inline constexpr char16_t kDefaultClipKey[] = u"DefaultClip";

// Every attribute any kind offers.
enum class Attribute {
  Comment,
  Left,
  Top,
  Width,
  Height,
  Border,
  ScrollBar,
  ReadOnly,
  Color,
  Font,
  Pages,
  LinkProgram,
  LinkDirectory,
  LinkArguments,
  ScaleX,
  ScaleY,
  Aspect,
  Address,
  Transparent,
  TextLayout,
  Data,
  SaveProhibited,
  PositionLock,
  GridCounts,
  ColumnWidths,
  GridScrollBars,
  LinkLookup,
};

// The key of an attribute as the text writes it ("コメント", "左端", ...).
QString attributeKey(Attribute attribute);
std::optional<Attribute> attributeOfKey(const QString &key);

// The attributes the copy dialog offers for a kind, in the order the text
// writes them.
const QList<Attribute> &attributesOf(ClipKind kind);
// The same as keys, for the dialog's tick list.
QStringList attributeKeysOf(ClipKind kind);

// "Memo", "Image", "OLE", "HTML", "Label" or "Table": the word after
// "DefaultClip=".
QString attributeKindWord(ClipKind kind);
std::optional<ClipKind> kindOfAttributeWord(const QString &word);

// True when the text's first line is exactly the header.
bool isAttributeText(const QString &text);

// The value of one attribute of the clip as the text writes it. A picture
// whose unscaled size is zero has no scale: *error tells, the value is empty.
QString attributeValue(const ClipRecord &clip, Attribute attribute, QString *error = nullptr);

// The whole text for the clip: the header, the kind line, then the chosen
// attributes the clip's kind offers, in the kind's order whatever the order
// chosen; every line ends with CR LF. Every value is computed, chosen or
// not, so a clip that cannot give one of them (a picture without size)
// gives no text at all: empty, with *error set.
QString buildAttributeText(const ClipRecord &clip, const QList<Attribute> &chosen, QString *error = nullptr);

// Value forms shared by the writer and the reader.
QString fontAttributeText(const ClipFont &font);
QString scaleAttributeText(double percent);             // the 23-character form
std::optional<double> scaleOfText(const QString &text); // any decimal number, optional exponent

// One line after the header, split at its first "=": key and value trimmed
// of blanks and control characters, with the splitter's quote rule.
struct AttributeLine {
  QString key;
  QString value;
  QString raw; // the line as it stands, for a label's data
  // False for a line that yields a single field (no "=" outside quotes):
  // such a line sets nothing.
  bool hasValue = false;
};

struct ParsedAttributeText {
  bool isAttributeText = false;
  QList<AttributeLine> lines; // every line after the header, in order
};

// Splits the text into lines at CR LF only (a final CR LF ends the last line
// and opens no new one). Never fails: a text without the header gives no
// lines, any other text gives one entry per line.
ParsedAttributeText parseAttributeText(const QString &text);
// The same for raw bytes as an attribute file holds them (CP932, or UTF-8
// when the file was written on Linux).
ParsedAttributeText parseAttributeText(const QByteArray &bytes);

} // namespace corkle
