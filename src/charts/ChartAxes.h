#pragma once
#include <array>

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

// What sets one chart's boxes apart from the other's.
struct AxisRules {
  std::array<PositionRange, 6> ranges;  // of UpDown1..UpDown6
  bool refuseCrossing;                  // a bound past the opposite one is refused (the main chart)
  int scaleResetMinimum;                // where a scaling first puts the left minimum, so nothing is refused
};

inline constexpr AxisRules kMainChartRules{
    {{{-273, 1000}, {0, 100}, {-273, 1000}, {0, 1000}, {0, 1000}, {-273, 10000}}}, true, -273};
inline constexpr AxisRules kFormChartRules{
    {{{-100, 1000}, {0, 100}, {-100, 1000}, {0, 1000}, {0, 1000}, {-100, 10000}}}, false, -100};

enum class RangeMove { Up, Down, Left, Right };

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
  // The four range buttons: shift both bounds of one axis by its increment, unless that leaves the range.
  void move(RangeMove direction);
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
  void apply(int box);

  ChartAxes& axes_;
  const AxisRules& rules_;
  bool ready_;
};

}  // namespace varmex
