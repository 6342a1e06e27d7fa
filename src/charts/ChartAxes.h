#pragma once
#include <array>
#include <string>

#include "core/State.h"

namespace varmex {

// The up-downs by role; the index is the up-down's number less one.
namespace Box {
constexpr int LeftMax = 0;     // UpDown1 / Edit1
constexpr int LeftStep = 1;    // UpDown2 / Edit2
constexpr int LeftMin = 2;     // UpDown3 / Edit3
constexpr int BottomMin = 3;   // UpDown4 / Edit4
constexpr int BottomStep = 4;  // UpDown5 / Edit5
constexpr int BottomMax = 5;   // UpDown6 / Edit6
}  // namespace Box

struct PositionRange {
  int min, max;
};

// How far an axis box reaches: far beyond any session (a day is 86,400 s, the frame counter stops at 65,535)
// and any value a profile's formula gives, within what the settings file's 32-bit numbers hold.
inline constexpr int kPositionLimit = 1'000'000'000;
inline constexpr PositionRange kBoundRange{-kPositionLimit, kPositionLimit};
inline constexpr PositionRange kStepRange{0, kPositionLimit};

// What sets one chart's boxes apart from the other's.
struct AxisRules {
  std::array<PositionRange, 6> ranges;  // of UpDown1..UpDown6
  bool refuseCrossing;                  // a bound past the opposite one is refused (the main chart)
  int startLeftMinimum;                 // the left axis's minimum before any settings are applied
};

inline constexpr AxisRules kMainChartRules{
    {{kBoundRange, kStepRange, kBoundRange, kBoundRange, kStepRange, kBoundRange}}, true, -273};
inline constexpr AxisRules kFormChartRules{
    {{kBoundRange, kStepRange, kBoundRange, kBoundRange, kStepRange, kBoundRange}}, false, -100};

enum class RangeMove { Up, Down, Left, Right };

// The smallest round step (1, 2 or 5 times a power of ten) not below `atLeast`.
double roundStep(double atLeast);
// The step between an axis's labels: round, not below the axis's increment, and wide enough that at most
// `maxLabels` labels fit along the axis's span.
double labelStep(double increment, double span, int maxLabels);

// The nearest whole position, halves to the even neighbour, held within the range of int.
int nearestPosition(double v);

// The rules of a chart's six axis boxes over its ChartAxes. A position change acts on its axis only while the
// chart is ready (built and restored); before that it only moves the up-down.
class AxisBoxes {
 public:
  AxisBoxes(ChartAxes& axes, const AxisRules& rules, bool ready) : axes_(axes), rules_(rules), ready_(ready) {}

  // The axes a chart shows before any settings are applied.
  static ChartAxes startAxes(const AxisRules& rules);

  // The user (or a move) set up-down `box` to `position`, kept within its range. Nothing happens when the
  // position does not change, as with an edit box whose text stays the same.
  void setPosition(int box, int position);
  // The four range buttons: shift both bounds of one axis by its increment. A move that would take a bound out
  // of its range, or that its boxes would refuse, is refused whole (false): the range never changes its width.
  bool move(RangeMove direction);
  // Fits the left axis to values from `low` to `high`, with a tenth to spare on each side.
  void scaleLeft(double low, double high);
  // After the user dragged or zoomed: the bounds go outward to whole numbers, through the boxes.
  void snapToWholeNumbers();

  // Start-up of the main chart with stored positions: the minimums first, a maximum below its minimum refused.
  void restoreMain(const std::array<int, 6>& positions);
  // Start-up of the detached chart: a left maximum not above the minimum becomes the minimum plus 10.
  void restoreDetached(const std::array<int, 6>& positions);

 private:
  int clamp(int box, int position) const;
  // Applies the box's position to its axis unless refused; true when it is in force.
  bool apply(int box);

  ChartAxes& axes_;
  const AxisRules& rules_;
  bool ready_;
};

// Why box `box` of a chart is not in force on its axis (its position crosses the opposite bound), in the
// interface language; empty when it is in force.
std::string boxRefusal(const ChartAxes& axes, const AxisRules& rules, int box, int language);

}  // namespace varmex
