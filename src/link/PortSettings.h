#pragma once
#include <QSerialPort>
#include <string>

namespace varmex {

// Everything the port settings dialog edits.
struct PortSettings {
  std::string name = "COM1";
  int baudRate = 2400;
  int customBaudRate = 0;  // 0: run at baudRate
  QSerialPort::DataBits dataBits = QSerialPort::Data8;
  QSerialPort::Parity parity = QSerialPort::NoParity;
  QSerialPort::StopBits stopBits = QSerialPort::OneStop;
  QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
};

}  // namespace varmex
