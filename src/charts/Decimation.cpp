#include "charts/Decimation.h"

#include <cmath>

namespace varmex {

void DecimatedLine::setWindow(double xMin, double xMax, int columns) {
  xMin_ = xMin;
  xMax_ = xMax;
  columns_ = columns < 1 ? 1 : columns;
}

long DecimatedLine::columnOf(double x) const {
  if (x < xMin_) return -1;
  if (x > xMax_) return columns_;
  const double span = xMax_ - xMin_;
  if (!(span > 0)) return 0;
  const long c = static_cast<long>((x - xMin_) / span * columns_);
  return c >= columns_ ? columns_ - 1 : c;
}

void DecimatedLine::output(const Run& run, bool isLast) {
  // Places within the run, in order, each once: the first (line start only), the extremes, the last (line end).
  size_t places[4];
  const ChartPoint* points[4];
  int n = 0;
  const auto keep = [&](size_t at, const ChartPoint& p) {
    for (int i = 0; i < n; ++i)
      if (places[i] == at) return;
    places[n] = at;
    points[n++] = &p;
  };
  if (run.isFirst) keep(0, run.first);
  if (run.lowAt <= run.highAt) {
    keep(run.lowAt, run.low);
    keep(run.highAt, run.high);
  } else {
    keep(run.highAt, run.high);
    keep(run.lowAt, run.low);
  }
  if (isLast) keep(run.count - 1, run.last);
  // Sorted by place (at most four).
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && places[j - 1] > places[j]; --j) {
      std::swap(places[j - 1], places[j]);
      std::swap(points[j - 1], points[j]);
    }
  for (int i = 0; i < n; ++i) out_.push_back(*points[i]);
}

void DecimatedLine::rebuild(std::span<const ChartPoint> points) {
  out_.clear();
  hasRun_ = false;
  runStart_ = 0;
  count_ = 0;
  for (const ChartPoint& p : points) append(p);
}

size_t DecimatedLine::append(const ChartPoint& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return out_.size();  // nothing a line can draw
  ++count_;
  const long column = columnOf(p.x);
  if (hasRun_ && column == last_.column) {
    Run& r = last_;
    if (p.y < r.low.y) {
      r.low = p;
      r.lowAt = r.count;
    }
    if (p.y > r.high.y) {
      r.high = p;
      r.highAt = r.count;
    }
    r.last = p;
    ++r.count;
    out_.resize(runStart_);
    output(r, true);
    return runStart_;
  }
  // The run before no longer ends the line: it gives up its last point unless that is an extreme.
  size_t changedFrom = out_.size();
  if (hasRun_) {
    out_.resize(runStart_);
    changedFrom = runStart_;
    output(last_, false);
  }
  last_ = Run{column, p, p, p, p, 0, 0, 1, !hasRun_};
  hasRun_ = true;
  runStart_ = out_.size();
  output(last_, true);
  return changedFrom;
}

}  // namespace varmex
