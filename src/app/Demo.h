#pragma once
#include <memory>
#include <string>

namespace varmex::demo {

// A simulated heater served on a pseudo-terminal inside this process, for the demo mode.
class DemoHeater {
 public:
  // Starts the simulator with the named personality ("" for the default one). Throws std::runtime_error when
  // the pseudo-terminal cannot be made or the personality is unknown.
  explicit DemoHeater(const std::string& personality);
  ~DemoHeater();
  DemoHeater(const DemoHeater&) = delete;
  DemoHeater& operator=(const DemoHeater&) = delete;

  std::string devicePath() const;   // the port name to open
  std::string profileName() const;  // the sample profile that describes this personality
  std::string personality() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace varmex::demo
