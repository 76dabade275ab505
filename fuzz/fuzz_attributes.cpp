// Attribute text pasted onto a clip of every kind: never a crash, a table
// keeps its grid, and what a clip writes after a clean paste pastes back to
// the same text.
#include "AttributePaste.h"
#include "AttributeText.h"
#include "FuzzCheck.h"
#include "TableCodec.h"
#include "TextCodec.h"

using namespace corkle;

namespace {

void checkGrid(const ClipRecord &clip) {
  if (clip.kind != ClipKind::Table) return;
  const auto &t = static_cast<const TableRecord &>(clip);
  FUZZ_CHECK(t.cells.size() == t.rowCount);
  for (const QStringList &row : t.cells)
    FUZZ_CHECK(row.size() == t.colCount);
}

// A clip as the board holds it: a table has its whole grid.
std::unique_ptr<ClipRecord> freshClip(ClipKind kind, int number) {
  auto clip = makeClip(kind, number);
  if (kind == ClipKind::Table) normaliseCells(static_cast<TableRecord &>(*clip));
  return clip;
}

void pasteOnto(ClipKind kind, const QString &text) {
  BoardModel board;
  const auto clip = freshClip(kind, 1);
  const PasteOutcome out = pasteAttributes(board, *clip, text);
  checkGrid(*clip);
  // A font name in quotes may hold the value separator: it reads back
  // otherwise, so only texts without quotes must come back whole.
  if (!out.isAttributeText || !out.error.isEmpty() || text.contains(u'"')) return;
  // A picture that keeps its proportions takes a pasted size that breaks
  // them as it comes, and keeps them again at the next paste.
  if (kind == ClipKind::Image && static_cast<const ImageRecord &>(*clip).keepAspect) return;
  // A label's data runs to the end of the text: a line of it that reads as
  // an attribute is one at the next paste.
  if (kind == ClipKind::Label && static_cast<const LabelRecord &>(*clip).text.contains(u'=')) return;
  const QString written = buildAttributeText(*clip, attributesOf(kind));
  const auto again = freshClip(kind, 2);
  if (kind == ClipKind::Image) {
    auto &to = static_cast<ImageRecord &>(*again);
    const auto &from = static_cast<const ImageRecord &>(*clip);
    to.naturalWidth = from.naturalWidth;
    to.naturalHeight = from.naturalHeight;
    to.keepAspect = false; // the aspect line comes after the scales
  }
  const PasteOutcome back = pasteAttributes(board, *again, written);
  FUZZ_CHECK(back.isAttributeText);
  FUZZ_CHECK(back.error.isEmpty());
  checkGrid(*again);
  FUZZ_CHECK_EQ(buildAttributeText(*again, attributesOf(kind)), written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  (void)parseAttributeText(bytes);
  const QString texts[] = {QString::fromUtf8(bytes), decodeCp932(bytes)};
  for (const QString &text : texts)
    for (ClipKind kind : kSaveOrder)
      pasteOnto(kind, text);
  return 0;
}
