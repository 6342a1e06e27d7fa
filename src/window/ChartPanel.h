#pragma once
#include <QFrame>

#include "core/Core.h"
#include "window/SeriesListClicks.h"

class QTableView;

namespace varmex {

class AxisBoxesBar;
class GridModel;
class SeriesListDelegate;
class SeriesPlot;

// Panel 1: the chart with its ten lines, the parameter list beside it (StringGrid3), the axis boxes and the
// range buttons. It presents the chart model in state.chart and passes what the user does to its handlers.
class ChartPanel : public QFrame, public View {
  Q_OBJECT
 public:
  ChartPanel(Core& core, QWidget* parent);

  SeriesPlot* plot() const { return plot_; }
  QTableView* list() const { return list_; }
  AxisBoxesBar* boxes() const { return boxes_; }
  // Asks the user for a line's colour; tests replace it.
  ColorPicker pickColor;

  void chartPointAdded(int series) override;
  void chartCleared() override;
  void chartSeriesReplaced(int series) override;
  void chartAxesChanged() override;
  void chartLookChanged() override;
  void parameterListChanged() override;
  void captionsChanged() override;
  // While the link is down the last values and the lines are drawn faded.
  void linkStateChanged() override;

 private:
  void StringGrid3DblClick(int row);

  Core& core_;
  SeriesPlot* plot_;
  GridModel* listModel_;
  QTableView* list_;
  SeriesListDelegate* listDelegate_ = nullptr;
  AxisBoxesBar* boxes_;
};

}  // namespace varmex
