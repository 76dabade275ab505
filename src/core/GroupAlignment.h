#pragma once
// Aligning, distributing and lining up the members of a group, one axis at
// a time. Only positions change; locks, the grid and the desktop's limits
// are not looked at.

#include "Board.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace corkle {

// "不変", "整列", "分配".
enum class AlignMode { Unchanged, Align, Distribute };
// The reference of an axis: left / top, centre, right / bottom, or the
// clips' extents ("横幅揃え" / "高さ揃え": equal gaps between neighbours).
enum class AlignEdge { Start, Centre, End, Extent };

// The settings of one axis with the dialog's interlocks.
struct AxisAlignment {
  AlignMode mode = AlignMode::Unchanged;
  AlignEdge edge = AlignEdge::Start;
  // "左右方向" / "上下方向": distribute in the order the members were picked,
  // with a fixed spacing between them.
  bool lineUp = false;

  // "不変" disables the references; "整列" offers all but the extent (and
  // moves the choice off it); "分配" offers all four.
  void chooseMode(AlignMode m);
  bool edgeEnabled(AlignEdge e) const;
  // Ticking the line-up box chooses "分配" with the extent; unticking only
  // unticks.
  void chooseLineUp(bool on);
  // The line-up box stays ticked only together with "分配" and the extent.
  void settleLineUp();

  bool operator==(const AxisAlignment &) const = default;
};

struct AlignmentSettings {
  AxisAlignment horizontal;
  AxisAlignment vertical;
  QString spacing = QStringLiteral("8"); // "クリップ間隔", read when lining up
};

// One member along one axis: its start (left or top) and extent (width or height).
struct AxisSpan {
  int start = 0;
  int extent = 0;
};

// The new starts of the spans, in their order. `spacing` is used only when
// lining up; none means no spacing could be read, and is returned as none.
std::optional<QList<int>> alignAxis(const QList<AxisSpan> &spans, const AxisAlignment &axis,
                                    std::optional<int> spacing);

// The members' places when the dialog opened, to put them back.
using SavedPositions = QList<std::pair<QString, QPoint>>;
SavedPositions saveGroupPositions(const BoardModel &board);
void restoreGroupPositions(BoardModel &board, const SavedPositions &saved);

// Moves the members as the settings say: horizontally first, then
// vertically. A spacing that is not a whole number stops the command when it
// is needed; what was moved before stays moved.
enum class AlignmentOutcome { Done, SpacingNotWhole, TooFewMembers };
AlignmentOutcome alignGroup(BoardModel &board, const AlignmentSettings &settings);

// The dialog's preview: three sample clips on a white 160 x 112 area, with
// guide lines at the references.
struct AlignmentSample {
  QPoint topLeft;
  QSize outerSize;
  QRgb color;
};
struct AlignmentPreview {
  std::array<AlignmentSample, 3> samples; // lime, yellow, teal
  QList<int> verticalGuides;              // x of lines from y = 1 to 111
  QList<int> horizontalGuides;            // y of lines from x = 1 to 159
};
AlignmentPreview alignmentPreview(const AxisAlignment &horizontal, const AxisAlignment &vertical);

} // namespace corkle
