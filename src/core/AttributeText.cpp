/*
 * Writes and reads the attribute text: clip attributes as CR LF lines of key=value under a fixed
 * header. To write, buildAttributeText walks the kind's attribute list from attributesOf and asks
 * attributeValue for each value. attributeValue answers the attributes every clip stores itself,
 * then hands the rest to a per-kind helper that picks fixed words from the tables here. kKeys maps
 * each Attribute to its key and back, for writer and reader alike. To read, parseAttributeText
 * only splits the text into lines and key/value pairs; deciding what each line does is left to its
 * callers.
 */
#include "AttributeText.h"

#include "IniFile.h"
#include "ListHelpers.h"
#include "Settings.h"
#include "TableRules.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace corkle {

namespace {

using A = Attribute;

// The key stays a UTF-16 literal pointer so the table can be a constant array; word() turns it
// into a QString when it is needed.
struct KeyName {
  Attribute attribute;
  const char16_t *key;
};

// Both lookups scan this table and take the first match. It holds each of the 27 enumerators once.
// A new Attribute needs an entry here and a larger size, or attributeKey gives it an empty key and
// its lines are written as "=value".
const std::array<KeyName, 27> kKeys = {{
    {A::Comment, u"コメント"},
    {A::Left, u"左端"},
    {A::Top, u"上端"},
    {A::Width, u"横幅"},
    {A::Height, u"高さ"},
    {A::Border, u"枠属性"},
    {A::ScrollBar, u"スクロールバー属性"},
    {A::ReadOnly, u"編集禁止属性"},
    {A::Color, u"背景色"},
    {A::Font, u"フォント"},
    {A::Pages, u"表示頁"},
    {A::LinkProgram, u"リンク/プログラム名"},
    {A::LinkDirectory, u"リンク/初期化ディレクトリ名"},
    {A::LinkArguments, u"リンク/引数など"},
    {A::ScaleX, u"表示倍率(X)"},
    {A::ScaleY, u"表示倍率(Y)"},
    {A::Aspect, u"縦横比"},
    {A::Address, u"アドレス"},
    {A::Transparent, u"透過表示"},
    {A::TextLayout, u"書式設定"},
    {A::Data, u"データ"},
    {A::SaveProhibited, u"保存禁止"},
    {A::PositionLock, u"位置・サイズロック"},
    {A::GridCounts, u"列・行数設定"},
    {A::ColumnWidths, u"列幅設定"},
    {A::GridScrollBars, u"スクロールバー"},
    {A::LinkLookup, u"リンク/検索設定"},
}};

QString word(const char16_t *text) {
  return QString::fromUtf16(text);
}

QString yesNo(bool on, const char16_t *yes, const char16_t *no) {
  return word(on ? yes : no);
}

// Indexed by the enum's integer value after nearestChoice bounds it by the last choice, so each
// array's order must follow its enum's order.
const char16_t *const kAlignWords[] = {u"左端揃え", u"中央揃え", u"右端揃え"};
const char16_t *const kLayoutWords[] = {u"上端表示", u"中央表示", u"下端表示"};

// Any mode other than Free or Fixed is written as the automatic word.
QString columnModeWord(ColumnWidthMode mode) {
  if (mode == ColumnWidthMode::Free) return word(u"任意設定");
  if (mode == ColumnWidthMode::Fixed) return word(u"列幅固定");
  return word(u"自動設定");
}

QString gridScrollWord(bool horizontal, bool vertical) {
  if (horizontal && vertical) return word(u"両方向");
  if (horizontal) return word(u"横方向");
  if (vertical) return word(u"縦方向");
  return word(u"なし");
}

// A value of one line: a line break inside it would start a line of its own.
QString oneLine(const QString &s) {
  // Fast path: a value with no break is returned as it is.
  if (!s.contains(u'\r') && !s.contains(u'\n')) return s;
  QString out = s;
  // CR LF is replaced before lone CR and LF, so a CR LF pair gives one space, not two: "a\r\nb"
  // becomes "a b".
  out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  out.replace(u'\r', u' ');
  out.replace(u'\n', u' ');
  return out;
}

// Percent of the shown size over the unscaled size. For example, shown 150 and unscaled 100 give
// 150.0. A zero unscaled size sets *error, when one is given, and returns empty, so the whole text
// is refused.
QString scaleValue(int shown, int unscaled, QString *error) {
  if (unscaled == 0) {
    if (error) *error = QCoreApplication::translate("AttributeText", "0 による浮動小数点除算");
    return {};
  }
  // 100.0 comes first so the division is done in floating point, not in integers.
  return scaleAttributeText(100.0 * shown / unscaled);
}

QString memoValue(const MemoRecord &m, Attribute a) {
  switch (a) {
  case A::Border:
    return yesNo(m.border, u"枠あり", u"枠なし");
  case A::ScrollBar:
    return yesNo(m.scrollV, u"バーあり", u"バーなし");
  case A::ReadOnly:
    return yesNo(m.readOnly, u"表示のみ", u"編集可能");
  case A::Color:
    return QString::number(m.color);
  case A::Font:
    return fontAttributeText(m.font);
  default:
    return {};
  }
}

QString labelValue(const LabelRecord &l, Attribute a) {
  switch (a) {
  case A::Color:
    return QString::number(l.color);
  case A::Font:
    return fontAttributeText(l.font);
  case A::Transparent:
    return yesNo(l.transparent, u"透過", u"非透過");
  case A::TextLayout:
    return word(kAlignWords[static_cast<int>(nearestChoice(l.alignment, LabelAlignment::Right))]) +
           QLatin1Char('/') +
           word(kLayoutWords[static_cast<int>(nearestChoice(l.layout, LabelLayout::Bottom))]);
  case A::Data: {
    QString text = l.text;
    // CR LF is first turned into LF so that existing pairs are not doubled by the next step; a
    // lone CR is left as it is. Unlike the other values, the data keeps its line breaks and spans
    // several lines of the text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  }
  default:
    return {};
  }
}

QString tableValue(const TableRecord &t, Attribute a) {
  switch (a) {
  case A::ReadOnly:
    return yesNo(t.readOnly, u"表示のみ", u"編集可能");
  case A::Color:
    return QString::number(t.color);
  case A::Font:
    return fontAttributeText(t.font);
  case A::SaveProhibited:
    return yesNo(t.saveProhibited, u"禁止", u"許可");
  case A::PositionLock:
    return yesNo(t.isLocked(), u"固定", u"自由");
  case A::GridCounts:
    // For example, 5 columns, 10 rows, 1 fixed column and 0 fixed rows give "5/10/1/0".
    return QStringLiteral("%1/%2/%3/%4").arg(t.colCount).arg(t.rowCount).arg(t.fixedCols).arg(t.fixedRows);
  case A::ColumnWidths: {
    QString out = columnModeWord(t.colMode);
    // One width per column up to colCount. A missing or non-positive width is written as the
    // default, so colWidths {80, 0} with 3 columns gives mode/80/default/default.
    for (int c = 0; c < t.colCount; ++c) {
      const int w = t.colWidths.value(c, 0);
      out += QLatin1Char('/') + QString::number(w > 0 ? w : kDefaultTableColumnWidth);
    }
    return out;
  }
  case A::GridScrollBars:
    return gridScrollWord(t.scrollH, t.scrollV);
  case A::LinkLookup:
    // Clip-level or row-level word, then four column names; an empty name leaves an empty field
    // between the slashes.
    return (!t.rowLink ? word(u"クリップ単位") : word(u"行単位")) + QLatin1Char('/') +
           QStringList{t.fileCol, t.dirCol, t.docCol, t.accCol}.join(QLatin1Char('/'));
  default:
    return {};
  }
}

} // namespace

QString attributeKey(Attribute attribute) {
  for (const KeyName &k : kKeys)
    if (k.attribute == attribute) return word(k.key);
  return {};
}

std::optional<Attribute> attributeOfKey(const QString &key) {
  for (const KeyName &k : kKeys)
    if (key == QStringView(k.key)) return k.attribute;
  return std::nullopt;
}

// Each list is built once and returned by reference. Its order is the order the text writes, for
// example Address first for a web page, and Comment last for a table. A value outside the switch
// falls back to the memo list.
const QList<Attribute> &attributesOf(ClipKind kind) {
  static const QList<Attribute> memo = {
      A::Comment,  A::Left,  A::Top,  A::Width, A::Height,      A::Border,        A::ScrollBar,
      A::ReadOnly, A::Color, A::Font, A::Pages, A::LinkProgram, A::LinkDirectory, A::LinkArguments};
  static const QList<Attribute> image = {A::Comment, A::Left,        A::Top,           A::Width,
                                         A::Height,  A::ScaleX,      A::ScaleY,        A::Aspect,
                                         A::Pages,   A::LinkProgram, A::LinkDirectory, A::LinkArguments};
  static const QList<Attribute> ole = {A::Comment, A::Left, A::Top, A::Width, A::Height, A::Pages};
  static const QList<Attribute> html = {A::Address, A::Comment, A::Left, A::Top,
                                        A::Width,   A::Height,  A::Pages};
  static const QList<Attribute> label = {
      A::Comment,     A::Left,       A::Top,   A::Width,       A::Height,        A::Color,         A::Font,
      A::Transparent, A::TextLayout, A::Pages, A::LinkProgram, A::LinkDirectory, A::LinkArguments, A::Data};
  static const QList<Attribute> table = {
      A::Left,         A::Top,         A::Width,         A::Height,         A::SaveProhibited, A::ReadOnly,
      A::PositionLock, A::LinkProgram, A::LinkDirectory, A::LinkArguments,  A::Pages,          A::Color,
      A::Font,         A::GridCounts,  A::ColumnWidths,  A::GridScrollBars, A::LinkLookup,     A::Comment};
  switch (kind) {
  case ClipKind::Memo:
    return memo;
  case ClipKind::Label:
    return label;
  case ClipKind::Image:
    return image;
  case ClipKind::EmbeddedDoc:
    return ole;
  case ClipKind::WebPage:
    return html;
  case ClipKind::Table:
    return table;
  }
  return memo;
}

QStringList attributeKeysOf(ClipKind kind) {
  QStringList keys;
  for (Attribute a : attributesOf(kind))
    keys << attributeKey(a);
  return keys;
}

QString attributeKindWord(ClipKind kind) {
  // The kind's own prefix, but embedded documents go by the short word.
  return kind == ClipKind::EmbeddedDoc ? QStringLiteral("OLE") : kindPrefix(kind);
}

std::optional<ClipKind> kindOfAttributeWord(const QString &w) {
  // Only kinds in kSaveOrder can be found; an unknown word gives nullopt.
  for (ClipKind kind : kSaveOrder)
    if (attributeKindWord(kind) == w) return kind;
  return std::nullopt;
}

bool isAttributeText(const QString &text) {
  // Only the part before the first CR LF is compared. A text with LF-only breaks has no CR LF, so
  // the whole text is compared and it is not counted as an attribute text.
  const qsizetype end = text.indexOf(QStringLiteral("\r\n"));
  return QStringView(text).left(end < 0 ? text.size() : end) == QStringView(kAttributeHeader);
}

QString attributeValue(const ClipRecord &clip, Attribute a, QString *error) {
  // Attributes stored on every clip come first. Anything else goes to the kind's helper, which
  // returns empty for an attribute that kind does not offer.
  switch (a) {
  case A::Comment:
    return oneLine(clip.comment);
  case A::Left:
    return QString::number(clip.left);
  case A::Top:
    return QString::number(clip.top);
  case A::Width:
    return QString::number(clip.width);
  case A::Height:
    return QString::number(clip.height);
  case A::Pages:
    return QString::number(clip.layer);
  case A::LinkProgram:
    return oneLine(clip.execFile);
  case A::LinkDirectory:
    return oneLine(clip.execDir);
  case A::LinkArguments:
    return oneLine(clip.execDoc);
  default:
    break;
  }
  // The static_casts rely on clip.kind matching the record's real type.
  switch (clip.kind) {
  case ClipKind::Memo:
    return memoValue(static_cast<const MemoRecord &>(clip), a);
  case ClipKind::Label:
    return labelValue(static_cast<const LabelRecord &>(clip), a);
  case ClipKind::Table:
    return tableValue(static_cast<const TableRecord &>(clip), a);
  case ClipKind::WebPage:
    return a == A::Address ? oneLine(clip.link) : QString();
  case ClipKind::Image: {
    const auto &img = static_cast<const ImageRecord &>(clip);
    if (a == A::ScaleX) return scaleValue(img.width, img.naturalWidth, error);
    if (a == A::ScaleY) return scaleValue(img.height, img.naturalHeight, error);
    return a == A::Aspect ? aspectText(img.keepAspect) : QString();
  }
  case ClipKind::EmbeddedDoc:
    return {};
  }
  return {};
}

QString buildAttributeText(const ClipRecord &clip, const QList<Attribute> &chosen, QString *error) {
  const QString crlf = QStringLiteral("\r\n");
  QString text = QString::fromUtf16(kAttributeHeader) + crlf + QString::fromUtf16(kDefaultClipKey) +
                 QLatin1Char('=') + attributeKindWord(clip.kind) + crlf;
  // The loop follows the kind's list, not the chosen one. This fixes the order, drops chosen
  // attributes the kind lacks, and still computes values that are not chosen, so their errors stop
  // the text too.
  for (Attribute a : attributesOf(clip.kind)) {
    QString failure;
    const QString value = attributeValue(clip, a, &failure);
    if (!failure.isEmpty()) {
      if (error) *error = failure;
      return {};
    }
    if (chosen.contains(a)) text += attributeKey(a) + QLatin1Char('=') + value + crlf;
  }
  return text;
}

QString fontAttributeText(const ClipFont &f) {
  // Eight slash-separated fields. A style that is off leaves an empty field, so a font that is
  // only bold ends in "Bold///".
  return QStringList{oneLine(f.name),
                     QString::number(f.size()),
                     QString::number(f.height),
                     QString::number(f.color),
                     f.bold ? QStringLiteral("Bold") : QString(),
                     f.italic ? QStringLiteral("Italic") : QString(),
                     f.underline ? QStringLiteral("Underline") : QString(),
                     f.strikeOut ? QStringLiteral("StrikeOut") : QString()}
      .join(QLatin1Char('/'));
}

QString scaleAttributeText(double percent) {
  return formatFloat23(percent);
}

std::optional<double> scaleOfText(const QString &text) {
  // A decimal comma is what a copy made under a decimal-comma locale holds.
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  return parseFileNumber(text);
}

ParsedAttributeText parseAttributeText(const QString &text) {
  ParsedAttributeText parsed;
  QStringList lines = text.split(QStringLiteral("\r\n"));
  // Splitting a text that ends in CR LF leaves one empty last element, which is removed here. A
  // text ending in two CR LFs still keeps one empty line.
  if (text.endsWith(QStringLiteral("\r\n"))) lines.removeLast();
  // Without an exact header line, the result has isAttributeText false and no lines.
  if (lines.isEmpty() || lines.first() != QStringView(kAttributeHeader)) return parsed;
  parsed.isAttributeText = true;
  const QString separator = QStringLiteral("=");
  // Starts after the header. The DefaultClip line is kept as an ordinary line.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    AttributeLine line;
    line.raw = lines.at(i);
    const QStringList fields = splitFields(separator, line.raw);
    // Only the first two fields are used. A line with fewer fields keeps its first field, or
    // empty, as the key and leaves hasValue false.
    if (fields.size() >= 2) {
      line.key = fields.at(0);
      line.value = fields.at(1);
      line.hasValue = true;
    } else {
      line.key = fields.value(0);
    }
    parsed.lines << line;
  }
  return parsed;
}

ParsedAttributeText parseAttributeText(const QByteArray &bytes) {
  // The bytes are decoded to text first; the parsing that follows is the same as for text.
  return parseAttributeText(decodeProfileText(bytes));
}

} // namespace corkle
