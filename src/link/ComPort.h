#pragma once
#include <QObject>
#include <QSerialPort>
#include <string>
#include <vector>

#include "core/Port.h"
#include "link/PortSettings.h"

namespace varmex {

// The serial port of the running program, over QSerialPort: 2400 baud 8N1, no flow control, DTR and RTS off
// until changed. Errors are PortError with the port's name and the reason.
class ComPort : public QObject, public Port {
  Q_OBJECT
 public:
  explicit ComPort(QObject* parent = nullptr);
  ~ComPort() override;

  bool Connected() const override;
  void Open() override;
  void Close() override;
  void Write(const uint8_t* data, size_t count) override;
  using Port::Write;
  Bytes Read(int count) override;

  std::string portName() const override;
  void setPortName(const std::string& name) override;
  int baudRate() const override;
  void setBaudRate(int rate) override;
  int customBaudRate() const override;
  // Any whole rate, standard or not; an open line follows at once. Throws PortError when the line refuses it.
  void setCustomBaudRate(int rate) override;

  // Line settings used at the next open.
  QSerialPort::DataBits dataBits = QSerialPort::Data8;
  QSerialPort::Parity parity = QSerialPort::NoParity;
  QSerialPort::StopBits stopBits = QSerialPort::OneStop;
  QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;

  // The serial ports present on the machine, by name, in reading order (COM2 before COM10).
  static std::vector<std::string> availablePorts();
  // All settings at once, as the dialog shows them. On an open port the rate and line settings apply at once;
  // a new name is used at the next open.
  PortSettings settings() const;
  void applySettings(const PortSettings& settings);

 private:
  bool openAtExactRate();
  void followRate();

  struct Impl;
  Impl* impl_;
};

}  // namespace varmex
