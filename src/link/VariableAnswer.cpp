#include "link/VariableAnswer.h"

#include "core/Log.h"
#include "link/FrameCodec.h"

namespace varmex {

namespace {
constexpr uint8_t kEndFlag = 0x08;
constexpr uint8_t kNoValueFlag = 0x10;
}  // namespace

void processVariableAnswer(Core& core, const Bytes& f) {
  LinkState& s = core.state.link;
  const uint8_t type = f[5];
  const std::string name(f.begin() + 2, f.begin() + 5);
  const int address = f[6] + 256 * f[7];
  if (type & kNoValueFlag) {
    // The unit knows no such value: forget the last one but keep where a read had got to.
    s.LastVariableName.clear();
    s.LastVariableValue = 0;
  } else {
    s.IntegralMode = true;
    core.timers.Timer8->stop();  // the unit speaks variable frames: no need to ask "UBR" again
    s.LastVariableName = name;
    s.LastVariableAddress = address;
    s.LastVariableValue = decodeVariableValue(type & 7, &f[9]);
    s.LastVariableEndFlag = (type & kEndFlag) != 0;
  }
  if (name == "BBx") replaceLastInfoLine(core, name + ": " + std::to_string(address));
}

}  // namespace varmex
