#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <span>

#include "charts/Decimation.h"
#include "core/State.h"

class QCustomPlot;
class QCPCurve;
class QCPItemStraightLine;
class QCPItemText;
class QCPItemTracer;
class QCPLayer;

namespace varmex {

// A chart's ten lines, drawn from the program's own points. The plot holds only each line's decimated view
// (at most two points per pixel column of the visible range); the points themselves stay in the program's
// model. Lines keep the order of their points, whatever X does.
//
// A running chart redraws little: each line is a settled body and a short tail on a layer of its own, so a new
// point redraws the ten tails over the kept picture of everything else. The bodies are drawn again when a tail
// grows long, when the ranges or the size change, or when a line is replaced.
//
// The axes' labels go in round steps (1, 2 or 5 times a power of ten), never closer than the axis's increment.
// Under the mouse a crosshair shows the X and each shown line's value there, on a layer of its own, so moving
// the mouse redraws only the crosshair.
class SeriesPlot : public QWidget {
  Q_OBJECT
 public:
  // What the plot shows of each line.
  using LineOf = std::function<LineSlice(int line)>;
  SeriesPlot(LineOf lineOf, QWidget* parent);

  // The visible ranges and the grid steps (0: the plot picks them).
  void setAxes(const AxisScale& left, const AxisScale& bottom);
  void setLineLook(int line, SeriesColor color, bool shown);
  // The lines' names and the decimal separator, for the readout under the mouse.
  void setLineNames(const std::array<std::string, 10>& names, char decimalSeparator);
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
  // The readout under the mouse (empty while the mouse is not over the plot's area), and the label step of the
  // bottom and left axes as drawn.
  QString hoverText() const;
  double labelStep(bool bottom) const;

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

  bool eventFilter(QObject* watched, QEvent* event) override;
  void setWindowFromAxis();
  void setTicks();
  void makeHoverItems();
  void hover(QPointF at);
  void hideHover();
  // The decimated points of `line` changed from `from` on.
  void pointsChanged(int line, size_t from);
  void setBody(int line);
  void setTail(int line);
  void rebuild(int line);
  void rebuildAll();
  void scheduleReplot(bool whole);
  void reportDrag();

  LineOf lineOf_;
  QCustomPlot* plot_;
  QCPLayer* tails_ = nullptr;
  std::array<Line, 10> parts_{};
  std::array<DecimatedLine, 10> lines_;
  std::array<bool, 10> shown_{};
  std::array<std::string, 10> names_;
  char decimalSeparator_ = '.';
  double leftIncrement_ = 0, bottomIncrement_ = 0;
  QCPLayer* hoverLayer_ = nullptr;
  QCPItemStraightLine* crossX_ = nullptr;
  QCPItemStraightLine* crossY_ = nullptr;
  QCPItemText* readout_ = nullptr;
  std::array<QCPItemTracer*, 10> markers_{};
  std::array<SeriesColor, 10> colors_{};
  bool faded_ = false;
  bool stale_ = true;  // hidden while points came: everything is rebuilt when shown
  bool wholeDue_ = false, tailsDue_ = false, replotQueued_ = false;
  bool dragging_ = false;
  std::array<double, 4> pressRanges_{};  // x and y ranges when the mouse went down
};

}  // namespace varmex
