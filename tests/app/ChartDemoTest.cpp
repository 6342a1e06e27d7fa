// The air heater on the virtual clock, through the window, as the demo runs it: three columns plotted as if
// double-clicked, both charts following, the list beside the chart showing the latest values, and the chart
// window drawing the same points. With VARMEX_SCREENSHOTS=FOLDER set, the pictures of the main window and of
// the chart window after two minutes, and of the main window after eight hours, are saved there
// (scripts/screenshot-charts).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <qcustomplot.h>

#include "app/WindowRig.h"
#include "charts/ChartFollow.h"
#include "charts/ChartHandlers.h"
#include "charts/ChartLines.h"
#include "control/ChartCommands.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "profiles/Buttons.h"
#include "sim/Personality.h"
#include "sim/Simulator.h"
#include "sim/SimulatorPort.h"
#include "window/ChartPanel.h"
#include "window/FormChart.h"
#include "window/SeriesPlot.h"

using namespace varmex;

namespace {

constexpr int kFlameTemperature = 87, kBoardTemperature = 91, kVoltage = 92;  // the columns' name rows

}  // namespace

class ChartDemoTest : public QObject {
  Q_OBJECT

 private:
  sim::Simulator simulator_{*sim::findPersonality("air"), 7};
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;

  State& state() { return rig_->window.core().state; }
  int column(int nameRow) {
    const auto& columns = state().profile.columns;
    const auto it =
        std::find_if(columns.begin(), columns.end(), [&](const ProfileColumn& c) { return c.id == nameRow; });
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin()) + 1;
  }
  int button(int captionRow) {
    for (const auto& group : state().surface.profileGroups)
      for (const auto& item : group)
        if (item.caption == translate(state(), captionRow) && item.tag >= 0) return item.tag;
    return -1;
  }

 private slots:
  void init() {
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = 0;
    options.profile = "Ventra-2";
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    auto port = std::make_unique<sim::SimulatorPort>(simulator_, *loop_);
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    TSDIAppForm& window = rig_->window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 800);
    state().shell.demoHeater = "air";
    window.core().view.demoBannerChanged();
    rig_->start();
  }

  void cleanup() { rig_.reset(); }

  // Runs the session on for `seconds`, the window drawing every `drawEvery` seconds.
  void run(int seconds, int drawEvery = 1) {
    for (int second = 0; second < seconds; second += drawEvery) {
      loop_->advance(1000 * drawEvery);
      QApplication::processEvents();
    }
  }

  // The demo's start: three columns plotted as if double-clicked, both charts following, the heater started,
  // the chart window open.
  std::array<int, 3> startDemo() {
    Core& core = rig_->window.core();
    std::array<int, 3> columns{column(kFlameTemperature), column(kBoardTemperature), column(kVoltage)};
    for (int col : columns) {
      if (col <= 0) return {};
      toggleColumnChartLine(core, col);
    }
    setChartFollow(core, true);
    setFormChartFollow(core, true);
    const int start = button(98);
    if (start < 0) return {};
    ButtonsClick(core, start);
    rig_->window.findChild<QAction*>("view_btnChartWindow")->trigger();
    return columns;
  }

  // Every point of the shown lines lies within the axes.
  static bool allInView(const ChartAxes& axes, const State& s, const ShownLines& lines) {
    for (int k = 0; k < kChartLines; ++k)
      for (const ChartPoint& p : lines.slices[k].points())
        if (lines.shown[k] && (p.x < axes.bottom.min || p.x > axes.bottom.max || p.y < axes.left.min ||
                               p.y > axes.left.max))
          return false;
    return !s.chart.ChartSeries[0].empty();
  }

  // The left axis as the list click fits it to lines whose values run from `low` to `high`.
  static AxisScale listFit(double low, double high) {
    const double m = (high - low) / 10;
    return {static_cast<double>(nearestPosition(low - m - 0.5)), static_cast<double>(nearestPosition(high + m + 0.5)),
            static_cast<double>(nearestPosition(1.2 * (high - low) / 10))};
  }

  void twoMinutesOfThreePlottedColumns() {
    Core& core = rig_->window.core();
    QCOMPARE(state().selection.ProfileName, std::string("Ventra-2"));
    const std::array<int, 3> columns = startDemo();
    QVERIFY(columns[0] > 0);
    run(120);

    // A point a status frame on each line, the list showing the latest value with its unit.
    const int rows = state().grids.StringGrid1.rowCount() - 2;
    QVERIFY2(rows >= 110, qPrintable(QString::number(rows)));
    for (int k = 0; k < 3; ++k) {
      QVERIFY(std::abs(static_cast<int>(state().chart.ChartSeries[k].size()) - rows) <= 1);
      QCOMPARE(state().chart.StringGrid3.cell(1, k), state().grids.StringGrid1.cell(columns[k], 0));
      QVERIFY(!state().chart.StringGrid3.cell(0, k).empty());
    }
    std::string volts = " ";
    volts += translate(state(), 31);
    QVERIFY(state().chart.StringGrid3.cell(0, 2).ends_with(volts));
    QVERIFY(state().chart.ChartSeries[0].back().y > 100);  // the flame is burning
    // Following, both charts show the whole session: every point within both axes.
    QVERIFY(allInView(state().chart.axes, state(), mainChartLines(state())));
    QVERIFY(allInView(state().formChart.axes, state(), formChartLines(state())));

    // The chart window draws the same lines, point for point: its lines are the main chart's points, reduced
    // for its own width and range.
    TformChart* detached = rig_->window.formChart();
    detached->resize(900, 560);
    QApplication::processEvents();
    for (int k = 0; k < 3; ++k) {
      const DecimatedLine& drawn = detached->plot()->decimated(k);
      const QCPRange x = detached->plot()->plot()->xAxis->range();
      DecimatedLine expected;
      expected.setWindow(x.lower, x.upper, detached->plot()->plot()->axisRect()->width());
      expected.rebuild(state().chart.ChartSeries[k].points());
      QCOMPARE(drawn.sourceCount(), state().chart.ChartSeries[k].size());
      QCOMPARE(drawn.points().size(), expected.points().size());
      for (size_t i = 0; i < expected.points().size(); ++i) {
        QCOMPARE(drawn.points()[i].x, expected.points()[i].x);
        QCOMPARE(drawn.points()[i].y, expected.points()[i].y);
      }
    }

    // A click beside the list's lines fits the left axis to all three lines, in both windows.
    YExtent all;
    for (int k = 0; k < 3; ++k) all.include(state().chart.ChartSeries[k].points());
    StringGrid3Click(core, 9, false);
    QCOMPARE(state().chart.axes.left, listFit(all.low, all.high));
    formChartListClick(core, 13, false);
    QCOMPARE(state().formChart.axes.left, listFit(all.low, all.high));
    QVERIFY(!state().chart.follow);  // the user took the axes over
    rig_->window.chartPanel()->plot()->replotNow();
    detached->plot()->replotNow();

    const QString folder = qEnvironmentVariable("VARMEX_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QVERIFY(rig_->window.grab().save(QDir(folder).filePath("main-chart-three-columns.png")));
    QVERIFY(detached->grab().save(QDir(folder).filePath("chart-window.png")));
  }

  // Eight hours of the demo for the documentation's pictures: the last hour, following, and the whole session,
  // with a stop and a new start in the last hour.
  // Made by scripts/screenshot-charts (a Release build); too long for a test run.
  void eightHoursFollowingAndNot() {
    const QString folder = qEnvironmentVariable("VARMEX_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("pictures only: set VARMEX_SCREENSHOTS to a folder");
    Core& core = rig_->window.core();
    EditChange(core, Box::BottomMin, 0);
    EditChange(core, Box::BottomMax, 3600);
    EditChange(core, Box::BottomStep, 600);
    QVERIFY(startDemo()[0] > 0);
    rig_->window.formChart()->hide();
    // The heater stopped for a few minutes in the last hour: the last hour shows it cool and start again.
    run(7 * 3600 + 30 * 60, 60);
    ButtonsClick(core, button(99));
    run(10 * 60, 10);
    ButtonsClick(core, button(98));
    run(20 * 60, 10);
    const ChartAxes& axes = state().chart.axes;
    QVERIFY(axes.bottom.max >= state().chart.ChartSeries[0].back().x);
    QCOMPARE(axes.bottom.max - axes.bottom.min, 3600.0);
    QDir().mkpath(folder);
    QVERIFY(test::keepPicture(rig_->window, "chart-8-hours-follow-on.png"));

    setChartFollow(core, false);
    EditChange(core, Box::BottomMax, 30000);
    EditChange(core, Box::BottomMin, 0);
    EditChange(core, Box::BottomStep, 3600);
    StringGrid3Click(core, 9, false);  // every line, fitted together
    QApplication::processEvents();
    rig_->window.chartPanel()->plot()->replotNow();
    QVERIFY(test::keepPicture(rig_->window, "chart-8-hours-follow-off.png"));
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ChartDemoTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ChartDemoTest.moc"
