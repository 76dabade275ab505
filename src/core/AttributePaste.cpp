/*
 * Applies a pasted attribute text to a clip. parseAttributeText splits the text into key and value
 * lines; a Paster walks them in order, maps each key to an Attribute, passes over those the clip's
 * kind does not take, writes the clip's fields and gathers change flags in a PasteOutcome. A value
 * that cannot be read throws PasteStop, which ends the paste with an error while the lines before
 * it stay applied. linkChangeOfPaste replays only the link lines beforehand so the caller can ask
 * about a link change, and pasteAsNewClip reads the kind and comment lines first, creates the clip
 * and then pastes onto it.
 */
#include "AttributePaste.h"

#include "ClipLinks.h"
#include "Interaction.h"
#include "ListHelpers.h"
#include "Settings.h"
#include "TableCodec.h"
#include "TableRules.h"
#include "WholeNumbers.h"

#include <QCoreApplication>

#include <algorithm>

namespace corkle {

namespace {

using A = Attribute;

// Far beyond any virtual desktop, as for bounds read from the workspace.
constexpr int kFarAway = 1000000;

// Thrown at the line whose value cannot be read; ends the paste there.
struct PasteStop {
  // Becomes PasteOutcome::error; the lines applied before the stop are not undone.
  QString message;
};

// An exact match: case, spaces and any extra text make it differ.
bool is(const QString &value, const char16_t *word) {
  return value == QStringView(word);
}

// The attributes a kind takes. A web page's comment is its page title,
// which only the page sets.
bool takes(ClipKind kind, Attribute a) {
  if (kind == ClipKind::WebPage && a == A::Comment) return false;
  return attributesOf(kind).contains(a);
}

// Lives for one paste: it holds references to the clip and the outcome, is fed the lines in their
// order, and fitLabel is asked only after the last one.
class Paster {
public:
  Paster(ClipRecord &clip, PasteOutcome &out, PasteOptions options)
      : m_clip(clip), m_out(out), m_options(options) {}

  void line(const AttributeLine &line) {
    // Once a Data line has been seen, every later line is appended raw after a newline, and its
    // key is still applied below as well.
    if (m_gatheringData) {
      auto &label = static_cast<LabelRecord &>(m_clip);
      label.text += QLatin1Char('\n') + line.raw;
    }
    if (!line.hasValue) return;
    const std::optional<Attribute> a = attributeOfKey(line.key);
    // Unknown keys and attributes the kind does not take are passed over without an error.
    if (!a || !takes(m_clip.kind, *a)) return;
    apply(*a, line);
  }

  bool fitLabel() const { return m_linkProgramGiven && !m_sizeGiven; }

private:
  // Throws for a text that is no whole number, such as "12a", ending the paste at this line.
  static int number(const QString &text) {
    const std::optional<int> n = wholeNumberOf(text);
    if (!n) throw PasteStop{notAnIntegerMessage(text)};
    return *n;
  }
  // Throws with the index that is missing, so a value with two fields asked for field 3 reports 3.
  static const QString &field(const QStringList &fields, int i) {
    if (i >= fields.size()) throw PasteStop{missingFieldMessage(i)};
    return fields.at(i);
  }
  static QStringList fieldsOf(const QString &value) { return splitFields(QStringLiteral("/"), value); }

  void changed(ClipChanges c) {
    m_out.changes |= c;
    // A content change also marks the clip's data as changed, apart from the flag in the outcome.
    if (c & ClipChange::Content) m_clip.dataChanged = true;
  }

