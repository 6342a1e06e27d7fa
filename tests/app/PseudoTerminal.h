#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A pseudo-terminal for tests of the real serial port: the program opens `slaveName()`, the test plays the
// device on the master side.
class PseudoTerminal {
 public:
  PseudoTerminal();  // throws std::runtime_error when no pseudo-terminal can be made
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& slaveName() const { return slaveName_; }
  void write(const std::vector<uint8_t>& bytes);
  // Whatever has arrived so far, without waiting.
  std::vector<uint8_t> readAvailable();
  // The device goes away: the master side is closed.
  void vanish();

  // The line as the program set it, seen from the master side. (A pseudo-terminal always carries 8 data bits
  // without parity, whatever is asked, so those are not shown.)
  struct Line {
    int rate = 0;
    int stopBits = 0;
    bool hardwareFlow = false;
    bool softwareFlow = false;
  };
  Line line() const;

 private:
  int master_ = -1;
  std::string slaveName_;
};
