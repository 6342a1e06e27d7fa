#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>

#include "app/PseudoTerminal.h"
#include "link/ComPort.h"
#include "link/ExactRate.h"
#include "window/PortSettingsDialog.h"

using namespace varmex;

namespace {

// Real I/O on a pseudo-terminal: the bound only keeps a broken build from hanging.
constexpr int kIoBoundMs = 5000;

// Bytes a terminal in cooked mode would change or swallow: newline, carriage return, XON/XOFF, interrupt,
// delete, end of file; the start byte and the extremes.
const Bytes kAwkward = {0xAA, 0x00, 0xFF, 0x0A, 0x0D, 0x11, 0x13, 0x03, 0x7F, 0x04, 0x1A, 0x80};

// Collects what the port delivers through its receive event, as the frame assembler does.
struct Receiver {
  explicit Receiver(ComPort& port) {
    port.setReceiveHandler([this, &port](int count) {
      const Bytes chunk = port.Read(count);
      received.insert(received.end(), chunk.begin(), chunk.end());
    });
    port.setErrorHandler([this, &port](const std::string& reason) {
      errors.push_back(reason);
      stillOpenWhenReported = port.Connected();
    });
  }
  Bytes received;
  std::vector<std::string> errors;
  bool stillOpenWhenReported = false;
};

Bytes readFromDevice(PseudoTerminal& pty, size_t count) {
  Bytes got;
  // The caller compares what arrived; a shortfall shows there.
  (void)QTest::qWaitFor(
      [&] {
        const Bytes more = pty.readAvailable();
        got.insert(got.end(), more.begin(), more.end());
        return got.size() >= count;
      },
      kIoBoundMs);
  return got;
}

// Writes from the program reach the device, writes from the device reach the receive handler, unchanged.
void checkBothWays(ComPort& port, PseudoTerminal& pty, Receiver& receiver) {
  port.Write(kAwkward);
  QCOMPARE(readFromDevice(pty, kAwkward.size()), kAwkward);

  receiver.received.clear();
  pty.write(kAwkward);
  QVERIFY(QTest::qWaitFor([&] { return receiver.received.size() >= kAwkward.size(); }, kIoBoundMs));
  QCOMPARE(receiver.received, kAwkward);
}

}  // namespace

class ComPortTest : public QObject {
  Q_OBJECT

 private slots:
  void startsAt2400Baud8N1WithoutFlowControl() {
    ComPort port;
    const PortSettings s = port.settings();
    QCOMPARE(s.name, std::string("COM1"));
    QCOMPARE(s.baudRate, 2400);
    QCOMPARE(s.customBaudRate, 0);
    QCOMPARE(s.dataBits, QSerialPort::Data8);
    QCOMPARE(s.parity, QSerialPort::NoParity);
    QCOMPARE(s.stopBits, QSerialPort::OneStop);
    QCOMPARE(s.flowControl, QSerialPort::NoFlowControl);
    QVERIFY(!port.Connected());
  }

  void bytesPassBothWaysAndALostDeviceClosesThePortOnce_data() {
    // When the far end goes away the read sees end of file and the serial layer reports whatever errno the
    // thread last left: after a refused modem-line request that is ENOTTY, reported as a read error again and
    // again; after a drained non-blocking read it is EAGAIN, reported once as a resource error.
    QTest::addColumn<int>("staleErrno");
    QTest::newRow("endless read errors") << ENOTTY;
    QTest::newRow("one resource error") << EAGAIN;
  }

