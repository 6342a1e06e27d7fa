// Two minutes of the air heater on the virtual clock, through the window: three columns plotted as if
// double-clicked, the list beside the chart showing their latest values, and the chart window following
// point for point. With VARMEX_SCREENSHOTS=FOLDER set, the pictures of the main window and of the chart window
// are saved there (scripts/screenshot-charts).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "app/WindowRig.h"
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

  void twoMinutesOfThreePlottedColumns() {
    Core& core = rig_->window.core();
    QCOMPARE(state().selection.ProfileName, std::string("Ventra-2"));
    const int columns[] = {column(kFlameTemperature), column(kBoardTemperature), column(kVoltage)};
    for (int col : columns) {
      QVERIFY(col > 0);
      toggleColumnChartLine(core, col);  // as if double-clicked
    }
    const int start = button(98);
    QVERIFY(start >= 0);
    ButtonsClick(core, start);
    QAction* chartWindow = rig_->window.findChild<QAction*>("view_btnChartWindow");
    chartWindow->trigger();
    for (int second = 0; second < 120; ++second) {
      loop_->advance(1000);
      QApplication::processEvents();
    }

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
    // The chart window shows the same lines, point for point.
    TformChart* detached = rig_->window.formChart();
    for (int k = 0; k < 3; ++k)
      QCOMPARE(detached->plot()->decimated(k).sourceCount(), state().chart.ChartSeries[k].size());

    // The left axis fitted to all three lines, as a click beside the list's lines does; the bottom axis over
    // the session.
    StringGrid3Click(core, 9, false);
    rig_->window.chartPanel()->plot()->replotNow();
    detached->resize(900, 560);
    formChartListClick(core, 13, false);
    QApplication::processEvents();
    detached->plot()->replotNow();

    const QString folder = qEnvironmentVariable("VARMEX_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QVERIFY(rig_->window.grab().save(QDir(folder).filePath("main-chart-three-columns.png")));
    QVERIFY(detached->grab().save(QDir(folder).filePath("chart-window.png")));
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ChartDemoTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ChartDemoTest.moc"
