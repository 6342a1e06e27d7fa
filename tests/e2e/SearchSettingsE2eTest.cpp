// The product search and the settings page with the real window and serial port against varmex-sim on a
// pseudo-terminal, in real time. Every wait is bounded; nothing here measures how long anything takes.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "E2eWindowTest.h"
#include "models/GridModel.h"

using namespace varmex;

namespace {

constexpr int kWaitMs = 20000;
// A search that has to reach the second custom band takes about 22 seconds.
constexpr int kLongSearchMs = 60000;

}  // namespace

class SearchSettingsE2eTest : public test::E2eWindowTest {
  Q_OBJECT

 private:
  using E2eWindowTest::tr;  // the translation row's text, beside QObject's tr
  QString memo() const { return memoLines().join('\n'); }

  bool searchFound(const QString& profile, int waitMs) {
    return QTest::qWaitFor(
        [&] { return !state().search.SearchActive && state().selection.ProfileName == profile.toStdString(); }, waitMs);
  }
  QToolButton* profileButton(int captionRow) {
    for (int group = 0; group < 3; ++group)
      if (QToolButton* b = E2eWindowTest::profileButton(group, tr(captionRow))) return b;
    return nullptr;
  }

 private slots:
  void init() { QVERIFY(folderReady()); }
  void cleanup() { closeAll(); }

  // varmextest --port PTY --search: each unit is found at its own line rate, one at a custom rate.
  void searchFindsEachUnitAtItsRate_data() {
    QTest::addColumn<QString>("personality");
    QTest::addColumn<int>("rate");  // the unit set to this exact rate; 0: its own
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("profile");
    QTest::newRow("air") << "air" << 0 << 2400 << "Ventra-2";
    QTest::newRow("liquid") << "liquid" << 0 << 2400 << "Calda-6";
    QTest::newRow("liquid10") << "liquid10" << 0 << 9600 << "Calda-10";
    QTest::newRow("vario") << "vario" << 0 << 9600 << "Boreas-21";
    QTest::newRow("liquid10 at 9340") << "liquid10" << 9340 << 9340 << "Calda-10";
  }
  void searchFindsEachUnitAtItsRate() {
    QFETCH(QString, personality);
    QFETCH(int, rate);
    QFETCH(int, found);
    QFETCH(QString, profile);
    QVERIFY(sim_.start(personality, link(), rate ? QStringList{"--rate", QString::number(rate)} : QStringList{}));
    AppOptions options = windowOptions();
    options.port = link().toStdString();
    options.search = true;
    startWindow(options);
    QVERIFY2(searchFound(profile, rate ? kLongSearchMs : kWaitMs), qPrintable(memo()));
    QCOMPARE(linesWith(QString("Custom Baudrate: %1").arg(found)), rate ? 1 : 0);
    QCOMPARE(window_->core().port.effectiveRate(), found);
    QCOMPARE(linesWith(tr(7)), 0);  // the load's probe is answered at the rate found
    QVERIFY(QTest::qWaitFor([&] { return window_->liveTableModel()->rowCount() >= 3; }, kWaitMs));  // live values flow
  }

  void theDemoSearchFindsTheSimulatedUnit() {
    AppOptions options = windowOptions();
    options.demo = true;
    options.personality = "liquid10";
    options.search = true;
    startWindow(options);
    QVERIFY2(searchFound("Calda-10", kWaitMs), qPrintable(memo()));
    QCOMPARE(linesWith(tr(8) + "10.1.3.2"), 1);
  }

  // A setting changed in the page, written with Apply, confirmed by the unit, and still there after a fresh read.
  void aChangedSettingSurvivesAFreshRead() {
    QVERIFY(sim_.start("liquid", link()));
    AppOptions options = windowOptions();
    options.port = link().toStdString();
    options.profile = "Calda-6";
    startWindow(options);
    QToolButton* settings = profileButton(107);
    QVERIFY(settings);
    QTest::mouseClick(settings, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return window_->findChild<QLineEdit*>("SetupEdit4") != nullptr; }, kWaitMs));
    auto* edit = window_->findChild<QLineEdit*>("SetupEdit4");  // the wait-mode temperature, 30..80
    QCOMPARE(edit->text(), QString("40"));
    edit->selectAll();
    QTest::keyClicks(edit, "55");
    QTest::mouseClick(window_->findChild<QPushButton*>("SetupApplyButton"), Qt::LeftButton);
    QVERIFY2(QTest::qWaitFor([&] { return linesWith(tr(44)) == 1; }, kWaitMs), qPrintable(memo()));
    QVERIFY(sim_.countInLog("tool -> unit  0/8 settings") >= 2);

    QTest::mouseClick(settings, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return linesWith(tr(43)) == 2; }, kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(window_->findChild<QLineEdit*>("SetupEdit4")->text(), QString("55"), kWaitMs);
    QVERIFY(!window_->findChild<QLineEdit*>("SetupEdit4")->font().bold());
  }
};

QTEST_MAIN(SearchSettingsE2eTest)
#include "SearchSettingsE2eTest.moc"
