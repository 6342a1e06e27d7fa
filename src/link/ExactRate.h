#pragma once

class QSerialPort;

namespace varmex {

// Sets the open line `serial` to exactly `rate` baud in both directions, for rates no standard setting names
// and QSerialPort refuses; true on success, false where the system cannot. On Linux through the kernel's termios2
// (ExactRateLinux.cpp, a file of its own: that header cannot share a file with <termios.h>). Elsewhere
// (ExactRateElsewhere.cpp) there is nothing to add: on Windows QSerialPort sets any whole rate itself.
bool setExactLineRate(QSerialPort& serial, int rate);

}  // namespace varmex