  void apply(Attribute a, const AttributeLine &line) {
    const QString &v = line.value;
    switch (a) {
    case A::Comment:
      m_clip.comment = v;
      changed(ClipChange::Comment);
      return;
    case A::Left:
      // Positions are held within plus or minus kFarAway: a Left of 2000000 becomes 1000000.
      m_clip.left = std::clamp(number(v), -kFarAway, kFarAway);
      changed(ClipChange::Geometry);
      return;
    case A::Top:
      m_clip.top = std::clamp(number(v), -kFarAway, kFarAway);
      changed(ClipChange::Geometry);
      return;
    case A::Width:
      // Sizes cannot go negative: a Width of -5 becomes 0.
      m_clip.width = std::clamp(number(v), 0, kFarAway);
      m_sizeGiven = true;
      changed(ClipChange::Geometry);
      return;
    case A::Height:
      m_clip.height = std::clamp(number(v), 0, kFarAway);
      m_sizeGiven = true;
      changed(ClipChange::Geometry);
      return;
    case A::Pages:
      applyPages(v);
      return;
    case A::LinkProgram:
      // With keepLink, link lines are dropped entirely, so m_linkProgramGiven stays false and a
      // label is not fitted either.
      if (m_options.keepLink) return;
      m_clip.execFile = v;
      m_linkProgramGiven = true;
      changed(ClipChange::Link);
      return;
    case A::LinkDirectory:
      if (m_options.keepLink) return;
      m_clip.execDir = v;
      changed(ClipChange::Link);
      return;
    case A::LinkArguments:
      if (m_options.keepLink) return;
      m_clip.execDoc = v;
      changed(ClipChange::Link);
      return;
    case A::Address:
      // The address only goes into the outcome; the clip itself is left as it is.
      m_out.address = v;
      return;
    case A::Data:
      startData(line.raw);
      return;
    default:
      break;
    }
    // Attributes not handled above depend on the kind; kinds other than these four take none of
    // them.
    switch (m_clip.kind) {
    case ClipKind::Memo:
      applyMemo(static_cast<MemoRecord &>(m_clip), a, v);
      break;
    case ClipKind::Label:
      applyLabel(static_cast<LabelRecord &>(m_clip), a, v);
      break;
    case ClipKind::Image:
      applyImage(static_cast<ImageRecord &>(m_clip), a, v);
      break;
    case ClipKind::Table:
      applyTable(static_cast<TableRecord &>(m_clip), a, v);
      break;
    default:
      break;
    }
  }

  // A page set outside the fifteen pages (none, or the closed marker) would
  // hide the clip for good; such a value, like one that is no number, is
  // passed over.
  void applyPages(const QString &v) {
    const std::optional<int> mask = wholeNumberOf(v);
    // Unlike most values, an unreadable mask is passed over without stopping; a mask of 0, one
    // above kPageMaskBits or the current layer again changes nothing and sets no flag.
    if (!mask || *mask < 1 || *mask > kPageMaskBits || *mask == m_clip.layer) return;
    m_clip.layer = *mask;
    changed(ClipChange::Pages);
  }

  // The data runs from after the first "=" of its line, untrimmed, over
  // every line that follows.
  void startData(const QString &raw) {
    auto &label = static_cast<LabelRecord &>(m_clip);
    // With no "=" the index is -1 and the whole line is taken; "Data=a=b" gives "a=b".
    label.text = raw.mid(raw.indexOf(QLatin1Char('=')) + 1);
    m_gatheringData = true;
    changed(ClipChange::Content);
  }

  void applyFont(ClipFont &font, const QString &v) {
    const QStringList f = fieldsOf(v);
    // Style is marked before any field is read, so a font line that stops at a missing field still
    // counts as changed, with the fields before it set.
    changed(ClipChange::Style);
    font.name = field(f, 0);
    font.setSize(number(field(f, 1)));
    font.setHeight(number(field(f, 2))); // the height decides the size
    font.color = number(field(f, 3));
    // All four flags are cleared first: when field 6 is missing, bold and italic are set from the
    // line and the last two stay cleared.
    font.bold = font.italic = font.underline = font.strikeOut = false;
    font.bold = field(f, 4) == QLatin1String("Bold");
    font.italic = field(f, 5) == QLatin1String("Italic");
    font.underline = field(f, 6) == QLatin1String("Underline");
    font.strikeOut = field(f, 7) == QLatin1String("StrikeOut");
  }

  void applyColor(ColorRef &color, const QString &v) {
    color = number(v);
    changed(ClipChange::Style);
  }

  void applyMemo(MemoRecord &m, Attribute a, const QString &v) {
    switch (a) {
    case A::Border:
      // Any value but the exact word turns the border on.
      m.border = !is(v, u"枠なし");
      break;
    case A::ScrollBar:
      m.scrollV = !is(v, u"バーなし");
      break;
    case A::ReadOnly:
      m.readOnly = is(v, u"表示のみ");
      break;
    case A::Color:
      applyColor(m.color, v);
      return;
    case A::Font:
      applyFont(m.font, v);
      return;
    default:
      return;
    }
    changed(ClipChange::Style);
  }

