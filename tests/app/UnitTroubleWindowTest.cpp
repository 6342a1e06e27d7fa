// What the window says when the unit and the program do not fit or lose each other: a profile made for another
// version, a formula that cannot be computed, a port that vanishes, a unit that falls silent. The window runs on
// a virtual clock with a simulated unit (or a fake port) behind it.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/WindowRig.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/FrameCodec.h"
#include "link/StatusLine.h"
#include "models/GridModel.h"
#include "sim/SimulatorPort.h"
#include "window/ChartPanel.h"
#include "window/SeriesListDelegate.h"
#include "window/SeriesPlot.h"

using namespace varmex;

class UnitTroubleWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sim::Simulator> simulator_;
  sim::SimulatorPort* simPort_ = nullptr;
  FakePort* fakePort_ = nullptr;
  VirtualEventLoop* loop_ = nullptr;
  QTemporaryDir profiles_;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  State& state() { return window_->core().state; }
  QStringList memoLines() { return window_->infoPanel()->toPlainText().split('\n'); }
  QLabel* label(const char* name) { return window_->findChild<QLabel*>(name); }
  QString text(int language, AppText t, std::initializer_list<std::string> values = {}) {
    return QString::fromStdString(appText(language, t, values));
  }

  void show(AppOptions options, std::unique_ptr<Port> port, std::unique_ptr<VirtualEventLoop> loop) {
    loop_ = loop.get();
    rig_ = std::make_unique<test::WindowRig>(std::move(options), std::move(port), std::move(loop));
    window_ = &rig_->window;
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1280, 800);
    rig_->start();
  }
  // The window on a simulated `unit` with the profile `profile` chosen.
  void openOnSimulator(const char* unit, const std::string& profile, int language = 0) {
    simulator_ = std::make_unique<sim::Simulator>(*sim::findPersonality(unit), 7);
    auto loop = std::make_unique<VirtualEventLoop>();
    auto port = std::make_unique<sim::SimulatorPort>(*simulator_, *loop);
    simPort_ = port.get();
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = language;
    options.port = "sim";
    options.profile = profile;
    show(options, std::move(port), std::move(loop));
  }
  // The window on an open fake port with the profile "Test" of these records chosen.
  void openOnFakePort(const QByteArray& records) {
    QFile file(profiles_.filePath("Test.pfl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(records);
    file.close();
    auto port = std::make_unique<FakePort>();
    fakePort_ = port.get();
    fakePort_->Open();
    AppOptions options;
    options.profilesDir = profiles_.path().toStdString();
    options.language = 0;
    options.profile = "Test";
    show(options, std::move(port), std::make_unique<VirtualEventLoop>());
  }
  void chooseProfile(const QString& name) {
    auto* box = window_->findChild<QComboBox*>("comboboxProfiles");
    const int at = box->findText(name);
    QVERIFY(at > 0);
    box->setCurrentIndex(at);
    emit box->activated(at);
  }
  GridModel* table() { return window_->liveTableModel(); }
  bool lastRowGray() {
    const QModelIndex last = table()->index(table()->rowCount() - 1, 1);
    return table()->data(last, Qt::ForegroundRole).value<QColor>() == QColor(Qt::gray);
  }
  bool valuesFaded() {
    auto* delegate = qobject_cast<SeriesListDelegate*>(window_->chartPanel()->list()->itemDelegate());
    return delegate->stale() && window_->chartPanel()->plot()->faded();
  }

 private slots:
  void cleanup() {
    window_ = nullptr;
    rig_.reset();
    simulator_.reset();
  }

  // The profile's version patterns are compared with the version the unit answered: a profile made for another
  // version still loads, but row 9 goes to the log and stays in the status bar, in the current language, until
  // another profile is chosen. A unit that never answered is no reason for it.
  void aProfileForAnotherVersionIsSaidUntilAnotherIsChosen_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("wrong");
    QTest::newRow("air, its own") << "air"
                                  << "Ventra-2" << false;
    QTest::newRow("air, a liquid heater's") << "air"
                                            << "Calda-6" << true;
    QTest::newRow("liquid, its own") << "liquid"
                                     << "Calda-6" << false;
    QTest::newRow("liquid10, the vario's") << "liquid10"
                                           << "Boreas-21" << true;
    QTest::newRow("liquid10, its own") << "liquid10"
                                       << "Calda-10" << false;
  }
  void aProfileForAnotherVersionIsSaidUntilAnotherIsChosen() {
    QFETCH(QString, unit);
    QFETCH(QString, profile);
    QFETCH(bool, wrong);
    openOnSimulator(qPrintable(unit), profile.toStdString());
    const QString row9 = QString::fromStdString(translate(state(), Row::WrongVersion));
    QCOMPARE(memoLines().filter(row9).size(), wrong ? 1 : 0);
    QCOMPARE(label("StatusBar")->property("tone").toInt(), int(wrong ? StatusTone::Warning : StatusTone::Plain));
    if (!wrong) return;
    const std::string version = versionText(state().device.DeviceVersion);
    QCOMPARE(label("StatusBar")->text(),
             text(0, AppText::ProfileWrongVersion, {profile.toStdString(), version, row9.toStdString()}));
    loop_->advance(10000);  // the unit's stage does not hide it
    QVERIFY(label("StatusBar")->text().startsWith(row9));
    window_->action("Action16")->trigger();
    QCOMPARE(label("StatusBar")->text(), text(2, AppText::ProfileWrongVersion,
                                              {profile.toStdString(), version, translateIn(2, Row::WrongVersion)}));
    window_->action("Action8")->trigger();
    chooseProfile(QString::fromStdString(sim::findPersonality(unit.toStdString())->profileName));
    QCOMPARE(label("StatusBar")->property("tone").toInt(), int(StatusTone::Plain));
    QVERIFY(!label("StatusBar")->text().startsWith(row9));
  }

  void aSilentUnitGivesNoVersionToCompare() {
    openOnFakePort(
        "\v2"
        "9.*.*.*\t\n\v492\t92\t31\ta1\t\t\n");
    QCOMPARE(memoLines().filter(QString::fromStdString(translate(state(), Row::WrongVersion))).size(), 0);
    QCOMPARE(label("StatusBar")->property("tone").toInt(), int(StatusTone::Plain));
  }

  // A column formula that cannot be computed shows the error mark in its cells, the engine's error in their
  // tooltips, and one log line; the columns beside it are filled as usual.
  void aBrokenFormulaShowsTheErrorMarkAndWhy() {
    openOnFakePort("\v492\t92\t31\t((a3*256+a4\t\t\n\v492\t92\t31\ta1\t\t\n\v815\t1\t\t\t\n");
    for (int i = 0; i < 3; ++i) fakePort_->receive(buildCommandFrame(0x06, 0x0F, {7, 2, 3, 4}));
    loop_->advance(100);
    QCOMPARE(table()->rowCount(), 4);
    const QModelIndex broken = table()->index(3, 1), sound = table()->index(3, 2);
    QCOMPARE(table()->data(broken, Qt::DisplayRole).toString(), QString(kFormulaErrorMark));
    QCOMPARE(table()->data(sound, Qt::DisplayRole).toString(), QString("7"));
    const QString tip = table()->data(broken, Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains("((a3*256+a4") && tip.contains(QString::fromUtf8("Ошибка в количестве скобок")),
             qPrintable(tip));
    QCOMPARE(memoLines().filter("((a3*256+a4").size(), 1);
    QCOMPARE(table()->data(sound, Qt::ToolTipRole).toString(), QString("7"));
  }

  // A port that vanishes is a lasting red state in the status bar, in words a service engineer reads; the stage
  // goes, and the last values are drawn gray in the table, the parameter list and the chart until the port is
  // open again. The status bar names the open port and its rate.
  void aLostPortStaysShownAndGraysTheLastValues() {
    openOnSimulator("air", "Ventra-2");
    loop_->advance(3000);
    QCOMPARE(label("PortState")->text(), text(0, AppText::PortOpenState, {"sim", "2400"}));
    QVERIFY(label("LinkState")->isHidden());
    QVERIFY(!label("StatusBar")->text().isEmpty());
    QVERIFY(!lastRowGray());
    QVERIFY(!valuesFaded());

    simPort_->failDevice("Resource temporarily unavailable");
    loop_->advance(20000);
    const QString lost = text(0, AppText::DeviceDisconnected, {translate(state(), Row::DeviceLost), "sim"});
    QCOMPARE(label("LinkState")->text(), lost);
    QVERIFY(!label("LinkState")->isHidden());
    QCOMPARE(label("LinkState")->property("tone").toInt(), int(StatusTone::Alert));
    QCOMPARE(label("StatusBar")->text(), QString());
    QCOMPARE(label("PortState")->text(), text(0, AppText::PortClosedState, {"sim"}));
    QCOMPARE(memoLines().filter(lost).size(), 1);
    QCOMPARE(window_->infoPanel()->toPlainText().count("Resource temporarily"), 0);
    QVERIFY(lastRowGray());
    QVERIFY(valuesFaded());

    window_->action("connection_btnOpenClose")->trigger();
    loop_->advance(3000);
    QVERIFY(label("LinkState")->isHidden());
    QVERIFY(!lastRowGray());
    QVERIFY(!valuesFaded());
    QVERIFY(!label("StatusBar")->text().isEmpty());
  }

  // A unit that falls silent under an open port is the same lasting state, counting the seconds; its return
  // brings the values back to black.
  void aSilentUnitGraysTheLastValuesUntilItSpeaks() {
    openOnSimulator("air", "Ventra-2");
    loop_->advance(3000);
    simulator_->setLineRate(1200);
    loop_->advance(5500);
    QCOMPARE(label("LinkState")->text(), text(0, AppText::NoDataFor, {"5"}));
    QCOMPARE(label("StatusBar")->text(), QString());
    QVERIFY(lastRowGray());
    QVERIFY(valuesFaded());
    simulator_->setLineRate(2400);
    loop_->advance(6000);
    QVERIFY(label("LinkState")->isHidden());
    QVERIFY(!lastRowGray());
    QVERIFY(!valuesFaded());
  }
};

QTEST_MAIN(UnitTroubleWindowTest)
#include "UnitTroubleWindowTest.moc"