  void bytesPassBothWaysAndALostDeviceClosesThePortOnce() {
    QFETCH(int, staleErrno);
    ComPort port;
    Receiver receiver(port);
    auto pty = std::make_unique<PseudoTerminal>();
    port.setPortName(pty->slaveName());
    port.Open();
    QVERIFY(port.Connected());
    checkBothWays(port, *pty, receiver);
    if (QTest::currentTestFailed()) return;

    pty->vanish();
    errno = staleErrno;
    QVERIFY(QTest::qWaitFor([&] { return !receiver.errors.empty(); }, kIoBoundMs));
    // A device that is gone keeps the read failing; the port must not report it again and again.
    for (int i = 0; i < 1000; ++i) QCoreApplication::processEvents();
    QCOMPARE(receiver.errors.size(), size_t{1});
    QVERIFY(!receiver.errors.front().empty());
    QVERIFY(!receiver.stillOpenWhenReported);
    QVERIFY(!port.Connected());
    QVERIFY_THROWS_EXCEPTION(PortError, port.Write(kAwkward));

    // The device comes back (here: a new pseudo-terminal) and the same port object opens it.
    pty = std::make_unique<PseudoTerminal>();
    port.setPortName(pty->slaveName());
    port.Open();
    QVERIFY(port.Connected());
    checkBothWays(port, *pty, receiver);
    QCOMPARE(receiver.errors.size(), size_t{1});
  }

  void closedPortReceivesNothingAndReopens() {
    ComPort port;
    Receiver receiver(port);
    PseudoTerminal pty;
    port.setPortName(pty.slaveName());
    port.Open();
    port.Open();  // opening an open port changes nothing
    port.Close();
    QVERIFY(!port.Connected());
    pty.write(kAwkward);
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
    QVERIFY(receiver.received.empty());
    QVERIFY(receiver.errors.empty());
    port.Open();
    QVERIFY(port.Connected());
  }

  void aWriteToAVanishedDeviceFails() {
    ComPort port;
    Receiver receiver(port);
    PseudoTerminal pty;
    port.setPortName(pty.slaveName());
    port.Open();
    pty.vanish();
    // Before the event loop has noticed anything: the write itself must fail, not pretend success.
    try {
      port.Write(kAwkward);
      QFAIL("writing to a vanished device succeeded");
    } catch (const PortError& error) {
      QVERIFY2(QString::fromUtf8(error.what())
                   .startsWith("Cannot write to port " + QString::fromStdString(pty.slaveName()) + ": "),
               error.what());
    }
    QVERIFY(!port.Connected());
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
    QVERIFY(receiver.errors.size() <= 1);
  }

  void errorsNameThePortAndTheReason() {
    ComPort port;
    port.setPortName("/dev/varmex-no-such-port");
    try {
      port.Open();
      QFAIL("opening a missing device succeeded");
    } catch (const PortError& error) {
      const QString text = QString::fromUtf8(error.what());
      QVERIFY2(text.startsWith("Cannot open port /dev/varmex-no-such-port: "), error.what());
      QVERIFY2(text.size() > QString("Cannot open port /dev/varmex-no-such-port: ").size(), error.what());
    }
    QVERIFY(!port.Connected());

    try {
      port.Write(kAwkward);
      QFAIL("writing to a closed port succeeded");
    } catch (const PortError& error) {
      QVERIFY2(QString::fromUtf8(error.what()).contains("/dev/varmex-no-such-port"), error.what());
    }
  }

  void lineSettingsReachTheDevice_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("customRate");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("expectedRate");
    QTest::addColumn<QString>("expectedLine");  // stop bits, flow (-, H, S)

