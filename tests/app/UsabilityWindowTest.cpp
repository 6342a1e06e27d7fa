// What an engineer meets at the window: a unit that falls silent, a fault, the keyboard, the ribbon's width, the
// texts in every language. The window runs on a virtual clock with a simulated unit (or a fake port) behind it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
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
#include "models/GridModel.h"
#include "sim/SimulatorPort.h"
#include "window/LiveHeaderView.h"
#include "window/NoticeBanner.h"
#include "window/PortSettingsDialog.h"
#include "window/RibbonBar.h"
#include "window/RibbonGroup.h"

using namespace varmex;

class UsabilityWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sim::Simulator> simulator_;
  QTemporaryDir profiles_;
  FakePort* port_ = nullptr;
  VirtualEventLoop* loop_ = nullptr;
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  Core& core() { return window_->core(); }
  State& state() { return core().state; }
  QStringList memoLines() { return window_->infoPanel()->toPlainText().split('\n'); }

  // The window at 1280 x 800 in `language`, its port open on a simulated `unit` and the unit's profile chosen.
  void openOnSimulator(const char* unit, int language = 0, double faultChance = 0) {
    const sim::Personality& personality = *sim::findPersonality(unit);
    simulator_ = std::make_unique<sim::Simulator>(personality, 7);
    simulator_->setFaultChance(faultChance);
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    auto port = std::make_unique<sim::SimulatorPort>(*simulator_, *loop);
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
  }

  // The window on a fake port, with two profiles of its own: "Good", and "Broken", whose third record is broken.
  void openOnFakePort() {
    QFile good(profiles_.filePath("Good.pfl")), broken(profiles_.filePath("Broken.pfl"));
    QVERIFY(good.open(QIODevice::WriteOnly) && broken.open(QIODevice::WriteOnly));
    const QByteArray records = "\v492\t92\t31\ta1\t\t\n\v598\t5\t1,2\tx\t\t1\t\t\n";
    good.write(records);
    broken.write(records + "\v599\tx\t\t\t\t2\t\t\n\v5100\t1\t\t\t\t2\t\t\n");
    good.close();
    broken.close();
    auto port = std::make_unique<FakePort>();
    port_ = port.get();
    port_->Open();
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    AppOptions options;
    options.profilesDir = profiles_.path().toStdString();
    options.language = 0;
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    window_ = &rig_->window;
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1280, 800);
    rig_->start();
  }
  QComboBox* profileBox() { return window_->findChild<QComboBox*>("comboboxProfiles"); }
  void chooseProfile(const QString& name) {
    const int at = profileBox()->findText(name);
    QVERIFY(at > 0);
    profileBox()->setCurrentIndex(at);
    emit profileBox()->activated(at);
  }
  void closeMessageBoxes() {
    for (auto* box : window_->findChildren<QMessageBox*>("MessageBox")) box->done(QMessageBox::Ok);
    QCoreApplication::processEvents();
  }

  // The button of a profile group whose caption is translation row `row`.
  QToolButton* profileButton(int group, int row) {
    for (QWidget* w : window_->profileItems(group))
      if (auto* b = qobject_cast<QToolButton*>(w); b && b->text() == QString::fromStdString(translate(state(), row)))
        return b;
    return nullptr;
  }

  void keepPicture(const QString& name) { QVERIFY(test::keepPicture(*window_, name)); }

 private slots:
  void cleanup() {
    window_ = nullptr;
    rig_.reset();
    simulator_.reset();
  }

  QString statusBar() { return window_->findChild<QLabel*>("StatusBar")->text(); }
  QString linkState() { return window_->findChild<QLabel*>("LinkState")->text(); }
  QString appTextIn(int language, AppText text, std::initializer_list<std::string> values = {}) {
    return QString::fromStdString(appText(language, text, values));
  }

  // A unit that falls silent (here: the port at a rate the unit does not hear) is shown after 5 s: the status
  // bar counts the seconds, Rx turns gray, one log line; its return gets one log line. The table gains no row.
  void aSilentUnitIsShownAndItsReturnLogged() {
    openOnSimulator("air");
    loop_->advance(3000);
    const QString stage = statusBar();
    QVERIFY(!stage.isEmpty());
    simulator_->setLineRate(1200);
    loop_->advance(3900);  // less than 5 s after the last frame
    QCOMPARE(statusBar(), stage);
    const int rows = window_->liveTableModel()->rowCount();
    for (int waited = 0; waited < 1200 && statusBar() == stage; waited += 100) loop_->advance(100);
    QCOMPARE(linkState(), appTextIn(0, AppText::NoDataFor, {"5"}));
    QCOMPARE(statusBar(), QString());  // the last stage is not where the unit is now
    QCOMPARE(state().shell.rxImage, Image::PortClosed);
    QCOMPARE(window_->imageOf("ConnectRx"), Image::PortClosed);
    loop_->advance(2000);
    QCOMPARE(linkState(), appTextIn(0, AppText::NoDataFor, {"7"}));
    QVERIFY(memoLines().last().endsWith(appTextIn(0, AppText::NoDataFor, {"5"})));
    QCOMPARE(memoLines().filter(appTextIn(0, AppText::NoDataFor, {"5"})).size(), 1);
    QCOMPARE(memoLines().filter("No data").size(), 1);
    QCOMPARE(window_->liveTableModel()->rowCount(), rows);

    // The link check at 8 s of silence reaches the unit again and it answers.
    simulator_->setLineRate(2400);
    loop_->advance(6000);
    QCOMPARE(memoLines().filter("Data again after").size(), 1);
    QVERIFY(window_->findChild<QLabel*>("LinkState")->isHidden());
    QVERIFY(window_->liveTableModel()->rowCount() > rows);
    loop_->advance(1000);
    QCOMPARE(state().shell.rxImage == Image::PortClosed, false);

    // A closed port is no silent unit.
    window_->findChild<QToolButton*>("connection_btnOpenCloseButton")->click();
    loop_->advance(20000);
    QCOMPARE(memoLines().filter("No data").size(), 1);
  }

  // Tab reaches the buttons the profile builds, in the ribbon's order, and the usual keys reach the main actions.
  void theKeyboardReachesTheProfileButtonsAndTheMainActions() {
    openOnSimulator("air");
    loop_->advance(1000);
    window_->resize(2400, 900);  // every group unfolded
    QCoreApplication::processEvents();
    QVERIFY(!window_->ribbon()->group(2)->folded());
    window_->activateWindow();
    QWidget* first = window_->findChild<QWidget*>("connection_btnOpenCloseButton");
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached;
    for (int i = 0; i < 60 && !reached.contains(QApplication::focusWidget()); ++i) {
      reached << QApplication::focusWidget();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    int last = -1, buttons = 0;
    for (int group = 0; group < 3; ++group)
      for (QWidget* item : window_->profileItems(group)) {
        auto* button = qobject_cast<QToolButton*>(item);
        if (!button || button->isHidden()) continue;
        const int at = reached.indexOf(button);
        QVERIFY2(at > last, qPrintable(button->text()));
        last = at;
        ++buttons;
      }
    QVERIFY(buttons >= 8);

    const struct {
      const char* action;
      QKeySequence keys;
    } shortcuts[] = {{"Action6", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                     {"Action1", QKeySequence(Qt::CTRL | Qt::Key_S)},
                     {"Action5", QKeySequence(Qt::CTRL | Qt::Key_O)},
                     {"PrintReport", QKeySequence(Qt::CTRL | Qt::Key_P)},
                     {"connection_btnOpenClose", QKeySequence(Qt::Key_F5)}};
    for (const auto& s : shortcuts) {
      QAction* a = window_->action(s.action);
      QVERIFY2(a, s.action);
      QCOMPARE(a->shortcut(), s.keys);
      QVERIFY2(window_->actions().contains(a), s.action);  // reachable with the application menu closed
    }
    QVERIFY(core().port.Connected());
    QTest::keyClick(window_, Qt::Key_F5);
    QVERIFY(!core().port.Connected());
    QTest::keyClick(window_, Qt::Key_F5);
    QVERIFY(core().port.Connected());

    // The application menu's entries have mnemonics, unique within the menu, in every language.
    for (const char* language : {"Action8", "Action9", "Action16", "Action23"}) {
      window_->action(language)->trigger();
      QSet<QChar> keys;
      for (const char* name : {"Action1", "Action5", "Action7", "Action6"}) {
        const QString text = window_->action(name)->text();
        const qsizetype at = text.indexOf('&');
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        QVERIFY2(!keys.contains(text[at + 1].toLower()), qPrintable(text));
        keys.insert(text[at + 1].toLower());
      }
    }
    // Tooltips say what a button does rather than repeat its caption.
    for (const char* name : {"connection_btnSetup", "view_btnGraph", "view_btnClear", "BtnReadGis", "aCheckAdapter"}) {
      QObject* o = window_->findChild<QObject*>(name);
      const QString tip = o->property("toolTip").toString();
      QVERIFY2(!tip.isEmpty() && tip != window_->caption(name), name);
    }
  }

  // The texts the program adds to the translation table follow the language, and the Japanese log takes one
  // font that has Japanese letters.
  void theProgramsOwnTextsFollowTheLanguage() {
    openOnFakePort();
    const QString japanese = QFontDatabase::families(QFontDatabase::Japanese).value(0);
    for (const auto& [action, language] : {std::pair{"Action9", 1}, {"Action16", 2}, {"Action23", 6}, {"Action8", 0}}) {
      window_->action(action)->trigger();
      auto* tabs = window_->findChild<QTabWidget*>("SettingsTabs");
      QCOMPARE(tabs->tabText(1), appTextIn(language, AppText::MemoryTab));
      QCOMPARE(window_->findChild<QToolButton*>("connection_btnOpenCloseButton")->toolTip(),
               appTextIn(language, AppText::HintOpenClosePort, {"F5"}));
      QCOMPARE(window_->action("view_btnClear")->toolTip(), appTextIn(language, AppText::HintClear));
      PortSettingsDialog dialog(language);
      QCOMPARE(dialog.windowTitle(), appTextIn(language, AppText::PortSettingsTitle));
      QCOMPARE(dialog.findChild<QComboBox*>("parity")->itemText(1),
               appTextIn(language, AppText::PortParityNames).split('|')[1]);
      const QStringList families = window_->infoPanel()->font().families();
      if (language == 6 && !japanese.isEmpty())
        QVERIFY2(QFontDatabase::families(QFontDatabase::Japanese).contains(families.value(0)),
                 qPrintable(families.join(',')));
      if (language == 0) QVERIFY(!QFontDatabase::families(QFontDatabase::Japanese).contains(families.value(0)));
    }
    // Every row of the program's own table has its four languages; only a few texts may read the same.
    int same = 0;
    for (int t = 0; t < static_cast<int>(AppText::Count); ++t) {
      const auto text = static_cast<AppText>(t);
      for (int language : {1, 2, 6}) QVERIFY(!appText(language, text).empty());
      if (appText(1, text) == appText(0, text)) ++same;
    }
    QVERIFY(same <= 1);
  }

  // Column headers show the start of their names (on two lines where one is too wide, cut at the right), their
  // columns are sized to them within limits, and each one's tooltip gives the whole name with its unit.
  void columnHeadersShowTheStartOfTheirNamesAndTellTheRest_data() {
    QTest::addColumn<int>("language");
    for (int language : {0, 1, 2, 6}) QTest::newRow(qPrintable(QString::number(language))) << language;
  }
  void columnHeadersShowTheStartOfTheirNamesAndTellTheRest() {
    QFETCH(int, language);
    openOnSimulator("air", language);
    loop_->advance(2000);
    auto* header = window_->findChild<LiveHeaderView*>("StringGrid1Header");
    QVERIFY(header);
    GridModel* model = window_->liveTableModel();
    int withUnit = 0;
    for (int c = 1; c < model->columnCount(); ++c) {
      const QString name = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      const QString tip = model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
      QVERIFY2(tip.startsWith(name), qPrintable(tip));
      if (tip.size() > name.size()) ++withUnit;
      const int width = window_->liveTableView()->columnWidth(c);
      QVERIFY(width >= LiveHeaderView::kMinimumWidth && width <= LiveHeaderView::kMaximumWidth);
      const QStringList lines = header->linesFor(name, width);
      QVERIFY(lines.size() <= 2);
      QVERIFY2(name.startsWith(lines[0]) || lines.join(' ') == name, qPrintable(lines.join('|')));
      if (width < LiveHeaderView::kMaximumWidth) QCOMPARE(lines.join(lines.size() > 1 ? " " : ""), name);
    }
    QVERIFY(withUnit >= 3);
  }

  // The demo draws the flame temperature and the voltage from the start, as if double-clicked; a profile chosen
  // on a real port draws nothing by itself.
  void onlyTheDemoPlotsFlameTemperatureAndVoltageAtOnce() {
    for (const bool demo : {true, false}) {
      auto port = std::make_unique<FakePort>();
      auto loop = std::make_unique<VirtualEventLoop>();
      loop_ = loop.get();
      AppOptions options;
      options.profilesDir = VARMEX_PROFILES_DIR;
      options.language = 0;
      options.demo = demo;
      if (!demo) {
        options.port = "/dev/ttyUSB0";
        options.profile = "Ventra-2";
      }
      rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
      window_ = &rig_->window;
      rig_->start();
      QCOMPARE(state().selection.ProfileName, std::string("Ventra-2"));
      std::vector<int> plotted;
      for (const ProfileColumn& column : state().profile.columns)
        if (column.plotted) plotted.push_back(column.id);
      QCOMPARE(plotted, demo ? std::vector<int>({87, 92}) : std::vector<int>());
      cleanup();
    }
  }

  // Where there are no pseudo-terminals (Windows) the demo heater is the program's port, on its own event loop:
  // the same profile comes up, the port opens, and the unit's rows arrive.
  void theDemoRunsInProcessWhereThereIsNoPseudoTerminal() {
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = 0;
    options.demo = true;
    options.demoInProcess = true;
    rig_ = std::make_unique<test::WindowRig>(options, nullptr, std::move(loop));
    window_ = &rig_->window;
    rig_->start();
    QCOMPARE(state().selection.ProfileName, std::string("Ventra-2"));
    QCOMPARE(state().shell.demoHeater, std::string("air"));
    QVERIFY(rig_->runtime.port().Connected());
    QCOMPARE(rig_->runtime.port().portName(), std::string("DEMO"));
    const int rowsBefore = state().grids.StringGrid1.rowCount();
    loop_->advance(5000);
    QVERIFY(state().grids.StringGrid1.rowCount() > rowsBefore + 2);
  }

  // At 1280 px the ribbon needs no scrolling in any language, with the widest sample profile: whatever does not
  // fit is folded into its group's drop-down, and every group is on screen, folded or not.
  void theRibbonFits1280PixelsInEveryLanguage() {
    for (int language : {0, 1, 2, 6}) {
      openOnSimulator("air", language);
      loop_->advance(1000);
      QCoreApplication::processEvents();
      auto* page = window_->findChild<QScrollArea*>("RibbonPage1");
      QVERIFY(page);
      QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
      const QRect shown = page->viewport()->rect();
      QStringList folded;
      for (int g = 0; g < 10; ++g) {
        RibbonGroup* group = window_->ribbon()->group(g);
        if (group->isHidden()) continue;
        QWidget* face = group->folded() ? static_cast<QWidget*>(group->foldButton()) : group;
        const QRect at(face->mapTo(page->viewport(), QPoint(0, 0)), face->size());
        QVERIFY2(shown.contains(at), qPrintable(group->objectName()));
        if (group->size() != RibbonGroup::Size::Large) folded << group->caption() + (group->folded() ? "(f)" : "(s)");
      }
      QVERIFY(!window_->ribbon()->group(0)->folded());
      qInfo() << language << "smaller:" << folded;
      // A folded group drops its commands down at a click; choosing one closes the drop-down.
      RibbonGroup* control = window_->ribbon()->group(3);
      control->setSize(RibbonGroup::Size::Folded);
      control->foldButton()->click();
      QVERIFY(control->dropDown()->isVisible());
      QToolButton* start = profileButton(1, 98);
      QVERIFY(start && start->isVisible());
      start->click();
      QVERIFY(!control->dropDown()->isVisible());
      keepPicture(QString("ribbon-1280-%1.png").arg(language));
      cleanup();
    }
  }

  // A profile that stops at a broken record, or whose port will not open, says so in the status bar until
  // another profile is chosen, in the current language; the profile box keeps its name through a language switch.
  void aHalfLoadedProfileSaysSoUntilAnotherIsChosen() {
    openOnFakePort();
    chooseProfile("Broken");
    closeMessageBoxes();
    QCOMPARE(statusBar(), appTextIn(0, AppText::ProfileIncomplete, {"Broken"}));
    QCOMPARE(profileBox()->currentText(), QString("Broken"));
    window_->action("Action9")->trigger();  // Russian: the profile is loaded again, and stops again
    closeMessageBoxes();
    QCOMPARE(profileBox()->currentText(), QString("Broken"));
    QCOMPARE(statusBar(), appTextIn(1, AppText::ProfileIncomplete, {"Broken"}));
    window_->action("Action8")->trigger();
    closeMessageBoxes();
    chooseProfile("Good");
    QCOMPARE(statusBar(), QString());
    QCOMPARE(profileBox()->currentText(), QString("Good"));

    port_->Close();
    port_->failOpen = true;
    chooseProfile("Good");
    closeMessageBoxes();
    QCOMPARE(statusBar(), appTextIn(0, AppText::ProfileIncomplete, {"Good"}));
  }

  // A unit whose ignition fails twice raises a fault: the Malfunctions group shows its code in a warning colour,
  // and the log names it.
  void aFaultedUnitShowsItsFault_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("en") << 0 << "faulted-unit-en.png";
    QTest::newRow("ru") << 1 << "faulted-unit-ru.png";
  }
  void aFaultedUnitShowsItsFault() {
    QFETCH(int, language);
    QFETCH(QString, picture);
    openOnSimulator("air", language, 1.0);
    loop_->advance(3000);
    QToolButton* start = profileButton(1, 98);
    QVERIFY(start);
    start->click();
    auto* faults = qobject_cast<QToolButton*>(window_->profileItems(2).at(1));
    QVERIFY(faults);
    loop_->advance(40000);
    QVERIFY(!faults->property("warning").toBool());
    loop_->advance(10000);
    // Code 10 and its text from the profile, once, in the log; the button stands out while the fault lasts.
    const QString line = appTextIn(language, AppText::FaultWithText, {"10", translate(state(), 210)});
    QCOMPARE(memoLines().filter(line).size(), 1);
    QCOMPARE(memoLines().filter(appTextIn(language, AppText::FaultCodeOnly, {""}).trimmed()).size(), 1);
    QVERIFY(faults->text().startsWith("10"));
    QVERIFY(faults->property("warning").toBool());
    QCOMPARE(faults->toolTip(), QString::fromStdString(translate(state(), 210)));
    RibbonGroup* malfunctions = window_->ribbon()->group(4);
    QVERIFY(malfunctions->foldButton()->property("warning").toBool());
    if (malfunctions->folded()) QVERIFY(malfunctions->foldButton()->text().startsWith("10"));
    keepPicture(picture);
  }
};

QTEST_MAIN(UsabilityWindowTest)
#include "UsabilityWindowTest.moc"
