// The real window, serial port and profiles against varmex-sim on a pseudo-terminal, in real time. Every wait
// is bounded; nothing here measures how long anything takes.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "E2eWindowTest.h"
#include "control/Commands.h"
#include "i18n/Language.h"
#include "link/LinkControl.h"
#include "models/GridModel.h"
#include "profiles/ProfileLoader.h"

using namespace varmex;

namespace {

// Bound for every wait on the simulator or the window. A test fails when it runs out instead of
// hanging.
constexpr int kWaitMs = 20000;

// Pairs a simulator personality with the profile the window must load for it and the version
// string that unit reports.
struct Unit {
  const char* personality;
  const char* profile;
  const char* version;
};
const Unit kUnits[] = {
    {"air", "Ventra-2", "2.1.20.3"},
    {"liquid", "Calda-6", "6.2.0.4"},
    {"liquid10", "Calda-10", "10.1.3.2"},
    {"vario", "Boreas-21", "21.0.3.1"},
};

}  // namespace

class SimulatorE2eTest : public test::E2eWindowTest {
  Q_OBJECT

 private:
  using E2eWindowTest::tr;  // the translation row's text, beside QObject's tr

  // The text in the last live-table row of the column named by `nameRow`.
  QString lastRow(int nameRow) {
    // Finds the profile column whose id matches and reads grid column i+1 of the last row. The
    // grid's columns sit one to the right of the profile's. An unknown id gives an empty string.
    const State& s = state();
    for (size_t i = 0; i < s.profile.columns.size(); ++i)
      if (s.profile.columns[i].id == nameRow)
        return QString::fromStdString(
            s.grids.StringGrid1.cell(static_cast<int>(i) + 1, s.grids.StringGrid1.rowCount() - 1));
    return {};
  }
  double lastValue(int nameRow) { return lastRow(nameRow).replace(',', '.').toDouble(); }

 private slots:
  // Every test starts only after its folder check passes. cleanup closes every window so the next
  // test starts fresh.
  void init() { QVERIFY(folderReady()); }
  void cleanup() { closeAll(); }

  void profileLoadProbeIsAnsweredOnce_data() {
    QTest::addColumn<QString>("personality");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("version");
    // One row per unit, named by its personality.
    for (const Unit& u : kUnits) QTest::newRow(u.personality) << u.personality << u.profile << u.version;
  }
  void profileLoadProbeIsAnsweredOnce() {
    QFETCH(QString, personality);
    QFETCH(QString, profile);
    QFETCH(QString, version);
    QVERIFY(sim_.start(personality, link()));
    openWindow(profile.toUtf8().constData());
    // Exactly one line with translation row 8 shows the version probe was answered once, and that
    // line must end with the unit's version. No line may carry row 7.
    QCOMPARE(linesWith(tr(8)), 1);
    QVERIFY2(memoLines().filter(tr(8)).first().endsWith(tr(8) + version), qPrintable(memoLines().join('\n')));
    QCOMPARE(linesWith(tr(7)), 0);
    // The simulator's own log must show one answer and one request, so the window sent the probe
    // only once.
    QVERIFY(QTest::qWaitFor([&] { return sim_.countInLog("unit -> tool  0/6 version") == 1; }, kWaitMs));
    QCOMPARE(sim_.countInLog("tool -> unit  0/6 version"), 1);
  }

  void liveRowsShowTheUnitsValues() {
    QVERIFY(sim_.start("air", link()));
    openWindow("Ventra-2");
    GridModel* model = window_->liveTableModel();
    // Counting from the rows present at open means three new rows must arrive, proving the unit is
    // being polled.
    const int before = model->rowCount();
    QVERIFY(QTest::qWaitFor([&] { return model->rowCount() >= before + 3; }, kWaitMs));
    QCOMPARE(lastRow(80), tr(280));  // waiting
    QVERIFY2(lastValue(92) > 11.5 && lastValue(92) < 13.5, qPrintable(lastRow(92)));
    QVERIFY2(lastValue(87) > 5 && lastValue(87) < 30, qPrintable(lastRow(87)));
    QCOMPARE(lastValue(84), 0.0);  // fan at rest
  }

