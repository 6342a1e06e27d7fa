#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <span>

#include "charts/Decimation.h"
#include "core/State.h"

class QCustomPlot;
class QCPCurve;
class QCPLayer;

namespace varmex {

// A chart's ten lines, drawn from the program's own points. The plot holds only each line's decimated view
// (at most two points per pixel column of the visible range); the points themselves stay in the program's
// model. Lines keep the order of their points, whatever X does.
//
// A running chart redraws little: each line is a settled body and a short tail on a layer of its own, so a new
// point redraws the ten tails over the kept picture of everything else. The bodies are drawn again when a tail
// grows long, when the ranges or the size change, or when a line is replaced.
class SeriesPlot : public QWidget {
  Q_OBJECT
 public:
  using PointsOf = std::function<std::span<const ChartPoint>(int line)>;
  SeriesPlot(PointsOf points, QWidget* parent);

  // The visible ranges and the grid steps (0: the plot picks them).
  void setAxes(const AxisScale& left, const AxisScale& bottom);
  void setLineLook(int line, SeriesColor color, bool shown);
  // Faded, every line is drawn pale: its points are no longer current (the unit's link is down).
  void setFaded(bool faded);
  bool faded() const { return faded_; }
  // Points were appended to the line: only its tail is redrawn.
  void pointAdded(int line);
  // The line's points were replaced (cleared, replotted, or its window's Clear).
  void lineReplaced(int line);
  void allReplaced();
  // Lets the user drag and zoom the axes with the mouse (the detached window).
  void setDraggable(bool on);

  QCustomPlot* plot() const { return plot_; }
  const DecimatedLine& decimated(int line) const { return lines_[static_cast<size_t>(line)]; }
  // Draws what is due now instead of on the next turn of the event loop.
  void replotNow();

 signals:
  // The user dragged or zoomed to these ranges (the grid steps unchanged).
  void axesDragged(AxisScale left, AxisScale bottom);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Line {
    QCPCurve* body = nullptr;
    QCPCurve* tail = nullptr;
    size_t split = 0;  // decimated points up to here are the body's, from here on the tail's
  };

  void setWindowFromAxis();
  // The decimated points of `line` changed from `from` on.
  void pointsChanged(int line, size_t from);
  void setBody(int line);
  void setTail(int line);
  void rebuild(int line);
  void rebuildAll();
  void scheduleReplot(bool whole);
  void reportDrag();

  PointsOf points_;
  QCustomPlot* plot_;
  QCPLayer* tails_ = nullptr;
  std::array<Line, 10> parts_{};
  std::array<DecimatedLine, 10> lines_;
  std::array<SeriesColor, 10> colors_{};
  bool faded_ = false;
  bool stale_ = true;  // hidden while points came: everything is rebuilt when shown
  bool wholeDue_ = false, tailsDue_ = false, replotQueued_ = false;
  bool dragging_ = false;
  std::array<double, 4> pressRanges_{};  // x and y ranges when the mouse went down
};

}  // namespace varmex
