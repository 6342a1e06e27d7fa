// The real program on a pseudo-terminal where no unit ever answers: a close by signal ends it at any moment,
// during the start-up profile load's version probe too, and lets go of the serial port and its lock file.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <csignal>

#include "app/PseudoTerminal.h"
#include "link/ComPort.h"

using namespace varmex;

namespace {

// Generous: a sanitizer build on a busy machine starts slowly. Nothing here measures how long anything takes.
constexpr int kWaitMs = 30000;

bool containsVersionProbe(const std::vector<uint8_t>& bytes) {
  static const uint8_t probe[] = {0xAA, 0x03, 0x00, 0x00, 0x06};
  return std::search(bytes.begin(), bytes.end(), std::begin(probe), std::end(probe)) != bytes.end();
}

// The port's lock files where serial port libraries keep them ("LCK.." and the device name under /dev).
QStringList lockFilesOf(const std::string& device) {
  QString name = QString::fromStdString(device);
  if (name.startsWith("/dev/")) name.remove(0, 5);
  name.replace('/', '_');
  QStringList found;
  for (const QString& dir : {QString("/var/lock"), QString("/run/lock"), QString("/tmp"), QDir::tempPath()}) {
    const QString path = QDir(dir).filePath("LCK.." + name);
    if (QFileInfo::exists(path)) found << path;
  }
  return found;
}

}  // namespace

class ProgramCloseTest : public QObject {
  Q_OBJECT

 private slots:
  void aSignalEndsTheProgramAtAnyMoment_data() {
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM during the start-up version probe") << true << SIGTERM;
    QTest::newRow("SIGINT during the start-up version probe") << true << SIGINT;
    QTest::newRow("SIGTERM with the port open and no profile") << false << SIGTERM;
  }

  void aSignalEndsTheProgramAtAnyMoment() {
    QFETCH(bool, withProfile);
    QFETCH(int, signalNumber);
    PseudoTerminal unit;
    QStringList args = {
        "--port", QString::fromStdString(unit.slaveName()), "--profiles-dir", VARMEX_PROFILES_DIR, "--lang", "en"};
    if (withProfile)
      args << "--profile"
           << "Calda-6";
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");  // Qt's caches live until exit
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(VARMEX_PROGRAM_PATH, args);
    QVERIFY(program.waitForStarted(kWaitMs));

    // The moment to close: the profile load has written its version probe and waits for the answer, or the
    // program has opened the port at its default rate.
    std::vector<uint8_t> written;
    const bool reached = QTest::qWaitFor(
        [&] {
          if (program.state() != QProcess::Running) return true;
          if (!withProfile) return unit.line().rate == 2400;
          const auto bytes = unit.readAvailable();
          written.insert(written.end(), bytes.begin(), bytes.end());
          return containsVersionProbe(written);
        },
        kWaitMs);
    QVERIFY2(reached && program.state() == QProcess::Running, program.readAll().constData());

    ::kill(static_cast<pid_t>(program.processId()), signalNumber);
    QVERIFY2(program.waitForFinished(kWaitMs), "the program is still running after the close");
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, program.readAll().constData());

    QCOMPARE(lockFilesOf(unit.slaveName()), QStringList());
    ComPort again;
    again.setPortName(unit.slaveName());
    try {
      again.Open();
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    QVERIFY(again.Connected());
  }
};

QTEST_MAIN(ProgramCloseTest)
#include "ProgramCloseTest.moc"
