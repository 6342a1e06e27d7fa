#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <span>

#include "charts/Decimation.h"
#include "core/State.h"

class QCustomPlot;
class QCPCurve;

namespace varmex {

// A chart's ten lines, drawn from the program's own points. The plot holds only each line's decimated view
// (at most two points per pixel column of the visible range), so a point costs the same to show after a day as
// after a minute; the points themselves stay in the program's model. Lines keep the order of their points,
// whatever X does.
class SeriesPlot : public QWidget {
  Q_OBJECT
 public:
  using PointsOf = std::function<std::span<const ChartPoint>(int line)>;
  SeriesPlot(PointsOf points, QWidget* parent);

  // The visible ranges and the grid steps (0: the plot picks them).
  void setAxes(const AxisScale& left, const AxisScale& bottom);
  void setLineLook(int line, SeriesColor color, bool shown);
  // Points were appended to the line: only its tail is redrawn.
  void pointAdded(int line);
  // The line's points were replaced (cleared, replotted, or its window's Clear).
  void lineReplaced(int line);
  void allReplaced();
  // Lets the user drag and zoom the axes with the mouse (the detached window).
  void setDraggable(bool on);

  QCustomPlot* plot() const { return plot_; }
  const DecimatedLine& decimated(int line) const { return lines_[static_cast<size_t>(line)]; }
  // Draws now instead of on the next turn of the event loop.
  void replotNow();

 signals:
  // The user dragged or zoomed to these ranges (the grid steps unchanged).
  void axesDragged(AxisScale left, AxisScale bottom);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setWindowFromAxis();
  void show(int line, size_t from);
  void rebuild(int line);
  void scheduleReplot();
  void reportDrag();

  PointsOf points_;
  QCustomPlot* plot_;
  std::array<QCPCurve*, 10> curves_{};
  std::array<DecimatedLine, 10> lines_;
  bool stale_ = true;  // hidden while points came: everything is rebuilt when shown
  bool dragging_ = false;
  std::array<double, 4> pressRanges_{};  // x and y ranges when the mouse went down
};

}  // namespace varmex