  void applyLabel(LabelRecord &l, Attribute a, const QString &v) {
    static const char16_t *const align[] = {u"左端揃え", u"中央揃え", u"右端揃え"};
    static const char16_t *const layout[] = {u"上端表示", u"中央表示", u"下端表示"};
    switch (a) {
    case A::Transparent:
      l.transparent = is(v, u"透過");
      changed(ClipChange::Style);
      return;
    case A::TextLayout: {
      const QStringList f = fieldsOf(v);
      changed(ClipChange::Style);
      for (int i = 0; i < 3; ++i)
        if (is(field(f, 0), align[i])) l.alignment = static_cast<LabelAlignment>(i);
      for (int i = 0; i < 3; ++i)
        if (is(field(f, 1), layout[i])) l.layout = static_cast<LabelLayout>(i);
      return;
    }
    case A::Color:
      applyColor(l.color, v);
      return;
    case A::Font:
      applyFont(l.font, v);
      return;
    default:
      return;
    }
  }

  void applyImage(ImageRecord &img, Attribute a, const QString &v) {
    // A scale that is no number leaves the size as it is.
    const auto scaled = [&](int unscaled) -> std::optional<int> {
      const std::optional<double> percent = scaleOfText(v);
      if (!percent) return std::nullopt;
      return std::clamp(roundHalfEven(unscaled * *percent * 0.01), 0, kFarAway);
    };
    switch (a) {
    case A::ScaleX:
      // Only ScaleY and Aspect call keepPictureAspect, so a ScaleX line alone leaves the aspect
      // unapplied until one of them follows.
      if (const auto w = scaled(img.naturalWidth)) img.width = *w;
      break;
    case A::ScaleY:
      if (const auto h = scaled(img.naturalHeight)) img.height = *h;
      keepPictureAspect(img);
      break;
    case A::Aspect:
      img.keepAspect = keepAspectFromText(v);
      keepPictureAspect(img);
      changed(ClipChange::Style);
      break;
    default:
      return;
    }
    // Geometry is marked even when the scale could not be read.
    changed(ClipChange::Geometry);
  }

  void applyTable(TableRecord &t, Attribute a, const QString &v) {
    switch (a) {
    case A::ReadOnly:
      t.readOnly = is(v, u"表示のみ");
      break;
    case A::Color:
      applyColor(t.color, v);
      return;
    case A::Font:
      applyFont(t.font, v);
      return;
    case A::SaveProhibited:
      // Only bit 0 means anything; the others stay as they are.
      if (is(v, u"禁止")) t.saveProhibited = true;
      if (is(v, u"許可")) t.saveProhibited = false;
      return;
    case A::PositionLock:
      // Other words are passed over, with no lock change recorded.
      if (is(v, u"固定") || is(v, u"自由")) {
        t.locked = is(v, u"固定");
        changed(ClipChange::Lock);
      }
      return;
    case A::GridCounts:
      applyGridCounts(t, v);
      return;
    case A::ColumnWidths:
      applyColumnWidths(t, v);
      break;
    case A::GridScrollBars:
      if (is(v, u"両方向")) t.scrollH = t.scrollV = true;
      if (is(v, u"横方向")) t.scrollH = true, t.scrollV = false;
      if (is(v, u"縦方向")) t.scrollH = false, t.scrollV = true;
      if (is(v, u"なし")) t.scrollH = t.scrollV = false;
      break;
    case A::LinkLookup: {
      const QStringList f = fieldsOf(v);
      if (m_options.keepLink) {
        // Only the search column, its fifth field, is no part of the link.
        for (int i = 0; i < 4; ++i)
          field(f, i);
        t.accCol = field(f, 4);
        return;
      }
      // Only these two words set rowLink; anything else keeps it.
      if (is(field(f, 0), u"クリップ単位")) t.rowLink = false;
      if (is(field(f, 0), u"行単位")) t.rowLink = true;
      t.fileCol = field(f, 1);
      t.dirCol = field(f, 2);
      t.docCol = field(f, 3);
      t.accCol = field(f, 4);
      return;
    }
    default:
      return;
    }
    changed(ClipChange::Style);
  }

