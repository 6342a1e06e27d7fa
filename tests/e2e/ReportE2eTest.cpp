// Reports from varmex-sim over a real pseudo-terminal, through the real window: the report button, the
// black-box reading and the report window, for each kind of unit; and a unit lost halfway through. Every wait
// is bounded; nothing here measures how long anything takes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QToolButton>
#include <memory>

#include "E2eWindowTest.h"
#include "window/ReportWindow.h"

using namespace varmex;

namespace {

constexpr int kWaitMs = 30000;
constexpr int kReportRow = 103;  // the profiles' report button

QStringList texts(const ReportDocument& report, size_t canvas) {
  QStringList out;
  for (const DrawOp& op : report.canvases.at(canvas).ops)
    if (op.kind == DrawOp::Kind::Text) out << QString::fromStdString(op.text);
  return out;
}

}  // namespace

class ReportE2eTest : public test::E2eWindowTest {
  Q_OBJECT

 private:
  using E2eWindowTest::tr;  // the translation row's text, beside QObject's tr
  QToolButton* reportButton() { return profileButton(0, tr(kReportRow)); }
  // The report window whose report is there (a window that is still reading is not yet one).
  ReportWindow* finishedReport() {
    for (ReportWindow* w : window_->findChildren<ReportWindow*>())
      if (w->isVisible() && !w->reading()) return w;
    return nullptr;
  }
  ReportWindow* readingWindow() {
    for (ReportWindow* w : window_->findChildren<ReportWindow*>())
      if (w->isVisible() && w->reading()) return w;
    return nullptr;
  }
  ReportWindow* waitForReport() {
    ReportWindow* report = nullptr;
    (void)QTest::qWaitFor([&] { return (report = finishedReport()) != nullptr; }, kWaitMs);
    return report;
  }
  // Clicks the report button and waits for the report's window.
  ReportWindow* clickReport() {
    QToolButton* button = reportButton();
    if (!button) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return waitForReport();
  }
  // Clicks the report button just after a status frame: on one wire a request the unit hears while it sends
  // is lost, and the profile's report button asks only once.
  bool clickAfterStatusFrame() {
    QToolButton* button = reportButton();
    if (!button) return false;
    const int rows = state().grids.StringGrid1.rowCount();
    if (!QTest::qWaitFor([&] { return state().grids.StringGrid1.rowCount() > rows; }, kWaitMs)) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
  }
  // Does `act` once, as soon as `ready` holds. The report reads inside the event loop, so this is a timer that
  // fires there; the returned flag tells whether it has acted.
  std::shared_ptr<bool> once(std::function<bool()> ready, std::function<void()> act) {
    auto done = std::make_shared<bool>(false);
    auto* watch = new QTimer(window_);
    connect(watch, &QTimer::timeout, watch, [=] {
      if (*done || !ready()) return;
      *done = true;
      watch->stop();
      act();
    });
    watch->start(5);
    return done;
  }
  // The window of the report being read shows `text` in its progress.
  std::function<bool()> readingAt(const QString& text) {
    return [this, text] { return readingWindow() && readingWindow()->progressText().contains(text); };
  }
  // The window opens the link at the profile's line rate, from a folder of profiles.
  void openWindowWith(const char* profile, const QString& profilesDir) {
    AppOptions options = windowOptions();
    options.port = link().toStdString();
    options.profile = profile;
    options.profilesDir = profilesDir.toStdString();
    startWindow(options);
  }
  // A folder holding the sample profile with another line rate.
  QString profilesAtRate(const char* profile, int rate) {
    QFile in(QString(VARMEX_PROFILES_DIR) + "/" + profile + ".pfl");
    if (!in.open(QIODevice::ReadOnly)) return {};
    QByteArray text = in.readAll();
    const QByteArray wanted = QString("\v%1\t").arg(rate, 5, 10, QChar('0')).toLatin1();
    for (const char* from : {"\v02400\t", "\v09600\t"}) text.replace(from, wanted);
    const QString folder = dir_.filePath("profiles");
    QDir().mkpath(folder);
    QFile out(folder + "/" + profile + ".pfl");
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) return {};
    return folder;
  }
  // How often the unit heard a request of each fault-record address, and of each black-box entry's word.
  QMap<QString, int> recordRequestsHeard() {
    QMap<QString, int> heard;
    const QRegularExpression request("tool -> unit  0/43 .*: 03 (.. ..) 00 11");
    for (auto m = request.globalMatch(sim_.log()); m.hasNext();) ++heard[m.next().captured(1)];
    return heard;
  }
  QMap<int, int> entryReadsHeard() {
    QMap<int, int> heard;
    const QRegularExpression read("tool -> unit  var M BBx type 30 addr (\\d+)");
    for (auto m = read.globalMatch(sim_.log()); m.hasNext();) ++heard[m.next().captured(1).toInt()];
    return heard;
  }
  // The fault records the air unit's report shows, and its summary.
  void checkAirReport(const ReportDocument& r) {
    QCOMPARE(r.pages.size(), size_t(3));  // four records, three to a page
    QCOMPARE(recordCodes(r), (QStringList{"1", "10", "26", "10"}));
    QVERIFY(texts(r, 0).contains("in all: 137"));
    const QStringList first = texts(r, 0);
    const QStringList summary = first.mid(first.lastIndexOf("Faults") + 1);
    QCOMPARE(summary, (QStringList{"fault code: 1", "repetition number: 1", "fault code: 10", "repetition number: 2",
                                   "fault code: 26", "repetition number: 1"}));
    // Each record asked for once, and the end.
    const QMap<QString, int> heard = recordRequestsHeard();
    QCOMPARE(heard.keys(), (QStringList{"00 00", "00 11", "00 22", "00 33", "00 44"}));
    for (int n : heard) QCOMPARE(n, 1);
  }
  static QStringList recordCodes(const ReportDocument& r) {
    QStringList codes;
    for (size_t c = 1; c < r.canvases.size(); ++c)
      for (const QString& t : texts(r, c))
        if (t.startsWith("fault code: ")) codes << t.mid(12);
    return codes;
  }
  // The integral report of the vario unit: its counters and its four records, each entry read as on a line
  // without delays (the entry after a record is read again to begin the next).
  void checkVarioReport(const ReportDocument& r) {
    QVERIFY(texts(r, 0).contains("in all: 137"));
    QVERIFY(texts(r, 0).contains("on power 9: 8h.14m."));
    QCOMPARE(r.pages.size(), size_t(3));
    QCOMPARE(recordCodes(r), (QStringList{"1", "10", "26", "10"}));
    const QMap<int, int> heard = entryReadsHeard();
    QCOMPARE(heard.size(), 66);  // 33 entries of two words: four records of eight and the end
    int total = 0;
    for (int n : heard) total += n;
    // On the virtual clock exactly 66 + 2 * 4; a busy machine may make an answer late enough to be asked
    // for again now and then (before, a slow line doubled them all).
    QVERIFY2(total >= 66 + 2 * 4 && total <= 66 + 2 * 4 + 4, qPrintable(QString::number(total)));
  }

 private slots:
  void init() { QVERIFY(folderReady()); }
  void cleanup() { closeAll(); }

  void theAirUnitsStatisticsReportHasItsFaultPages() {
    QVERIFY(sim_.start("air", link()));
    openWindow("Ventra-2");
    ReportWindow* w = clickReport();
    QVERIFY2(w, qPrintable(memoLines().join('\n')));
    const ReportDocument& r = w->report();
    QVERIFY(texts(r, 0).contains("in all: 137"));
    QVERIFY(texts(r, 0).contains("code: 532"));
    QCOMPARE(r.pages.size(), size_t(3));  // four records, three to a page
    QVERIFY(texts(r, 1).contains("fault code: 1"));
    QVERIFY(texts(r, 2).contains("fault code: 10"));
    QCOMPARE(sim_.countInLog("tool -> unit  0/43"), 5);
    QVERIFY(w->windowTitle().contains("532"));
    QVERIFY(memoLines().filter("Black box reading").size() == 1);
  }

  void theLiquidUnitsMemoryGivesAReportWithEntryFields() {
    QVERIFY(sim_.start("liquid", link()));
    openWindow("Calda-6");
    ReportWindow* w = clickReport();
    QVERIFY2(w, qPrintable(memoLines().join('\n')));
    QVERIFY(w->entryField(3));
    QVERIFY(texts(w->report(), 0).contains("Number of starts: 137"));
    QVERIFY(memoLines().last().endsWith("Black box version: 5"));
  }

  void theVarioUnitsIntegralReportIsReadThroughVariables() {
    QVERIFY(sim_.start("vario", link()));
    openWindow("Boreas-21");
    QVERIFY(QTest::qWaitFor([&] { return state().link.IntegralMode; }, kWaitMs));
    ReportWindow* w = clickReport();
    QVERIFY2(w, qPrintable(memoLines().join('\n')));
    const ReportDocument& r = w->report();
    QVERIFY(texts(r, 0).contains("in all: 137"));
    QVERIFY(texts(r, 0).contains("on power 9: 8h.14m."));
    QCOMPARE(r.pages.size(), size_t(3));
    QVERIFY(texts(r, 1).contains("stage work time, sec: 905"));
    QVERIFY2(memoLines().last().startsWith("BBx: "), qPrintable(memoLines().last()));
  }

  void aUnitLostHalfwayEndsTheReportWithWhatWasRead() {
    QVERIFY(sim_.start("vario", link(), {"--pace", "--fault-records", "10"}));
    openWindow("Boreas-21");
    QVERIFY(QTest::qWaitFor([&] { return state().link.IntegralMode; }, kWaitMs));
    QToolButton* button = reportButton();
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Once the fault log is being read, the unit goes dead: at address 40, in its third record. The report
    // reads inside the event loop, so the watch is a timer that fires there.
    QTimer watch;
    bool killed = false;
    connect(&watch, &QTimer::timeout, this, [&] {
      const QString last = memoLines().last();
      if (killed || !last.startsWith("BBx: ") || last.mid(5).toInt() < 40) return;
      sim_.kill();
      killed = true;
    });
    watch.start(5);
    ReportWindow* w = waitForReport();
    QVERIFY(w);
    QVERIFY(killed);
    const QStringList log = memoLines();
    QVERIFY2(log.filter("The connection on").size() == 1, qPrintable(log.join('\n')));
    QVERIFY(log.filter("did not answer").isEmpty());
    QVERIFY(!log.filter("No connection").isEmpty());
    const ReportDocument& r = w->report();
    // Ten records in the unit; the first two whole and the third begun were read: one fault page.
    QCOMPARE(r.pages.size(), size_t(2));
    QCOMPARE(recordCodes(r).size(), 3);
    QVERIFY(window_->isVisible());
  }

  void theStatisticsReportOnAPacedLineHoldsEachRecordOnce_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("halfDuplex");
    QTest::newRow("2400") << 2400 << false;
    QTest::newRow("2400 half-duplex") << 2400 << true;
    QTest::newRow("9600") << 9600 << false;
    QTest::newRow("9600 half-duplex") << 9600 << true;
  }
  void theStatisticsReportOnAPacedLineHoldsEachRecordOnce() {
    // Before, each record was asked for four or five times at 2400 baud and the surplus answers were taken as
    // the following records: 18 records over 7 pages for a unit with 4.
    QFETCH(int, rate);
    QFETCH(bool, halfDuplex);
    const QStringList line{"--rate", QString::number(rate), halfDuplex ? "--half-duplex" : "--pace"};
    QVERIFY(sim_.start("air", link(), line));
    const QString profiles = profilesAtRate("Ventra-2", rate);
    QVERIFY(!profiles.isEmpty());
    openWindowWith("Ventra-2", profiles);
    QVERIFY(clickAfterStatusFrame());
    ReportWindow* w = waitForReport();
    QVERIFY2(w, qPrintable(memoLines().join('\n')));
    checkAirReport(w->report());
    QCOMPARE(window_->findChildren<ReportWindow*>().size(), 1);
  }

  void theIntegralReportOnAPacedLineReadsEachEntryOnce_data() {
    QTest::addColumn<bool>("halfDuplex");
    QTest::newRow("9600") << false;
    QTest::newRow("9600 half-duplex") << true;
  }
  void theIntegralReportOnAPacedLineReadsEachEntryOnce() {
    QFETCH(bool, halfDuplex);
    QVERIFY(sim_.start("vario", link(), {halfDuplex ? "--half-duplex" : "--pace"}));
    openWindow("Boreas-21");
    QVERIFY(QTest::qWaitFor([&] { return state().link.IntegralMode; }, kWaitMs));
    ReportWindow* w = clickReport();
    QVERIFY2(w, qPrintable(memoLines().join('\n')));
    checkVarioReport(w->report());
    QVERIFY(memoLines().filter("did not answer").isEmpty());
  }

  void aSecondClickWhileTheRecordsAreReadIsDropped() {
    // Before, the second click was served after the first report, from the last fault record: a report of
    // "Black box version: 0" with an empty table.
    QVERIFY(sim_.start("air", link(), {"--pace"}));
    openWindow("Ventra-2");
    const auto clicked = once(readingAt("record 2"), [this] { QTest::mouseClick(reportButton(), Qt::LeftButton); });
    QVERIFY(clickAfterStatusFrame());
    ReportWindow* w = waitForReport();
    QVERIFY(w);
    QVERIFY(*clicked);
    checkAirReport(w->report());
    QTest::qWait(3000);  // the second click's statistics answer comes and goes
    QCOMPARE(linesWith("A report is already being read; this request is dropped."), 1);
    QCOMPARE(window_->findChildren<ReportWindow*>().size(), 1);
    QCOMPARE(linesWith("Black box version"), 0);
  }

  void escStopsTheReadingAndThenClosesTheWindow() {
    QVERIFY(sim_.start("vario", link(), {"--pace", "--fault-records", "10"}));
    openWindow("Boreas-21");
    QVERIFY(QTest::qWaitFor([&] { return state().link.IntegralMode; }, kWaitMs));
    int heardAtStop = -1;
    const auto stopped = once(readingAt("address 40"), [&] {
      heardAtStop = entryReadsHeard().size();
      QTest::keyClick(readingWindow(), Qt::Key_Escape);
    });
    QTest::mouseClick(reportButton(), Qt::LeftButton);
    ReportWindow* w = waitForReport();
    QVERIFY(w);
    QVERIFY(*stopped);
    QCOMPARE(recordCodes(w->report()).size(), 3);
    QCOMPARE(linesWith("The black-box reading was stopped; the report holds what was read."), 1);
    QVERIFY(memoLines().filter("did not answer").isEmpty());
    QTest::qWait(200);
    QVERIFY(entryReadsHeard().size() <= heardAtStop + 1);  // at most the read that was on its way
    QTest::keyClick(w, Qt::Key_Escape);                     // now Esc closes the window
    QVERIFY(QTest::qWaitFor([&] { return !w->isVisible(); }, kWaitMs));
  }

  void closingThePortStopsTheReadingWithoutBlamingTheUnit() {
    QVERIFY(sim_.start("air", link(), {"--pace", "--fault-records", "10"}));
    openWindow("Ventra-2");
    const auto closed = once(readingAt("record 3"), [this] { window_->action("connection_btnOpenClose")->trigger(); });
    QVERIFY(clickAfterStatusFrame());
    ReportWindow* w = waitForReport();
    QVERIFY(w);
    QVERIFY(*closed);
    QCOMPARE(recordCodes(w->report()).size(), 2);
    QVERIFY2(linesWith("was closed; the black-box reading stopped there") == 1, qPrintable(memoLines().join('\n')));
    QVERIFY(memoLines().filter("did not answer").isEmpty());
  }
};

QTEST_MAIN(ReportE2eTest)
#include "ReportE2eTest.moc"
