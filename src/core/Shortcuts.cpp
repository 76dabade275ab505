/*
 * Maps clip names to numbered shortcut slots, finds the page to show for a clip, and builds the
 * rows of the clip list. Slot 0 is never searched or written, so a slot number of 0 stands for
 * "not bound".
 */
#include "Shortcuts.h"

#include "ListHelpers.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace corkle {

int shortcutSlotOf(const BoardModel &b, const QString &name) {
  // The search starts at slot 1 and returns the first match.
  for (size_t i = 1; i < b.shortcuts.size(); ++i)
    if (b.shortcuts[i] == name) return static_cast<int>(i);
  return 0;
}

void bindShortcut(BoardModel &b, const QString &name, int slot) {
  // A slot of 0 or below unbinds: the name's own slot, if it has one, gets kUnbound. A slot past
  // the end of the list is ignored.
  if (slot <= 0) {
    if (const int own = shortcutSlotOf(b, name))
      b.shortcuts[static_cast<size_t>(own)] = QString::fromLatin1(kUnbound);
    return;
  }
  if (slot < static_cast<int>(b.shortcuts.size())) b.shortcuts[static_cast<size_t>(slot)] = name;
}

std::optional<int> jumpPageFor(const BoardModel &b, const QString &name) {
  const ClipRecord *c = b.clip(name);
  if (!c || c->isClosed()) return std::nullopt;
  // The current page wins when the clip is on it. Otherwise the lowest page bit in layer is used;
  // for example, a layer of 0b110 gives page 1.
  if (b.isOnCurrentPage(*c)) return b.settings.showLayer;
  for (int p = 0; p < kPageCount; ++p)
    if (c->layer & intPower(2, p)) return p;
  return std::nullopt;
}

namespace {
QString listComment(const ClipRecord &c) {
  // A memo with no comment shows its first line instead. With no line break, indexOf gives -1, and
  // left(-1) returns the whole text.
  if (!c.comment.isEmpty() || c.kind != ClipKind::Memo) return c.comment;
  const QString &text = static_cast<const MemoRecord &>(c).text;
  return text.left(text.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
}

QString dataName(const ClipRecord &c) {
  // Web pages and local clips show the link in full; any other clip shows only the link's file
  // name.
  if (c.kind == ClipKind::WebPage || c.isLocal()) return c.link;
  return QFileInfo(c.link).fileName();
}
} // namespace

QList<ClipListEntry> clipListEntries(const BoardModel &b, bool allPages) {
  QList<ClipListEntry> entries;
  for (const QString &name : allPages ? b.clipsOnAnyPage() : b.clipsOnPage()) {
    const ClipRecord *c = b.clip(name);
    if (!c) continue;
    // The detail reads like "PAGE 1 3 / file", with pages numbered from 1.
    QString detail = QStringLiteral("PAGE");
    for (int p = 0; p < kPageCount; ++p)
      if (c->layer & intPower(2, p)) detail += QStringLiteral(" %1").arg(p + 1);
    detail += QStringLiteral(" / ") + dataName(*c);
    entries.append({name, name + QStringLiteral(" / ") + listComment(*c), detail});
  }
  return entries;
}

std::optional<int> firstPageOfDetail(const QString &detail) {
  // The number starts at the sixth character: "PAGE 12 ...".
  bool ok = false;
  // This reads at most two digits: "PAGE 1 3" yields "1 ", which trims to 1. The result is
  // returned as a page index from 0.
  const int page = detail.mid(5, 2).trimmed().toInt(&ok);
  if (!ok || page < 1) return std::nullopt;
  return page - 1;
}

} // namespace corkle
