// Any bytes as a profile: reading, lint, the summary, building the tables and clicking every button must
// neither crash nor read outside a table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/TextCodec.h"
#include "core/VirtualEventLoop.h"
#include "profiles/Buttons.h"
#include "profiles/ProfileLint.h"
#include "profiles/ProfileSurface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varmex;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ProfileText profile = joinProfileLines(decodeTextFile(bytes), "fuzz.pfl");
  (void)lintProfile(profile);
  (void)profileSummary(profile);

  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program(port, loop, view, "");
  Core& core = program.core;
  port.Open();
  resetProfileGroups(core.state.surface);
  SurfaceBuilder builder(core, profile);
  try {
    for (const ProfileRecord& r : scanRecords(profile, SurfaceBuilder::kTags)) builder.apply(r);
  } catch (const ProfileError&) {
  }
  core.state.link.IntegralMode = size % 2;
  const int buttons = static_cast<int>(core.state.profile.buttons.size());
  for (int k = -1; k <= buttons; ++k) ButtonsClick(core, k);
  for (const SequenceStep& step : std::vector<SequenceStep>(core.state.profile.steps)) runSequence(core, step.id);
  return 0;
}
