#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include "core/Bytes.h"

namespace varmex {

// Raised by a port that cannot be opened or written; the message names the port and the reason.
class PortError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The serial line as the program drives it: name, rate, open/close, write, and a receive event.
class Port {
 public:
  using ReceiveHandler = std::function<void(int count)>;
  using ErrorHandler = std::function<void(const std::string& reason)>;

  virtual ~Port() = default;

  virtual bool Connected() const = 0;
  virtual void Open() = 0;   // throws PortError; the port stays closed then
  virtual void Close() = 0;  // nothing further is received
  // Sends all bytes in order as one piece; throws PortError when closed or when the write fails.
  virtual void Write(const uint8_t* data, size_t count) = 0;
  void Write(const Bytes& bytes) { Write(bytes.data(), bytes.size()); }
  // Up to `count` received bytes.
  virtual Bytes Read(int count) = 0;

  virtual std::string portName() const = 0;
  virtual void setPortName(const std::string& name) = 0;
  virtual int baudRate() const = 0;
  virtual void setBaudRate(int rate) = 0;       // used at the next open when the custom rate is 0
  virtual int customBaudRate() const = 0;
  virtual void setCustomBaudRate(int rate) = 0;  // 0 for none
  int effectiveRate() const { return customBaudRate() ? customBaudRate() : baudRate(); }

  // Raised with the number of bytes waiting.
  void setReceiveHandler(ReceiveHandler handler) { onReceive_ = std::move(handler); }
  // Raised when the device fails under an open port (adapter pulled out, far end gone).
  void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

 protected:
  void raiseReceive(int count) {
    if (onReceive_) onReceive_(count);
  }
  void raiseError(const std::string& reason) {
    if (onError_) onError_(reason);
  }

 private:
  ReceiveHandler onReceive_;
  ErrorHandler onError_;
};

// A port that keeps its name and rates in memory: the base of ports that are not a real device.
class PortWithSettings : public Port {
 public:
  explicit PortWithSettings(std::string name) : name_(std::move(name)) {}
  std::string portName() const override { return name_; }
  void setPortName(const std::string& name) override { name_ = name; }
  int baudRate() const override { return rate_; }
  void setBaudRate(int rate) override { rate_ = rate; }
  int customBaudRate() const override { return customRate_; }
  void setCustomBaudRate(int rate) override { customRate_ = rate; }

 private:
  std::string name_;
  int rate_ = 2400;
  int customRate_ = 0;
};

// The standard rates a port accepts without a custom rate.
bool isStandardRate(int rate);

}  // namespace varmex
