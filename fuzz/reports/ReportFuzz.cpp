// A profile's report lines over any black box the unit may have left in memory: building the report must
// neither crash nor raise, must give the same report twice, and every page of it must show a canvas it has.
//
// Input: a profile, a NUL, then the memory image.
#include <memory>

#include "ProfileAndData.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "profiles/ProfileLoader.h"
#include "reports/CreateReport.h"

using namespace varmex;
using namespace varmex::fuzz;

namespace {

std::shared_ptr<ReportDocument> report(const ProfileAndData& input) {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program(port, loop, view, "/nonexistent");
  port.Open();
  loadProfileText(program.core, input.profile, "fuzz");
  program.core.state.device.MemoryImage = input.data;
  return CreateReport(program.core, program.MathParser);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ProfileAndData input(data, size);
  const auto first = report(input), second = report(input);
  check(!first == !second);
  if (!first) return 0;
  check(*first == *second);
  const size_t canvases = first->canvases.size();
  for (const OutputPage& page : first->pages) check(page.canvas >= 0 && static_cast<size_t>(page.canvas) < canvases);
  for (const DisplayPage& page : first->display) check(page.canvas >= 0 && static_cast<size_t>(page.canvas) < canvases);
  return 0;
}
