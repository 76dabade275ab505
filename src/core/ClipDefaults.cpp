/*
 * Copies a clip's look into the board settings for its kind, and copies it back. storeAsDefaults
 * and applyDefaults both switch on the kind to a matching store/apply pair that touches the same
 * fields. On the way back, values are brought into the ranges the clip accepts. Pictures, and any
 * kind without a case, leave both the clip and the settings untouched.
 */
#include "ClipDefaults.h"

#include "TableCodec.h"

#include <algorithm>

namespace corkle {

namespace {

void storeMemo(const MemoRecord &m, MemoDefaults &d) {
  d.width = m.width;
  d.height = m.height;
  d.color = m.color;
  d.border = m.border;
  d.font = m.font;
}

void applyMemo(MemoRecord &m, const MemoDefaults &d) {
  m.width = d.width;
  m.height = d.height;
  m.color = d.color;
  m.border = d.border;
  m.font = d.font;
}

void storeLabel(const LabelRecord &l, LabelDefaults &d) {
  d.width = l.width;
  d.height = l.height;
  d.color = l.color;
  d.font = l.font;
  d.transparent = l.transparent;
  d.alignment = l.alignment;
  d.layout = l.layout;
  // The bevel is kept as text. applyLabel treats only the exact text "Raised" as raised, so any
  // other stored text gives a lowered bevel.
  d.style = l.raised ? QStringLiteral("Raised") : QStringLiteral("Lowered");
  d.frameWidth = l.bevelWidth;
}

void applyLabel(LabelRecord &l, const LabelDefaults &d) {
  l.width = d.width;
  l.height = d.height;
  l.color = d.color;
  l.font = d.font;
  l.transparent = d.transparent;
  l.alignment = nearestChoice(d.alignment, LabelAlignment::Right);
  l.layout = nearestChoice(d.layout, LabelLayout::Bottom);
  l.raised = d.style == QLatin1String("Raised");
  l.bevelWidth = d.frameWidth;
}

void storeTable(const TableRecord &t, TableDefaults &d) {
  d.width = t.width;
  d.height = t.height;
  d.color = t.color;
  d.font = t.font;
  d.colCount = t.colCount;
  d.rowCount = t.rowCount;
  d.fixedCols = t.fixedCols;
  d.fixedRows = t.fixedRows;
}

void applyTable(TableRecord &t, const TableDefaults &d) {
  // The old counts are kept so the change check at the end can compare against them.
  const int cols = t.colCount, rows = t.rowCount;
  t.width = d.width;
  t.height = d.height;
  t.color = d.color;
  t.font = d.font;
  // A table keeps at least one row and column even when the settings hold zero or less.
  t.colCount = std::max(1, d.colCount);
  t.rowCount = std::max(1, d.rowCount);
  // Fixed columns and rows are held to at most count minus one, so at least one stays unfixed:
  // with 3 columns, a stored fixedCols of 5 becomes 2, and -1 becomes 0.
  t.fixedCols = std::clamp(d.fixedCols, 0, t.colCount - 1);
  t.fixedRows = std::clamp(d.fixedRows, 0, t.rowCount - 1);
  // The cell grid is brought to the new counts before the change check.
  normaliseCells(t);
  // Other counts are other data: the table's file follows them.
  if (t.colCount != cols || t.rowCount != rows) t.dataChanged = true;
}

} // namespace

// Of the six kinds, only a picture has no defaults.
bool hasClipDefaults(ClipKind kind) {
  return kind == ClipKind::Memo || kind == ClipKind::Label || kind == ClipKind::Table ||
         kind == ClipKind::EmbeddedDoc || kind == ClipKind::WebPage;
}

void storeAsDefaults(const ClipRecord &clip, BoardSettings &settings) {
  switch (clip.kind) {
  case ClipKind::Memo:
    storeMemo(static_cast<const MemoRecord &>(clip), settings.memoDefault);
    break;
  case ClipKind::Label:
    storeLabel(static_cast<const LabelRecord &>(clip), settings.labelDefault);
    break;
  case ClipKind::Table:
    storeTable(static_cast<const TableRecord &>(clip), settings.tableDefault);
    break;
  case ClipKind::EmbeddedDoc:
    // An embedded document keeps only its size and mode as defaults; a web page below keeps only
    // its size.
    settings.oleDefault.width = clip.width;
    settings.oleDefault.height = clip.height;
    settings.oleDefault.mode = static_cast<const EmbeddedDocRecord &>(clip).mode;
    break;
  case ClipKind::WebPage:
    settings.htmlDefault.width = clip.width;
    settings.htmlDefault.height = clip.height;
    break;
  default:
    break;
  }
}

void applyDefaults(ClipRecord &clip, const BoardSettings &settings) {
  switch (clip.kind) {
  case ClipKind::Memo:
    applyMemo(static_cast<MemoRecord &>(clip), settings.memoDefault);
    break;
  case ClipKind::Label:
    applyLabel(static_cast<LabelRecord &>(clip), settings.labelDefault);
    break;
  case ClipKind::Table:
    applyTable(static_cast<TableRecord &>(clip), settings.tableDefault);
    break;
  case ClipKind::EmbeddedDoc:
    clip.width = settings.oleDefault.width;
    clip.height = settings.oleDefault.height;
    // As at creation, any mode other than Scaled becomes ActualSize.
    static_cast<EmbeddedDocRecord &>(clip).mode =
        settings.oleDefault.mode == EmbeddedMode::Scaled ? EmbeddedMode::Scaled : EmbeddedMode::ActualSize;
    break;
  case ClipKind::WebPage:
    clip.width = settings.htmlDefault.width;
    clip.height = settings.htmlDefault.height;
    break;
  default:
    break;
  }
}

} // namespace corkle
