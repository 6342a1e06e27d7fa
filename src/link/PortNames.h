#pragma once
#include <string>
#include <vector>

namespace varmex {

// Orders port names as a person reads them: COM2 before COM10, /dev/ttyUSB2 before /dev/ttyUSB10.
void sortPortNames(std::vector<std::string>& names);
// The name a person knows a serial port by. A Windows port may come as its device path, "\\.\COM10" (the form
// COM10 and above need in the system's own calls; QSerialPort adds it by itself): that is COM10, and "com3" is
// COM3. Any other name is returned as it is.
std::string portDisplayName(const std::string& name);
// Whether two names are one port ("COM10" and "\\.\COM10" are).
bool samePort(const std::string& a, const std::string& b);

}  // namespace varmex
