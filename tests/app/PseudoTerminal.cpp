/*
 * Opens a pseudo-terminal pair and keeps only the master end, made non-blocking, so a test can
 * play the device. write pushes every byte in, readAvailable drains whatever the program has sent
 * without waiting, line reads back the settings the program put on the slave, and vanish closes
 * the master, which the destructor also does.
 */
#include "app/PseudoTerminal.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

#include "sim/PtyRate.h"

PseudoTerminal::PseudoTerminal() {
  int slave = -1;
  char name[256] = {};
  // The slave name is copied out of this 256-byte buffer, and a failing openpty throws before any
  // descriptor is kept.
  if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
  // The port under test opens the slave by name; our own descriptor is not needed.
  ::close(slave);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  slaveName_ = name;
}

PseudoTerminal::~PseudoTerminal() { vanish(); }

void PseudoTerminal::write(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  // Loops because one write may take fewer bytes than asked. Any -1 throws, including the
  // non-blocking master refusing more bytes for the moment.
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n < 0) throw std::runtime_error("write to the pseudo-terminal failed");
    done += static_cast<size_t>(n);
  }
}

std::vector<uint8_t> PseudoTerminal::readAvailable() {
  std::vector<uint8_t> out;
  uint8_t buffer[256];
  ssize_t n;
  while ((n = ::read(master_, buffer, sizeof buffer)) > 0) out.insert(out.end(), buffer, buffer + n);
  return out;
}

void PseudoTerminal::vanish() {
  // Setting -1 afterwards means a later call, such as the destructor after an explicit vanish,
  // closes nothing a second time.
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

PseudoTerminal::Line PseudoTerminal::line() const {
  // Terminal requests on the master act on the slave's settings.
  termios t = {};
  if (::tcgetattr(master_, &t) != 0) throw std::runtime_error("tcgetattr on the pseudo-terminal failed");
  Line line;
  line.rate = varmex::sim::ptyLineRate(master_);
  line.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
  line.hardwareFlow = t.c_cflag & CRTSCTS;
  line.softwareFlow = (t.c_iflag & IXON) && (t.c_iflag & IXOFF);
  return line;
}
