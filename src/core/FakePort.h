#pragma once
#include <deque>
#include <vector>

#include "core/Port.h"

namespace varmex {

// A port for tests: remembers every write, and delivers bytes given to it as a receive event.
class FakePort : public PortWithSettings {
 public:
  FakePort() : PortWithSettings("COM1") {}
  bool Connected() const override { return open_; }
  void Open() override;
  void Close() override { open_ = false; }
  void Write(const uint8_t* data, size_t count) override;
  Bytes Read(int count) override;

  // Test controls.
  void receive(const Bytes& bytes);  // queue bytes and raise the receive event with their count
  void failDevice(const std::string& reason) { raiseError(reason); }
  std::vector<Bytes> writes;          // one entry per Write call
  bool failOpen = false;              // Open throws
  bool failWrite = false;             // Write throws
  int openCount = 0;
  // Called after each write (a scripted unit answers here).
  std::function<void(const Bytes&)> onWrite;

 private:
  bool open_ = false;
  std::deque<uint8_t> rx_;
};

}  // namespace varmex
