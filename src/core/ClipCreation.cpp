/*
 * Creates each kind of clip on the board. A record is appended, or for a web page a free slot is
 * reused, and the kind's defaults are applied. placeNewClip then puts it at the last popup point
 * relative to the window, on the page shown, makes it current and snaps it when the grid is on.
 * Finally the board announces the addition. The size passed to placement comes from the same
 * defaults applyDefaults reads, so placement and defaults agree.
 */
#include "ClipCreation.h"

#include "ClipActivation.h"
#include "ClipDefaults.h"
#include "ClipMoves.h"
#include "Geometry.h"
#include "ListHelpers.h"
#include "ScrollBars.h"
#include "TableCodec.h"
#include "WebPages.h"

namespace corkle {

namespace {
// Places a new clip at the last popup point, on the current page, current.
void placeNewClip(BoardModel &b, ClipRecord &c, int w, int h, bool clamp) {
  // The popup point is relative to the same origin as the window, so subtracting the window's
  // corner gives board coordinates: a popup at (500,300) with the window at (100,50) gives left
  // 400, top 250.
  int l = b.lastPopupPoint.x() - b.window.left();
  int t = b.lastPopupPoint.y() - b.window.top();
  if (clamp) clampClipBounds(virtualDesk(b), l, t, w, h);
  c.left = l;
  c.top = t;
  c.width = w;
  c.height = h;
  // The layer is a one-bit page mask, so the clip lies only on the page shown: showLayer 3 gives
  // mask 8.
  c.layer = intPower(2, b.settings.showLayer);
  makeCurrent(b, c.name());
  if (b.settings.gridEnable) snapClip(b, c);
}
} // namespace

LabelRecord *addLabelClip(BoardModel &b) {
  auto *l = static_cast<LabelRecord *>(b.appendClip(ClipKind::Label));
  const LabelDefaults &d = b.settings.labelDefault;
  applyDefaults(*l, b.settings);
  l->format = TextFileFormat{};
  l->format.finalBreak = false; // the file holds the caption and nothing more
  placeNewClip(b, *l, d.width, d.height, true);
  b.announceAdded(l);
  return l;
}

ImageRecord *addPictureClip(BoardModel &b) {
  auto *img = static_cast<ImageRecord *>(b.appendClip(ClipKind::Image));
  // Pictures take no size defaults: they start at 200 by 100, unclamped.
  placeNewClip(b, *img, 200, 100, false);
  // The natural size is taken after placement, so it matches the size the clip really got.
  img->naturalWidth = img->width;
  img->naturalHeight = img->height;
  b.announceAdded(img);
  return img;
}

WebPageRecord *addWebPageClip(BoardModel &b, const QString &address) {
  // When freeWebSlot gives no slot, no web page is added and the caller gets null.
  WebPageRecord *w = freeWebSlot(b);
  if (!w) return nullptr;
  // A reused slot can still hold an earlier page's history, comment, lock and flag, so each is
  // reset here.
  w->history.clear();
  w->comment = QStringLiteral("----");
  w->link = address;
  w->locked = false;
  w->setFlagValue(0);
  const WebPageDefaults &d = b.settings.htmlDefault;
  placeNewClip(b, *w, d.width, d.height, false);
  b.bringToFront(w->name()); // a slot keeps its place in the order until it is used again
  b.announceAdded(w);
  return w;
}

TableRecord *addTableClip(BoardModel &b) {
  auto *t = static_cast<TableRecord *>(b.appendClip(ClipKind::Table));
  const TableDefaults &d = b.settings.tableDefault;
  applyDefaults(*t, b.settings);
  t->scrollV = d.scrollV;
  t->scrollH = d.scrollH;
  // One width per column, each 64, sized by the column count the defaults just set.
  t->colWidths = QList<int>(t->colCount, 64);
  t->format = TextFileFormat{};
  normaliseCells(*t);
  placeNewClip(b, *t, d.width, d.height, true);
  b.announceAdded(t);
  return t;
}

EmbeddedDocRecord *addEmbeddedDocClip(BoardModel &b) {
  auto *o = static_cast<EmbeddedDocRecord *>(b.appendClip(ClipKind::EmbeddedDoc));
  const EmbeddedDocDefaults &d = b.settings.oleDefault;
  // Any stored mode other than Scaled gives ActualSize.
  o->mode = d.mode == EmbeddedMode::Scaled ? EmbeddedMode::Scaled : EmbeddedMode::ActualSize;
  o->comment = o->name();
  placeNewClip(b, *o, d.width, d.height, true);
  b.announceAdded(o);
  return o;
}

MemoRecord *addMemoClip(BoardModel &b) {
  auto *m = static_cast<MemoRecord *>(b.appendClip(ClipKind::Memo));
  const MemoDefaults &d = b.settings.memoDefault;
  applyDefaults(*m, b.settings);
  m->format = TextFileFormat{}; // new files are UTF-8
  placeNewClip(b, *m, d.width, d.height, true);
  // The normal size is read after placement because clamping may have changed the default width
  // and height.
  m->normalWidth = m->width;
  m->normalHeight = m->height;
  b.announceAdded(m);
  return m;
}

} // namespace corkle
