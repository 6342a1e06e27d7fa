// The frame assembler under random input, two ways:
//  - the input read as a script of frames (good, corrupted, oversized) and noise: every frame must come out,
//    with the right CRC verdict, however the stream is cut into chunks;
//  - the input as raw bytes: cutting it differently must not change what comes out, and every completed frame
//    must be consistent with its own length byte and CRC.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "link/FrameAssembler.h"
#include "link/FrameCodec.h"

using namespace varmex;

namespace {

struct Event {
  int what;  // 0 command, 1 variable, 2 abandoned
  Bytes bytes;
  bool good;
  bool operator==(const Event&) const = default;
};

struct Recorder : FrameSink {
  std::vector<Event> events;
  void frameCompleted(const AssembledFrame& f) override {
    events.push_back({f.kind == FrameKind::Command ? 0 : 1, f.bytes, f.crcGood});
  }
  void frameAbandoned(const Bytes& partial) override { events.push_back({2, partial, false}); }
};

class Script {
 public:
  Script(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool more() const { return p_ < end_; }
  uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
  size_t upTo(size_t max) { return byte() % (max + 1); }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

// Chunk sizes from a seed, so the same input always cuts the same way.
struct Cutter {
  uint32_t state;
  size_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return 1 + state % 64;
  }
};

std::vector<Event> assemble(const Bytes& stream, uint32_t seed, bool& pendingAbandoned) {
  FrameAssembler a;
  Recorder r;
  if (seed == 0) {
    a.feed(stream, r);
  } else {
    Cutter cut{seed};
    for (size_t at = 0; at < stream.size();) {
      const size_t n = std::min(cut.next(), stream.size() - at);
      const Bytes chunk(stream.begin() + at, stream.begin() + at + n);
      a.feed(chunk, r);  // a copy per chunk, as the receive event reads one
      at += n;
    }
  }
  pendingAbandoned = !a.held().empty() && !a.collecting();
  return r.events;
}

void check(bool ok) {
  if (!ok) std::abort();
}

void flipBit(Bytes& frame, size_t from, Script& s) {
  const size_t at = from + s.upTo(255) % (frame.size() - from);
  frame[at] ^= static_cast<uint8_t>(1u << (s.byte() % 8));
}

void scripted(const uint8_t* data, size_t size) {
  Script s(data, size);
  const uint32_t seed = 1u + s.byte() + 256u * s.byte();
  Bytes stream;
  std::vector<Event> expected;
  int oversized = 0;
  while (s.more()) {
    const int op = s.byte() % 6;
    if (op == 0) {  // noise: anything but a start byte
      for (size_t n = 1 + s.upTo(7); n > 0; --n) {
        const uint8_t b = s.byte();
        stream.push_back(b == kStartByte ? 0 : b);
      }
    } else if (op == 1 || op == 3) {  // a command frame, good or with one bit flipped after the length byte
      const uint8_t sender = s.byte() % FrameAssembler::kFirstVariableGroup;
      const uint16_t command = static_cast<uint16_t>(s.byte() << 8 | s.byte());
      Bytes payload(s.upTo(249));
      for (auto& b : payload) b = s.byte();
      Bytes frame = buildCommandFrame(sender, command, payload);
      if (op == 3) flipBit(frame, 3, s);
      stream.insert(stream.end(), frame.begin(), frame.end());
      expected.push_back({0, frame, op == 1});
    } else if (op == 2 || op == 4) {  // a variable frame, good or with one bit flipped after the group byte
      Bytes frame(kVariableFrameSize);
      frame[0] = kStartByte;
      frame[1] = static_cast<uint8_t>(FrameAssembler::kFirstVariableGroup + s.byte() % 0xC0);
      for (size_t i = 2; i < 13; ++i) frame[i] = s.byte();
      const uint16_t crc = frameCrc(frame, 13);
      frame[13] = crc & 0xFF;
      frame[14] = crc >> 8;
      if (op == 4) flipBit(frame, 2, s);
      stream.insert(stream.end(), frame.begin(), frame.end());
      expected.push_back({1, frame, op == 2});
    } else {  // announces more than a window holds; fills the window exactly
      Bytes frame = {kStartByte, static_cast<uint8_t>(s.byte() % FrameAssembler::kFirstVariableGroup),
                     static_cast<uint8_t>(250 + s.upTo(5)), s.byte(), s.byte()};
      while (frame.size() < static_cast<size_t>(FrameAssembler::kWindow)) frame.push_back(s.byte());
      stream.insert(stream.end(), frame.begin(), frame.end());
      ++oversized;
    }
  }

  bool pending = false;
  std::vector<Event> got = assemble(stream, seed, pending);
  std::vector<Event> frames;
  int abandoned = pending ? 1 : 0;
  for (auto& e : got) {
    if (e.what == 2) {
      check(e.bytes.size() == static_cast<size_t>(FrameAssembler::kWindow));
      ++abandoned;
    } else {
      frames.push_back(std::move(e));
    }
  }
  check(frames == expected);
  // An oversized frame still being collected at the end is neither completed nor abandoned yet.
  check(abandoned <= oversized && abandoned >= oversized - 1);
}

void raw(const uint8_t* data, size_t size) {
  const Bytes stream(data, data + size);
  bool pendingWhole = false, pendingCut = false;
  const auto whole = assemble(stream, 0, pendingWhole);
  const auto cut = assemble(stream, 0x9E3779B9u ^ static_cast<uint32_t>(size), pendingCut);
  check(whole == cut && pendingWhole == pendingCut);
  for (const auto& e : whole) {
    check(!e.bytes.empty() && e.bytes[0] == kStartByte);
    check(e.bytes.size() <= static_cast<size_t>(FrameAssembler::kWindow));
    if (e.what == 0) check(e.bytes.size() == e.bytes[2] + 7u && e.good == commandFrameCrcGood(e.bytes));
    if (e.what == 1) check(e.bytes.size() == kVariableFrameSize && e.good == variableFrameCrcGood(e.bytes));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] & 1)
    raw(data + 1, size - 1);
  else
    scripted(data + 1, size - 1);
  return 0;
}
