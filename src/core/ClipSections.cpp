/*
 * Reads and writes the INI keys of each clip kind's section in the workspace file. Readers fill a
 * record field by field, give missing keys defaults, and hold damaged counts and bounds to fixed
 * ranges. Writers emit bounds, kind keys, link, exec and the common tail through shared helpers,
 * so each kind's key order is fixed by its sequence of calls. Bounds are read separately by
 * readBounds because the loader clamps them before use.
 */
#include "ClipSections.h"

#include "IniFile.h"
#include "ListHelpers.h"
#include "TableCodec.h"

namespace corkle {

namespace {
// Keys are plain Latin-1 literals turned into QString for the IniFile calls.
QString k(const char *key) {
  return QString::fromLatin1(key);
}

// Every writer starts with these four keys, and sectionPresent depends on Left being among them.
void writeBounds(IniFile &ini, const QString &s, int l, int t, int w, int h) {
  ini.writeInteger(s, k("Left"), l);
  ini.writeInteger(s, k("Top"), t);
  ini.writeInteger(s, k("Width"), w);
  ini.writeInteger(s, k("Height"), h);
}

// The exec keys are written whether empty or not; readClipFields reads them back only when its
// caller passes hasExec.
void writeExec(IniFile &ini, const QString &s, const ClipRecord &c) {
  ini.writeString(s, k("ExecFile"), c.execFile);
  ini.writeString(s, k("ExecDir"), c.execDir);
  ini.writeString(s, k("ExecDoc"), c.execDoc);
}

// Layer, Comment, Lock and Flag close most sections; writeHtmlSection writes the same keys inline,
// with Link placed between Comment and Lock.
void writeTail(IniFile &ini, const QString &s, const ClipRecord &c) {
  ini.writeInteger(s, k("Layer"), c.layer);
  ini.writeString(s, k("Comment"), c.comment);
  ini.writeString(s, k("Lock"), lockText(c.locked));
  ini.writeInteger(s, k("Flag"), c.flagValue());
}

// Used for ScrollV and ScrollH, which the readers compare against "1" as text rather than through
// readBool.
QString flag01(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

bool sectionPresent(const IniFile &ini, const QString &section) {
  // A missing Left reads as the default -1, so a section whose Left is stored as -1 also counts as
  // absent.
  return ini.readInteger(section, k("Left"), -1) != -1;
}

// Missing Left and Top fall back to the context's centre point and missing Width and Height to the
// caller's defaults; each value is then clamped.
void readBounds(const IniFile &ini, const QString &s, const SectionContext &ctx, int defW, int defH,
                int *left, int *top, int *width, int *height) {
  // Far beyond any virtual desktop: a damaged number is held where the
  // arithmetic of moving and clamping stays exact.
  auto sane = [](int v) { return std::clamp(v, -1000000, 1000000); };
  *left = sane(ini.readInteger(s, k("Left"), ctx.centreLeft));
  *top = sane(ini.readInteger(s, k("Top"), ctx.centreTop));
  *width = sane(ini.readInteger(s, k("Width"), defW));
  *height = sane(ini.readInteger(s, k("Height"), defH));
}

void readClipFields(const IniFile &ini, const QString &s, ClipRecord &c, bool hasExec) {
  if (hasExec) {
    c.execFile = ini.readString(s, k("ExecFile"), QString());
    c.execDir = ini.readString(s, k("ExecDir"), QString());
    c.execDoc = ini.readString(s, k("ExecDoc"), QString());
  }
  c.layer = ini.readInteger(s, k("Layer"), 1);
  // A stored layer of 0 becomes 1, the same as a missing key; negative layers pass through.
  if (c.layer == 0) c.layer = 1;
  c.comment = ini.readString(s, k("Comment"), QString());
  // Only the exact text "Lock" locks the clip, so a missing or unknown value leaves it free.
  c.locked = lockedFromText(ini.readString(s, k("Lock"), QStringLiteral("Free")));
  c.setFlagValue(ini.readInteger(s, k("Flag"), 0));
}

void readMemoKeys(const IniFile &ini, const QString &s, MemoRecord &m) {
  // A missing State reads as "Equal", which is not reduced; any other text, even an unknown word,
  // reduces the memo.
  m.reduced = reducedFromText(ini.readString(s, k("State"), QStringLiteral("Equal")));
  m.color = ini.readInteger(s, k("Color"), clWindow);
  m.font = readFont(ini, s, ClipFont());
  m.border = ini.readBool(s, k("Border"), true);
  // writeMemoSection stores ScrollV as the string "0" or "1", so it is compared as text.
  m.scrollV = ini.readString(s, k("ScrollV"), QStringLiteral("0")) == QLatin1String("1");
  m.readOnly = ini.readBool(s, k("ReadOnly"), false);
}

void readLabelKeys(const IniFile &ini, const QString &s, LabelRecord &l) {
  l.color = ini.readInteger(s, k("Color"), clWindow);
  l.transparent = ini.readBool(s, k("Transparent"), false);
  l.font = readFont(ini, s, ClipFont());
  const int align = ini.readInteger(s, k("Alignment"), 0);
  // Values outside 0..2 leave the record's existing alignment or layout instead of casting an
  // unknown enum value.
  if (align >= 0 && align <= 2) l.alignment = static_cast<LabelAlignment>(align);
  const int layout = ini.readInteger(s, k("Layout"), 0);
  if (layout >= 0 && layout <= 2) l.layout = static_cast<LabelLayout>(layout);
  // Only "Raised" sets raised; "Lowered" or any other text clears it.
  l.raised = ini.readString(s, k("Style"), QStringLiteral("Raised")) == QLatin1String("Raised");
  // BenelWidth is spelled the same here and in writeLabelSection, and the two must stay matched.
  l.bevelWidth = ini.readInteger(s, k("BenelWidth"), 1);
}

void readImageKeys(const IniFile &ini, const QString &s, ImageRecord &img, double *ratio, double *ratioY) {
  // writeImageSection stores the natural size as Width and Height and the shown size as these two
  // ratios, so the caller needs the ratios to rebuild the picture's width and height.
  img.keepAspect = keepAspectFromText(ini.readString(s, k("Aspect"), QStringLiteral("Keep")));
  *ratio = ini.readFloat(s, k("Ratio"), 1.0);
  *ratioY = ini.readFloat(s, k("RatioY"), 1.0);
  img.transparent = ini.readBool(s, k("Transparent"), false);
}

void readOleKeys(const IniFile &ini, const QString &s, EmbeddedDocRecord &o) {
  // Any nonzero Mode means scaled; only 0 or a missing key gives actual size.
  o.mode = ini.readInteger(s, k("Mode"), 0) != 0 ? EmbeddedMode::Scaled : EmbeddedMode::ActualSize;
}

void readTableKeys(const IniFile &ini, const QString &s, const TableDefaults &d, TableRecord &t) {
  // Each missing key takes its value from the table defaults passed in.
  t.color = ini.readInteger(s, k("Color"), d.color);
  t.font = readFont(ini, s, d.font);
  t.colMode = columnModeFromText(ini.readString(s, k("ColMode"), QStringLiteral("0")));
  t.readOnly = switchFromText(ini.readString(s, k("ReadOnly"), QStringLiteral("0")));
  t.scrollV = ini.readString(s, k("ScrollV"), QStringLiteral("0")) == QLatin1String("1");
  t.scrollH = ini.readString(s, k("ScrollH"), QStringLiteral("0")) == QLatin1String("1");
  // A damaged count must not ask for millions of empty cells.
  t.colCount = std::clamp(ini.readInteger(s, k("ColCount"), d.colCount), 1, kMaxTableCols);
  t.rowCount = std::clamp(ini.readInteger(s, k("RowCount"), d.rowCount), 1, kMaxTableRows);
  // Fixed columns and rows are clamped after the counts, so at least one column and one row stay
  // unfixed: with ColCount 3, a FixedCols of 5 becomes 2.
  t.fixedCols = std::clamp(ini.readInteger(s, k("FixedCols"), d.fixedCols), 0, t.colCount - 1);
  t.fixedRows = std::clamp(ini.readInteger(s, k("FixedRows"), d.fixedRows), 0, t.rowCount - 1);
  const QString widths = ini.readString(s, k("ColWidth"), QString());
  t.colWidths.clear();
  // An empty ColWidth gives no fields, so every column takes the default width.
  const QStringList fields = widths.isEmpty() ? QStringList() : splitFields(QStringLiteral(","), widths);
  for (int c = 0; c < t.colCount; ++c) {
    bool ok = false;
    // With ColCount 3 and ColWidth "40,x", the first column gets 40 and the other two get the
    // default: the second because x fails to parse, the third because it has no entry. A negative
    // width also falls to the default.
    const int w = c < fields.size() ? fields.at(c).toInt(&ok) : 0;
    // A short or damaged list gives the missing columns the default width.
    t.colWidths << (ok && w >= 0 ? w : d.colWidth);
  }
  t.rowLink = switchFromText(ini.readString(s, k("RowLink"), QStringLiteral("0")));
  // The four column keys stay text, each defaulting to "1".
  t.fileCol = ini.readString(s, k("FileCol"), QStringLiteral("1"));
  t.dirCol = ini.readString(s, k("DirCol"), QStringLiteral("1"));
  t.docCol = ini.readString(s, k("DocCol"), QStringLiteral("1"));
  t.accCol = ini.readString(s, k("AccCol"), QStringLiteral("1"));
}

void writeMemoSection(IniFile &ini, const MemoRecord &m) {
  const QString s = m.name();
  // A memo for which isMini holds saves normalWidth and normalHeight instead of its current size,
  // so a reload finds the unreduced bounds.
  if (m.isMini())
    writeBounds(ini, s, m.left, m.top, m.normalWidth, m.normalHeight);
  else
    writeBounds(ini, s, m.left, m.top, m.width, m.height);
  ini.writeString(s, k("State"), memoStateText(m.reduced));
  ini.writeString(s, k("ScrollV"), flag01(m.scrollV));
  ini.writeBool(s, k("ReadOnly"), m.readOnly);
  ini.writeString(s, k("Link"), m.link);
  ini.writeInteger(s, k("Color"), m.color);
  writeFont(ini, s, m.font);
  ini.writeBool(s, k("Border"), m.border);
  writeExec(ini, s, m);
  writeTail(ini, s, m);
}

void writeLabelSection(IniFile &ini, const LabelRecord &l) {
  const QString s = l.name();
  writeBounds(ini, s, l.left, l.top, l.width, l.height);
  ini.writeBool(s, k("Transparent"), l.transparent);
  ini.writeString(s, k("Link"), l.link);
  ini.writeInteger(s, k("Color"), l.color);
  writeFont(ini, s, l.font);
  writeExec(ini, s, l);
  writeTail(ini, s, l);
  // Alignment and Layout are stored as enum integers, which readLabelKeys accepts back only within
  // 0..2.
  ini.writeInteger(s, k("Alignment"), static_cast<int>(l.alignment));
  ini.writeInteger(s, k("Layout"), static_cast<int>(l.layout));
  ini.writeString(s, k("Style"), l.raised ? QStringLiteral("Raised") : QStringLiteral("Lowered"));
  ini.writeInteger(s, k("BenelWidth"), l.bevelWidth);
}

void writeImageSection(IniFile &ini, const ImageRecord &img) {
  const QString s = img.name();
  // Type is written only for pictures where isLocal holds.
  if (img.isLocal()) ini.writeString(s, k("Type"), img.type);
  // Natural sizes below 1 are written as 1, which also keeps the ratio divisions off zero. For
  // example, natural 200x100 shown at 300x150 stores Width 200 and Height 100, with Ratio and
  // RatioY each formatted from 1.5.
  const int nw = std::max(1, img.naturalWidth);
  const int nh = std::max(1, img.naturalHeight);
  writeBounds(ini, s, img.left, img.top, nw, nh);
  ini.writeString(s, k("Ratio"), formatFloat23(static_cast<double>(img.width) / nw));
  ini.writeString(s, k("RatioY"), formatFloat23(static_cast<double>(img.height) / nh));
  ini.writeString(s, k("Aspect"), aspectText(img.keepAspect));
  ini.writeString(s, k("Link"), img.link);
  writeExec(ini, s, img);
  writeTail(ini, s, img);
  ini.writeBool(s, k("Transparent"), img.transparent);
}

void writeOleSection(IniFile &ini, const EmbeddedDocRecord &o) {
  const QString s = o.name();
  writeBounds(ini, s, o.left, o.top, o.width, o.height);
  ini.writeString(s, k("Link"), o.link);
  writeTail(ini, s, o);
  ini.writeInteger(s, k("Mode"), static_cast<int>(o.mode));
}

// The section name comes from the caller, not from the record's name().
void writeHtmlSection(IniFile &ini, const QString &s, const WebPageRecord &h) {
  writeBounds(ini, s, h.left, h.top, h.width, h.height);
  ini.writeInteger(s, k("Layer"), h.layer);
  ini.writeString(s, k("Comment"), h.comment);
  ini.writeString(s, k("Link"), h.link);
  ini.writeString(s, k("Lock"), lockText(h.locked));
  ini.writeInteger(s, k("Flag"), h.flagValue());
}

void writeTableSection(IniFile &ini, const TableRecord &t) {
  const QString s = t.name();
  writeBounds(ini, s, t.left, t.top, t.width, t.height);
  ini.writeString(s, k("Link"), t.link);
  ini.writeInteger(s, k("Color"), t.color);
  writeFont(ini, s, t.font);
  writeExec(ini, s, t);
  writeTail(ini, s, t);
  ini.writeString(s, k("ColMode"), columnModeText(t.colMode));
  ini.writeString(s, k("ReadOnly"), switchText(t.readOnly));
  ini.writeInteger(s, k("ColCount"), t.colCount);
  ini.writeInteger(s, k("RowCount"), t.rowCount);
  ini.writeInteger(s, k("FixedCols"), t.fixedCols);
  ini.writeInteger(s, k("FixedRows"), t.fixedRows);
  ini.writeString(s, k("RowLink"), switchText(t.rowLink));
  ini.writeString(s, k("FileCol"), t.fileCol);
  ini.writeString(s, k("DirCol"), t.dirCol);
  ini.writeString(s, k("DocCol"), t.docCol);
  ini.writeString(s, k("AccCol"), t.accCol);
  ini.writeString(s, k("ScrollV"), flag01(t.scrollV));
  ini.writeString(s, k("ScrollH"), flag01(t.scrollH));
  QStringList widths;
  for (int c = 0; c < t.colCount; ++c)
    widths << QString::number(c < t.colWidths.size() ? t.colWidths.at(c) : 0);
  ini.writeString(s, k("ColWidth"), widths.join(QLatin1Char(',')));
}

} // namespace corkle
