// Reports from varmex-sim over a real pseudo-terminal, through the real window: the report button, the
// black-box reading and the report window, for each kind of unit; and a unit lost halfway through. Every wait
// is bounded; nothing here measures how long anything takes.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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
  ReportWindow* waitForReport() {
    ReportWindow* report = nullptr;
    (void)QTest::qWaitFor(
        [&] {
          const auto windows = window_->findChildren<ReportWindow*>();
          report = windows.isEmpty() ? nullptr : windows.front();
          return report != nullptr;
        },
        kWaitMs);
    return report;
  }
  // Clicks the report button and waits for the report's window.
  ReportWindow* clickReport() {
    QToolButton* button = reportButton();
    if (!button) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return waitForReport();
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
    // Once the fault log is being read, the unit goes dead. The report reads inside the event loop, so the
    // watch is a timer that fires there.
    QTimer watch;
    bool killed = false;
    connect(&watch, &QTimer::timeout, this, [&] {
      const QString last = memoLines().last();
      if (killed || !last.startsWith("BBx: ") || last.mid(5).toInt() < 40) return;
      sim_.kill();
      killed = true;
    });
    watch.start(20);
    ReportWindow* w = waitForReport();
    QVERIFY(w);
    QVERIFY(killed);
    const QStringList log = memoLines();
    QVERIFY2(log.filter("did not answer the read of black-box address").size() == 1, qPrintable(log.join('\n')));
    QVERIFY(!log.filter("No connection").isEmpty());
    const ReportDocument& r = w->report();
    QVERIFY(texts(r, 1).contains("fault code: 1"));
    QVERIFY(r.pages.size() < 6);  // ten records would fill four pages
    QVERIFY(window_->isVisible());
  }
};

QTEST_MAIN(ReportE2eTest)
#include "ReportE2eTest.moc"
