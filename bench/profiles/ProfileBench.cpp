// Reading and building a large profile, and linting it.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Core.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "profiles/ProfileLint.h"
#include "profiles/ProfileSurface.h"

namespace {

using namespace varmex;

// A profile of `blocks` times a column, a button, two steps, a handler, a fault and a setting, split over lines.
std::string largeProfile(int blocks) {
  std::string t = "\v02400\t\vV1.0\t\n";
  for (int i = 0; i < blocks; ++i) {
    const std::string n = std::to_string(i);
    t += "\v492\t92\t31\t(a3*256+a4)/10\t\t\n";
    t += "\v598\t1\t1,2,3\thint\t" + n + "\t2\t\t\n";
    t += "\v7\t7,1,2\t" + n + "\t300\t0\t\t\n\v7\t8\t" + n + "\t100\t0\t" + std::to_string(i + 1) + "\t\n";
    t += "\v84,1\t1\t\t" + n + "\t\n\v9" + n + "\t200\t\n\vA186\ta1*256+a2\t\t1\t600\t2\t\t\n";
  }
  return t;
}

void ScanAndDecode(benchmark::State& st) {
  // The profile is built and its lines joined once, outside the timed loop, so only the scanning
  // and the surface building are measured.
  const ProfileText p = joinProfileLines(largeProfile(static_cast<int>(st.range(0))), "bench.pfl");
  for (auto _ : st) {
    FakePort port;
    VirtualEventLoop loop;
    View view;
    // Each iteration gets a fresh Core with its surface groups reset, so records from earlier
    // iterations never pile up in later ones.
    Core core(port, loop, view, "");
    resetProfileGroups(core.state.surface);
    SurfaceBuilder builder(core, p);
    // Only records whose tags are in SurfaceBuilder::kTags are scanned, and each is applied in
    // profile order.
    for (const ProfileRecord& r : scanRecords(p, SurfaceBuilder::kTags)) builder.apply(r);
    benchmark::DoNotOptimize(core.state.profile.buttons.size());
  }
  // The throughput counts the joined text once per iteration.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * p.text.size()));
}
// Ten and a thousand blocks show how the cost grows with the profile's length.
BENCHMARK(ScanAndDecode)->Arg(10)->Arg(1000);

void Lint(benchmark::State& st) {
  const ProfileText p = joinProfileLines(largeProfile(static_cast<int>(st.range(0))), "bench.pfl");
  // Linting needs only the text, with no Core.
  for (auto _ : st) benchmark::DoNotOptimize(lintProfile(p));
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * p.text.size()));
}
BENCHMARK(Lint)->Arg(10)->Arg(1000);

}  // namespace
