/*
 * Handles user actions on a BoardModel: clicking and group selection, dragging and grid snapping,
 * switching and previewing pages, stepping the selection with scrolling, clamping the scroll,
 * header item text, closing clips and placing new ones. Most functions that change the board end
 * with one of its announce calls, so listeners learn of the change. Several functions share state
 * on the board: activateClip sets dragControl and dragAnchor, which dragClip checks and advances
 * and endDrag clears. previewPage and endPagePreview share pageBeforePreview. selectClip sets
 * lastPopupPoint, where placeNewClip later puts new clips.
 */
#include "Interaction.h"
#include "WebPages.h"

#include "ClipDefaults.h"
#include "ListHelpers.h"
#include "TableCodec.h"
#include "Workspace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace corkle {

// --- activation and groups ---------------------------------------------------

bool isGroupMember(const BoardModel &b, const QString &name) {
  return b.groupMembers.contains(name);
}

void leaveGroupMode(BoardModel &b) {
  // Returns early when there is no group, so leaving twice announces only once.
  if (!b.groupMode && b.groupMembers.isEmpty()) return;
  b.groupMode = false;
  b.groupMembers.clear();
  b.announceGroup();
}

void makeCurrent(BoardModel &b, const QString &name, RememberOnPage remember) {
  b.setCurrentClip(name);
  b.refreshKindCurrents();
  // Remembers the clip as the active one of the shown page; selectClip falls back to it when the
  // current clip is not on the page.
  if (remember == RememberOnPage::Yes) b.pageActiveClip[static_cast<size_t>(b.settings.showLayer)] = name;
}

void activateClip(BoardModel &b, const QString &name, bool ctrl, QPoint press) {
  b.dragControl = name;
  b.bringToFront(name);
  // Snapshot taken before the group changes, so the announcement at the end fires only if the mode
  // or the member list really changed.
  const bool wasGroup = b.groupMode;
  const QStringList members = b.groupMembers;
  if (!ctrl) {
    // A plain click on a member keeps the group, so the following drag moves every member
    // together.
    if (!isGroupMember(b, name)) leaveGroupMode(b);
  } else if (b.groupMode) {
    if (!isGroupMember(b, name)) {
      b.groupMembers << name;
    } else {
      b.groupMembers.removeAll(name);
      // Removing the last member with Ctrl leaves group mode altogether.
      if (b.groupMembers.isEmpty()) leaveGroupMode(b);
    }
  } else {
    b.groupMode = true;
    // Ctrl on a clip outside group mode starts a group holding only that clip.
    b.groupMembers = QStringList{name};
  }
  // Press point that dragClip measures the first step from.
  b.dragAnchor = press;
  makeCurrent(b, name);
  // Leaving the group announced itself already.
  if (b.groupMode && (wasGroup != b.groupMode || members != b.groupMembers)) b.announceGroup();
}

// --- dragging ----------------------------------------------------------------

QList<ClipRecord *> dragClip(BoardModel &b, const QString &name, bool leftHeld, QPoint mouse) {
  QList<ClipRecord *> moved;
  // A move without the left button ends drag ownership and moves nothing.
  if (!leftHeld) {
    b.dragControl.clear();
    return moved;
  }
  ClipRecord *c = b.clip(name);
  // Only the clip that activateClip made dragControl can be dragged.
  if (!c || b.dragControl != name) return moved;
  const QRect before(c->left, c->top, c->width, c->height);
  QList<ClipRecord *> changed;
  const DragStep step =
      dragStep(virtualDesk(b), before, b.dragAnchor, ResizeDir{b.resizeDx, b.resizeDy}, mouse);
  const QRect after = step.bounds;
  // In group mode the dragged clip's change in position and size is added to each unlocked member.
  // For example, a step from left 100 to 110 gives dl 10, and every member moves 10 to the right.
  if (b.groupMode) {
    const int dl = after.x() - before.x(), dt = after.y() - before.y();
    const int dw = after.width() - before.width(), dh = after.height() - before.height();
    for (const QString &member : std::as_const(b.groupMembers)) {
      ClipRecord *m = b.clip(member);
      if (!m || m->isLocked()) continue;
      m->left += dl;
      m->top += dt;
      m->width += dw;
      m->height += dh;
      // Unchanged members are still returned as moved, but only changed ones are announced.
      moved << m;
      if (dl != 0 || dt != 0 || dw != 0 || dh != 0) changed << m;
    }
  } else {
    c->left = after.x();
    c->top = after.y();
    c->width = after.width();
    c->height = after.height();
    moved << c;
    if (after != before) changed << c;
  }
  // The anchor advances, so the next step is measured from where this one ended.
  b.dragAnchor = step.anchor;
  makeCurrent(b, name);
  for (ClipRecord *m : std::as_const(changed))
    b.announceChanged(m, ClipChange::Geometry);
  return moved;
}

