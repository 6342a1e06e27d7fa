#pragma once
#include <vector>

#include "link/FrameCodec.h"
#include "sim/FrameReader.h"
#include "sim/Simulator.h"

namespace varmex::sim::test {

// The frames in a stretch of the unit's output.
inline std::vector<Bytes> framesIn(const Bytes& out) {
  std::vector<Bytes> frames;
  FrameReader reader([&](const Bytes& f, bool) { frames.push_back(f); });
  reader.feed(out.data(), out.size());
  return frames;
}

inline Bytes toolFrame(uint16_t command, const Bytes& payload = {}) {
  return buildCommandFrame(kOwnSender, command, payload);
}

inline uint16_t commandOf(const Bytes& f) { return static_cast<uint16_t>(f[3] << 8 | f[4]); }
inline Bytes payloadOf(const Bytes& f) { return Bytes(f.begin() + 5, f.end() - 2); }

// Feeds one frame and returns the frames the unit answers with at once.
inline std::vector<Bytes> ask(Simulator& sim, uint16_t command, const Bytes& payload = {}) {
  sim.feed(toolFrame(command, payload));
  return framesIn(sim.takeOutput());
}

// The status frames sent during `ms` of simulated time, ticked as the pty server does.
inline std::vector<Bytes> statusFramesDuring(Simulator& sim, int ms) {
  std::vector<Bytes> status;
  for (int t = 0; t < ms; t += 20) {
    sim.tick(20);
    for (auto& f : framesIn(sim.takeOutput()))
      if (commandOf(f) == Cmd::Status) status.push_back(f);
  }
  return status;
}

}  // namespace varmex::sim::test
