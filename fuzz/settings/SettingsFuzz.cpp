// A profile's settings page under any settings answer a unit may send, then the user's edits, up-down clicks,
// choices and Apply, with time passing. Nothing may crash or raise; an edit never changes the size of the
// settings block (it writes into the unit's bytes, it does not invent new ones); everything sent is a
// well-formed frame; and the same input gives the same page, block and frames twice.
//
// Input: a profile, a NUL, then: the product type (a byte: 2, 6 or 10 chosen by its value), the answer's
// payload length n and n bytes, then the user's actions, two bytes each.
#include <string>

#include "ProfileAndData.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "interp/Interpreter.h"
#include "link/FrameAssembler.h"
#include "link/FrameCodec.h"
#include "profiles/FieldText.h"
#include "profiles/ProfileLoader.h"
#include "settings/SettingsEditing.h"

using namespace varmex;
using namespace varmex::fuzz;

namespace {

struct Run {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;

  explicit Run(const ProfileAndData& input) {
    State& s = core.state;
    port.Open();
    loadProfileText(core, input.profile, "fuzz");
    const Bytes& d = input.data;
    if (d.size() < 2 || s.profile.settings.empty()) return;
    const int types[] = {2, 6, 10};
    s.device.DeviceVersion = {types[d[0] % 3], 0, 0, 0};
    const size_t n = std::min<size_t>(d[1], d.size() - 2);
    // The unit's answer arrives through the interpreter, and the tick builds the page from it. A settings
    // command that is no number is never sent, so nothing answers it; the page is still built and edited.
    int32_t command = 0;
    if (parseWholeNumber(s.profile.settings[0].command, command) == NumberCheck::Ok) {
      TNewThread answer{
          buildCommandFrame(0x04, static_cast<uint16_t>(command & 0xFFFF), Bytes(d.begin() + 2, d.begin() + 2 + n))};
      answer.Execute(core, program.MathParser);
    }
    loop.advance(200);
    for (size_t at = 2 + n; at + 1 < d.size(); at += 2) act(d[at], d[at + 1]);
  }

  void act(uint8_t what, uint8_t value) {
    State& s = core.state;
    const int boxes = static_cast<int>(s.settings.boxes.size());
    const int box = boxes > 0 ? (what >> 3) % boxes : -1;
    const size_t blockSize = s.device.SettingsBytes.size();
    switch (what & 7) {
      case 0:
        if (box >= 0) SetupEditChange(core, box, std::to_string(static_cast<int>(value) * 3 - 100));
        break;
      case 1:
        if (box >= 0) SetupEditChange(core, box, value & 1 ? "" : std::string(1, static_cast<char>(value)));
        break;
      case 2:
        if (box >= 0) SetupComboBoxChange(core, box, value % 8 - 1);
        break;
      case 3:
        if (box >= 0) SetupUpDownClick(core, box, value & 1 ? 1 : -1);
        break;
      case 4:
        SetupButtonSaveClick(core);
        break;
      default:
        loop.advance(value * 20);
        break;
    }
    if ((what & 7) <= 3) check(s.device.SettingsBytes.size() == blockSize);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ProfileAndData input(data, size);
  Run first(input), second(input);
  for (const Bytes& frame : first.port.writes)
    check(frame.size() > 1 && frame[1] >= FrameAssembler::kFirstVariableGroup ? variableFrameCrcGood(frame)
                                                                              : commandFrameCrcGood(frame));
  check(first.port.writes == second.port.writes);
  check(first.core.state.settings == second.core.state.settings);
  check(first.core.state.device == second.core.state.device);
  return 0;
}