void snapClip(const BoardModel &b, ClipRecord &c) {
  // Changes only left and top and announces nothing; callers that need an announcement use
  // snapAndAnnounce.
  const QPoint p = snapToGrid(virtualDesk(b), b.settings.gridScale, QPoint(c.left, c.top));
  c.left = p.x();
  c.top = p.y();
}

namespace {
void snapAndAnnounce(BoardModel &b, ClipRecord &c) {
  const QPoint before(c.left, c.top);
  snapClip(b, c);
  if (QPoint(c.left, c.top) != before) b.announceChanged(&c, ClipChange::Geometry);
}
} // namespace

QList<ClipRecord *> endDrag(BoardModel &b) {
  b.dragControl.clear();
  QList<ClipRecord *> snapped;
  // With the grid disabled, nothing is snapped and the list stays empty.
  if (!b.settings.gridEnable) return snapped;
  // Snaps the whole group, or else only the current clip.
  const QStringList names = b.groupMode ? b.groupMembers : QStringList{b.currentClipName};
  for (const QString &n : names) {
    if (ClipRecord *c = b.clip(n)) {
      snapAndAnnounce(b, *c);
      snapped << c;
    }
  }
  return snapped;
}

QList<ClipRecord *> snapAllToGrid(BoardModel &b) {
  QList<ClipRecord *> all;
  // Walks every slot of every kind with no page or layer check, so clips on hidden pages are
  // snapped too.
  for (ClipKind kind : kWalkOrder) {
    for (int n = 1; n <= b.slotCount(kind); ++n) {
      ClipRecord *c = b.clipAt(kind, n);
      snapAndAnnounce(b, *c);
      all << c;
    }
  }
  return all;
}

void keepPictureAspect(ImageRecord &img) {
  // A natural width of zero or less would divide by zero, so the height is left as it is. For
  // example, a natural size of 400x300 at width 200 gives a height of 150.
  if (!img.keepAspect || img.naturalWidth <= 0) return;
  // Held to the int range: a pasted width may be far beyond any screen.
  img.height = roundHalfEven(static_cast<double>(img.naturalHeight) * img.width /
                             static_cast<double>(img.naturalWidth));
}

// --- pages -------------------------------------------------------------------

void showPageAgain(BoardModel &b) {
  // Announces even when the page is unchanged, unlike showPage.
  b.bringLabelsToFront();
  b.announcePage();
}

namespace {
void showPage(BoardModel &b, int page) {
  // Showing the page already shown does nothing and announces nothing.
  if (b.settings.showLayer == page) return;
  b.settings.showLayer = page;
  b.bringLabelsToFront();
  b.announcePage();
}
} // namespace

void nextPage(BoardModel &b) {
  // Group mode is left before the page changes; from the last page the next one is page 0.
  leaveGroupMode(b);
  showPage(b, b.settings.showLayer + 1 >= kPageCount ? 0 : b.settings.showLayer + 1);
}

void previousPage(BoardModel &b) {
  leaveGroupMode(b);
  // From page 0 it wraps to page kPageCount - 1.
  showPage(b, b.settings.showLayer - 1 < 0 ? kPageCount - 1 : b.settings.showLayer - 1);
}

void goToPage(BoardModel &b, int page) {
  // Page numbers out of range are ignored, and unlike nextPage this keeps group mode.
  if (page >= 0 && page < kPageCount) showPage(b, page);
}

void previewPage(BoardModel &b, int page) {
  if (page < 0 || page >= kPageCount) return;
  // Only the first preview in a chain records the page, so endPagePreview returns to the page
  // shown before any of them.
  if (!b.pageBeforePreview) b.pageBeforePreview = b.settings.showLayer;
  showPage(b, page);
}

void endPagePreview(BoardModel &b, bool keepShownPage) {
  // The stored page is cleared in either case; with keepShownPage the previewed page stays.
  const std::optional<int> before = std::exchange(b.pageBeforePreview, std::nullopt);
  if (before && !keepShownPage) showPage(b, *before);
}

