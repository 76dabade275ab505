#include "LocalDocCleanup.h"

#include "ListHelpers.h"
#include "WorkspaceProfile.h"

#include <QFileInfo>
#include <QSet>

namespace corkle {

namespace {
// The files clips link to, by their real paths: a clip may link to a file
// of LocalDoc named like another clip's own data, and that file is the
// user's.
QSet<QString> linkedFiles(const BoardModel &board) {
  QSet<QString> linked;
  for (ClipKind kind : kSaveOrder)
    for (int n = 1; n <= board.slotCount(kind); ++n)
      if (const ClipRecord *c = board.clipAt(kind, n); c && !c->isLocal() && !c->link.isEmpty())
        if (const QString real = QFileInfo(c->link).canonicalFilePath(); !real.isEmpty()) linked.insert(real);
  return linked;
}
} // namespace

bool isUnreferencedLocalFile(const QString &fileName, const BoardModel &board, const SlotCounts &counts) {
  const QString base = splitFields(QStringLiteral("."), QFileInfo(fileName).fileName()).value(0);
  struct Rule {
    const char *word;
    int from; // 1-based character where the number starts
    ClipKind kind;
    int count;
  };
  const Rule rules[] = {
      {"Memo", 5, ClipKind::Memo, counts.memo},       {"Image", 6, ClipKind::Image, counts.image},
      {"OLE", 13, ClipKind::EmbeddedDoc, counts.ole}, {"HTML", 5, ClipKind::WebPage, counts.html},
      {"Label", 6, ClipKind::Label, counts.label},    {"Table", 6, ClipKind::Table, counts.table},
  };
  for (const Rule &r : rules) {
    // Without regard to case, as the loader finds them: a file it would read
    // in as a clip must also go when no clip refers to it.
    if (!base.startsWith(QLatin1String(r.word), Qt::CaseInsensitive)) continue;
    bool ok = false;
    const int m = base.mid(r.from - 1).toInt(&ok);
    // A name without a number of its own (MemoOld.TXT) is kept.
    if (!ok || m < 1) return false;
    if (m > r.count) return true;
    if (r.kind == ClipKind::WebPage) return false;
    const ClipRecord *c = board.clipAt(r.kind, m);
    return c && !c->isLocal();
  }
  return false;
}

void removeUnreferencedFiles(BoardModel &board, LocalDoc &localDoc, const IniFile &savedProfile) {
  SlotCounts counts;
  counts.memo = board.slotCount(ClipKind::Memo);
  counts.label = board.slotCount(ClipKind::Label);
  counts.image = board.slotCount(ClipKind::Image);
  counts.ole = savedProfile.readInteger(kGeneralSection, kindCountKey(ClipKind::EmbeddedDoc), 0);
  counts.table = board.slotCount(ClipKind::Table);
  counts.html = savedProfile.readInteger(kGeneralSection, QStringLiteral("HTMLNum"), 0);
  localDoc.rescan();
  const QSet<QString> linked = linkedFiles(board);
  const auto isLinked = [&](const QString &name) {
    return linked.contains(QFileInfo(localDoc.pathFor(name)).canonicalFilePath());
  };
  for (const QString &name : localDoc.fileNames())
    if (isUnreferencedLocalFile(name, board, counts) && !isLinked(name)) {
      board.diskStamps.forget(localDoc.pathFor(name));
      localDoc.remove(name);
    }
  // Closed clips are gone from the saved board now; so are their own files.
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (const QString &closed : board.closedList(kind))
      if (const ClipRecord *c = board.clip(closed); c && c->isLocal() && !isLinked(localFileName(*c)))
        localDoc.remove(localFileName(*c));
  }
}

} // namespace corkle
