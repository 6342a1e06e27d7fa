#include "charts/Decimation.h"

#include <algorithm>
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
  // Places within the run, in order, each once: the first (line start, or a run beside the view), the
  // extremes (within the view), the last (line end, or a run beside the view).
  size_t places[4];
  const ChartPoint* points[4];
  int n = 0;
  const auto keep = [&](size_t at, const ChartPoint& p) {
    for (int i = 0; i < n; ++i)
      if (places[i] == at) return;
    places[n] = at;
    points[n++] = &p;
  };
  const bool beside = !inView(run.column);
  if (run.isFirst || beside) keep(0, run.first);
  if (!beside) {
    if (run.lowAt <= run.highAt) {
      keep(run.lowAt, run.low);
      keep(run.highAt, run.high);
    } else {
      keep(run.highAt, run.high);
      keep(run.lowAt, run.low);
    }
  }
  if (isLast || beside) keep(run.count - 1, run.last);
  // Sorted by place (at most four).
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && places[j - 1] > places[j]; --j) {
      std::swap(places[j - 1], places[j]);
      std::swap(points[j - 1], points[j]);
    }
  for (int i = 0; i < n; ++i) out_.push_back(*points[i]);
}

void DecimatedLine::reset() {
  out_.clear();
  hasRun_ = false;
  runStart_ = 0;
  count_ = 0;
}

void DecimatedLine::rebuild(std::span<const ChartPoint> points) {
  reset();
  for (const ChartPoint& p : points) append(p);
}

void DecimatedLine::rebuild(const LineSlice& slice) {
  reset();
  if (!slice.line) return;
  const ChartLine& line = *slice.line;
  const size_t n = line.size();
  constexpr size_t kBlock = ChartLine::kBlock;
  for (size_t i = std::min(slice.from, n); i < n;) {
    const size_t b = i / kBlock;
    if (i == b * kBlock && i + kBlock <= n) {
      const PointBlock& block = line.blocks()[b];
      if (block.xHigh < xMin_ || block.xLow > xMax_) {
        appendBeside(line[i], line[i + kBlock - 1], kBlock);
        i += kBlock;
        continue;
      }
    }
    append(line[i++]);
  }
}

void DecimatedLine::appendBeside(const ChartPoint& first, const ChartPoint& last, size_t count) {
  // A run beside the view keeps only its first and last point: the two stand for all of them.
  append(first);
  if (count > 1) append(last);
  count_ += count - std::min<size_t>(count, 2);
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
