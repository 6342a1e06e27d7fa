// Any bytes as a profile: reading, lint, the summary, loading and clicking every button must neither crash nor
// read outside a table. What lint passes must load without an error, and loading the same profile again must
// build the same tables and the same ribbon.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/TextCodec.h"
#include "core/VirtualEventLoop.h"
#include "profiles/Buttons.h"
#include "profiles/ProfileLint.h"
#include "profiles/ProfileLoader.h"

using namespace varmex;

namespace {

// Counts the errors a load shows the user.
struct ErrorCountingView : View {
  int errors = 0;
  void messageBox(NoticeKind kind, const std::string&) override { errors += kind == NoticeKind::Error; }
};

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ProfileText profile = joinProfileLines(decodeTextFile(bytes), "fuzz.pfl");
  const bool clean = lintProfile(profile).empty();
  (void)profileSummary(profile);

  FakePort port;
  VirtualEventLoop loop;
  ErrorCountingView view;
  Program program(port, loop, view, "");
  Core& core = program.core;
  loadProfileText(core, profile, "fuzz");  // a ProfileError is shown, not thrown; anything else escapes
  check(!clean || view.errors == 0);
  const ProfileTables tables = core.state.profile;
  const SurfaceState surface = core.state.surface;
  loadProfileText(core, profile, "fuzz");
  check(core.state.profile == tables && core.state.surface == surface);

  core.state.link.IntegralMode = size % 2;
  const int buttons = static_cast<int>(core.state.profile.buttons.size());
  for (int k = -1; k <= buttons; ++k) ButtonsClick(core, k);
  for (const SequenceStep& step : std::vector<SequenceStep>(core.state.profile.steps)) runSequence(core, step.id);
  return 0;
}
