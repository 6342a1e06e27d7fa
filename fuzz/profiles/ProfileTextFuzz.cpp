// Any bytes as a profile: reading, lint, the summary, building the tables and clicking every button must
// neither crash nor read outside a table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Core.h"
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
  Core core(port, loop, view, "");
  port.Open();
  resetProfileGroups(core.state);
  SurfaceBuilder builder(core, profile);
  try {
    for (const ProfileRecord& r : scanRecords(profile, SurfaceBuilder::kTags)) builder.apply(r);
  } catch (const ProfileError&) {
  }
  core.state.IntegralMode = size % 2;
  for (int k = -1; k <= core.state.buttonCount; ++k) ButtonsClick(core, k);
  for (int32_t id : core.state.SequenceIds) runSequence(core, id);
  return 0;
}