  // Each count is set in turn, as the grid would take it: the fixed rows
  // and columns always leave one that scrolls.
  void applyGridCounts(TableRecord &t, const QString &v) {
    const QStringList f = fieldsOf(v);
    changed(ClipChange::Style);
    // The cells change only with the grid's size: the same counts again
    // leave the table's file as it was read.
    const int cols = t.colCount, rows = t.rowCount;
    // Fixed counts are held one below the totals, so at least one row and one column scroll: with
    // 3 columns a fixed count of 5 becomes 2.
    const auto fit = [this, &t, cols, rows] {
      t.fixedCols = std::clamp(t.fixedCols, 0, t.colCount - 1);
      t.fixedRows = std::clamp(t.fixedRows, 0, t.rowCount - 1);
      normaliseCells(t);
      // Compared with the counts before this line, so content changes only when the grid's size
      // really does.
      if (t.colCount != cols || t.rowCount != rows) changed(ClipChange::Content);
    };
    t.colCount = std::clamp(number(field(f, 0)), 1, kMaxTableCols);
    fit();
    t.rowCount = std::clamp(number(field(f, 1)), 1, kMaxTableRows);
    fit();
    // Fixed counts are taken as given and only bounded by fit; fit runs after every field, so a
    // line stopped halfway keeps a consistent grid.
    t.fixedCols = number(field(f, 2));
    fit();
    t.fixedRows = number(field(f, 3));
    fit();
  }

  // One width for every column the grid has now; widths beyond them are
  // passed over, too few stop the paste once they run out.
  void applyColumnWidths(TableRecord &t, const QString &v) {
    const QStringList f = fieldsOf(v);
    if (is(field(f, 0), u"自動設定")) t.colMode = ColumnWidthMode::Automatic;
    if (is(field(f, 0), u"任意設定")) t.colMode = ColumnWidthMode::Free;
    if (is(field(f, 0), u"列幅固定")) t.colMode = ColumnWidthMode::Fixed;
    normaliseCells(t);
    // Column c takes field c+1: three columns need four fields, and with only three the first two
    // widths are set before the paste stops.
    for (int c = 0; c < t.colCount; ++c)
      t.colWidths[c] = std::clamp(number(field(f, c + 1)), 0, kMaxTableColumnWidth);
  }

