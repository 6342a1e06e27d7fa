// The window in the states the documentation pictures: the first screen, a lost port, the liquid heater's
// settings page and a report, in English and German, at 1280 x 800. With VARMEX_SCREENSHOTS set to a folder the
// pictures are saved there; run with QT_SCALE_FACTOR=2 for the high-density ones (their names say "x2").
// Without the variable the tour still runs, and checks that each state gives a picture.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/WindowRig.h"
#include "control/ChartCommands.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "sim/SimulatorPort.h"
#include "window/ReportWindow.h"

using namespace varmex;

namespace {

constexpr int kStartRow = 98;
constexpr int kReportRow = 103;
constexpr int kSettingsRow = 107;
constexpr int kFlameTemperatureRow = 87;
constexpr int kVoltageRow = 92;

QString scaleSuffix() {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return factor.isEmpty() || factor == "1" ? QString() : QString("-x%1").arg(QString::fromLatin1(factor));
}

// Saves `widget` as `name` in the folder VARMEX_SCREENSHOTS names; false when it gave no picture.
bool keep(QWidget& widget, const QString& name) {
  QCoreApplication::processEvents();
  const QPixmap picture = widget.grab();
  if (picture.isNull()) return false;
  const QString folder = qEnvironmentVariable("VARMEX_SCREENSHOTS");
  return folder.isEmpty() || picture.save(QDir(folder).filePath(name + scaleSuffix() + ".png"));
}

}  // namespace

class ScreenshotTourTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sim::Simulator> simulator_;
  sim::SimulatorPort* port_ = nullptr;
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  State& state() { return window_->core().state; }

  // The window at 1280 x 800 in `language`, on a simulated `unit` with its profile chosen, some rows received.
  void open(const char* unit, int language) {
    const sim::Personality& personality = *sim::findPersonality(unit);
    simulator_ = std::make_unique<sim::Simulator>(personality, 7);
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    auto port = std::make_unique<sim::SimulatorPort>(*simulator_, *loop);
    port_ = port.get();
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = language;
    options.port = "sim";
    options.profile = personality.profileName;
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    window_ = &rig_->window;
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1280, 800);
    rig_->start();
    loop_->advance(2000);
  }
  QToolButton* profileButton(int row) {
    for (int group = 0; group < 3; ++group)
      for (QWidget* w : window_->profileItems(group))
        if (auto* b = qobject_cast<QToolButton*>(w); b && b->text() == QString::fromStdString(translate(state(), row)))
          return b;
    return nullptr;
  }
  void plot(int nameRow) {
    const auto& columns = state().profile.columns;
    for (size_t c = 0; c < columns.size(); ++c)
      if (columns[c].id == nameRow) toggleColumnChartLine(window_->core(), static_cast<int>(c) + 1);
  }
  // The air heater started, its flame temperature and voltage drawn, for `seconds`.
  void runAirHeater(int language, int seconds) {
    open("air", language);
    plot(kFlameTemperatureRow);
    plot(kVoltageRow);
    QToolButton* start = profileButton(kStartRow);
    QVERIFY(start);
    start->click();
    loop_->advance(seconds * 1000);
  }

 private slots:
  void cleanup() {
    window_ = nullptr;
    port_ = nullptr;
    rig_.reset();
    simulator_.reset();
  }

  void tour_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("en") << 0 << "en";
    QTest::newRow("de") << 2 << "de";
  }
  void tour() {
    QFETCH(int, language);
    QFETCH(QString, suffix);

    runAirHeater(language, 60);
    QVERIFY(keep(*window_, "first-screen-" + suffix));

    port_->failDevice("Resource temporarily unavailable");
    loop_->advance(3000);
    QVERIFY(keep(*window_, "lost-port-" + suffix));
    cleanup();

    open("liquid", language);
    QToolButton* settings = profileButton(kSettingsRow);
    QVERIFY(settings);
    settings->click();
    loop_->advance(3000);
    QVERIFY(state().settings.built);
    QVERIFY(keep(*window_, "settings-liquid-" + suffix));

    QToolButton* report = profileButton(kReportRow);
    QVERIFY(report);
    report->click();
    ReportWindow* shown = nullptr;
    for (int waited = 0; waited < 60000 && !shown; waited += 500) {
      loop_->advance(500);
      const auto windows = window_->findChildren<ReportWindow*>();
      if (!windows.isEmpty()) shown = windows.front();
    }
    QVERIFY(shown);
    shown->setWindowState(Qt::WindowNoState);
    shown->resize(1280, 800);
    QVERIFY(keep(*shown, "report-" + suffix));
  }
};

QTEST_MAIN(ScreenshotTourTest)
#include "ScreenshotTourTest.moc"
