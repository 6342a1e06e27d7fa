/*
 * Drives the program's main window through its Qt widgets and actions, on a fake serial port and a
 * virtual clock, and checks both what the window shows and what it writes to the port. Before each
 * test, init builds a fresh window through openWindow. After each test, cleanup destroys it and
 * empties the shared profile folder. Tests that need start options, or profile files present at
 * start-up, close that window and open another. State changes reach the window through the view's
 * notification methods, and port traffic is compared byte for byte with the fake port's recorded
 * writes.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QToolButton>
#include <functional>

#include "app/WindowRig.h"
#include "core/FakePort.h"
#include "core/Log.h"
#include "core/VirtualEventLoop.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "i18n/TranslationTable.h"
#include "link/FrameCodec.h"
#include "models/GridModel.h"
#include "window/NoticeBanner.h"
#include "window/RibbonGroup.h"

using namespace varmex;

namespace {

// Captions that stay as they are in every language.
const std::pair<const char*, const char*> kFixedCaptions[] = {
    {"RibbonGroup9", "Давление"},
    {"RibbonGroup10", "Диаг. адаптера"},
    {"aCheckAdapter", "Проверить испр."},
    {"Action8", "&English"},
    {"Action9", "&Russian"},
    {"Action16", "&German"},
    {"Action23", "&Japanese"},
    {"Action17", "&Hungarian"},
    {"Action18", "R&omanian"},
    {"Action19", "&Finnish"},
    {"Action21", "&Read"},
    {"Action22", "&Write"},
    {"ConnectRx", "&Rx"},
    {"ConnectTx", "&Tx"},
};

}  // namespace

// Qt Test runs init before each test function and cleanup after it, so every test starts on its
// own window.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder serves the whole run as the profile folder of every window; cleanup
  // empties it instead of replacing it.
  QTemporaryDir profiles_;
  // Borrowed pointer to the port handed to the rig; it is valid only while rig_ holds the window.
  FakePort* port_ = nullptr;
  // Borrowed pointer to the clock handed to the rig; it is valid under the same condition as
  // port_.
  VirtualEventLoop* loop_ = nullptr;
  // Resetting it destroys the window; window_ must be cleared at the same time.
  std::unique_ptr<test::WindowRig> rig_;
  TSDIAppForm* window_ = nullptr;

  Core& core() { return window_->core(); }
  View& view() { return core().view; }
  // QString::split keeps empty parts, so an empty panel yields a list with one empty string, not
  // an empty list.
  QStringList memoLines() { return window_->infoPanel()->toPlainText().split('\n'); }
  // Gives the window this outer size, frame included.
  void resizeFrame(int width, int height) {
    // The frame is the outer size minus the client size; subtracting it makes the outer size come
    // out exactly as asked, which the grid checks depend on.
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    window_->resize(width - frame.width(), height - frame.height());
  }

  void closeWindow() {
    // The borrowed window pointer is cleared together with the rig, so no test can reach a
    // destroyed window through it.
    window_ = nullptr;
    rig_.reset();
  }

  // A window on a fake port and a virtual clock, started as the program starts it; `beforeStart` may schedule
  // what happens during the start-up.
  void openWindow(const std::function<void(AppOptions&, FakePort&)>& setup = {},
                  const std::function<void()>& beforeStart = {}) {
    AppOptions options;
    options.profilesDir = profiles_.path().toStdString();
    // Language 0 is the default, so text checks compare against column 0 unless setup changes it.
    options.language = 0;
    auto port = std::make_unique<FakePort>();
    // The raw pointer is taken before ownership moves into the rig.
    port_ = port.get();
    // Setup runs before the rig is built, so options and port flags such as failOpen are already
    // in place when start-up uses them.
    if (setup) setup(options, *port_);
    auto loop = std::make_unique<VirtualEventLoop>();
    loop_ = loop.get();
    rig_ = std::make_unique<test::WindowRig>(options, std::move(port), std::move(loop));
    window_ = &rig_->window;
    // A normal state and a 1000 by 800 size before start make the panel geometry the same on every
    // run.
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1000, 800);
    // Runs after the window exists but before start, so events it schedules on the virtual clock
    // fire while start is still running.
    if (beforeStart) beforeStart();
    rig_->start();
  }

 private slots:
  void init() { openWindow(); }
  void cleanup() {
    closeWindow();
    // Removes every profile file, so a profile written by one test is not offered to the next.
    for (const QString& name : QDir(profiles_.path()).entryList(QDir::Files)) QFile::remove(profiles_.filePath(name));
  }

  // A profile file in the profile folder: one column named by row 309, a Start button (command 5, payload 1, 2)
  // in Diagnostics and a voltage button in Control.
  void writeProfile(const QString& name) {
    QFile file(profiles_.filePath(name + ".pfl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "\v4309\t309\t30\ta1\t\t\n"
        "\v598\t5\t1,2\tx\t\t1\t\t\n"
        "\v579\t\t\t\t\t2\t\t\n");
  }

  // Narrows each int to the element type of Bytes, so frames can be written as plain hex literals.
  static Bytes hex(std::initializer_list<int> bytes) { return Bytes(bytes.begin(), bytes.end()); }

  void infoPanelShowsStampedLinesAndBareEmptyLines() {
    addInfo(core(), "abc");
    addInfo(core(), "");
    QStringList lines = memoLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith("  abc"));
    // Dropping the two spaces and "abc" (five characters) leaves only the time stamp.
    const QString stamp = lines[0].chopped(5);
    const QTime now = QTime::currentTime();
    // The previous second is accepted too, since the clock may tick between adding the line and
    // reading it.
    QVERIFY2(stamp == TSDIAppForm::logTime(now) || stamp == TSDIAppForm::logTime(now.addSecs(-1)), qPrintable(stamp));
    QVERIFY2(!stamp.contains("UTC"), qPrintable(stamp));
    QCOMPARE(lines[1], QString());
    // Replaces the bare empty last line, then appends to it, giving "BBx: 12" while the line count
    // stays 2.
    replaceLastInfoLine(core(), "BBx: 1");
    appendToLastInfoLine(core(), "2");
    lines = memoLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[1], QString("BBx: 12"));
  }

  // The panel shows exactly the stored lines, also when an empty line comes first after Clear.
  void infoPanelShowsExactlyTheStoredLines() {
    addInfo(core(), "before");
    window_->action("view_btnClear")->trigger();
    addInfo(core(), "");
    addInfo(core(), "abc");
    addInfo(core(), "");
    // Trace: after Clear the store gets "", a stamped "abc" and "", then this turns that last ""
    // into "x", and one more "" follows: four lines, the first one empty.
    appendToLastInfoLine(core(), "x");
    addInfo(core(), "");
    QStringList stored;
    for (const std::string& line : core().state.shell.Memo2) stored << QString::fromStdString(line);
    QCOMPARE(stored.size(), 4);
    QVERIFY(stored[1].endsWith("  abc"));
    QCOMPARE(memoLines(), stored);
  }

  void indicatorsShowThePortState() {
    // With the port closed, both indicators show image 149 after a tick.
    Timer1Timer(core());
    QCOMPARE(window_->imageOf("ConnectRx"), 149);
    QCOMPARE(window_->imageOf("ConnectTx"), 149);
    // Once the port is open, the next tick sets Rx to 153.
    port_->Open();
    Timer1Timer(core());
    QCOMPARE(window_->imageOf("ConnectRx"), 153);
    // The show calls set Tx to 152 and Rx to 150 at once; the next tick returns both to 153 while
    // the port stays open, and to 149 after it closes.
    showTransmit(core());
    showReceive(core());
    QCOMPARE(window_->imageOf("ConnectTx"), 152);
    QCOMPARE(window_->imageOf("ConnectRx"), 150);
    Timer1Timer(core());
    QCOMPARE(window_->imageOf("ConnectTx"), 153);
    QCOMPARE(window_->imageOf("ConnectRx"), 153);
    port_->Close();
    Timer1Timer(core());
    QCOMPARE(window_->imageOf("ConnectTx"), 149);
  }

  // The caption of every named control, action and ribbon group that shows one.
  static bool fixedCaption(const QString& name) {
    for (const auto& fixed : kFixedCaptions)
      if (name == fixed.first) return true;
    return false;
  }
  QMap<QString, QString> captions() const {
    QMap<QString, QString> out;
    for (QObject* o : window_->findChildren<QObject*>()) {
      const QString name = o->objectName();
      // These names are skipped, and their captions are not compared.
      if (name.isEmpty() || name == "StatusBar" || name == "DemoBanner" || name == "PortState") continue;
      if (qobject_cast<RibbonGroup*>(o->parent())) continue;  // a group's caption label: the group names it
      // The detached chart window retitles itself by its own timer (its test is in ChartWindowTest).
      if (auto* w = qobject_cast<QWidget*>(o); w && w->window() != window_) continue;
      // The application menu's mnemonics are marks added to the texts, not part of them.
      QString text = window_->caption(name);
      // Example: "Open(&O)" loses its trailing "(&O)" and "&Open" loses its ampersand, both
      // becoming "Open"; fixed captions keep their marks.
      if (name.startsWith("Action") && !fixedCaption(name)) text.remove(QRegularExpression("\\(&.\\)$")).remove('&');
      // Controls without a caption are left out, so they never need a table entry.
      if (!text.isEmpty()) out.insert(name, text);
    }
    return out;
  }

  // Every caption of the window comes from the translation table in the language shown, apart from the few
  // that stay the same in every language, and a round trip through the languages restores each one.
  void captionsComeFromTheTranslationTableInEachLanguage() {
    // Fixed captions are checked once in English here, and are then exempt from the table check
    // below.
    QSet<QString> fixedNames;
    for (const auto& [name, text] : kFixedCaptions) {
      QCOMPARE(window_->caption(name), QString(text));
      fixedNames.insert(name);
    }
    // Four language actions are offered; the other three exist but stay hidden.
    for (const char* shown : {"Action8", "Action9", "Action16", "Action23"})
      QVERIFY(window_->action(shown)->isVisible());
    for (const char* hidden : {"Action17", "Action18", "Action19"}) QVERIFY(!window_->action(hidden)->isVisible());

    const QMap<QString, QString> english = captions();
    // Guards against captions() collecting nothing, which would let the loop below pass without
    // checking anything.
    QVERIFY(english.size() > 30);
    const struct {
      const char* action;
      int column;
    } languages[] = {{"Action9", 1}, {"Action16", 2}, {"Action23", 6}, {"Action8", 0}};
    for (const auto& language : languages) {
      window_->action(language.action)->trigger();
      QCOMPARE(core().state.shell.LangIndex, language.column);
      QSet<QString> cells;
      // Collects every text available in this column, from the table and from the program's own
      // texts.
      for (int row = 0; row < kTranslationRows; ++row)
        cells.insert(QString::fromUtf8(TranslationTable[row][language.column]));
      // The program's own texts, beyond the table.
      for (int text = 0; text < static_cast<int>(AppText::Count); ++text)
        cells.insert(QString::fromStdString(appText(language.column, static_cast<AppText>(text))));
      const QMap<QString, QString> shown = captions();
      for (auto it = shown.begin(); it != shown.end(); ++it)
        QVERIFY2(fixedNames.contains(it.key()) || cells.contains(it.value()),
                 qPrintable(QString("%1 in column %2: '%3'").arg(it.key()).arg(language.column).arg(it.value())));
      // At least one caption must change in column 1, so a language switch that changed nothing
      // fails.
      if (language.column == 1) QVERIFY(shown["RibbonGroup1"] != english["RibbonGroup1"]);
    }
    QCOMPARE(captions(), english);
  }

  // A limit answered beyond the spin edit's range shows clamped, and the Write button sends what is shown.
  void writeButtonsSendTheValuesTheSpinEditsShow() {
    port_->Open();
    port_->receive(buildCommandFrame(0x04, 0x0120, {0x1B, 0x58, 0x00, 0x05}));  // 1/32: 7000, 5
    loop_->processEvents();
    // The answered 7000 shows as 8000 and 5 shows as 10, the clamped values.
    QCOMPARE(window_->findChild<QSpinBox*>("RibbonSpinEdit3")->value(), 8000);
    QCOMPARE(window_->findChild<QSpinBox*>("RibbonSpinEdit4")->value(), 10);
    // Earlier traffic is dropped, so only the button's frame is counted.
    port_->writes.clear();
    window_->findChild<QAbstractButton*>("btnWriteMin")->click();
    QCOMPARE(port_->writes.size(), size_t(1));
    // The frame carries 0x1F40 = 8000 and 0x000A = 10, the shown values rather than the 7000 and 5
    // received.
    QCOMPARE(toHex(port_->writes.back()), toHex(buildCommandFrame(0x03, 0x0120, {0x1F, 0x40, 0x00, 0x0A})));
  }

  void panelsArePlacedOnTheGridOfTheOuterSize() {
    resizeFrame(1000, 800);
    QCOMPARE(window_->frameGeometry().size(), QSize(1000, 800));
    // Margins are 10 left and 160 top; the columns are 765 and 195 wide with a gap of 5 (10+765+5
    // = 780), and the rows 445 and 155 high (160+445+5 = 610), ending at 765, 35 above the outer
    // bottom.
    QCOMPARE(window_->panel(0)->geometry(), QRect(10, 160, 765, 445));
    QCOMPARE(window_->panel(1)->geometry(), QRect(780, 160, 195, 445));
    QCOMPARE(window_->panel(2)->geometry(), QRect(10, 610, 765, 155));
    QCOMPARE(window_->panel(3)->geometry(), QRect(780, 610, 195, 155));

    window_->action("Action4")->trigger();  // information off: the table takes the bottom row
    QVERIFY(!window_->action("Action4")->isChecked());
    QVERIFY(window_->panel(3)->isHidden());
    // The table spans both columns: 765+5+195 = 965.
    QCOMPARE(window_->panel(2)->geometry(), QRect(10, 610, 965, 155));

    // Turning these three off as well leaves every panel hidden.
    for (const char* toggle : {"view_btnGraph", "Action2", "Action3"}) window_->action(toggle)->trigger();
    for (int i = 0; i < 4; ++i) QVERIFY(window_->panel(i)->isHidden());
    // Shown alone, panel 2 takes the whole area: 965 wide and 605 high (from 160 to 765).
    window_->action("Action3")->trigger();
    QCOMPARE(window_->panel(2)->geometry(), QRect(10, 160, 965, 605));

    // The same margins (10 left, 25 right, 160 top, 35 bottom) give 765 by 505 at 800 by 700.
    resizeFrame(800, 700);  // the layout follows the window
    QCOMPARE(window_->panel(2)->geometry(), QRect(10, 160, 765, 505));
  }

  void clearKeepsTheHeadersAndLabels() {
    State& s = core().state;
    s.grids.StringGrid1.resize(2, 3);
    // Row 0 of the grid holds the column titles, which the live model shows as headers.
    s.grids.StringGrid1.setCell(1, 0, "Stage");
    s.grids.StringGrid1.setCell(2, 0, "Voltage");
    view().liveTableReset();
    for (int r = 0; r < 3; ++r) {
      s.grids.StringGrid1.appendRow();
      s.grids.StringGrid1.setCell(2, s.grids.StringGrid1.rowCount() - 1, "12.5");
      view().liveTableRowAppended();
    }
    s.grids.StringGrid2.setCell(1, 0, "00");
    s.grids.StringGrid2.setCell(0, 1, "00");
    s.grids.StringGrid2.setCell(1, 1, "7");
    // The memory model shows grid cell (1, 1) at index (0, 0); grid row 0 and column 0 become its
    // headers.
    view().memoryGridChanged();
    addInfo(core(), "line");
    QAbstractItemModel* memory = window_->findChild<QTableView*>("StringGrid2")->model();
    QCOMPARE(memory->index(0, 0).data().toString(), QString("7"));

    // Clear empties the data but must keep the headers, leaving one empty live row and an empty
    // panel.
    window_->action("view_btnClear")->trigger();
    GridModel* live = window_->liveTableModel();
    QCOMPARE(live->rowCount(), 1);
    QCOMPARE(live->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Stage"));
    QCOMPARE(live->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Voltage"));
    QCOMPARE(live->index(0, 2).data().toString(), QString());
    QCOMPARE(memory->index(0, 0).data().toString(), QString());
    QCOMPARE(memory->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("00"));
    QCOMPARE(memory->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString("00"));
    QCOMPARE(window_->infoPanel()->toPlainText(), QString());
  }

  void liveRowsArriveAsInsertionsAndTheLastRowIsShown() {
    State& s = core().state;
    s.grids.StringGrid1.resize(2, 3);
    view().liveTableReset();
    GridModel* model = window_->liveTableModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    for (int r = 0; r < 200; ++r) {
      s.grids.StringGrid1.appendRow();
      const int row = s.grids.StringGrid1.rowCount() - 1;
      view().liveTableRowAppended();
      s.grids.StringGrid1.setCell(1, row, std::to_string(r));
      view().liveTableCellChanged(1, row);
      view().liveTableScrollToLast();
    }
    // Each appended row must arrive as one rowsInserted and each cell as one dataChanged, never as
    // a full reset.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserted.count(), 200);
    QCOMPARE(changed.count(), 200);
    // 201 is the row present after the reset plus the 200 appended rows; the last one holds "199".
    QCOMPARE(model->rowCount(), 201);
    QCOMPARE(model->index(200, 1).data().toString(), QString("199"));
    QTableView* view = window_->liveTableView();
    QVERIFY(view->isColumnHidden(0));
    // Lets the view apply the pending scroll before its scroll bar is read.
    QCoreApplication::processEvents();
    QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    // A positive maximum proves the view really scrolled, not just that an empty range is at its
    // end.
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
  }

  void noticesWithoutATrayShowInTheWindow() {
    if (QSystemTrayIcon::isSystemTrayAvailable()) QSKIP("this desktop has a tray");
    trayNotice(core(), NoticeKind::Warning, translateIn(0, 39), "No connection", true);
    trayNotice(core(), NoticeKind::Error, translateIn(0, 38), "Port lost", false);
    const auto notices = window_->noticeBanner()->notices();
    QCOMPARE(notices.size(), size_t(2));
    QCOMPARE(notices[0].kind, NoticeKind::Warning);
    QCOMPARE(notices[0].title, QString::fromStdString(translateIn(0, 39)));
    QCOMPARE(notices[0].text, QString("No connection"));
    QCOMPARE(notices[1].kind, NoticeKind::Error);
    QVERIFY(window_->noticeBanner()->isVisible());
    // The first notice, passed true, put its text in the panel; the second, passed false, added no
    // line after it.
    QVERIFY(memoLines().last().endsWith("  No connection"));
  }

  void profileGroupsAreRebuiltFromTheState() {
    using Kind = RibbonItem::Kind;
    State& s = core().state;
    // Placeholder entries become null items, so indexes in profileItems line up with the entries
    // of each group.
    s.surface.profileGroups[0] = {{Kind::Placeholder, "", -1, "", -1, false},
                                  {Kind::Button, "Start", 141, "start the heater", 0, true},
                                  {Kind::Separator, "-", -1, "", -1, true},
                                  {Kind::FuelSplit, "FuelPump", 117, "", 1, true}};
    s.surface.profileGroups[1] = {{Kind::Placeholder, "", -1, "", -1, false},
                                  {Kind::VoltageSplit, "", 71, "", 2, true}};
    s.surface.profileGroups[2] = {{Kind::Placeholder, "", -1, "", -1, false}, {Kind::Button, "---- ", 37, "", 3, true}};
    s.surface.fuelMenu = {{"Select fuel pump", 0, -1, true},
                          {"-", 0, -1, false},
                          {"4.0 ml ( x 125 )", 125, -1, false},
                          {"-", 0, -1, false},
                          {"x 100", 100, 0, false}};
    s.surface.voltageMenu = {{"", 0, -1, true}, {"-", 0, -1, false}, {"12 V", 12, -1, false}, {"24 V", 24, -1, false}};
    s.surface.fixedGroupsVisible = true;
    view().profileGroupsChanged();

    const auto& diagnostics = window_->profileItems(0);
    QCOMPARE(diagnostics.size(), size_t(4));
    QVERIFY(diagnostics[0] == nullptr);
    auto* start = qobject_cast<QToolButton*>(diagnostics[1]);
    QVERIFY(start && start->isVisible());
    QCOMPARE(start->text(), QString("Start"));
    QCOMPARE(start->toolTip(), QString("start the heater"));
    QCOMPARE(start->property("image").toInt(), 141);
    QVERIFY(!start->icon().isNull());
    QVERIFY(!qobject_cast<QToolButton*>(diagnostics[2]));  // the separator

    auto* fuel = qobject_cast<QToolButton*>(diagnostics[3]);
    QVERIFY(fuel && fuel->menu());
    const QList<QAction*> options = fuel->menu()->actions();
    QCOMPARE(options.size(), 5);
    QVERIFY(!options[0]->isEnabled());
    QCOMPARE(options[2]->property("image").toInt(), -1);
    QCOMPARE(options[4]->property("image").toInt(), 0);
    // The options list taken above is reused below: menuMarksChanged updates the same QAction
    // objects in place and builds none anew.
    s.surface.fuelMenu[2].image = 0;
    s.surface.fuelMenu[4].image = -1;
    s.surface.fuelPumpHint = "125";
    view().menuMarksChanged();
    QCOMPARE(options[2]->property("image").toInt(), 0);
    QCOMPARE(options[4]->property("image").toInt(), -1);
    QCOMPARE(fuel->toolTip(), QString("125"));

    auto* voltage = qobject_cast<QToolButton*>(window_->profileItems(1)[1]);
    QVERIFY(voltage && voltage->menu());
    QCOMPARE(voltage->text(), QString());  // an empty cell stays an empty caption
    QCOMPARE(voltage->menu()->actions()[0]->text(), QString());

    s.surface.malfunctionsCaption = "12  ";
    s.surface.malfunctionsHint = "Overheat";
    view().faultCaptionChanged();
    QCOMPARE(qobject_cast<QToolButton*>(window_->profileItems(2)[1])->text(), QString("12  "));
    QCOMPARE(window_->findChild<QWidget*>("RibbonGroup5")->toolTip(), QString("Overheat"));

    // fixedGroupsVisible set to true shows groups 6 to 9; set to false below, it hides them.
    for (int g = 6; g <= 9; ++g) QVERIFY(window_->findChild<QWidget*>(QString("RibbonGroup%1").arg(g))->isVisible());
    s.surface.profileGroups = {};
    s.surface.fixedGroupsVisible = false;
    view().profileGroupsChanged();
    QVERIFY(window_->profileItems(0).empty());
    QVERIFY(window_->findChild<QWidget*>("RibbonGroup6")->isHidden());
    // Flushes deferred deletions, so the removed buttons leave the window's child list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_->findChildren<QToolButton*>().indexOf(start) < 0);
  }

  void profileControlsFollowTheLanguageAndSendTheirFrames() {
    writeProfile("Test");
    window_->action("Action8")->trigger();  // rescans the profile folder
    auto* combo = window_->findChild<QComboBox*>("comboboxProfiles");
    const int at = combo->findText("Test");
    QVERIFY(at > 0);
    emit combo->activated(at);  // as the user picks it; the version probe runs on the virtual clock

    const auto voltageButton = [&] { return qobject_cast<QToolButton*>(window_->profileItems(1).at(1)); };
    const auto header = [&] {
      return window_->liveTableModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    struct Case {
      const char* action;
      int language;
    };
    // German leaves rows 35, 79 and 309 empty: the captions show empty, with no fallback.
    for (const Case& c : {Case{"Action8", 0}, Case{"Action16", 2}, Case{"Action8", 0}}) {
      window_->action(c.action)->trigger();
      QCOMPARE(core().state.shell.LangIndex, c.language);
      QVERIFY(voltageButton() && voltageButton()->menu());
      QCOMPARE(voltageButton()->text(), QString::fromStdString(translateIn(c.language, 79)));
      QCOMPARE(voltageButton()->menu()->actions().at(0)->text(), QString::fromStdString(translateIn(c.language, 35)));
      QCOMPARE(header(), QString::fromStdString(translateIn(c.language, 309)));
    }
    // The English column has text for row 309, so the header check above is not comparing empty
    // with empty in every case.
    QVERIFY(!header().isEmpty());

    auto* start = qobject_cast<QToolButton*>(window_->profileItems(0).at(1));
    QVERIFY(start);
    QCOMPARE(start->property("image").toInt(), 141);
    port_->writes.clear();
    start->click();
    // One click writes exactly one frame.
    QCOMPARE(port_->writes.size(), size_t(1));
    QCOMPARE(port_->writes.back(), hex({0xAA, 0x03, 0x02, 0x00, 0x05, 0x01, 0x02, 0xA9, 0xF8}));

    QAction* twelve = voltageButton()->menu()->actions().at(2);
    port_->writes.clear();
    twelve->trigger();
    // Picking 12 V writes three frames, of which only the second is compared; the chosen entry's
    // mark becomes 0 and the other's -1.
    QCOMPARE(port_->writes.size(), size_t(3));
    QCOMPARE(port_->writes[1], hex({0xAA, 0x03, 0x03, 0x04, 0x04, 0x11, 0x00, 0x0C, 0xCF, 0x59}));
    QCOMPARE(twelve->property("image").toInt(), 0);
    QCOMPARE(voltageButton()->menu()->actions().at(3)->property("image").toInt(), -1);

    port_->writes.clear();
    window_->findChild<QAbstractButton*>("BtnWriteGis")->click();
    QCOMPARE(port_->writes.size(), size_t(1));
    QCOMPARE(port_->writes.back(), hex({0xAA, 0x03, 0x02, 0x01, 0x21, 0x03, 0x04, 0x3C, 0x38}));
  }

  // Status frames arriving on the port fill the live table and the information panel through the profile's
  // handlers: one handler starts a row and fills the columns, the other writes a text row to the panel.
  void receivedFramesShowInTheLiveTableAndTheInformationPanel() {
    QFile file(profiles_.filePath("Watch.pfl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "\v492\t92\t31\t(a1*256+a2)/10\t\t\n"  // Voltage, V
        "\v480\t80\t\ta3,261,263\t\t\n"        // Stage as text rows
        "\v482\t82\t27\ta3\t\t\n"              // the X axis of the chart: marked in the header
        "\v815\t6\t\t\t"                       // a new panel line
        "\v815\t4\t98\t\t"                     // then "Start" on it
        "\v815\t1\t\t\t");                     // a new table row
    // Closing flushes the file, so the rescan below reads all of it.
    file.close();
    window_->action("Action8")->trigger();
    auto* combo = window_->findChild<QComboBox*>("comboboxProfiles");
    emit combo->activated(combo->findText("Watch"));

    for (const Bytes& payload : {Bytes{0, 125, 0}, Bytes{0, 121, 1}}) {
      Bytes frame = {0xAA, 0x02, static_cast<uint8_t>(payload.size()), 0x00, 0x0F};
      frame.insert(frame.end(), payload.begin(), payload.end());
      // The CRC covers every byte so far and is appended high byte first.
      const uint16_t crc = frameCrc(frame, frame.size());
      frame.push_back(crc >> 8);
      frame.push_back(crc & 0xFF);
      port_->receive(frame);
      // Delivers the queued frame to the window before the next frame is sent.
      loop_->processEvents();
    }
    GridModel* model = window_->liveTableModel();
    // Only the column marked as the chart's X axis gets a grey header background.
    QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
    QVERIFY(!model->headerData(2, Qt::Horizontal, Qt::BackgroundRole).isValid());
    const int last = model->rowCount() - 1;
    // For payload 0, 125, 0 the voltage formula gives (0*256+125)/10 = 12.5 and a3 = 0 picks row
    // 261; for 0, 121, 1 it gives 12.1 and row 263.
    QCOMPARE(model->index(last - 1, 1).data().toString(), QString("12.5"));
    QCOMPARE(model->index(last - 1, 2).data().toString(), QString::fromStdString(translateIn(0, 261)));
    QCOMPARE(model->index(last, 1).data().toString(), QString("12.1"));
    QCOMPARE(model->index(last, 2).data().toString(), QString::fromStdString(translateIn(0, 263)));
    QVERIFY(memoLines().last() == "Start");
    // Each frame opens a new panel line and writes "Start" on it, so two frames give two.
    QCOMPARE(memoLines().count("Start"), 2);
  }

  void aPortThatWillNotOpenIsReportedAndTheWindowGoesOn() {
    port_->failOpen = true;
    window_->findChild<QToolButton*>("connection_btnOpenCloseButton")->click();
    auto* box = window_->findChild<QMessageBox*>("MessageBox");
    QVERIFY(box && box->isVisible());
    // With no port option set, the message names COM1.
    QVERIFY2(box->text().contains("COM1"), qPrintable(box->text()));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    box->accept();
    port_->failOpen = false;
    window_->findChild<QToolButton*>("connection_btnOpenCloseButton")->click();
    QVERIFY(port_->Connected());
    // The button image and caption change only on a clock tick, not at the moment the port opens.
    loop_->advance(100);  // the port button follows the port on the next tick
    QCOMPARE(window_->imageOf("connection_btnOpenClose"), 6);
    QCOMPARE(window_->findChild<QToolButton*>("connection_btnOpenCloseButton")->text(),
             QString::fromStdString(translateIn(0, 55)));
  }

  void startOptionsOpenThePortAndChooseTheProfile() {
    writeProfile("Test");
    closeWindow();
    // The options are set before start, so the window opens the port and loads the profile during
    // start-up.
    openWindow([](AppOptions& options, FakePort&) {
      options.port = "/dev/ttyUSB7";
      options.profile = "Test";
      options.language = 2;
    });
    QCOMPARE(core().state.shell.LangIndex, 2);
    QCOMPARE(port_->portName(), std::string("/dev/ttyUSB7"));
    QVERIFY(port_->Connected());
    QCOMPARE(window_->findChild<QComboBox*>("comboboxProfiles")->currentText(), QString("Test"));
    // The panel reports the loaded profile as German row 6 followed by its name.
    QVERIFY(window_->infoPanel()->toPlainText().contains(QString::fromStdString(translateIn(2, 6)) + "Test"));

    closeWindow();
    openWindow([](AppOptions& options, FakePort& port) {
      options.port = "/dev/ttyUSB7";
      port.failOpen = true;
    });
    auto* box = window_->findChild<QMessageBox*>("MessageBox");
    QVERIFY(box && box->text().contains("/dev/ttyUSB7"));
  }

  // Closing the window by its title bar or by Exit during the start-up profile load ends the version probe at
  // once: no further probe, no "no connection" line, nothing more built.
  void aCloseDuringTheStartUpProbeEndsItThere() {
    writeProfile("Test");
    const std::function<void()> closes[] = {
        [this] { window_->close(); },
        [this] { window_->action("Action6")->trigger(); },
    };
    for (const auto& close : closes) {
      // Each pass starts on a fresh window; on the first pass this also discards the window from
      // init.
      closeWindow();
      openWindow(
          [](AppOptions& options, FakePort&) {
            options.port = "/dev/ttyUSB7";
            options.profile = "Test";
          },
          [&] { loop_->schedule(1500, close); });
      QVERIFY(core().loop.quitting());
      QVERIFY(!window_->isVisible());
      // The clock stops where the close happened, so no later event ran.
      QCOMPARE(loop_->nowMs(), 1500);
      QCOMPARE(port_->writes.size(), size_t(2));  // the probes at 0 and 1000 ms
      QVERIFY(!core().state.selection.loadInProgress);
      QVERIFY(memoLines().filter(QString::fromStdString(translate(core().state, Row::NoConnection))).isEmpty());
      QVERIFY(core().state.profile.buttons.empty());
    }
  }

  // A profile picked while another one loads is ignored, and the box goes back to the one that is loading.
  void aProfilePickedDuringALoadLeavesTheBoxOnTheLoadingOne() {
    writeProfile("A");
    writeProfile("B");
    closeWindow();
    // Reopening makes A and B present in the folder from the start.
    openWindow();
    auto* box = window_->findChild<QComboBox*>("comboboxProfiles");
    const auto pick = [box](const QString& name) {
      const int index = box->findText(name);
      box->setCurrentIndex(index);
      emit box->activated(index);
    };
    QString shownDuringTheLoad;
    loop_->schedule(1500, [&] {
      pick("B");
      shownDuringTheLoad = box->currentText();
    });
    // Picking A starts its load, which runs the virtual clock on to 4000 ms before pick returns.
    pick("A");
    QCOMPARE(loop_->nowMs(), 4000);  // the whole version probe ran: B was ignored
    // B's pick at 1500 ms had already been undone by the time the box was read.
    QCOMPARE(shownDuringTheLoad, QString("A"));
    QCOMPARE(box->currentText(), QString("A"));
    QCOMPARE(core().state.selection.ProfileName, std::string("A"));
  }

  void spinEditsFollowTheStateAndWriteItBack() {
    State& s = core().state;
    // Index 2 of the spin arrays belongs to RibbonSpinEdit3.
    s.surface.spinEdit[2] = 12000;
    s.surface.spinMin[2] = 8000;
    s.surface.spinMax[2] = 24500;
    s.surface.CheckBox1 = false;
    view().controlValuesChanged();
    auto* spin = window_->findChild<QSpinBox*>("RibbonSpinEdit3");
    QCOMPARE(spin->value(), 12000);
    QCOMPARE(spin->singleStep(), 100);
    QCOMPARE(window_->findChild<QAbstractButton*>("CheckBox1")->isChecked(), false);
    spin->stepUp();
    // A step of 100 from the widget is written back into the state: 12000 becomes 12100.
    QCOMPARE(s.surface.spinEdit[2], 12100);
    window_->findChild<QAbstractButton*>("CheckBox1")->click();
    QVERIFY(s.surface.CheckBox1);
  }
};

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the tests run without a display; a platform set from
  // outside is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
