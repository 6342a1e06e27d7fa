// Whatever the tool (or line noise) sends, the simulated unit answers only with whole, well-formed frames, and
// the same bytes at the same moments always get the same answer.
#include <cstdlib>

#include "link/FrameCodec.h"
#include "sim/FrameReader.h"
#include "sim/Simulator.h"

using namespace varmex;
using namespace varmex::sim;

namespace {

Bytes answers(const uint8_t* data, size_t size) {
  const auto& all = personalities();
  Simulator simulator(all[data[0] % all.size()], data[1]);
  simulator.setFaultChance((data[1] & 3) / 3.0);
  Bytes out;
  // Chunks of the input go in with a tick between them; a chunk's first byte says how long the tick is.
  for (size_t at = 2; at < size;) {
    const size_t chunk = std::min<size_t>(1 + data[at] % 40, size - at);
    simulator.feed(data + at, chunk);
    simulator.tick(data[at] * 20);
    const Bytes o = simulator.takeOutput();
    out.insert(out.end(), o.begin(), o.end());
    at += chunk;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const Bytes out = answers(data, size);
  if (answers(data, size) != out) std::abort();
  size_t framed = 0;
  FrameReader reader([&](const Bytes& frame, bool) { framed += frame.size(); });
  reader.feed(out.data(), out.size());
  if (framed != out.size()) std::abort();  // a stray byte or a broken frame
  return 0;
}
