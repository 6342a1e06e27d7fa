// The settings page and the product search as the user sees them: the window on a virtual clock, with a fake
// port or a simulated unit behind it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/WindowRig.h"
#include "control/RunHandler.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "link/CommandNumbers.h"
#include "link/FrameCodec.h"
#include "profiles/Buttons.h"
#include "sim/SimulatorPort.h"
#include "window/NoticeBanner.h"
#include "window/SettingsPageWidget.h"
#include "window/SettingsPanel.h"

using namespace varmex;

class SettingsSearchWindowTest : public QObject {
  Q_OBJECT

 private:
  // A copy of the named personality, so the rate set in openOnSimulator changes only this test.
  // simulator_ keeps a reference to it.
  std::unique_ptr<sim::Personality> personality_;
  std::unique_ptr<sim::Simulator> simulator_;
  // Set only by openOnFakePort.
  FakePort* port_ = nullptr;
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  Core& core() { return window_->core(); }
  State& state() { return core().state; }
  template <typename T>
  T* child(const QString& name) const {
    return window_->findChild<T*>(name);
  }

  void show(std::unique_ptr<Port> port, std::unique_ptr<VirtualEventLoop> loop) {
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = 0;
    // Taken before the move, because the unique_ptr is empty afterwards.
    loop_ = loop.get();
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    window_ = &rig_->window;
    window_->setWindowState(Qt::WindowNoState);
    // Sized before start, so the page positions checked below come from a 1280 x 800 window.
    window_->resize(1280, 800);
    rig_->start();
  }
  // The window on a fake port that is open.
  void openOnFakePort() {
    auto port = std::make_unique<FakePort>();
    port_ = port.get();
    port_->Open();
    show(std::move(port), std::make_unique<VirtualEventLoop>());
  }
  // The window with a simulated unit on the line; `rate` sets the unit to that exact rate.
  void openOnSimulator(const char* name, int rate = 0) {
    personality_ = std::make_unique<sim::Personality>(*sim::findPersonality(name));
    if (rate) {
      personality_->lineRate = rate;
      personality_->exactRate = true;
    }
    simulator_ = std::make_unique<sim::Simulator>(*personality_, 7);
    auto loop = std::make_unique<VirtualEventLoop>();
    auto port = std::make_unique<sim::SimulatorPort>(*simulator_, *loop);
    show(std::move(port), std::move(loop));
  }
  void chooseInProfileList(int index) {
    auto* list = child<QComboBox>("comboboxProfiles");
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand.
    emit list->activated(index);
  }
  // Returns the tag of the profile item captioned with text 107 that has a tag of 0 or more, or -1
  // when there is none.
  int settingsButton() {
    for (const auto& group : state().surface.profileGroups)
      for (const auto& item : group)
        if (item.caption == translate(state(), 107) && item.tag >= 0) return item.tag;
    return -1;
  }

  void keepPicture(const QString& name) { QVERIFY(test::keepPicture(*window_, name)); }

 private slots:
  void cleanup() {
    window_ = nullptr;
    rig_.reset();
    // The simulator goes before the personality it refers to.
    simulator_.reset();
    personality_.reset();
  }

  // An answer builds the page at its positions; a changed value is marked and Apply sends it.
  void thePageIsBuiltFromAnAnswerAndApplySendsTheChangedBlock() {
    openOnFakePort();
    State& s = state();
    s.device.DeviceVersion = {2, 1, 20, 3};
    s.profile.settings = {{"194", "a1*256+a2", "", "5", "30", "8"}, {"188", "a3", "189,190,191", "", "", "8"}};
    // The answer {0, 22, 1} gives the first setting a1 x 256 + a2 = 0 x 256 + 22 = 22, and the
    // second one index a3 = 1 in its list.
    port_->receive(buildCommandFrame(0x04, Cmd::Settings, {0, 22, 1}));
    loop_->advance(100);

    auto* label = child<QLabel>("SetupLabel0");
    auto* edit = child<QLineEdit>("SetupEdit0");
    auto* choice = child<QComboBox>("SetupComboBox1");
    auto* apply = child<QPushButton>("SetupApplyButton");
    QVERIFY(label && edit && choice && apply);
    QVERIFY(label->font().bold());
    QCOMPARE(label->text(), QString::fromStdString(translate(s, 194)));
    // Rows are 60 pixels apart: labels at 70 and 130, boxes at 95 and 155, and Apply below them at
    // 215.
    QCOMPARE(label->geometry().topLeft(), QPoint(15, 70));
    QCOMPARE(edit->geometry(), QRect(15, 95, 121, 25));
    QCOMPARE(child<QWidget>("SetupUpDown0")->geometry().left(), 136);
    QCOMPARE(child<QLabel>("SetupLabel1")->geometry().top(), 130);
    QCOMPARE(choice->geometry().top(), 155);
    QCOMPARE(apply->geometry(), QRect(15, 215, 100, 30));
    QCOMPARE(apply->text(), QString::fromStdString(translate(s, 64)));
    QCOMPARE(edit->text(), QString("22"));
    QCOMPARE(choice->currentIndex(), 1);
    // Text 43 appears exactly once in the information panel.
    QCOMPARE(window_->infoPanel()->toPlainText().count(QString::fromStdString(translate(s, 43))), 1);

    edit->selectAll();
    QTest::keyClicks(edit, "2x5");  // the letter never gets in
    QCOMPARE(edit->text(), QString("25"));
    QVERIFY(edit->font().bold());
    // A changed value turns bold, and its tooltip still shows the unit's value, 22.
    QVERIFY2(edit->toolTip().contains("22"), qPrintable(edit->toolTip()));
    // Up adds one and the down button takes it back: 25 → 26 → 25.
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QString("26"));
    QTest::mouseClick(child<QWidget>("SetupUpDown0")->findChild<QToolButton*>("down"), Qt::LeftButton);
    QCOMPARE(edit->text(), QString("25"));
    QVERIFY(!choice->font().bold());

