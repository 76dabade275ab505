/*
 * Computes the new positions of group members, one axis at a time, and applies them to the board.
 * alignAxis works on plain start/extent spans: aligning moves every member to a shared key, while
 * distributing sorts the members by key and spreads them between the first and last. alignGroup
 * runs the horizontal axis and then the vertical one, writing the results into the clips. A clip
 * that moved on either axis gets a single Geometry announcement after both axes are done. The
 * preview functions return fixed sample positions and guide lines for each dialog setting.
 */
#include "GroupAlignment.h"

#include "GroupCommands.h"
#include "WholeNumbers.h"

#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

namespace corkle {

// --- dialog interlocks ---------------------------------------------------------

void AxisAlignment::chooseMode(AlignMode m) {
  mode = m;
  // Aligning has no extent reference, so a choice left on it falls back to the start.
  if (m == AlignMode::Align && edge == AlignEdge::Extent) edge = AlignEdge::Start;
}

bool AxisAlignment::edgeEnabled(AlignEdge e) const {
  switch (mode) {
  case AlignMode::Unchanged:
    return false;
  case AlignMode::Align:
    return e != AlignEdge::Extent;
  case AlignMode::Distribute:
    return true;
  }
  return false;
}

void AxisAlignment::chooseLineUp(bool on) {
  lineUp = on;
  if (!on) return;
  // chooseMode runs first, so it cannot move the edge before the edge is set to the extent here.
  chooseMode(AlignMode::Distribute);
  edge = AlignEdge::Extent;
}

void AxisAlignment::settleLineUp() {
  // A later change of mode or reference unticks the box; it is never ticked from here.
  if (mode != AlignMode::Distribute || edge != AlignEdge::Extent) lineUp = false;
}

// --- arithmetic ----------------------------------------------------------------

namespace {

int clampToInt(qint64 v) {
  // Keys and sums are computed in 64 bits, so only the final start has to be squeezed into int.
  return static_cast<int>(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

// The nearest whole number, halves to the even neighbour.
qint64 nearestEven(double v) {
  // The clamp keeps the later cast to qint64 within range.
  constexpr double limit = 9.0e15; // far beyond any position, well inside qint64
  v = std::clamp(v, -limit, limit);
  const double f = std::floor(v);
  const double rest = v - f;
  double r = f;
  // fmod is non-zero only for an odd floor, so a half rounds up only from odd. For example, 2.5
  // gives 2, 3.5 gives 4 and -0.5 gives 0.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(f, 2.0) != 0.0)) r = f + 1.0;
  return static_cast<qint64>(r);
}

qint64 keyOf(const AxisSpan &s, AlignEdge edge) {
  switch (edge) {
  case AlignEdge::Centre:
    // Halving the extent truncates, so a span at 10 with extent 5 has its centre at 12.
    return qint64(s.start) + s.extent / 2;
  case AlignEdge::End:
    return qint64(s.start) + s.extent;
  case AlignEdge::Start:
  case AlignEdge::Extent:
    break;
  }
  return s.start;
}

QList<int> alignTo(const QList<AxisSpan> &spans, AlignEdge edge) {
  QList<int> starts;
  const qsizetype n = spans.size();
  // The caller passes at least two spans, so first() is always valid.
  qint64 p = keyOf(spans.first(), edge);
  if (edge == AlignEdge::Centre) {
    qint64 sum = 0;
    for (const AxisSpan &s : spans)
      sum += keyOf(s, edge);
    // For example, centres 10 and 21 give 31 / 2 = 15.
    p = sum / n; // truncates toward zero
  } else {
    for (const AxisSpan &s : spans) {
      const qint64 k = keyOf(s, edge);
      // Start and Extent take the smallest key and End takes the largest. For example, spans
      // (0,20) and (50,10) aligned at the end give p = 60 and starts 40 and 50.
      if (edge == AlignEdge::End ? k > p : k < p) p = k; // the first extreme wins ties
    }
  }
  for (const AxisSpan &s : spans) {
    switch (edge) {
    case AlignEdge::Start:
      starts << clampToInt(p);
      break;
    case AlignEdge::Centre:
      starts << clampToInt(p - s.extent / 2);
      break;
    case AlignEdge::End:
      starts << clampToInt(p - s.extent);
      break;
    case AlignEdge::Extent: // not offered for aligning
      starts << s.start;
      break;
    }
  }
  return starts;
}

std::optional<QList<int>> distribute(const QList<AxisSpan> &spans, const AxisAlignment &axis,
                                     std::optional<int> spacing) {
  const qsizetype n = spans.size();
  QList<qsizetype> order;
  QList<qint64> keys;
  for (qsizetype i = 0; i < n; ++i) {
    order << i;
    keys << keyOf(spans.at(i), axis.edge);
  }
  // This exchange sort is not stable; which of two equal keys ends first is
  // part of the result the user sees.
  for (qsizetype i = 0; i + 1 < n; ++i)
    for (qsizetype j = i + 1; j < n; ++j)
      if (keys.at(j) < keys.at(i)) {
        keys.swapItemsAt(i, j);
        order.swapItemsAt(i, j);
      }
  // After the sort, keys run ascending while order maps each sorted position back to its span
  // index.
  const qint64 first = keys.first();
  const qint64 last = keys.last();
  qint64 extents = 0;
  for (const AxisSpan &s : spans)
    extents += s.extent;
  // The extent of the member that ends up last is left out, because only the extents in front of
  // each gap matter.
  extents -= spans.at(order.last()).extent;
  const double step = double(last - first) / double(n - 1);
  // For the extent reference the keys are starts. Spans at 0 (width 10), 30 (width 20) and 100
  // (width 10) give extents 30 and gap (100 - 0 - 30) / 2 = 35.
  double gap = double(last - first - extents) / double(n - 1);
  if (axis.lineUp) {
    if (!spacing) return std::nullopt;
    // Lining up replaces the computed gap with the spacing, and with no readable spacing the whole
    // axis fails.
    gap = *spacing;
  }

  QList<int> starts;
  for (const AxisSpan &s : spans)
    starts << s.start;
  qint64 acc = 0;
  for (qsizetype k = 0; k < n; ++k) {
    const qint64 base = nearestEven(double(k) * step) + first;
    if (axis.edge == AlignEdge::Extent) {
      // Lining up keeps the order in which the members were picked.
      const qsizetype idx = axis.lineUp ? k : order.at(k);
      // Each member is placed after the extents already placed plus k gaps. In the example above
      // the starts become 0, 45 and 100, leaving 35 between neighbours.
      starts[idx] = clampToInt(nearestEven(double(k) * gap) + first + acc);
      // acc follows the placing order, which is the pick order when lining up and the sorted order
      // otherwise.
      acc += spans.at(idx).extent;
      continue;
    }
    const qsizetype idx = order.at(k);
    const int extent = spans.at(idx).extent;
    switch (axis.edge) {
    case AlignEdge::Start:
      // Keys are spread evenly: starts 0, 30 and 100 give a step of 50 and new starts 0, 50 and
      // 100.
      starts[idx] = clampToInt(base);
      break;
    case AlignEdge::Centre:
      starts[idx] = clampToInt(base - extent / 2);
      break;
    case AlignEdge::End:
      starts[idx] = clampToInt(base - extent);
      break;
    case AlignEdge::Extent:
      break;
    }
  }
  return starts;
}

} // namespace

std::optional<QList<int>> alignAxis(const QList<AxisSpan> &spans, const AxisAlignment &axis,
                                    std::optional<int> spacing) {
  // With fewer than two spans or an unchanged axis, the current starts are returned as they are.
  if (spans.size() < 2 || axis.mode == AlignMode::Unchanged) {
    QList<int> starts;
    for (const AxisSpan &s : spans)
      starts << s.start;
    return starts;
  }
  if (axis.mode == AlignMode::Align) return alignTo(spans, axis.edge);
  return distribute(spans, axis, spacing);
}

// --- on the board ----------------------------------------------------------------

SavedPositions saveGroupPositions(const BoardModel &b) {
  SavedPositions saved;
  for (ClipRecord *c : groupMemberClips(b))
    saved.append({c->name(), QPoint(c->left, c->top)});
  return saved;
}

void restoreGroupPositions(BoardModel &b, const SavedPositions &saved) {
  for (const auto &[name, pos] : saved) {
    ClipRecord *c = b.clip(name);
    // Clips that are gone, or that are already in place, are skipped without an announcement.
    if (!c || QPoint(c->left, c->top) == pos) continue;
    c->left = pos.x();
    c->top = pos.y();
    b.announceChanged(c, ClipChange::Geometry);
  }
}

AlignmentOutcome alignGroup(BoardModel &b, const AlignmentSettings &settings) {
  const QList<ClipRecord *> members = groupMemberClips(b);
  // The count is of clips that still exist, not of the names in the group.
  if (members.size() < 2) return AlignmentOutcome::TooFewMembers;
  QList<AxisSpan> xs, ys;
  for (const ClipRecord *c : members) {
    xs << AxisSpan{c->left, c->width};
    ys << AxisSpan{c->top, c->height};
  }
  const std::optional<int> spacing = wholeNumberOf(settings.spacing);
  QSet<ClipRecord *> moved;
  // Announcements go out in member order and only for clips in `moved`. Because `moved` is a set,
  // a clip that moves on both axes is announced once.
  auto announce = [&] {
    for (ClipRecord *c : members)
      if (moved.contains(c)) b.announceChanged(c, ClipChange::Geometry);
  };

  const auto lefts = alignAxis(xs, settings.horizontal, spacing);
  if (!lefts) {
    announce();
    // The horizontal axis failed before any clip was written, so `moved` is still empty here.
    return AlignmentOutcome::SpacingNotWhole;
  }
  for (qsizetype i = 0; i < members.size(); ++i)
    if (members[i]->left != lefts->at(i)) {
      members[i]->left = lefts->at(i);
      moved.insert(members[i]);
    }

  const auto tops = alignAxis(ys, settings.vertical, spacing);
  if (tops)
    for (qsizetype i = 0; i < members.size(); ++i)
      if (members[i]->top != tops->at(i)) {
        members[i]->top = tops->at(i);
        moved.insert(members[i]);
      }
  // If the vertical axis fails, the horizontal moves already written stay in place and are
  // announced.
  announce();
  return tops ? AlignmentOutcome::Done : AlignmentOutcome::SpacingNotWhole;
}

// --- preview -------------------------------------------------------------------

namespace {

struct PreviewRow {
  std::array<int, 3> at;
  QList<int> guides;
};

PreviewRow horizontalRow(const AxisAlignment &a) {
  if (a.mode == AlignMode::Align) {
    switch (a.edge) {
    case AlignEdge::Start:
      return {{10, 10, 10}, {10}};
    case AlignEdge::Centre:
      return {{40, 50, 60}, {70}};
    case AlignEdge::End:
      return {{80, 100, 120}, {140}};
    case AlignEdge::Extent:
      break;
    }
  } else if (a.mode == AlignMode::Distribute) {
    switch (a.edge) {
    case AlignEdge::Start:
      return {{10, 100, 55}, {10, 55, 100}};
    case AlignEdge::Centre:
      return {{10, 100, 70}, {40, 80, 120}};
    case AlignEdge::End:
      return {{40, 100, 40}, {60, 100, 140}};
    case AlignEdge::Extent:
      return {{10, 100, 75}, {10, 70, 75, 95, 100, 140}};
    }
  }
  // The default row also covers Align with the extent reference, which breaks out of the switch.
  return {{10, 100, 40}, {}};
}

PreviewRow verticalRow(const AxisAlignment &a) {
  if (a.mode == AlignMode::Align) {
    switch (a.edge) {
    case AlignEdge::Start:
      return {{10, 10, 10}, {10}};
    case AlignEdge::Centre:
      return {{38, 33, 28}, {43}};
    case AlignEdge::End:
      return {{80, 70, 60}, {90}};
    case AlignEdge::Extent:
      break;
    }
  } else if (a.mode == AlignMode::Distribute) {
    switch (a.edge) {
    case AlignEdge::Start:
      return {{10, 35, 60}, {10, 35, 60}};
    case AlignEdge::Centre:
      return {{10, 35, 60}, {15, 45, 75}};
    case AlignEdge::End:
      return {{10, 35, 60}, {20, 55, 90}};
    case AlignEdge::Extent:
      return {{10, 30, 60}, {10, 20, 30, 50, 60, 90}};
    }
  }
  return {{10, 30, 60}, {}};
}

} // namespace

AlignmentPreview alignmentPreview(const AxisAlignment &horizontal, const AxisAlignment &vertical) {
  const PreviewRow h = horizontalRow(horizontal);
  const PreviewRow v = verticalRow(vertical);
  // Sample i takes its x from the horizontal row and its y from the vertical row. The horizontal
  // row's guides become vertical lines and the vertical row's guides become horizontal lines.
  static const std::array<QSize, 3> sizes = {QSize(61, 11), QSize(41, 21), QSize(21, 31)};
  static const std::array<QRgb, 3> colors = {qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 128, 128)};
  AlignmentPreview p;
  for (size_t i = 0; i < 3; ++i)
    p.samples[i] = AlignmentSample{QPoint(h.at[i], v.at[i]), sizes[i], colors[i]};
  p.verticalGuides = h.guides;
  p.horizontalGuides = v.guides;
  return p;
}

} // namespace corkle