bool runPendingPageJump(BoardModel &b) {
  if (b.pendingLinkCommands.empty()) return false;
  const auto [command, argument] = b.pendingLinkCommands.front();
  // The command is removed from the queue even when it is not a page jump.
  b.pendingLinkCommands.pop_front();
  // The first character is dropped before comparing without regard to case.
  const QString c = command.mid(1).trimmed().toUpper();
  if (c != QLatin1String("PAGE")) return false;
  bool ok = false;
  const int n = argument.trimmed().toInt(&ok);
  // The argument is 1-based, so "3" shows page index 2; an invalid number is ignored but still
  // returns true.
  if (ok && n >= 1 && n <= kPageCount) showPage(b, n - 1);
  return true;
}

QString pageMenuTitle(const BoardModel &b) {
  return QStringLiteral("// Corkle [") + b.settings.pages[static_cast<size_t>(b.settings.showLayer)].title +
         QLatin1Char(']');
}

QString pageLabelTitle(const BoardModel &b) {
  return QStringLiteral(" [") + b.settings.pages[static_cast<size_t>(b.settings.showLayer)].title +
         QStringLiteral("] ");
}

QStringList clipListOfPage(const BoardModel &b, int page) {
  QStringList names;
  // Each page is one bit of layer: page 2 is bit 4, so a clip with layer 5 lies on pages 0 and 2.
  const int bit = intPower(2, page);
  for (ClipKind kind : kWalkOrder)
    for (int n = 1; n <= b.slotCount(kind); ++n)
      if ((b.clipAt(kind, n)->layer & bit) != 0) names << clipName(kind, n);
  return names;
}

QString pageCountsText(const BoardModel &b, int page) {
  const ClipCounts c = countClips(clipListOfPage(b, page));
  return QStringLiteral("Memo=%1 Image=%2 OLE=%3 HTML=%4 Label=%5")
      .arg(c.memo)
      .arg(c.image)
      .arg(c.embedded)
      .arg(c.web)
      .arg(c.label);
}

// --- selection and scrolling -------------------------------------------------

std::optional<QString> selectClip(BoardModel &b, ClipStep step) {
  const QStringList list = b.clipsOnPage();
  if (list.isEmpty()) return std::nullopt;
  QString name = b.currentClipName;
  // The step starts from the current clip if it is on the page, else the page's remembered clip,
  // else the first clip listed.
  if (!list.contains(name)) {
    name = b.pageActiveClip[static_cast<size_t>(b.settings.showLayer)];
    if (!list.contains(name)) name = list.first();
  }
  if (step == ClipStep::Last) {
    // Last selects the starting clip again without updating the page's remembered clip and without
    // scrolling.
    makeCurrent(b, name, RememberOnPage::No);
    return name;
  }
  // The clip the step starts from is its kind's current one, even when the
  // step moves on to a clip of another kind.
  if (ClipRecord *from = b.clip(name)) b.setCurrentOf(from->kind, name);
  const qsizetype i = list.indexOf(name);
  // Back and Forward wrap around the page's list.
  if (step == ClipStep::Back)
    name = list.at(i == 0 ? list.size() - 1 : i - 1);
  else if (step == ClipStep::Forward)
    name = list.at(i == list.size() - 1 ? 0 : i + 1);
  ClipRecord *c = b.clip(name);
  b.bringToFront(name);
  if (!isGroupMember(b, name)) leaveGroupMode(b);
  makeCurrent(b, name);
  if (b.settings.vEnable) {
    const int fw = b.window.width(), fh = b.window.height();
    int dx = 0, dy = 0;
    // A clip within 32 pixels of an edge, or past it, is scrolled to the centre. For example, fw
    // 800, width 200 and left 750 give dx 750 - 300 = 450, leaving the clip at left 300.
    if (c->left + c->width + 32 > fw || c->left - 32 < 0) dx = c->left - (fw - c->width) / 2;
    if (c->top + c->height + 32 > fh || c->top - 32 < 0) dy = c->top - (fh - c->height) / 2;
    clampScroll(b, dx, dy);
  }
  // Screen point of the clip's top left corner; placeNewClip puts the next new clip here.
  b.lastPopupPoint = b.window.topLeft() + QPoint(c->left, c->top);
  return name;
}

QPoint clampScroll(BoardModel &b, int dx, int dy) {
  auto clampDelta = [](const ScrollState &s, int d) {
    // Limits the step so that position plus page stays at or below max and position stays at or
    // above min; the lower bound is checked last and wins. For example, position 100, page 600,
    // max 1000 and d 500 give d 300.
    if (s.position + s.page + d > s.max) d = s.max - (s.position + s.page);
    if (s.position + d < s.min) d = s.min - s.position;
    return d;
  };
  dy = clampDelta(b.verticalBar, dy);
  dx = clampDelta(b.horizontalBar, dx);
  if (dx != 0 || dy != 0) {
    // Clip coordinates are window-relative, so every clip moves opposite to the scroll.
    for (ClipKind kind : kWalkOrder)
      for (int n = 1; n <= b.slotCount(kind); ++n) {
        ClipRecord *c = b.clipAt(kind, n);
        c->left -= dx;
        c->top -= dy;
      }
  }
  b.verticalBar.position += dy;
  b.horizontalBar.position += dx;
  if (dx != 0 || dy != 0) b.announceScrolled();
  return {dx, dy};
}