  ClipRecord &m_clip;
  PasteOutcome &m_out;
  const PasteOptions m_options;
  // Set by a Data line; from then on every line is appended to the label text.
  bool m_gatheringData = false;
  // Set by a Width or Height line; with it the label is not fitted to its text.
  bool m_sizeGiven = false;
  // Set only by a LinkProgram line that was applied, not one dropped by keepLink.
  bool m_linkProgramGiven = false;
};

} // namespace

LinkSettings linkSettingsOf(const ClipRecord &clip) {
  // Clips other than tables get no row link and empty column fields.
  LinkSettings link{clip.execFile, clip.execDir, clip.execDoc, false, {}, {}, {}};
  if (clip.kind == ClipKind::Table) {
    const auto &t = static_cast<const TableRecord &>(clip);
    link.rowLink = t.rowLink;
    link.fileCol = t.fileCol;
    link.dirCol = t.dirCol;
    link.docCol = t.docCol;
  }
  return link;
}

// The search column, the fifth lookup field, is not compared; nothing is returned for text that is
// no attribute text or leaves the link as it is.
std::optional<LinkSettings> linkChangeOfPaste(const ClipRecord &clip, const QString &text) {
  const ParsedAttributeText parsed = parseAttributeText(text);
  if (!parsed.isAttributeText) return std::nullopt;
  const LinkSettings before = linkSettingsOf(clip);
  LinkSettings after = before;
  // The same lines the paste applies, the last one of a key winning; a line
  // that would stop the paste is taken as if it went through, so that the
  // question comes rather too often than too seldom.
  for (const AttributeLine &line : parsed.lines) {
    const std::optional<Attribute> a = line.hasValue ? attributeOfKey(line.key) : std::nullopt;
    if (!a || !takes(clip.kind, *a)) continue;
    if (*a == A::LinkProgram) after.program = line.value;
    if (*a == A::LinkDirectory) after.directory = line.value;
    if (*a == A::LinkArguments) after.arguments = line.value;
    if (*a == A::LinkLookup) {
      // As far as the fields go, as the paste sets them.
      const QStringList f = splitFields(QStringLiteral("/"), line.value);
      // Unlike the paste, missing fields here are passed over rather than stopping the loop.
      if (f.size() > 0 && is(f.at(0), u"クリップ単位")) after.rowLink = false;
      if (f.size() > 0 && is(f.at(0), u"行単位")) after.rowLink = true;
      if (f.size() > 1) after.fileCol = f.at(1);
      if (f.size() > 2) after.dirCol = f.at(2);
      if (f.size() > 3) after.docCol = f.at(3);
    }
  }
  if (after == before) return std::nullopt;
  return after;
}

QString linkChangeQuestion(const LinkSettings &link) {
  // A table that takes its link from the rows runs what those cells hold.
  const auto column = [](const QString &col) {
    return QCoreApplication::translate("AttributePaste", "(%1列目)").arg(col);
  };
  // With a row link the question shows column references instead of a program and its arguments.
  const QString program = link.rowLink ? column(link.fileCol) : link.program;
  const QString arguments = link.rowLink ? column(link.docCol) : link.arguments;
  return QCoreApplication::translate(
             "AttributePaste", "貼り付ける属性がリンクを次のように変更します。よろしいですか？\r\n%1 %2")
      .arg(program, arguments);
}

std::optional<LinkSettings> linkOfNewClipPaste(const ClipRecord &newClip, const QString &text) {
  const std::optional<LinkSettings> link = linkChangeOfPaste(newClip, text);
  // A link with neither a program nor arguments runs nothing, so no question is needed.
  if (!link || (link->program.isEmpty() && link->arguments.isEmpty())) return std::nullopt;
  // A built-in command runs nothing; any other program, even one whose name
  // starts with "!", is asked about.
  if (isBuiltInLinkCommand(link->program)) return std::nullopt;
  return link;
}

QString missingFieldMessage(int index) {
  return QCoreApplication::translate("AttributePaste", "リストのインデックスが範囲を超えています (%1)")
      .arg(index);
}

PasteOutcome pasteAttributes(BoardModel &board, ClipRecord &clip, const QString &text, PasteOptions options) {
  PasteOutcome out;
  const ParsedAttributeText parsed = parseAttributeText(text);
  // For text that is no attribute text the clip is untouched, the board is not told, and
  // isAttributeText stays false.
  if (!parsed.isAttributeText) return out;
  out.isAttributeText = true;
  Paster paster(clip, out, options);
  try {
    for (const AttributeLine &line : parsed.lines)
      paster.line(line);
    // Set only when every line went through; a stop skips it.
    out.fitLabelToText = clip.kind == ClipKind::Label && paster.fitLabel();
  } catch (const PasteStop &stop) {
    out.error = stop.message;
  }
  // The board is told even after a stop, with the changes made up to that line.
  if (out.changes & ClipChange::Pages) board.bringLabelsToFront();
  board.announceChanged(&clip, out.changes);
  return out;
}

NewClipPasteOutcome pasteAsNewClip(BoardModel &board, const QString &text,
                                   const std::function<ClipRecord *(ClipKind)> &create,
                                   const std::function<PasteOptions(const ClipRecord &)> &options) {
  NewClipPasteOutcome out;
  const ParsedAttributeText parsed = parseAttributeText(text);
  if (!parsed.isAttributeText) return out;
  QString kindWord, comment;
  const QString commentKey = attributeKey(Attribute::Comment);
  for (const AttributeLine &line : parsed.lines) {
    // First pass: only the kind and comment lines, the last of each winning; either key without a
    // value ends with the missing-field message before any clip is created.
    const bool isKind = line.key == QStringView(kDefaultClipKey), isComment = line.key == commentKey;
    if (!isKind && !isComment) continue;
    if (!line.hasValue) {
      out.error = missingFieldMessage(1);
      return out;
    }
    (isKind ? kindWord : comment) = line.value;
  }
  const std::optional<ClipKind> kind = kindOfAttributeWord(kindWord);
  // Only memo, image and label clips can be made this way; any other or unknown kind gives an
  // empty outcome.
  if (!kind || (*kind != ClipKind::Memo && *kind != ClipKind::Image && *kind != ClipKind::Label)) return out;
  out.clip = create(*kind);
  if (!out.clip) return out;
  // An empty options callback means default options.
  out.paste = pasteAttributes(board, *out.clip, text, options ? options(*out.clip) : PasteOptions{});
  out.error = out.paste.error;
  // A memo's text becomes the comment value only when the paste finished without an error.
  if (out.error.isEmpty() && *kind == ClipKind::Memo) {
    static_cast<MemoRecord *>(out.clip)->text = comment;
    board.announceChanged(out.clip, ClipChange::Content);
  }
  return out;
}

} // namespace corkle
