// varmex-tool monitor against varmex-sim on a pseudo-terminal, in real time: the rows it prints, the
// recording it saves, and that the window and the export read that recording to the same rows. Every wait is
// bounded; nothing here measures how long anything takes.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "SimProcess.h"
#include "app/WindowRig.h"
#include "control/Recordings.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "recording/RecordingReader.h"
#include "window/RecordingFiles.h"

using namespace varmex;

namespace {

constexpr int kWaitMs = 30000;

QStringList monitorArguments(const QString& link, const QStringList& more) {
  return QStringList{"monitor", "--port", link, "--profile", "Ventra-2", "--profiles-dir", VARMEX_PROFILES_DIR} + more;
}

}  // namespace

class MonitorE2eTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  SimProcess sim_;

  QString link() const { return dir_.filePath("heater"); }

  // The CSV of the recording as the window shows it after loading the file.
  QByteArray loadedInTheWindow(const QString& file) {
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = 0;
    test::WindowRig rig(options, std::make_unique<FakePort>(), std::make_unique<VirtualEventLoop>());
    rig.start();
    rig.window.recordings()->loadFrom(file);
    if (!QTest::qWaitFor([&] { return !rig.window.recordings()->busy(); }, kWaitMs)) return "still loading";
    return QByteArray::fromStdString(csvOfLiveTable(rig.window.core()));
  }

  QByteArray exported(const QString& file) {
    QProcess exporter;
    exporter.start(VARMEX_TOOL_PATH, {"export", file});
    if (!exporter.waitForFinished(kWaitMs) || exporter.exitCode() != 0) return "export failed";
    return exporter.readAllStandardOutput();
  }

 private slots:
  void init() { QVERIFY(dir_.isValid()); }
  void cleanup() { sim_.stop(); }

  void monitorPrintsTheRowsItSaves() {
    QVERIFY(sim_.start("air", link()));
    const QString saved = dir_.filePath("bench.data");
    QProcess monitor;
    monitor.start(VARMEX_TOOL_PATH, monitorArguments(link(), {"--duration", "4", "--save", saved, "--csv"}));
    QVERIFY(monitor.waitForFinished(kWaitMs));
    const QByteArray rows = monitor.readAllStandardOutput();
    const QString log = QString::fromUtf8(monitor.readAllStandardError());
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QVERIFY2(monitor.exitCode() == 0, qPrintable(log));

    const QStringList lines = QString::fromUtf8(rows).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 3, rows.constData());  // the names and at least two rows
    QVERIFY(lines[0].startsWith("Stage,Mode,Running time,"));
    QVERIFY2(log.contains("Version: 2.1.20.3") && log.contains("Data has been saved: " + saved), qPrintable(log));

    QCOMPARE(exported(saved), rows);
    QCOMPARE(loadedInTheWindow(saved), rows);
  }

  // A duration of weeks is a duration of weeks (beyond 2,147,483 s it used to end at once or never); with --time
  // each row starts with the local date and time it arrived.
  void aLongRunKeepsGoingAndTimesItsRows() {
    QVERIFY(sim_.start("air", link()));
    QProcess monitor;
    monitor.start(VARMEX_TOOL_PATH, monitorArguments(link(), {"--duration", "4294968", "--csv", "--time"}));
    QByteArray rows;
    QVERIFY(QTest::qWaitFor(
        [&] {
          rows += monitor.readAllStandardOutput();
          return rows.count('\n') >= 3 || monitor.state() == QProcess::NotRunning;
        },
        kWaitMs));
    QCOMPARE(monitor.state(), QProcess::Running);
    monitor.terminate();
    QVERIFY(monitor.waitForFinished(kWaitMs));
    QCOMPARE(monitor.exitCode(), 0);
    rows += monitor.readAllStandardOutput();
    const QStringList lines = QString::fromUtf8(rows).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(lines[0].startsWith("Time,Stage,Mode,Running time,"));
    const QRegularExpression stamped(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3},)");
    for (const QString& line : lines.mid(1)) QVERIFY2(stamped.match(line).hasMatch(), qPrintable(line));
  }

  // SIGTERM (as Ctrl+C) ends the monitor the normal way: the rows so far are printed and saved.
  void aSignalEndsTheMonitorAndItSavesTheRecording() {
    QVERIFY(sim_.start("air", link()));
    const QString saved = dir_.filePath("stopped.data");
    QProcess monitor;
    monitor.start(VARMEX_TOOL_PATH, monitorArguments(link(), {"--save", saved}));
    QByteArray rows;
    QVERIFY(QTest::qWaitFor(
        [&] {
          rows += monitor.readAllStandardOutput();
          return rows.count('\n') >= 3;
        },
        kWaitMs));
    monitor.terminate();
    QVERIFY(monitor.waitForFinished(kWaitMs));
    rows += monitor.readAllStandardOutput();
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);

    Recording recording;
    std::string reason;
    QCOMPARE(readRecordingFile(saved.toStdString(), recording, reason), RecordingProblem::None);
    QStringList tabbed;  // the table's rows as the monitor prints them, tab-separated
    for (int r = 0; r < recording.table.rowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c < recording.table.colCount(); ++c) cells << QString::fromStdString(recording.table.cell(c, r));
      if (r == 0 || !cells.join("").isEmpty()) tabbed << cells.join('\t');
    }
    QCOMPARE(QString::fromUtf8(rows).split('\n', Qt::SkipEmptyParts), tabbed);
  }
};

QTEST_MAIN(MonitorE2eTest)
#include "MonitorE2eTest.moc"
