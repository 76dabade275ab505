/*
 * BoardModel keeps each kind's clip records in a vector owned by slot, where slot number n sits at
 * index n − 1, and keeps the stacking order as a list of names, bottom first. Lookups by name go
 * through the kind and number the name spells. Listings filter the slots by their layer bits.
 * Every change to the stacking order goes through bringToFront, sendToBack or bringAllToFront,
 * which announce a ZOrder change for the clips they moved. resetSlots and adoptLoadedState replace
 * the whole slot set and emit slotsReset so that views start over.
 */
#include "Board.h"

#include "ListHelpers.h"

#include <QHash>
#include <QSet>
#include <utility>

namespace corkle {

BoardModel::BoardModel(QObject *parent) : QObject(parent) {
  shortcuts.fill(QStringLiteral("----"));
  // The board starts with its web page slots in place; no one is connected yet to hear the
  // slotsReset this emits.
  resetSlots();
}

BoardModel::~BoardModel() = default;

void BoardModel::resetSlots() {
  for (auto &list : m_slots)
    list.clear();
  for (auto &list : m_closed)
    list.clear();
  m_zOrder.clear();
  dormantEmbeddedSections.clear();
  dormantEmbeddedCount = 0;
  // The nine browser slots always exist; they are in use by their mask.
  auto &html = m_slots[static_cast<size_t>(kindIndex(ClipKind::WebPage))];
  // Web page slots are numbered 1 to kHtmlSlots and enter the stacking order at the bottom, in
  // that order. Settings, pages and the other file state are not touched by a reset.
  for (int i = 1; i <= kHtmlSlots; ++i) {
    html.push_back(makeClip(ClipKind::WebPage, i));
    m_zOrder << html.back()->name();
  }
  // currentClipName is kept; refreshKindCurrents clears it once it names no clip.
  for (auto &c : m_current)
    c.clear();
  Q_EMIT slotsReset();
}

void BoardModel::adoptLoadedState(BoardModel &loaded) {
  // Only the BoardState part is move-assigned, so QObject, currentClipName, the drag fields and
  // the popup point stay this board's.
  static_cast<BoardState &>(*this) = std::move(static_cast<BoardState &>(loaded));
  // Refills the moved-from arrays of `loaded` so that it again holds valid web page slots; it also
  // emits its own slotsReset.
  loaded.resetSlots();
  Q_EMIT slotsReset();
  // Empties the loaded board's current clip name and makes that clip current here; nothing is
  // announced if it equals the name already current.
  setCurrentClip(std::exchange(loaded.currentClipName, QString()));
}

int BoardModel::slotCount(ClipKind kind) const {
  return static_cast<int>(m_slots[static_cast<size_t>(kindIndex(kind))].size());
}

ClipRecord *BoardModel::clipAt(ClipKind kind, int number) const {
  const auto &list = m_slots[static_cast<size_t>(kindIndex(kind))];
  // Numbers are 1-based: 0, negatives and anything past the slot count give nullptr.
  if (number < 1 || number > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(number - 1)].get();
}

ClipRecord *BoardModel::clip(const QString &name) const {
  const auto kind = kindOfName(name);
  if (!kind) return nullptr;
  const int n = clipNumberOf(name);
  ClipRecord *c = clipAt(*kind, n);
  // "Memo03" or "OLEx1" name nothing.
  return c && c->name() == name ? c : nullptr;
}

ClipRecord *BoardModel::appendClip(ClipKind kind) {
  auto &list = m_slots[static_cast<size_t>(kindIndex(kind))];
  // The new number is count + 1, so numbers stay dense from 1 to the count. The new clip starts on
  // top of the stacking order.
  list.push_back(makeClip(kind, static_cast<int>(list.size()) + 1));
  ClipRecord *c = list.back().get();
  m_zOrder << c->name();
  return c;
}

QStringList BoardModel::walk(int mask) const {
  QStringList names;
  // Kinds come in kWalkOrder, each kind's slots in number order. A clip is listed when any bit of
  // its layer is in the mask.
  for (ClipKind kind : kWalkOrder) {
    for (const auto &c : m_slots[static_cast<size_t>(kindIndex(kind))])
      if ((c->layer & mask) != 0) names << c->name();
  }
  return names;
}

int BoardModel::pageBit() const {
  // One bit per page, e.g. showLayer 2 gives 4.
  return intPower(2, settings.showLayer);
}

QStringList BoardModel::clipsOnPage() const {
  return walk(pageBit());
}

QStringList BoardModel::clipsOnAnyPage() const {
  return walk(kPageMaskBits);
}

QStringList BoardModel::closedClips() const {
  return walk(kClosedLayer);
}

void BoardModel::refreshKindCurrents() {
  ClipRecord *c = clip(currentClipName);
  if (!c) {
    currentClipName.clear();
    return;
  }
  setCurrentOf(c->kind, c->name());
}

int BoardModel::pageMaskOf(const QString &name) const {
  const ClipRecord *c = name.isEmpty() ? currentClip() : clip(name);
  // An empty name means the current clip. Only page bits are returned, and an unknown clip gives
  // 0.
  return c ? (c->layer & kPageMaskBits) : 0;
}

void BoardModel::setPageMask(const QString &name, int mask) {
  ClipRecord *c = name.isEmpty() ? currentClip() : clip(name);
  if (!c) return;
  // An unchanged layer announces nothing. Otherwise labels are raised again, because the clips on
  // the shown page may have changed, before the Pages change goes out.
  if (c->layer == mask) return;
  c->layer = mask;
  bringLabelsToFront();
  Q_EMIT clipChanged(c, ClipChange::Pages);
}

namespace {

// The number n of the name prefix + n, as clipName() spells it, or 0.
int numberInName(QStringView name, QStringView prefix) {
  // "Label12" gives 12, while "Label", "Label012" and "Label1x" give 0. At most nine digits are
  // read, so n stays inside an int.
  if (!name.startsWith(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 9) return 0;
  int n = 0;
  for (const QChar c : name.mid(prefix.size())) {
    if (c < u'0' || c > u'9' || (n == 0 && c == u'0')) return 0;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

// The order ends with Label1 to Label<count>, and names none of them before.
bool labelsInFront(const QStringList &order, int count) {
  // head counts the entries below the labels. E.g. [Memo1, Label1, Label2] with count 2: head is
  // 1, Memo1 is no label, and Label1 and Label2 sit at offsets 1 and 2, so the result is true.
  const qsizetype head = order.size() - count;
  if (head < 0) return false;
  const QString prefix = kindPrefix(ClipKind::Label);
  for (qsizetype i = 0; i < order.size(); ++i) {
    const int n = numberInName(order.at(i), prefix);
    if (i < head ? n >= 1 && n <= count : n != i - head + 1) return false;
  }
  return true;
}

} // namespace

void BoardModel::bringLabelsToFront() {
  // Turning pages brings them to the front each time; once they are there,
  // in their order, on a board of thousands of clips, nothing is built.
  if (labelsInFront(m_zOrder, slotCount(ClipKind::Label))) return;
  // Label1 to LabelN in number order, so LabelN ends topmost.
  QStringList labels;
  for (int n = 1; n <= slotCount(ClipKind::Label); ++n)
    labels << clipName(ClipKind::Label, n);
  bringAllToFront(labels);
}

void BoardModel::setCurrentClip(const QString &name) {
  // The name is not checked against the slots.
  if (currentClipName == name) return;
  currentClipName = name;
  Q_EMIT currentClipChanged(name);
}

void BoardModel::announceOrderChanges(const QStringList &before, const QStringList &moved) {
  if (before == m_zOrder) return;
  // Each moved name is announced once, and only when it still names a clip. Clips that merely
  // shifted are not announced.
  QSet<QString> seen;
  for (const QString &name : moved) {
    if (seen.contains(name)) continue;
    seen.insert(name);
    if (ClipRecord *c = clip(name)) Q_EMIT clipChanged(c, ClipChange::ZOrder);
  }
}

void BoardModel::bringToFront(const QString &name) {
  const QStringList before = m_zOrder;
  // A name not yet in the order is added on top.
  m_zOrder.removeAll(name);
  m_zOrder << name;
  announceOrderChanges(before, {name});
}

void BoardModel::bringAllToFront(const QStringList &names) {
  // Bringing names to the front one after the other leaves the others in
  // their order, then each name at the place of its last bringing.
  QHash<QString, qsizetype> last;
  // E.g. names [A, B, A] on order [A, C, B]: last is {A: 2, B: 1}, C is kept, A at index 0 is
  // skipped, and B and then A are appended, giving [C, B, A]. Bringing them one at a time gives
  // the same order.
  for (qsizetype i = 0; i < names.size(); ++i)
    last.insert(names.at(i), i);
  QStringList order;
  order.reserve(m_zOrder.size() + names.size());
  for (const QString &n : std::as_const(m_zOrder))
    if (!last.contains(n)) order << n;
  for (qsizetype i = 0; i < names.size(); ++i)
    if (last.value(names.at(i)) == i) order << names.at(i);
  const QStringList before = m_zOrder;
  m_zOrder = order;
  announceOrderChanges(before, names);
}

void BoardModel::sendToBack(const QString &name) {
  const QStringList before = m_zOrder;
  m_zOrder.removeAll(name);
  // Index 0 is the bottom.
  m_zOrder.prepend(name);
  announceOrderChanges(before, {name});
}

QStringList BoardModel::zOrderForSave() const {
  QStringList graphic, windowed;
  for (const QString &name : m_zOrder) {
    const auto kind = kindOfName(name);
    if (!kind) continue;
    // Names of no known kind are dropped, and so are non-web names that no longer name a clip. Web
    // page names skip this check.
    if (*kind != ClipKind::WebPage && !clip(name)) continue;
    // Each group keeps its own order, e.g. [Memo1, Label1, Image2, Table1] becomes [Label1,
    // Image2, Memo1, Table1].
    if (*kind == ClipKind::Label || *kind == ClipKind::Image)
      graphic << name;
    else
      windowed << name;
  }
  return graphic + windowed;
}

} // namespace corkle