  void startClickReachesTheUnitAndTheStageMoves() {
    QVERIFY(sim_.start("air", link()));
    openWindow("Ventra-2");
    // The start button is located by profile position and translated caption. A null result fails
    // here rather than crashing at the click.
    QToolButton* start = profileButton(1, tr(98));
    QVERIFY(start);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return sim_.countInLog("tool -> unit  0/1 start") == 1; }, kWaitMs));
    // The stage column must pass through both translated states in this order, each reached within
    // its own bound.
    QVERIFY(QTest::qWaitFor([&] { return lastRow(80) == tr(272); }, kWaitMs));  // blowing
    QVERIFY(QTest::qWaitFor([&] { return lastRow(80) == tr(268); }, kWaitMs));  // glow plug
    QVERIFY(lastValue(85) > 0);                                                 // glow plug power
  }

  void lostUnitIsReportedAndANewOneCanBeReached() {
    QVERIFY(sim_.start("liquid", link()));
    openWindow("Calda-6");
    QCOMPARE(linesWith(tr(8)), 1);
    // Stopping the simulator takes the device away under an open window. The window must report
    // the loss once, drop the port and stay open.
    QVERIFY(sim_.stop());
    QVERIFY(QTest::qWaitFor([&] { return linesWith("No connection: ") == 1; }, kWaitMs));
    QVERIFY(!window_->core().port.Connected());
    QVERIFY(window_->isVisible());

    // A new simulator on the same link path lets the same window reopen the port by its action.
    // Reselecting the profile probes again, so a second version line appears.
    QVERIFY(sim_.start("liquid", link()));
    window_->action("connection_btnOpenClose")->trigger();
    QVERIFY(window_->core().port.Connected());
    comboboxProfilesSelect(window_->core(), "Calda-6");
    QCOMPARE(linesWith(tr(8)), 2);
    QVERIFY(memoLines().filter(tr(8)).last().endsWith("6.2.0.4"));
    const int rows = window_->liveTableModel()->rowCount();
    // Two new live rows show that polling resumed after the reconnect.
    QVERIFY(QTest::qWaitFor([&] { return window_->liveTableModel()->rowCount() >= rows + 2; }, kWaitMs));
  }

  void simulatorRefusesBadArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // --help must exit 0 with usage on stdout. Each refusal must exit 2 with a message on stderr.
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2;
    QTest::newRow("unknown personality") << QStringList{"--personality", "steam"} << 2;
    QTest::newRow("missing value") << QStringList{"--link"} << 2;
    QTest::newRow("bad fault chance") << QStringList{"--faults", "2"} << 2;
  }
  void simulatorRefusesBadArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QProcess sim;
    sim.start(VARMEX_SIM_PATH, arguments);
    QVERIFY(sim.waitForFinished(kWaitMs));
    QCOMPARE(sim.exitCode(), exitCode);
    // The stream to inspect follows from the expected exit code.
    const QByteArray said = exitCode == 0 ? sim.readAllStandardOutput() : sim.readAllStandardError();
    QVERIFY2(said.contains(exitCode == 0 ? "Usage: varmex-sim" : "varmex-sim: "), said.constData());
  }

  void simulatorWillNotReplaceAFileWithItsLink() {
    QFile file(link());
    // An empty regular file is put at the link path. The simulator must exit 1 and leave the file
    // in place, and the test then removes it itself.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QProcess sim;
    sim.start(VARMEX_SIM_PATH, {"--link", link()});
    QVERIFY(sim.waitForFinished(kWaitMs));
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY(sim.readAllStandardError().contains("is not a symbolic link"));
    QVERIFY(QFileInfo(link()).isFile());
    QFile::remove(link());
  }

  void demoModeShowsASimulatedHeater() {
    // No sim_ is started here. With demo set and a personality given, the window itself must come
    // up connected to a simulated unit using the matching profile.
    AppOptions options = windowOptions();
    options.demo = true;
    options.personality = "vario";
    startWindow(options);
    auto* banner = window_->findChild<QLabel*>("DemoBanner");
    QVERIFY(banner);
    QCOMPARE(banner->text(), QString("Simulated heater: vario"));
    QCOMPARE(QString::fromStdString(state().selection.ProfileName), QString("Boreas-21"));
    QCOMPARE(linesWith(tr(8)), 1);
    QVERIFY(memoLines().filter(tr(8)).first().endsWith("21.0.3.1"));
    QVERIFY(QTest::qWaitFor([&] { return window_->liveTableModel()->rowCount() >= 3; }, kWaitMs));
    // The unit answers the periodic variable read: the tool knows it speaks variable frames.
    QVERIFY(QTest::qWaitFor([&] { return state().link.IntegralMode; }, kWaitMs));

    // The demo's rows are a session like any other: closing asks before they are lost.
    window_->close();
    QMessageBox* question = nullptr;
    // The save question may appear only after close() returns, so it is polled for. Choosing not
    // to save must then let the window close.
    QVERIFY(QTest::qWaitFor([&] { return (question = window_->findChild<QMessageBox*>("SaveQuestion")); }, kWaitMs));
    QVERIFY(question->isVisible());
    QVERIFY(window_->isVisible());
    question->findChild<QPushButton*>("DontSaveButton")->click();
    QVERIFY(!window_->isVisible());
  }
};

// Generates a main that runs each private slot as a test, feeding rows from the matching _data
// slot.
QTEST_MAIN(SimulatorE2eTest)
#include "SimulatorE2eTest.moc"
