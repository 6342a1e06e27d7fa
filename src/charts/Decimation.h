#pragma once
#include <span>
#include <vector>

#include "core/State.h"

namespace varmex {

// What a line needs to look the same at a given width in pixels: consecutive points that fall in one pixel
// column form a run, and each run keeps its lowest and highest point, in their order. The line's very first
// and very last points are kept as well, so it starts and ends where the data does. Points left or right of
// the visible range form runs of their own side, which keep their first and last point: the segments that
// cross the view's edges run between the same points as in the data, so a line entering or leaving the view
// keeps its slope. With X growing, a line of any length draws at most two points per pixel column.
//
// Appending a point changes at most the last two runs, so a running chart costs the same at a thousand points
// as at a million. A new window or width needs a rebuild; from a ChartLine it passes over whole blocks of points
// that lie beside the view, so a day-long line is rebuilt at the cost of what is in view.
class DecimatedLine {
 public:
  // The visible X range and the plot's width in pixel columns.
  void setWindow(double xMin, double xMax, int columns);
  // Forgets everything and takes `points` again.
  void rebuild(std::span<const ChartPoint> points);
  void rebuild(const LineSlice& slice);
  // Adds the next point. Returns the index of the first point of points() that changed; those before it stay.
  size_t append(const ChartPoint& p);

  const std::vector<ChartPoint>& points() const { return out_; }
  size_t sourceCount() const { return count_; }

 private:
  struct Run {
    long column = 0;
    ChartPoint first{}, low{}, high{}, last{};
    size_t lowAt = 0, highAt = 0, count = 0;  // places of the low and high point within the run
    bool isFirst = false;                     // the line's first run: its first point is kept
  };

  long columnOf(double x) const;
  bool inView(long column) const { return column >= 0 && column < columns_; }
  void reset();
  // Points `first` .. `last`, `count` in all, that lie on one side of the view: they extend a run of that side
  // as every one of them would.
  void appendBeside(const ChartPoint& first, const ChartPoint& last, size_t count);
  // The run's points; the line's last run also keeps its last point.
  void output(const Run& run, bool isLast);

  double xMin_ = 0, xMax_ = 1;
  int columns_ = 1;
  std::vector<ChartPoint> out_;
  Run last_;
  bool hasRun_ = false;
  size_t runStart_ = 0;  // where the last run's points begin in out_
  size_t count_ = 0;
};

}  // namespace varmex
