#include "link/ComPort.h"

#include <QSerialPortInfo>
#include <algorithm>

#include "link/ExactRate.h"
#include "link/PortNames.h"

namespace varmex {

struct ComPort::Impl {
  explicit Impl(QObject* owner) : serial(owner) {}
  QSerialPort serial;
  std::string name = "COM1";
  int rate = 2400;
  int customRate = 0;
  // Errors raised while the line is being set up (modem lines a pseudo-terminal does not have) are not a
  // lost device.
  bool opening = false;
};

namespace {

std::string reasonOf(const QSerialPort& serial) { return serial.errorString().toStdString(); }

// Sets the rate of an open line. Where QSerialPort refuses a rate that is in no standard list (the product
// search's 2100 or 9340), the kernel sets it exactly.
bool applyRate(QSerialPort& serial, int rate) {
  if (serial.setBaudRate(rate)) return true;
  if (!serial.isOpen() || isStandardRate(rate) || !setExactLineRate(serial, rate)) return false;
  serial.clearError();
  return true;
}

}  // namespace

ComPort::ComPort(QObject* parent) : QObject(parent), impl_(new Impl(this)) {
  QSerialPort& serial = impl_->serial;
  connect(&serial, &QSerialPort::readyRead, this, [this] {
    const qint64 waiting = impl_->serial.bytesAvailable();
    if (waiting > 0) raiseReceive(static_cast<int>(std::min<qint64>(waiting, INT32_MAX)));
  });
  connect(&serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    // A vanished device keeps reporting read errors in a tight loop while the port still looks open: close
    // first so the loop stops, then report once.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
    if (impl_->opening || !impl_->serial.isOpen()) return;
    const std::string reason =
        error == QSerialPort::ReadError ? "read failed: " + reasonOf(impl_->serial) : reasonOf(impl_->serial);
    Close();
    raiseError(reason);
  });
}

ComPort::~ComPort() {
  impl_->serial.disconnect(this);
  impl_->serial.close();
  delete impl_;
}

bool ComPort::Connected() const { return impl_->serial.isOpen(); }

void ComPort::Open() {
  QSerialPort& serial = impl_->serial;
  if (serial.isOpen()) return;
  const std::string& name = impl_->name;
  serial.setPortName(QString::fromStdString(name));
  serial.clearError();
  impl_->opening = true;
  const bool lineSet = serial.setBaudRate(effectiveRate()) && serial.setDataBits(dataBits) &&
                       serial.setParity(parity) && serial.setStopBits(stopBits) && serial.setFlowControl(flowControl);
  if (!lineSet) {
    impl_->opening = false;
    throw PortError("Cannot open port " + name + ": " + reasonOf(serial));
  }
  if (!serial.open(QIODevice::ReadWrite)) {
    const std::string reason = reasonOf(serial);
    serial.clearError();
    if (!openAtExactRate()) {
      impl_->opening = false;
      throw PortError("Cannot open port " + name + ": " + reason);
    }
  }
  // The line runs without modem control: DTR and RTS are held low. Devices without modem lines
  // (pseudo-terminals) refuse the request, which is harmless.
  serial.setDataTerminalReady(false);
  if (flowControl != QSerialPort::HardwareControl) serial.setRequestToSend(false);
  serial.clearError();
  impl_->opening = false;
}

// QSerialPort applies the rate while it opens and gives up on one it cannot set: open at a standard rate, then
// set the exact one. The line stays closed when that fails too.
bool ComPort::openAtExactRate() {
  QSerialPort& serial = impl_->serial;
  const int rate = effectiveRate();
  if (isStandardRate(rate)) return false;
  serial.setBaudRate(QSerialPort::Baud9600);
  const bool opened = serial.open(QIODevice::ReadWrite) && applyRate(serial, rate);
  if (!opened) serial.close();
  serial.clearError();
  return opened;
}

void ComPort::Close() {
  if (impl_->serial.isOpen()) impl_->serial.close();
  impl_->serial.clearError();
}

void ComPort::Write(const uint8_t* data, size_t count) {
  QSerialPort& serial = impl_->serial;
  if (!serial.isOpen()) throw PortError("Cannot write to port " + impl_->name + ": the port is not open");
  if (count == 0) return;
  serial.clearError();
  const qint64 written = serial.write(reinterpret_cast<const char*>(data), static_cast<qint64>(count));
  // Push the bytes out now so a failing device is reported to the writer, not later to nobody.
  if (written == static_cast<qint64>(count)) serial.flush();
  if (written != static_cast<qint64>(count) || !serial.isOpen() || serial.error() == QSerialPort::WriteError ||
      serial.error() == QSerialPort::ResourceError) {
    const std::string reason = serial.error() == QSerialPort::NoError ? "write failed" : reasonOf(serial);
    serial.clearError();
    throw PortError("Cannot write to port " + impl_->name + ": " + reason);
  }
}

Bytes ComPort::Read(int count) {
  if (count <= 0 || !impl_->serial.isOpen()) return {};
  const QByteArray chunk = impl_->serial.read(count);
  return Bytes(chunk.begin(), chunk.end());
}

std::string ComPort::portName() const { return impl_->name; }
void ComPort::setPortName(const std::string& name) { impl_->name = portDisplayName(name); }
int ComPort::baudRate() const { return impl_->rate; }
int ComPort::customBaudRate() const { return impl_->customRate; }

void ComPort::setBaudRate(int rate) {
  impl_->rate = rate;
  followRate();
}

void ComPort::setCustomBaudRate(int rate) {
  impl_->customRate = rate < 0 ? 0 : rate;
  followRate();
}

// An open line follows a new rate at once, as the product search expects when it steps through rates.
void ComPort::followRate() {
  QSerialPort& serial = impl_->serial;
  if (!serial.isOpen() || applyRate(serial, effectiveRate())) return;
  const std::string reason = reasonOf(serial);
  serial.clearError();
  throw PortError("Cannot set port " + impl_->name + " to " + std::to_string(effectiveRate()) + " baud: " + reason);
}

std::vector<std::string> ComPort::availablePorts() {
  std::vector<std::string> names;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
    names.push_back(info.portName().toStdString());
#else
    names.push_back(info.systemLocation().toStdString());
#endif
  }
  sortPortNames(names);
  return names;
}

PortSettings ComPort::settings() const {
  return PortSettings{impl_->name, impl_->rate, impl_->customRate, dataBits, parity, stopBits, flowControl};
}

void ComPort::applySettings(const PortSettings& s) {
  impl_->name = portDisplayName(s.name);
  impl_->rate = s.baudRate;
  impl_->customRate = s.customBaudRate < 0 ? 0 : s.customBaudRate;
  dataBits = s.dataBits;
  parity = s.parity;
  stopBits = s.stopBits;
  flowControl = s.flowControl;
  QSerialPort& serial = impl_->serial;
  if (!serial.isOpen()) return;
  applyRate(serial, effectiveRate());
  serial.setDataBits(dataBits);
  serial.setParity(parity);
  serial.setStopBits(stopBits);
  serial.setFlowControl(flowControl);
}

}  // namespace varmex
