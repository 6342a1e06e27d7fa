// The charts and the live table in the window: what a click, a double-click and a language switch do on screen.
#include <qcustomplot.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "app/WindowRig.h"
#include "charts/CellLook.h"
#include "charts/ChartFollow.h"
#include "charts/ChartHandlers.h"
#include "charts/ChartLines.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "models/GridModel.h"
#include "window/AxisBoxesBar.h"
#include "window/ChartPanel.h"
#include "window/FormChart.h"
#include "window/RibbonBar.h"
#include "window/SeriesPlot.h"

using namespace varmex;

// Each slot builds its own window through openWindow, and QtTest runs cleanup after every slot, so
// no slot sees another's state. The settings slot also calls cleanup by hand to close one window
// and start a fresh one on the same configuration directory.
class ChartWindowTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object, so files written when one window closes are still there for
  // the next openWindow in the same slot.
  QTemporaryDir config_;
  // Not owned: the rig owns the loop. Tests move virtual time with advance() to fire the window's
  // timed updates without waiting.
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  // Points into rig_, so cleanup clears it before the rig is destroyed.
  TSDIAppForm* window_ = nullptr;

  Core& core() { return window_->core(); }
  State& state() { return core().state; }
  QTableView* table() { return window_->liveTableView(); }
  // findChild returns null when no spin box has that object name.
  QSpinBox* box(const char* name) { return window_->chartPanel()->findChild<QSpinBox*>(name); }

  // The rig gets a FakePort, so no serial device is needed. An empty configDir is passed through
  // as an empty string.
  void openWindow(const QString& configDir = {}) {
    AppOptions options;
    options.profilesDir = "/nonexistent";
    options.language = 0;
    options.configDir = configDir.toStdString();
    auto loop = std::make_unique<VirtualEventLoop>();
    // Taken before the unique_ptr is moved into the rig, after which `loop` is empty.
    loop_ = loop.get();
    rig_ = std::make_unique<test::WindowRig>(options, std::make_unique<FakePort>(), std::move(loop));
    window_ = &rig_->window;
    // A fixed, non-maximised 1200x800 window gives the cell and header rectangles that the click
    // helpers aim at.
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1200, 800);
    rig_->start();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  // A session in the live table: Stage (text), Time (the X axis), Voltage and Flame, with decimals.
  void fillTable() {
    State& s = state();
    const char* names[] = {"Stage", "Time", "Voltage", "Flame"};
    s.profile.columns.clear();
    for (const char* name : names) s.profile.columns.push_back({0, name, "", "a1"});
    // Indexes profile.columns from 0, so 1 is Time. In the grid each profile column c sits at grid
    // column c + 1, which is why the Time header is grid column 2.
    s.profile.XAxisColumn = 1;
    TextGrid& t = s.grids.StringGrid1;
    // One header row and five columns: grid column 0 stays empty and the four names fill columns 1
    // to 4. Each appended data row then gets grid row 1, 2 or 3.
    t.resize(1, 5);
    for (int c = 0; c < 4; ++c) t.setCell(c + 1, 0, names[c]);
    const char* rows[][4] = {
        {"heating with a long name", "1", "12.5", "20"}, {"heating", "2", "12.25", "35"}, {"work", "3", "13", "50"}};
    for (const auto& row : rows) {
      t.appendRow();
      for (int c = 0; c < 4; ++c) t.setCell(c + 1, t.rowCount() - 1, row[c]);
    }
    // The rows were written straight into the grid, so the live table is rebuilt from it.
    core().view.liveTableReset();
  }

  void doubleClickCell(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
    // `row` counts grid rows, where row 0 is the header, so the model row is one less. For
    // example, grid row 2 is model row 1.
    const QModelIndex at = table()->model()->index(row - 1, col);
    // Scrolls first so that visualRect lies inside the viewport before its centre is clicked.
    table()->scrollTo(at);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, modifiers, table()->visualRect(at).center());
  }
  void doubleClickHeader(int col, Qt::KeyboardModifiers modifiers = {}) {
    QHeaderView* header = table()->horizontalHeader();
    // The middle of the section in the header's own viewport coordinates, half the header's height
    // down.
    const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, modifiers, at);
  }
  void clickListRow(QTableView* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    // Clicks the middle of column 0 of the given list row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualRect(list->model()->index(row, 0)).center());
  }

 private slots:
  // Clearing window_ first keeps it from dangling once rig_ has destroyed the window.
  void cleanup() {
    window_ = nullptr;
    rig_.reset();
  }

  void aDoubleClickPlotsAColumnAndASecondReleasesIt() {
    openWindow();
    fillTable();
    // Grid column 3 is Voltage. Plotting takes the first free slot, 0, and SeriesColumns stores
    // the grid column, not the profile index.
    doubleClickCell(3, 2);
    QCOMPARE(state().chart.SeriesColumns[0], 3);
    QCOMPARE(state().chart.ChartSeries[0].size(), size_t(3));
    QTableView* list = window_->chartPanel()->list();
    QCOMPARE(list->model()->index(0, 1).data().toString(), QString("Voltage"));
    // The plot's decimated copy is checked only after pending events run.
    QApplication::processEvents();
    QCOMPARE(window_->chartPanel()->plot()->decimated(0).points().size(), size_t(3));
    // The header of a plotted column carries the line's colour.
    QCOMPARE(liveHeaderLook(state(), 3).strip, std::optional<SeriesColor>(state().chart.seriesColor[0]));

    // Flame goes to slot 1 because slot 0 already holds Voltage.
    doubleClickHeader(4);  // the header cell works as well
    QCOMPARE(state().chart.SeriesColumns[1], 4);
    // Any cell of an already plotted column releases it, here row 1 instead of the row 2 that
    // plotted it.
    doubleClickCell(3, 1);
    QCOMPARE(state().chart.SeriesColumns[0], -1);
    QVERIFY(state().chart.ChartSeries[0].empty());
    QCOMPARE(list->model()->index(0, 1).data().toString(), QString());
    QApplication::processEvents();
    QCOMPARE(window_->chartPanel()->plot()->decimated(0).points().size(), size_t(0));

    // A text column only logs the cell.
    doubleClickCell(1, 1);
    QVERIFY(state().shell.Memo2.back().ends_with("heating with a long name"));
    QVERIFY(!state().profile.columns[0].plotted);
  }

  void ctrlDoubleClickMovesTheXAxisMark() {
    openWindow();
    fillTable();
    GridModel* model = window_->liveTableModel();
    // Gray header background marks the X column: grid column 2 is Time, from XAxisColumn = 1.
    QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
    // Ctrl on grid column 4 makes profile column 3 (Flame) the X axis and does not plot it.
    doubleClickCell(4, 3, Qt::ControlModifier);
    QCOMPARE(state().profile.XAxisColumn, 3);
    QVERIFY(!state().profile.columns[3].plotted);
    QCOMPARE(model->headerData(4, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
    QVERIFY(!model->headerData(2, Qt::Horizontal, Qt::BackgroundRole).isValid());
  }

  void everyCellShowsItsFullTextAsItsHint() {
    openWindow();
    fillTable();
    GridModel* model = window_->liveTableModel();
    // Model cell (0, 1) is grid row 1, column 1: the long Stage text, given in full as the
    // tooltip.
    QCOMPARE(model->index(0, 1).data(Qt::ToolTipRole).toString(), QString("heating with a long name"));
    QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Voltage"));
  }

  void aListClickScalesTheLeftAxisAndSetsTheBoxes() {
    openWindow();
    fillTable();
    doubleClickCell(4, 1);  // Flame: 20, 35, 50
    doubleClickCell(3, 1);  // Voltage
    // A plain click shows only slot 0 (Flame) and fits the left axis to it: minimum 16, maximum
    // 54, step 4.
    clickListRow(window_->chartPanel()->list(), 0);
    QCOMPARE(box("Edit3")->value(), 16);
    QCOMPARE(box("Edit1")->value(), 54);
    QCOMPARE(box("Edit2")->value(), 4);
    QVERIFY(!state().chart.seriesShown[1]);
    // Ctrl adds slot 1 to what is shown instead of replacing it.
    clickListRow(window_->chartPanel()->list(), 1, Qt::ControlModifier);
    QVERIFY(state().chart.seriesShown[0]);
    QVERIFY(state().chart.seriesShown[1]);

    // Typed into a box, a maximum below the minimum stays in the box and leaves the axis.
    box("Edit1")->setValue(10);
    // UpDown keeps what was typed even when the axis refuses it.
    QCOMPARE(state().chart.axes.UpDown[0], 10);
    QCOMPARE(state().chart.axes.left.max, 14.0);  // from the Ctrl+click fit of both lines
    window_->chartPanel()->findChild<QAbstractButton*>("SpeedButton4")->click();  // right by the increment
    // Both bottom bounds move by the same amount, so the range stays 600 wide (660 - 60).
    QCOMPARE(box("Edit4")->value(), 60);
    QCOMPARE(box("Edit6")->value(), 660);
  }

  void axisBoxesActOnEnterOrLeavingAndShowARefusalInRed() {
    openWindow();
    QSpinBox* yMin = box("Edit3");
    QSpinBox* yMax = box("Edit1");
    const QString hint = yMin->toolTip();
    const QColor normal = yMin->palette().color(QPalette::Text);
    // selectAll makes the typed text replace the box's value instead of adding to it.
    const auto type = [](QSpinBox* b, const char* text) {
      b->setFocus();
      b->selectAll();
      QTest::keyClicks(b, text);
    };
    // 150 as the minimum of 0..100: nothing while typing (no 1, no 15), then refused on Enter.
    type(yMin, "150");
    QCOMPARE(state().chart.axes.UpDown[Box::LeftMin], 0);
    QCOMPARE(state().chart.axes.left.min, 0.0);
    QTest::keyClick(yMin, Qt::Key_Return);
    // On Enter the box's value is stored in UpDown but refused for the axis, since 150 is above
    // the current maximum of 100.
    QCOMPARE(state().chart.axes.UpDown[Box::LeftMin], 150);
    QCOMPARE(state().chart.axes.left.min, 0.0);
    QCOMPARE(yMin->value(), 150);
    QCOMPARE(yMin->palette().color(QPalette::Text), QColor(192, 0, 0));
    QCOMPARE(yMin->toolTip(), QString::fromStdString(appText(0, AppText::AxisMinimumAboveMaximum, {"100"})));
    // A maximum of 200, applied on leaving its box: the minimum then takes effect as well.
    type(yMax, "200");
    QCOMPARE(state().chart.axes.left.max, 100.0);
    QTest::keyClick(yMax, Qt::Key_Tab);
    // Once the maximum is 200, the stored minimum of 150 is valid and both apply together. The
    // step stays 10.
    QCOMPARE(state().chart.axes.left, (AxisScale{150, 200, 10}));
    QCOMPARE(yMin->palette().color(QPalette::Text), normal);
    QCOMPARE(yMin->toolTip(), hint);
    // The up-down's arrows act at once.
    QTest::keyClick(box("Edit2"), Qt::Key_Up);
    // One arrow press changes the step from 10 to 11 at once, with no Enter.
    QCOMPARE(state().chart.axes.left.increment, 11.0);
  }

  void tabGoesThroughTheAxisControlsInScreenOrder() {
    openWindow();
    const QStringList expected{"Edit3",  "Edit1",        "Edit2",        "SpeedButton1", "SpeedButton2", "Edit4",
                               "Edit6",  "Edit5",        "SpeedButton3", "SpeedButton4", "FollowButton"};
    box("Edit3")->setFocus();
    QStringList got;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      // A box takes the focus in its edit line.
      if (qobject_cast<QSpinBox*>(focus->parentWidget())) focus = focus->parentWidget();
      // With the inner line edit mapped to its spin box, the object names read in screen order.
      got << focus->objectName();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(got, expected);
  }

  void followKeepsTheNewestPointInViewUntilTheUserTakesTheAxes() {
    openWindow();
    fillTable();
    doubleClickCell(3, 1);  // Voltage over Time
    auto* follow = window_->chartPanel()->findChild<QAbstractButton*>("FollowButton");
    QVERIFY(follow);
    QVERIFY(!follow->isChecked());  // off unless the demo runs
    QCOMPARE(follow->text(), QString("Follow"));
    follow->click();
    QVERIFY(state().chart.follow);
    // Voltage's values 12.5, 12.25 and 13 fit into 12 to 14 with a step of 1.
    QCOMPARE(state().chart.axes.left, (AxisScale{12, 14, 1}));  // 12.25 .. 13 with a little room, round steps
    for (int x = 4; x <= 1000; ++x) {
      // y = 12 + (x % 10) / 10 stays between 12.0 and 12.9. For example, x = 1007 gives 12.7,
      // inside the fitted left axis.
      PlotColumnValue(core(), 3, x, 12 + (x % 10) / 10.0);
      followNewestPoint(core());
    }
    const ChartAxes& axes = state().chart.axes;
    QVERIFY2(axes.bottom.min < 1000 && axes.bottom.max >= 1000, qPrintable(QString::number(axes.bottom.max)));
    // Follow keeps a 600-wide bottom window that slides with the newest x.
    QCOMPARE(axes.bottom.max - axes.bottom.min, 600.0);
    QCOMPARE(box("Edit4")->value(), static_cast<int>(axes.bottom.min));
    QCOMPARE(box("Edit6")->value(), static_cast<int>(axes.bottom.max));
    // The boxes and the arrows switch it off; the axes then stay where the user put them.
    box("Edit5")->setValue(100);
    QVERIFY(!state().chart.follow);
    QVERIFY(!follow->isChecked());
    const AxisScale bottom = axes.bottom;
    PlotColumnValue(core(), 3, 5000, 12);
    followNewestPoint(core());
    QCOMPARE(axes.bottom, bottom);
    follow->click();
    // Turning follow on again jumps at once to the point at 5000.
    QVERIFY(axes.bottom.max >= 5000);
    window_->chartPanel()->findChild<QAbstractButton*>("SpeedButton3")->click();
    QVERIFY(!follow->isChecked());
  }

  void hoveringTheChartShowsACrosshairWithEachLinesValue() {
    openWindow();
    fillTable();
    doubleClickCell(3, 1);  // Voltage
    doubleClickCell(4, 1);  // Flame
    // A bottom maximum of 4 spreads the points at x = 1, 2, 3 across the plot so that hovering can
    // pick one.
    EditChange(core(), Box::BottomMax, 4);
    SeriesPlot* plot = window_->chartPanel()->plot();
    plot->replotNow();
    QCustomPlot* qcp = plot->plot();
    const auto move = [qcp](double x, double y) {
      const QPointF at(qcp->xAxis->coordToPixel(x), qcp->yAxis->coordToPixel(y));
      QMouseEvent event(QEvent::MouseMove, at, qcp->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(qcp, &event);
    };
    move(2.02, 30);
    // At 2.02 the nearest point is x = 2, so each line's value there is listed: Voltage 12.25,
    // Flame 35.
    QCOMPARE(plot->hoverText(), QString("X: 2\nVoltage: 12.25\nFlame: 35"));
    move(0.1, 30);  // nothing near: only the X under the mouse
    QCOMPARE(plot->hoverText(), QString("X: 0.1"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(qcp, &leave);
    QCOMPARE(plot->hoverText(), QString());
    // The labels go in round steps, never closer than the increment.
    EditChange(core(), Box::LeftStep, 7);
    // An increment of 7 is rounded up to the label step 10.
    QCOMPARE(plot->labelStep(false), 10.0);
    EditChange(core(), Box::BottomMax, 28800);
    EditChange(core(), Box::BottomStep, 60);
    const double step = plot->labelStep(true);
    // 0 to 28800 with an increment of 60 gives a label step of 2000, 5000 or 10000.
    QVERIFY2(step == 2000 || step == 5000 || step == 10000, qPrintable(QString::number(step)));
  }

  void aDoubleClickOnTheListPicksTheLinesColour() {
    openWindow();
    fillTable();
    doubleClickCell(3, 1);
    // A stub in place of the colour dialog always returns (1, 2, 3).
    window_->chartPanel()->pickColor = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
    QTableView* list = window_->chartPanel()->list();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
    // The stored colour puts red in the low byte: r = 1, g = 2, b = 3 becomes 0x030201.
    QCOMPARE(state().chart.seriesColor[0], 0x030201);
    QCOMPARE(liveHeaderLook(state(), 3).strip, std::optional<SeriesColor>(0x030201));
    // A free row opens no dialog.
    window_->chartPanel()->pickColor = [](const QColor&) -> std::optional<QColor> {
      // Fails the test if the free row's double-click asks for a colour.
      QTest::qFail("no dialog for a free row", __FILE__, __LINE__);
      return std::nullopt;
    };
    // Only slot 0 is plotted, so list row 5 is free.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(5, 1)).center());
  }

  void theChartWindowShowsTheSameLinesAndFollowsTheLanguage() {
    openWindow();
    fillTable();
    TformChart* chartWindow = window_->formChart();
    QVERIFY(!chartWindow->isVisible());
    QAction* toggle = window_->findChild<QAction*>("view_btnChartWindow");
    QCOMPARE(toggle->text(), QString("Chart window"));
    toggle->trigger();
    QVERIFY(chartWindow->isVisible());
    doubleClickCell(3, 1);
    // One value at x = 4 on top of the three table rows gives both plots 4 source points.
    PlotColumnValue(core(), 3, 4, 12.75);
    QApplication::processEvents();
    const auto& main = window_->chartPanel()->plot()->decimated(0);
    const auto& detached = chartWindow->plot()->decimated(0);
    QCOMPARE(detached.sourceCount(), main.sourceCount());
    QCOMPARE(detached.sourceCount(), size_t(4));
    // The chart window's list shows the name in column 0, the main list in column 1.
    QCOMPARE(chartWindow->list()->model()->index(0, 0).data().toString(), QString("Voltage"));

    // Its Clear empties its own lines only.
    chartWindow->button(5)->click();
    QApplication::processEvents();
    QCOMPARE(chartWindow->plot()->decimated(0).sourceCount(), size_t(0));
    QCOMPARE(main.sourceCount(), size_t(4));

    // Its buttons follow the language within a second, hidden or not.
    loop_->advance(1000);
    QCOMPARE(chartWindow->button(1)->text(), QString("Up"));
    toggle->trigger();
    QVERIFY(!chartWindow->isVisible());
    window_->findChild<QAction*>("Action16")->trigger();  // German
    // Still English right after the switch: the texts change only when the virtual loop advances.
    QCOMPARE(chartWindow->button(5)->text(), QString("Clear"));
    loop_->advance(1000);
    QCOMPARE(chartWindow->button(1)->text(), QString::fromStdString(translate(state(), 50)));
    QCOMPARE(chartWindow->button(5)->text(), QString::fromStdString(translate(state(), 54)));
    QVERIFY(chartWindow->button(1)->text() != QString("Up"));
  }

  void draggingTheChartWindowsPlotSnapsItsRangesOutwardToWholeNumbers() {
    openWindow();
    TformChart* chartWindow = window_->formChart();
    window_->findChild<QAction*>("view_btnChartWindow")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(chartWindow));
    QCustomPlot* plot = chartWindow->plot()->plot();
    plot->replot();
    const QRect area = plot->axisRect()->rect();
    // Press at the centre of the axis rect, move by (-37, 23), then release.
    const QPoint from = area.center(), to = from + QPoint(-37, 23);  // the ranges move right and up
    const auto send = [plot](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
      QMouseEvent event(type, at, plot->mapToGlobal(at), button, held, Qt::NoModifier);
      QApplication::sendEvent(plot, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    const ChartAxes& axes = state().formChart.axes;
    // Proves that the drag reached the stored axes before the bounds are checked for whole
    // numbers.
    QVERIFY2(axes.bottom.min != 0, "the drag moved the bottom axis");
    for (double bound : {axes.left.min, axes.left.max, axes.bottom.min, axes.bottom.max})
      QCOMPARE(bound, std::round(bound));
    QCOMPARE(axes.UpDown[2], static_cast<int>(axes.left.min));
    QCOMPARE(axes.UpDown[5], static_cast<int>(axes.bottom.max));
    QCOMPARE(chartWindow->boxes()->box(3)->value(), static_cast<int>(axes.bottom.min));
    // The plot's own range equals the snapped bound, so snapping reached the drawn axis too.
    QCOMPARE(plot->xAxis->range().lower, axes.bottom.min);
  }

  // A running line is drawn as a settled body and a short tail; together they are the decimated line, however
  // the points came, and a line the plot missed points of is taken again whole.
  void aRunningLineIsItsBodyAndTailTogether() {
    openWindow();
    State& s = state();
    // Puts grid column 1 straight on slot 2 without a double-click.
    s.chart.SeriesColumns[2] = 1;
    SeriesPlot* plot = window_->chartPanel()->plot();
    const auto drawn = [plot](int line) {
      std::vector<std::pair<double, double>> out;
      for (int part : {0, 1}) {
        // Line n is drawn by plottables 2n (body) and 2n+1 (tail). The tail's first point is left
        // out when the body already gave points, so a shared joint counts once against the
        // decimated list.
        auto* curve = qobject_cast<QCPCurve*>(plot->plot()->plottable(2 * line + part));
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
          if (part == 0 || out.empty() || it != curve->data()->constBegin()) out.emplace_back(it->key, it->value);
      }
      return out;
    };
    const auto expected = [plot](int line) {
      std::vector<std::pair<double, double>> out;
      for (const ChartPoint& p : plot->decimated(line).points()) out.emplace_back(p.x, p.y);
      return out;
    };
    for (int i = 0; i < 1500; ++i) {
      // x goes up by 0.4 and y = (i * 37 % 101) * 0.5 jumps around between 0 and 50. For example,
      // i = 3 gives 111 % 101 = 10, so y = 5.0.
      PlotColumnValue(core(), 1, i * 0.4, (i * 37 % 101) * 0.5);
      // Running events every 97 points hands the plot its points in batches of different sizes.
      if (i % 97 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    QCOMPARE(plot->decimated(2).sourceCount(), size_t(1500));
    QCOMPARE(drawn(2), expected(2));
    // Added without PlotColumnValue, so the plot's copy is one point short until it takes the line
    // again whole.
    s.chart.ChartSeries[2].push_back({600, 1});  // behind the plot's back
    PlotColumnValue(core(), 1, 601, 2);
    // 1500 + the hidden point + 601 = 1502 sources, so the hidden point was picked up.
    QCOMPARE(plot->decimated(2).sourceCount(), size_t(1502));
    QCOMPARE(drawn(2), expected(2));
  }

  void theSettingsAreWrittenAtExitAndReadAtTheNextStart() {
    openWindow(config_.path());
    // Sets the left maximum box to 250, the value expected as the file's first line.
    box("Edit1")->setValue(250);
    window_->findChild<QAction*>("view_btnChartWindow")->trigger();
    window_->formChart()->setGeometry(123, 45, 900, 600);
    const QRect place = window_->formChart()->geometry();
    window_->close();
    QFile file(config_.filePath("userdata.stp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Each line ends in "\r\n", so splitting at '\n' leaves an empty 18th entry after the last
    // line.
    QCOMPARE(lines.size(), 18);  // 17 lines and nothing after the last line end
    QCOMPARE(lines[0], QByteArray("250\r"));
    QCOMPARE(lines[16], QByteArray("0\r"));
    QVERIFY(QFile::exists(config_.filePath("chartwindow.cfg")));
    // Destroys the rig by hand so that the second window reads what the first one wrote.
    cleanup();

    openWindow(config_.path());
    QCOMPARE(box("Edit1")->value(), 250);
    QCOMPARE(state().chart.axes.left.max, 250.0);
    // Where it was, give or take the frame the platform draws around it.
    const QRect restored = window_->formChart()->geometry();
    // The size must match exactly, while the position may differ by a few pixels.
    QCOMPARE(restored.size(), place.size());
    QVERIFY2((restored.topLeft() - place.topLeft()).manhattanLength() < 10,
             qPrintable(QString("%1,%2").arg(restored.x()).arg(restored.y())));
  }
};

int main(int argc, char** argv) {
  // The offscreen platform lets the windows run without a display, unless one is already chosen.
  // It must be set before QApplication is built.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ChartWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ChartWindowTest.moc"
