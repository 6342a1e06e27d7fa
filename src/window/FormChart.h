#pragma once
#include <QWidget>
#include <memory>

#include "core/Core.h"
#include "core/TextGrid.h"
#include "window/SeriesListClicks.h"

class QPushButton;
class QTableView;

namespace varmex {

class AxisBoxesBar;
class GridModel;
class SeriesPlot;

// The detached chart window (formChart): its own axes, colours, list and Clear over the main chart's lines,
// point for point, for a second screen. It is made hidden at start; the View group's "Chart window" shows it.
// Its buttons follow the interface language within a second, by its own timer.
class TformChart : public QWidget, public View {
  Q_OBJECT
 public:
  TformChart(Core& core, QWidget* parent);
  ~TformChart() override;

  SeriesPlot* plot() const { return plot_; }
  QTableView* list() const { return list_; }
  AxisBoxesBar* boxes() const { return boxes_; }
  QPushButton* button(int number) const;  // Button1..Button5
  // Whether the window was shown during this run (its place is then worth keeping).
  bool wasShown() const { return wasShown_; }
  ColorPicker pickColor;

  void chartPointAdded(int series) override;
  void chartCleared() override;
  void chartSeriesReplaced(int series) override;
  void chartAxesChanged() override;
  void chartLookChanged() override;
  void parameterListChanged() override;
  void captionsChanged() override;
  void linkStateChanged() override;

 signals:
  void visibilityChanged(bool visible);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Timer1Timer();
  void StringGrid1DblClick(int row);

  Core& core_;
  SeriesPlot* plot_;
  TextGrid names_{14, 1};  // the list's rows: the names of the main chart's lines
  GridModel* listModel_;
  QTableView* list_;
  AxisBoxesBar* boxes_;
  std::array<QPushButton*, 5> buttons_{};
  std::unique_ptr<Timer> Timer1;
  bool wasShown_ = false;
};

}  // namespace varmex
