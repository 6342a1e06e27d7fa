#pragma once
#include <QFrame>
#include <array>

#include "charts/ChartRange.h"
#include "core/Core.h"

class QChartView;
class QLineSeries;
class QTableView;
class QValueAxis;

namespace varmex {

class GridModel;

// Panel 1: the chart with its ten lines, the parameter list beside it (StringGrid3) and the axis boxes.
class ChartPanel : public QFrame, public View {
  Q_OBJECT
 public:
  ChartPanel(Core& core, QWidget* parent);

  void chartPointAdded(int series) override;
  void chartCleared() override;
  void parameterListChanged() override;

 private:
  void fitAxes();

  Core& core_;
  QChartView* chartView_;
  std::array<QLineSeries*, 10> series_{};
  QValueAxis* axisX_;
  QValueAxis* axisY_;
  ChartRange range_;
  GridModel* paramModel_;
  QTableView* paramView_;
};

}  // namespace varmex