    port_->writes.clear();
    QTest::mouseClick(apply, Qt::LeftButton);
    loop_->advance(1000);
    QCOMPARE(port_->writes.size(), size_t{1});
    // Apply sends exactly one frame with the whole block. 25 becomes 0 and 25 under a1 x 256 + a2,
    // and the unchanged choice keeps its 1.
    QCOMPARE(port_->writes[0], buildCommandFrame(kOwnSender, Cmd::Settings, {0, 25, 1}));

    // The unit's answer confirms it: the page is built again, nothing marked.
    port_->receive(buildCommandFrame(0x04, Cmd::Settings, {0, 25, 1}));
    loop_->advance(100);
    // Fetched again because the answer rebuilds the page, and the earlier widget may be gone.
    edit = child<QLineEdit>("SetupEdit0");
    QCOMPARE(edit->text(), QString("25"));
    QVERIFY(!edit->font().bold());
    QCOMPARE(window_->infoPanel()->toPlainText().count(QString::fromStdString(translate(s, 44))), 1);
  }

  void theSearchShowsWhereItIsAndEscStopsIt() {
    openOnFakePort();
    auto* status = child<QLabel>("StatusBar");
    auto* progress = child<QProgressBar>("SearchProgress");
    QAction* stop = window_->action("connection_btnStopSearch");
    QVERIFY(status && progress && stop);
    QVERIFY(!stop->isEnabled());
    chooseInProfileList(0);
    loop_->advance(350);
    // After 350 ms at 2400 baud, the search is on its third of ten requests, and the bar shows the
    // same 3.
    QCOMPARE(status->text(), QString("Searching: 2400 baud, request 3 of 10"));
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->value(), 3);
    QVERIFY(stop->isEnabled());
    QCOMPARE(stop->text(), QString("Stop search"));

    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTest::keyClick(window_, Qt::Key_Escape);
    QVERIFY(!state().search.SearchActive);
    QVERIFY(!progress->isVisible());
    QVERIFY(!status->text().startsWith("Searching"));
    QVERIFY(!stop->isEnabled());
    QVERIFY(window_->infoPanel()->toPlainText().endsWith("Product search stopped"));
    // A second later the count of tries is still 0, so nothing restarts the search after Esc.
    loop_->advance(1000);
    QCOMPARE(state().search.SearchTries, 0);
  }

  // A simulated unit of each kind: the search finds it, Settings reads the page. The pictures show the page of
  // a type-6 liquid heater and of an air heater, and the status bar while a search runs.
  void searchFindsTheSimulatedUnitAndSettingsShowsItsPage_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("changed");  // a value typed into the first setting's box
    QTest::addColumn<QString>("picture");
    QTest::newRow("type 6") << "liquid"
                            << "Calda-6" << 6 << "75"
                            << "settings-page-liquid-heater-type-6.png";
    QTest::newRow("air") << "air"
                         << "Ventra-2" << 4 << "25"
                         << "settings-page-air-heater.png";
  }
  void searchFindsTheSimulatedUnitAndSettingsShowsItsPage() {
    QFETCH(QString, unit);
    QFETCH(QString, profile);
    QFETCH(int, boxes);
    QFETCH(QString, changed);
    QFETCH(QString, picture);
    // The temporary QByteArray lives until the end of this call, so the name pointer stays valid
    // while the personality is looked up.
    openOnSimulator(unit.toUtf8().constData());
    chooseInProfileList(0);
    loop_->advance(3000);
    QCOMPARE(QString::fromStdString(state().selection.ProfileName), profile);
    QCOMPARE(child<QComboBox>("comboboxProfiles")->currentText(), profile);
    const int button = settingsButton();
    QVERIFY(button >= 0);
    // Calls ButtonsClick with the found tag, wrapped in runHandler.
    runHandler(core(), [&] { ButtonsClick(core(), button); });
    loop_->advance(4000);
    auto* panel = window_->findChild<SettingsPanel*>("Panel2");
    QVERIFY(panel && panel->page());
    // Each setting on the page has one label, so the label count is the number of boxes.
    QCOMPARE(panel->page()->findChildren<QLabel*>().size(), boxes);
    QVERIFY(child<QPushButton>("SetupApplyButton")->isVisible());
    auto* edit = child<QLineEdit>("SetupEdit0");
    edit->selectAll();
    QTest::keyClicks(edit, changed);
    QVERIFY(edit->font().bold());
    keepPicture(picture);
  }

  void theStatusBarDuringASearch() {
    // The unit answers only at exactly 9340 baud, a rate outside the standard list.
    openOnSimulator("liquid10", 9340);
    chooseInProfileList(0);
    loop_->advance(21450);  // 9340 baud: the third request, the unit has answered two

    QCOMPARE(child<QLabel>("StatusBar")->text(), QString("Searching: 9340 baud, request 3 of 10"));
    keepPicture("search-status-bar.png");
    loop_->advance(2000);
    // Two seconds later the search has settled on the unit, and the log shows the custom rate it
    // used.
    QCOMPARE(QString::fromStdString(state().selection.ProfileName), QString("Calda-10"));
    QVERIFY(window_->infoPanel()->toPlainText().contains("Custom Baudrate: 9340"));
  }
};

int main(int argc, char** argv) {
  // Set before QApplication is made, because the platform is chosen then. A value already set by
  // the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SettingsSearchWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SettingsSearchWindowTest.moc"
