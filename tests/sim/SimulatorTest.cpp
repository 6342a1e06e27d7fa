/*
 * Drives Simulator directly, feeding tool frames and collecting takeOutput, to check each
 * personality's version answer, which line rates a unit hears, the timing and content of status
 * frames, and answers to variable frames. Status frames start only after the tool has sent
 * something, and a line that is closed and reopened waits for the tool again. The last test puts
 * the unit behind SimulatorPort on the virtual clock, where answers and status frames arrive as
 * receive events only while the port is open at a rate the unit hears.
 */
#include <gtest/gtest.h>

#include "core/VirtualEventLoop.h"
#include "sim/SimHelpers.h"
#include "sim/SimulatorPort.h"

using namespace varmex;
using namespace varmex::sim;
using namespace varmex::sim::test;

TEST(SimulatorVersion, EveryPersonalityAnswersTheProbeWithItsVersion) {
  struct Case {
    const char* name;
    const char* answer;
  } cases[] = {
      {"air", "AA 04 05 00 06 02 01 14 03 00 F4 9C"},
      {"liquid", "AA 04 05 00 06 06 02 00 04 00 44 2F"},
      {"liquid10", "AA 04 05 00 06 0A 01 03 02 00 A1 CC"},
      {"vario", "AA 04 05 00 06 15 00 03 01 00 6F 58"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Simulator sim(*findPersonality(c.name));
    Bytes probe;
    ASSERT_TRUE(parseHex("AA 03 00 00 06 5E BC", probe));
    sim.feed(probe);
    const Bytes out = sim.takeOutput();
    // The whole answer, checksum included, must match byte for byte.
    EXPECT_EQ(toHex(out), c.answer);
    EXPECT_EQ(out[1] & 1, 0) << "the tool drops frames whose sender has bit 0";
    EXPECT_GT(out[2], 4) << "the unpacked version form";
  }
}

TEST(SimulatorVersion, OffItsLineRateTheUnitHearsNothing) {
  Simulator sim(*findPersonality("liquid10"));  // a 9600-baud unit
  // At 9600, the unit does not hear 9300 and 9900, which are 300 away. It does hear 9580, only 20
  // away, and it hears a rate of 0.
  for (int rate : {2400, 2100, 9300, 9900}) {
    sim.setLineRate(rate);
    EXPECT_TRUE(ask(sim, Cmd::Version).empty()) << rate;
  }
  for (int rate : {9600, 9580, 0}) {
    sim.setLineRate(rate);
    EXPECT_EQ(ask(sim, Cmd::Version).size(), 1u) << rate;
  }
}

// With exactRate set, the unit must not hear rates even 1 away from 9340, such as 9339 and 9341.
TEST(SimulatorVersion, AUnitSetToAnExactRateHearsOnlyThatRate) {
  Personality custom = *findPersonality("liquid10");
  custom.lineRate = 9340;
  custom.exactRate = true;
  Simulator sim(custom);
  for (int rate : {9300, 9339, 9341, 9380, 9600}) {
    sim.setLineRate(rate);
    EXPECT_TRUE(ask(sim, Cmd::Version).empty()) << rate;
  }
  sim.setLineRate(9340);
  EXPECT_EQ(ask(sim, Cmd::Version).size(), 1u);
}

TEST(SimulatorStatus, StartsOnlyOnceTheToolSpeaksAndStopsWhenTheLineCloses) {
  Simulator sim(*findPersonality("air"));
  EXPECT_TRUE(statusFramesDuring(sim, 3000).empty());

  ask(sim, Cmd::Version);
  const auto frames = statusFramesDuring(sim, 5000);
  // Five frames in 5000 ms means one status frame a second.
  ASSERT_EQ(frames.size(), 5u);
  for (const auto& f : frames) {
    EXPECT_EQ(f[1], kStatusSender);
    // Byte 2 is the payload length. In the version answer AA 04 05 it is 5, matching the five
    // bytes between header and checksum. Status payloads are 21 bytes, indexes 0 to 20.
    EXPECT_EQ(f[2], 21);
  }

  // Closing and reopening the line resets the need for the tool to speak first.
  sim.setConnected(false);
  sim.setConnected(true);
  EXPECT_TRUE(statusFramesDuring(sim, 3000).empty()) << "a reopened line waits for the tool again";
}

// The seconds since power-on (payload bytes 19-20) are the chart's time axis: one second per status frame,
// however unevenly the serving loop's ticks fall.
TEST(SimulatorStatus, SecondsSincePowerOnStepByOnePerStatusFrame) {
  Simulator sim(*findPersonality("air"));
  // Time ticked before the probe still counts, so the first status frame must report 3 seconds.
  sim.tick(2980);
  ask(sim, Cmd::Version);
  std::vector<int> seconds;
  // The 12 ticks range from 1 ms to 1999 ms and add up to 9032 ms. Ten rounds are therefore about
  // 90 s, well over the 50 frames required. A 1999 ms tick spans nearly two seconds, yet each
  // frame must still step by exactly one.
  const int steps[] = {7, 993, 1013, 20, 980, 1999, 1, 999, 1040, 960, 20, 1000};
  for (int round = 0; round < 10; ++round)
    for (int ms : steps) {
      sim.tick(ms);
      for (const auto& f : framesIn(sim.takeOutput()))
        if (commandOf(f) == Cmd::Status) seconds.push_back(payloadOf(f)[19] * 256 + payloadOf(f)[20]);
    }
  ASSERT_GT(seconds.size(), 50u);
  EXPECT_EQ(seconds.front(), 3);
  for (size_t i = 1; i < seconds.size(); ++i) ASSERT_EQ(seconds[i], seconds[i - 1] + 1) << "frame " << i;
}

TEST(SimulatorStatus, IdleValuesLieInTheirRanges) {
  Simulator sim(*findPersonality("liquid"), 7);
  // Any tool frame starts the status stream, and here it is the link check.
  ask(sim, Cmd::LinkCheck);
  for (const auto& f : statusFramesDuring(sim, 20000)) {
    const Bytes p = payloadOf(f);
    EXPECT_EQ(p[0], static_cast<int>(Stage::Waiting));
    // The flame value is a signed 16-bit number, high byte first.
    const int flame = int16_t(p[2] << 8 | p[3]);
    EXPECT_GE(flame, 10);
    EXPECT_LE(flame, 20);
    EXPECT_GE(int8_t(p[4]), 10);  // coolant at room temperature
    EXPECT_LE(int8_t(p[4]), 20);
    // The range 124 to 128 decivolts is 12.4 to 12.8 V.
    const int decivolts = p[8] << 8 | p[9];
    EXPECT_GE(decivolts, 124);
    EXPECT_LE(decivolts, 128);
    EXPECT_EQ(p[11], 0) << "fan at rest";
    EXPECT_EQ(p[12] << 8 | p[13], 0) << "fuel pump at rest";
  }
}

TEST(SimulatorStatus, TheSameSeedGivesTheSameFrames) {
  auto run = [](uint64_t seed) {
    Simulator sim(*findPersonality("air"), seed);
    ask(sim, Cmd::Start);
    Bytes all;
    for (auto& f : statusFramesDuring(sim, 30000)) all.insert(all.end(), f.begin(), f.end());
    return all;
  };
  // Two runs with seed 3 must give identical bytes over 30 s of a start, while seed 4 must give
  // different ones.
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

TEST(SimulatorVariables, TheVariableUnitAnswersUbrWithItsSupplyVoltage) {
  Simulator sim(*findPersonality("vario"));
  sim.feed(buildVariableFrame("P", "UBR", 0x30, 0, 0));
  const Bytes out = sim.takeOutput();
  ASSERT_EQ(out.size(), kVariableFrameSize);
  EXPECT_TRUE(variableFrameCrcGood(out));
  // Bytes 1 to 4 of the answer carry back the group and name of the request.
  EXPECT_EQ(std::string(out.begin() + 1, out.begin() + 5), "PUBR");
  EXPECT_EQ(out[5] & 0x10, 0) << "a value, not a no-value answer";
  // The low three bits give the form passed to decodeVariableValue, and this answer uses form 7.
  EXPECT_EQ(out[5] & 7, 7);
  const double volts = decodeVariableValue(out[5] & 7, &out[9]);
  EXPECT_GT(volts, 12.0);
  EXPECT_LT(volts, 13.0);
}

TEST(SimulatorVariables, UnknownNamesGetANoValueAnswerAndCommandUnitsStaySilent) {
  Simulator vario(*findPersonality("vario"));
  vario.feed(buildVariableFrame("P", "XYZ", 0x30, 0, 0));
  const Bytes out = vario.takeOutput();
  ASSERT_EQ(out.size(), kVariableFrameSize);
  EXPECT_EQ(out[5] & 0x10, 0x10);

  Simulator air(*findPersonality("air"));
  air.feed(buildVariableFrame("P", "UBR", 0x30, 0, 0));
  // A unit that speaks command frames gives no answer at all to a variable frame.
  EXPECT_TRUE(air.takeOutput().empty());
}

TEST(SimulatorVariables, CountersAndPowerLevelsAnswerByNameAndAddress) {
  Simulator sim(*findPersonality("vario"));
  auto read = [&](const char* group, const char* name, uint32_t address) {
    sim.feed(buildVariableFrame(group, name, 0x30, address, 0));
    const Bytes out = sim.takeOutput();
    EXPECT_EQ(out.size(), kVariableFrameSize);
    // The address comes back in bytes 6 and 7, low byte first.
    EXPECT_EQ(out[6] | out[7] << 8, static_cast<int>(address)) << "the address comes back";
    return out;
  };
  const Counters& c = sim.model().counters();
  EXPECT_EQ(decodeVariableValue(5, &read("M", "SCA", 0)[9]), c.starts);
  EXPECT_EQ(decodeVariableValue(5, &read("M", "WTS", 4)[9]), static_cast<uint32_t>(c.powerSeconds[4]));
  // Asking for power level 10 must get the no-value flag.
  EXPECT_EQ(read("M", "WTS", 10)[5] & 0x10, 0x10) << "no such power level";
  const Bytes cyc = read("P", "Cyc", 3);
  EXPECT_EQ(cyc[11], 0);  // first level
  EXPECT_EQ(cyc[12], 9);  // last level
  const Bytes idh = read("P", "IDH", 0);
  // Bytes 9 and 10 hold the product code, low byte first.
  EXPECT_EQ(idh[9] | idh[10] << 8, 0x1503);  // product code in the low 16 bits
}

TEST(SimulatorPortTest, AnswersAndStatusArriveAsReceiveEventsOnTheVirtualClock) {
  VirtualEventLoop loop;
  Simulator sim(*findPersonality("air"));
  SimulatorPort port(sim, loop);
  Bytes received;
  port.setReceiveHandler([&](int count) {
    const Bytes chunk = port.Read(count);
    received.insert(received.end(), chunk.begin(), chunk.end());
  });
  // Writing before Open must throw PortError.
  EXPECT_THROW(port.Write(toolFrame(Cmd::Version)), PortError);

  port.Open();
  port.Write(toolFrame(Cmd::Version));
  // Processing events without advancing the clock is enough to deliver the answer, since an
  // unpaced port answers in no virtual time.
  loop.processEvents();
  ASSERT_EQ(framesIn(received).size(), 1u) << "the answer comes at once";

  loop.advance(3000);
  auto frames = framesIn(received);
  // 3000 ms of virtual time must bring exactly three status frames.
  EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](auto& f) { return commandOf(f) == Cmd::Status; }), 3);

  port.Close();
  received.clear();
  loop.advance(3000);
  // After Close, nothing arrives even though virtual time passes.
  EXPECT_TRUE(received.empty());

  port.setBaudRate(9600);  // not this unit's rate
  port.Open();
  // After a reopen, status frames wait for the tool, so silence here means the unit did not hear
  // the probe at 9600.
  port.Write(toolFrame(Cmd::Version));
  loop.advance(3000);
  EXPECT_TRUE(received.empty());
}
