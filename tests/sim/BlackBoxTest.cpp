/*
 * Tests the simulator's black-box answers: the statistics frame, fault records read in steps of
 * 17, raw memory reads and the fault log read through variable frames. entry scans 8-byte id/value
 * pairs from payload byte 1 and keeps the last match, so a duplicated id yields its final value.
 */
#include <gtest/gtest.h>

#include "sim/BlackBox.h"
#include "sim/SimHelpers.h"

using namespace varmex;
using namespace varmex::sim;
using namespace varmex::sim::test;

namespace {

// The value of the last statistic entry with `id`, as the report looks it up (entries from payload byte 1).
std::optional<int32_t> entry(const Bytes& payload, uint32_t id) {
  std::optional<int32_t> value;
  // The loop stops once fewer than 8 bytes remain, so a partial entry at the end is ignored.
  for (size_t at = 1; at + 8 <= payload.size(); at += 8) {
    // Both the id and the value are big-endian 32-bit numbers. Casting the value to int32_t brings
    // negative values back signed.
    const uint32_t eid = payload[at] << 24 | payload[at + 1] << 16 | payload[at + 2] << 8 | payload[at + 3];
    if (eid == id)
      value = int32_t(payload[at + 4] << 24 | payload[at + 5] << 16 | payload[at + 6] << 8 | payload[at + 7]);
  }
  return value;
}

}  // namespace

TEST(SimulatorBlackBox, StatisticsFillTheLongestFrameTheToolAccepts) {
  Simulator sim(*findPersonality("air"));
  const auto answer = ask(sim, Cmd::Statistics, {3});
  ASSERT_EQ(answer.size(), 1u);
  const Bytes p = payloadOf(answer[0]);
  EXPECT_EQ(answer[0].size(), 256u);
  EXPECT_EQ(p[0], 3);
  const Counters& c = sim.model().counters();
  EXPECT_EQ(entry(p, StatId::Starts), 137);
  EXPECT_EQ(entry(p, StatId::WorkTime), static_cast<int32_t>(c.workSeconds));
  EXPECT_EQ(entry(p, StatId::HighMode), static_cast<int32_t>(c.modeSeconds[2]));
  // The power-time ids run on from PowerTimeFirst, so +9 is the counter at index 9 of
  // powerSeconds.
  EXPECT_EQ(entry(p, StatId::PowerTimeFirst + 9), static_cast<int32_t>(c.powerSeconds[9]));
}

TEST(SimulatorBlackBox, FaultRecordsCarryTheMarkerUntilTheyEnd) {
  Simulator sim(*findPersonality("air"));
  const size_t records = sim.model().counters().faults.size();
  std::vector<int> codes;
  // Record n is asked for at address 17 x n with length 17. The search ends at the first answer
  // without 0xFA in payload byte 4, and it fails if more records turn up than the model holds.
  for (int address = 0;; address += 17) {
    const auto answer = ask(sim, Cmd::FaultRecord, {3, uint8_t(address >> 8), uint8_t(address), 0, 17});
    ASSERT_EQ(answer.size(), 1u);
    const Bytes p = payloadOf(answer[0]);
    ASSERT_GE(p.size(), 5u);
    if (p[4] != 0xFA) break;  // where the tool looks for the marker
    codes.push_back(*entry(p, StatId::FaultCode));
    ASSERT_LE(codes.size(), records);
  }
  EXPECT_EQ(codes, (std::vector<int>{Fault::Overheat, Fault::NoIgnition, Fault::FlameBreak, Fault::NoIgnition}))
      << "newest first";
}

TEST(SimulatorBlackBox, MemoryReadsGiveTheProfileDrivenKind) {
  Simulator sim(*findPersonality("liquid"));
  // The answer is two leading bytes followed by the memory contents.
  const auto answer = ask(sim, Cmd::MemoryRead, {0, 0, 64});
  ASSERT_EQ(answer.size(), 1u);
  const Bytes p = payloadOf(answer[0]);
  ASSERT_EQ(p.size(), 2u + kMemorySize);
  EXPECT_EQ(p[2 + 2], kMemoryBlackBoxKind);
  EXPECT_EQ(p[2 + 4] << 24 | p[2 + 5] << 16 | p[2 + 6] << 8 | p[2 + 7], 137) << "starts at address 4";

  // Reading from address 60 leaves only 4 bytes of the 64-byte memory. Payload byte 1 repeats the
  // start address.
  const Bytes tail = payloadOf(ask(sim, Cmd::MemoryRead, {0, 60, 64})[0]);
  EXPECT_EQ(tail.size(), 2u + 4u) << "a read past the end is cut at the end of memory";
  EXPECT_EQ(tail[1], 60);
}

TEST(SimulatorBlackBox, TheVariableFaultLogIsReadInPairsUpToTheEndFlag) {
  Simulator sim(*findPersonality("vario"));
  std::vector<std::string> names;
  // Each log entry takes two reads at consecutive addresses. The name is in bytes 9..11 of the
  // first answer, and bit 0x08 of byte 5 in the second answer marks the last entry.
  for (uint32_t address = 0; address < 200; address += 2) {
    sim.feed(buildVariableFrame("M", "BBx", 0x30, address, 0));
    const Bytes w1 = sim.takeOutput();
    sim.feed(buildVariableFrame("M", "BBx", 0x30, address + 1, 0));
    const Bytes w2 = sim.takeOutput();
    ASSERT_EQ(w1.size(), kVariableFrameSize);
    ASSERT_EQ(w2.size(), kVariableFrameSize);
    names.emplace_back(w1.begin() + 9, w1.begin() + 12);
    if (w2[5] & 0x08) break;
  }
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "CdF");
  EXPECT_EQ(names.back(), "End");
  EXPECT_EQ(std::count(names.begin(), names.end(), "CdF"), 4);
}

TEST(SimulatorBlackBox, TheFaultHistoryCanHoldMoreRecordsNewestFirst) {
  Simulator sim(*findPersonality("air"));
  sim.setFaultHistory(9);
  std::vector<int> codes;
  for (int record = 0; record < 12; ++record) {
    // 17 x record stays within the low address byte for records 0..11, at most 187.
    const Bytes p = payloadOf(ask(sim, Cmd::FaultRecord, {3, 0, static_cast<uint8_t>(17 * record), 0, 17})[0]);
    if (p[4] != StatId::RecordMarker) break;
    codes.push_back(*entry(p, StatId::FaultCode));
  }
  EXPECT_EQ(codes, (std::vector<int>{1, 10, 26, 10, 1, 10, 26, 10, 1}))
      << "the newest four as the unit comes, then the same pattern further back";
}

TEST(SimulatorBlackBox, AFiveRecordLogHoldsFortyEntriesBeforeItsEnd) {
  Simulator sim(*findPersonality("vario"));
  sim.setFaultHistory(5);
  const auto log = variableFaultLog(sim.model().counters(), false);
  // 41 = 5 x 8 + 1: eight entries for each of the five records, then the End entry.
  ASSERT_EQ(log.size(), 41u);
  EXPECT_EQ(log[4].name, "TSt");
  EXPECT_EQ(log.back().name, "End");
}