QSize setVirtualSize(BoardModel &b, int width, int height) {
  // The virtual size is never smaller than the visible page.
  width = std::max(width, b.horizontalBar.page);
  // When the new width would cut off the visible range, the view is first scrolled back by the
  // negative overhang, and then the position is set to the last full page.
  if (width < b.horizontalBar.position + b.horizontalBar.page) {
    clampScroll(b, width - (b.horizontalBar.position + b.horizontalBar.page), 0);
    b.horizontalBar.position = std::max(b.horizontalBar.min, width - b.horizontalBar.page);
  }
  b.horizontalBar.max = width;
  height = std::max(height, b.verticalBar.page);
  if (height < b.verticalBar.position + b.verticalBar.page) {
    clampScroll(b, 0, height - (b.verticalBar.position + b.verticalBar.page));
    b.verticalBar.position = std::max(b.verticalBar.min, height - b.verticalBar.page);
  }
  b.verticalBar.max = height;
  b.settings.vWidth = width;
  b.settings.vHeight = height;
  return {width, height};
}

QString rangeCaption(const BoardModel &b) {
  // The visible range in virtual coordinates, from the scroll offset to the offset plus the window
  // size.
  return QStringLiteral("(%1,%2)-(%3,%4)")
      .arg(b.px())
      .arg(b.py())
      .arg(b.window.width() + b.px())
      .arg(b.window.height() + b.py());
}

// --- header and hint ---------------------------------------------------------

std::optional<QString> clipItemText(const BoardModel &b, const ClipRecord &c, int item) {
  // Items 1 to 4 are the link, the name, the position and the comment; any other item gives no
  // text.
  switch (item) {
  case 1:
    return c.link;
  case 2:
    return c.name();
  case 3:
    return positionText(QRect(c.left, c.top, c.width, c.height), b.window.topLeft(), b.px(), b.py());
  case 4: {
    QString s = c.comment;
    if (clipItemShowsTypedText(c, item)) {
      const QString &text = static_cast<const MemoRecord &>(c).text;
      // A memo without a comment shows its first line; with no line break, indexOf gives -1 and
      // left(-1) keeps the whole text.
      s = text.left(text.indexOf(QLatin1Char('\n')));
    }
    // An empty result falls back to the clip's name.
    if (s.isEmpty()) s = c.name();
    return s;
  }
  default:
    return std::nullopt;
  }
}

bool clipItemShowsPosition(int item) {
  return item == 3;
}

bool clipItemShowsTypedText(const ClipRecord &c, int item) {
  return item == 4 && c.comment.isEmpty() && c.kind == ClipKind::Memo;
}

HeaderFileAction headerFileAction(ClipKind kind, const QString &typed, bool fileExists) {
  switch (kind) {
  case ClipKind::Table:
    return HeaderFileAction::NotYetOffered;
  case ClipKind::EmbeddedDoc:
    return HeaderFileAction::InsertObject;
  case ClipKind::WebPage:
    return HeaderFileAction::Navigate;
  case ClipKind::Memo:
  case ClipKind::Label:
  case ClipKind::Image:
    break;
  }
  // For memos, labels and images, an existing file is always loaded first, even when the typed
  // text is "LOCAL".
  if (fileExists) return HeaderFileAction::LoadFile;
  if (typed.compare(QLatin1String("LOCAL"), Qt::CaseInsensitive) == 0)
    // A picture's data is written to LocalDoc only by its own command.
    return kind == ClipKind::Image ? HeaderFileAction::PutBack : HeaderFileAction::BindToLocalDoc;
  return HeaderFileAction::FileNotFound;
}

QPoint placeDialog(QPoint p, QSize d, QSize screen) {
  // Centres the dialog on p and keeps a 32-pixel margin. The right and bottom checks come last, so
  // a dialog wider than the screen less 64 ends at the right margin, and its left goes below 32.
  int left = p.x() - d.width() / 2;
  if (left < 32) left = 32;
  if (left + d.width() + 32 > screen.width()) left = screen.width() - d.width() - 32;
  int top = p.y() - d.height() / 2;
  if (top < 32) top = 32;
  if (top + d.height() + 32 > screen.height()) top = screen.height() - d.height() - 32;
  return {left, top};
}

