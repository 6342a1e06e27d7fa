#pragma once
#include <string>
#include <vector>

namespace varmex {

// Orders port names as a person reads them: COM2 before COM10, /dev/ttyUSB2 before /dev/ttyUSB10.
void sortPortNames(std::vector<std::string>& names);

}  // namespace varmex
