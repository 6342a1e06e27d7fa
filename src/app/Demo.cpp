#include "app/Demo.h"

#include <stdexcept>

namespace varmex::demo {

struct DemoHeater::Impl {};

DemoHeater::DemoHeater(const std::string&) { throw std::runtime_error("The demo heater is not available yet"); }
DemoHeater::~DemoHeater() = default;
std::string DemoHeater::devicePath() const { return {}; }
std::string DemoHeater::profileName() const { return {}; }
std::string DemoHeater::personality() const { return {}; }

}  // namespace varmex::demo
