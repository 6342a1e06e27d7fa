/*
 * Test port: Open and Write throw PortError when the test sets their flags, each write is recorded
 * and handed to onWrite, and received bytes queue until Read drains them.
 */
#include "core/FakePort.h"

namespace varmex {

void FakePort::Open() {
  if (failOpen) throw PortError("Cannot open port " + portName() + ": device not available");
  open_ = true;
  ++openCount;
}

void FakePort::Write(const uint8_t* data, size_t count) {
  if (!open_) throw PortError("Port " + portName() + " is not open");
  if (failWrite) throw PortError("Write to port " + portName() + " failed");
  Bytes bytes(data, data + count);
  writes.push_back(bytes);
  if (onWrite) onWrite(bytes);
}

Bytes FakePort::Read(int count) {
  Bytes out;
  // Returns fewer bytes than asked when the queue runs short, and none for a count of 0 or less.
  while (count-- > 0 && !rx_.empty()) {
    out.push_back(rx_.front());
    rx_.pop_front();
  }
  return out;
}

void FakePort::receive(const Bytes& bytes) {
  rx_.insert(rx_.end(), bytes.begin(), bytes.end());
  // The event carries every byte still queued: 3 unread bytes plus 2 new ones raise it with 5.
  raiseReceive(static_cast<int>(rx_.size()));
}

}  // namespace varmex