    QTest::newRow("default") << 2400 << 0 << 8 << int(QSerialPort::NoParity) << 1 << int(QSerialPort::NoFlowControl)
                             << 2400 << "1-";
    // Rates the product search steps through are not in any standard list.
    QTest::newRow("custom 2100") << 2400 << 2100 << 8 << int(QSerialPort::NoParity) << 1
                                 << int(QSerialPort::NoFlowControl) << 2100 << "1-";
    QTest::newRow("custom 9340 wins over standard")
        << 115200 << 9340 << 8 << int(QSerialPort::NoParity) << 1 << int(QSerialPort::NoFlowControl) << 9340 << "1-";
    QTest::newRow("non-POSIX standard rate 14400")
        << 14400 << 0 << 8 << int(QSerialPort::NoParity) << 1 << int(QSerialPort::NoFlowControl) << 14400 << "1-";
    QTest::newRow("7E2 hardware flow") << 9600 << 0 << 7 << int(QSerialPort::EvenParity) << 2
                                       << int(QSerialPort::HardwareControl) << 9600 << "2H";
    QTest::newRow("5O1 software flow") << 19200 << 0 << 5 << int(QSerialPort::OddParity) << 1
                                       << int(QSerialPort::SoftwareControl) << 19200 << "1S";
  }

  void lineSettingsReachTheDevice() {
    QFETCH(int, rate);
    QFETCH(int, customRate);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, flow);
    QFETCH(int, expectedRate);
    QFETCH(QString, expectedLine);

    PseudoTerminal pty;
    ComPort port;
    port.setPortName(pty.slaveName());
    port.setBaudRate(rate);
    port.setCustomBaudRate(customRate);
    port.dataBits = static_cast<QSerialPort::DataBits>(dataBits);
    port.parity = static_cast<QSerialPort::Parity>(parity);
    port.stopBits = static_cast<QSerialPort::StopBits>(stopBits);
    port.flowControl = static_cast<QSerialPort::FlowControl>(flow);
    QCOMPARE(port.effectiveRate(), expectedRate);
    port.Open();

    const PseudoTerminal::Line line = pty.line();
    QCOMPARE(line.rate, expectedRate);
    const QString seen = QString("%1%2")
                             .arg(line.stopBits)
                             .arg(line.hardwareFlow   ? "H"
                                  : line.softwareFlow ? "S"
                                                      : "-");
    QCOMPARE(seen, expectedLine);
    // The kernel keeps a pseudo-terminal at 8 bits without parity; the request is checked at the port.
    auto* serial = port.findChild<QSerialPort*>();
    QVERIFY(serial);
    QCOMPARE(int(serial->dataBits()), dataBits);
    QCOMPARE(int(serial->parity()), parity);
  }

  void rateChangesApplyToAnOpenPort() {
    PseudoTerminal pty;
    ComPort port;
    port.setPortName(pty.slaveName());
    port.Open();
    port.setCustomBaudRate(9340);
    QCOMPARE(pty.line().rate, 9340);
    port.setCustomBaudRate(0);
    port.setBaudRate(4800);
    QCOMPARE(pty.line().rate, 4800);
  }

  // Where QSerialPort refuses a rate, the port sets it through the kernel; read back from the far side.
  void theKernelSetsAnyRateExactly() {
    PseudoTerminal pty;
    QSerialPort serial(QString::fromStdString(pty.slaveName()));
    QVERIFY(!setExactLineRate(serial, 9340));  // not open
    QVERIFY(serial.open(QIODevice::ReadWrite));
    for (const int rate : {2100, 2140, 2700, 9340, 9900, 2400, 31250}) {
      QVERIFY(setExactLineRate(serial, rate));
      QCOMPARE(pty.line().rate, rate);
    }
  }

  void settingsDialogShowsAndReturnsEverySetting() {
    PortSettings given;
    given.name = "/dev/pts/77";
    given.baudRate = 57600;
    given.customBaudRate = 2100;
    given.dataBits = QSerialPort::Data7;
    given.parity = QSerialPort::MarkParity;
    given.stopBits = QSerialPort::TwoStop;
    given.flowControl = QSerialPort::SoftwareControl;

    PortSettingsDialog dialog;
    dialog.setSettings(given);
    const PortSettings back = dialog.settings();
    QCOMPARE(back.name, given.name);
    QCOMPARE(back.baudRate, given.baudRate);
    QCOMPARE(back.customBaudRate, given.customBaudRate);
    QCOMPARE(back.dataBits, given.dataBits);
    QCOMPARE(back.parity, given.parity);
    QCOMPARE(back.stopBits, given.stopBits);
    QCOMPARE(back.flowControl, given.flowControl);
    // A custom rate overrides the standard list, which is greyed out meanwhile.
    QVERIFY(!dialog.findChild<QComboBox*>("baudRate")->isEnabled());
  }

  void settingsDialogTakesATypedDevicePathFromTheKeyboard() {
    PortSettingsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* name = dialog.findChild<QComboBox*>("portName");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QLineEdit* edit = name->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QVERIFY(!ok->isEnabled());  // no port without a name
    QTest::keyClicks(edit, "/dev/pts/3");
    QVERIFY(ok->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.settings().name, std::string("/dev/pts/3"));
  }
};

QTEST_MAIN(ComPortTest)
#include "ComPortTest.moc"
