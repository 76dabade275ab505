/*
 * Closes a clip: it is moved to kClosedLayer, its shortcut slot is cleared, it is added to its
 * kind's closed list and the current clip moves to a neighbour on the page.
 */
#include "ClipClosing.h"

#include "ClipActivation.h"

namespace corkle {

void closeClipOnBoard(BoardModel &b, const QString &name) {
  ClipRecord *c = b.clip(name);
  if (!c || c->layer == kClosedLayer) return;
  // Slot 0 is not searched, and only the first matching slot is replaced by "----".
  for (size_t i = 1; i < b.shortcuts.size(); ++i) {
    if (b.shortcuts[i] == name) {
      b.shortcuts[i] = QStringLiteral("----");
      break;
    }
  }
  // Web page clips never enter a closed list.
  if (c->kind != ClipKind::WebPage) b.closedList(c->kind) << name;
  QStringList list = b.clipsOnPage();
  // The index is taken before closing. Whatever clip slides into that place becomes current, or
  // the new last clip when the closed one was last.
  qsizetype idx = list.indexOf(b.currentClipName);
  b.lastClosedClip = b.currentClipName;
  c->layer = kClosedLayer;
  list = b.clipsOnPage();
  if (list.isEmpty()) {
    b.setCurrentClip(QString());
  } else {
    if (idx < 0) idx = 0;
    if (idx >= list.size()) idx = list.size() - 1;
    makeCurrent(b, list.at(idx));
  }
  b.announceClosed(c);
}

} // namespace corkle