void toggleLock(BoardModel &b, ClipRecord &c) {
  c.locked = !c.locked;
  b.announceChanged(&c, ClipChange::Lock);
}

// --- closing ---------------------------------------------------------------

void closeClipOnBoard(BoardModel &b, const QString &name) {
  ClipRecord *c = b.clip(name);
  // A clip already closed is ignored.
  if (!c || c->layer == kClosedLayer) return;
  // Slot 0 of the shortcuts is never checked; only the first slot naming the clip is replaced.
  for (size_t i = 1; i < b.shortcuts.size(); ++i) {
    if (b.shortcuts[i] == name) {
      b.shortcuts[i] = QStringLiteral("----");
      break;
    }
  }
  // Web pages are not added to a closed list.
  if (c->kind != ClipKind::WebPage) b.closedList(c->kind) << name;
  QStringList list = b.clipsOnPage();
  // The current clip's position in the list before closing picks the next current clip. For
  // example, if [A,B,C] loses C while C is current, index 2 is clamped to 1, so B becomes current.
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

// --- new clips -----------------------------------------------------------

namespace {
// Places a new clip at the last popup point, on the current page, current.
void placeNewClip(BoardModel &b, ClipRecord &c, int w, int h, bool clamp) {
  // The popup point is converted from screen to window coordinates.
  int l = b.lastPopupPoint.x() - b.window.left();
  int t = b.lastPopupPoint.y() - b.window.top();
  if (clamp) clampClipBounds(virtualDesk(b), l, t, w, h);
  c.left = l;
  c.top = t;
  c.width = w;
  c.height = h;
  // A new clip lies only on the shown page.
  c.layer = intPower(2, b.settings.showLayer);
  makeCurrent(b, c.name());
  // Snapping comes after placement and clamping, so the final position is on the grid.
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
  placeNewClip(b, *img, 200, 100, false);
  // The natural size equals the placed 200x100, so keepPictureAspect keeps a 2:1 ratio.
  img->naturalWidth = img->width;
  img->naturalHeight = img->height;
  b.announceAdded(img);
  return img;
}

WebPageRecord *addWebPageClip(BoardModel &b, const QString &address) {
  WebPageRecord *w = freeWebSlot(b);
  // With no free web slot, nothing is added and null is returned.
  if (!w) return nullptr;
  // A reused slot keeps its old fields, so history, comment, lock and flag are reset here.
  w->history.clear();
  w->comment = QStringLiteral("----");
  w->link = address;
  w->locked = false;
  w->flag = 0;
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
  // Every column starts 64 wide.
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
  // Any mode other than 1 is stored as 0.
  o->mode = d.mode == 1 ? 1 : 0;
  o->comment = o->name();
  placeNewClip(b, *o, d.width, d.height, true);
  b.announceAdded(o);
  return o;
}

// --- memos -------------------------------------------------------------------

MemoRecord *addMemoClip(BoardModel &b) {
  auto *m = static_cast<MemoRecord *>(b.appendClip(ClipKind::Memo));
  const MemoDefaults &d = b.settings.memoDefault;
  applyDefaults(*m, b.settings);
  m->format = TextFileFormat{}; // new files are UTF-8
  placeNewClip(b, *m, d.width, d.height, true);
  m->normalWidth = m->width;
  m->normalHeight = m->height;
  b.announceAdded(m);
  return m;
}

bool reduceMemo(BoardModel &b, MemoRecord &m) {
  // Locked or already reduced memos are left alone, and false is returned without an announcement.
  if (m.isLocked() || m.reduced) return false;
  m.normalWidth = m.width;
  m.normalHeight = m.height;
  m.width = b.settings.memoDefault.miniWidth;
  // The reduced height is one line of the font, plus 2 with a border: a font height of -12 with a
  // border gives 14.
  m.height = std::abs(m.font.height) + (m.border ? 2 : 0);
  m.reduced = true;
  b.announceChanged(&m, ClipChange::Geometry | ClipChange::Style);
  return true;
}

bool restoreMemo(BoardModel &b, MemoRecord &m) {
  // Restores the size saved by reduceMemo; locked or unreduced memos return false.
  if (m.isLocked() || !m.reduced) return false;
  m.width = m.normalWidth;
  m.height = m.normalHeight;
  m.reduced = false;
  b.announceChanged(&m, ClipChange::Geometry | ClipChange::Style);
  return true;
}

} // namespace corkle
