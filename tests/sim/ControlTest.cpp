/*
 * Drives the simulator through start and stop, refused commands, failed ignitions and locking. It
 * also covers reads and writes of the settings, the work time, the limits and the nominal voltage.
 * Stages are read from the status frames, and stagesDuring merges repeats so a sequence compares
 * the same at any frame rate. Answers are checked byte by byte or by the prefix of their hex text.
 */
#include <gtest/gtest.h>

#include "sim/SimHelpers.h"

using namespace varmex;
using namespace varmex::sim;
using namespace varmex::sim::test;

namespace {

// The stage is payload byte 0 of a status frame.
Stage stageOf(const Bytes& status) { return static_cast<Stage>(payloadOf(status)[0]); }

// Runs the unit for `ms` and returns the stages its status frames reported, without repeats.
std::vector<Stage> stagesDuring(Simulator& sim, int ms) {
  std::vector<Stage> stages;
  for (const auto& f : statusFramesDuring(sim, ms))
    if (stages.empty() || stages.back() != stageOf(f)) stages.push_back(stageOf(f));
  return stages;
}

}  // namespace

TEST(SimulatorControl, StartRunsThroughTheStagesAndStopCoolsDown) {
  Simulator sim(*findPersonality("air"));
  // Start with payload 6 is acknowledged with 1, and the 6 shows up later as the power level in
  // status byte 1.
  const auto ack = ask(sim, Cmd::Start, {6});
  ASSERT_EQ(ack.size(), 1u);
  EXPECT_EQ(payloadOf(ack[0]), Bytes{1});

  EXPECT_EQ(stagesDuring(sim, 30000),
            (std::vector<Stage>{Stage::Blowing, Stage::GlowPlug, Stage::Ignition, Stage::Combustion}));
  const Bytes running = payloadOf(statusFramesDuring(sim, 1000).back());
  EXPECT_EQ(running[1], 6) << "power level from the start command";
  // The flame is a signed big-endian 16-bit value in bytes 2 and 3.
  EXPECT_GT(int16_t(running[2] << 8 | running[3]), 300) << "flame";
  // Fan speed in byte 11 follows 30 + 7 x power, which is 72 at level 6, within 3 either way.
  EXPECT_NEAR(running[11], 30 + 7 * 6, 3) << "fan follows the power";
  EXPECT_EQ(running[12] << 8 | running[13], 350) << "fuel pump 3.5 Hz";
  EXPECT_LT(running[8] << 8 | running[9], 126) << "the fan loads the battery";

  ask(sim, Cmd::Stop);
  EXPECT_EQ(stagesDuring(sim, 40000), (std::vector<Stage>{Stage::Cooling, Stage::Waiting}));
  const Bytes idle = payloadOf(statusFramesDuring(sim, 1000).back());
  EXPECT_LT(int16_t(idle[2] << 8 | idle[3]), 60);
  EXPECT_EQ(sim.model().counters().startsWithoutFault, 130u);  // 129 in the history, one more now
}

TEST(SimulatorControl, CommandsOutOfTurnAreRefused) {
  Simulator sim(*findPersonality("air"));
  EXPECT_EQ(payloadOf(ask(sim, Cmd::Stop)[0]), Bytes{0}) << "nothing to stop";
  EXPECT_EQ(payloadOf(ask(sim, Cmd::Unlock)[0]), Bytes{0}) << "not locked";
  ask(sim, Cmd::Start);
  EXPECT_EQ(payloadOf(ask(sim, Cmd::PrimePump)[0]), Bytes{0}) << "no priming while heating";
  // A refused command is answered with payload 0.
  EXPECT_EQ(ask(sim, 0x77).size(), 0u) << "unknown commands go unanswered";
}

TEST(SimulatorControl, FailedIgnitionsRaiseFaultsAndLockTheUnitUntilUnlocked) {
  Simulator sim(*findPersonality("air"));
  sim.setFaultChance(1.0);
  ask(sim, Cmd::LinkCheck);
  std::vector<int> faults;
  // runFor advances the simulator in 20 ms ticks and collects the first payload byte of every
  // FaultReport frame.
  auto runFor = [&](int ms) {
    for (int t = 0; t < ms; t += 20) {
      sim.tick(20);
      for (auto& f : framesIn(sim.takeOutput()))
        if (commandOf(f) == Cmd::FaultReport) faults.push_back(payloadOf(f)[0]);
    }
  };
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(payloadOf(ask(sim, Cmd::Start)[0]), Bytes{1}) << run;
    runFor(60000);
  }
  // The third failed start reports the locking fault and puts the unit in Locked. Start is then
  // refused until Unlock returns the unit to Waiting.
  EXPECT_EQ(faults, (std::vector<int>{Fault::NoIgnition, Fault::NoIgnition, Fault::NonIgnitionLocking}));
  EXPECT_EQ(sim.model().stage(), Stage::Locked);
  EXPECT_EQ(payloadOf(ask(sim, Cmd::Start)[0]), Bytes{0});
  EXPECT_EQ(payloadOf(ask(sim, Cmd::Unlock)[0]), Bytes{1});
  EXPECT_EQ(sim.model().stage(), Stage::Waiting);
  // The four records already present plus one for each of the three faults.
  EXPECT_EQ(sim.model().counters().faults.size(), 4u + 3u);
}

TEST(SimulatorControl, LiquidHeaterHoldsItsSetpointInTemperatureWait) {
  Simulator sim(*findPersonality("liquid"));
  // Settings byte 0 is the setpoint. At 40 the unit reaches TemperatureWait within the four
  // minutes and stays below 46.
  ask(sim, Cmd::Settings, {40, 2, 1, 0, 40});  // setpoint 40 degrees
  ask(sim, Cmd::Start);
  const auto stages = stagesDuring(sim, 240000);
  EXPECT_NE(std::find(stages.begin(), stages.end(), Stage::TemperatureWait), stages.end());
  EXPECT_LT(sim.model().liquidTemperature(), 46);
}

TEST(SimulatorSettings, AnswersCarrySenderBit2AndWritesAreKept) {
  Simulator sim(*findPersonality("liquid"));
  auto answer = ask(sim, Cmd::Settings);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0][1], kAnswerSender);
  EXPECT_EQ(payloadOf(answer[0]), (Bytes{70, 2, 1, 0, 40}));

  // A written block is returned in the answer and kept for later reads.
  answer = ask(sim, Cmd::Settings, {60, 0, 0, 1, 35});
  EXPECT_EQ(payloadOf(answer[0]), (Bytes{60, 0, 0, 1, 35})) << "the write is answered with the new block";
  EXPECT_EQ(payloadOf(ask(sim, Cmd::Settings)[0]), (Bytes{60, 0, 0, 1, 35}));
}

TEST(SimulatorSettings, WorkTimeOnlyForProductTypes6And10) {
  Simulator liquid(*findPersonality("liquid"));
  auto answer = ask(liquid, Cmd::WorkTime);
  ASSERT_EQ(answer.size(), 1u);
  // In the hex text, byte 2 is the payload length and bytes 3 and 4 are the command. The payload
  // 00 28 is a work time of 40.
  EXPECT_EQ(toHex(answer[0]).substr(0, 20), "AA 04 02 00 02 00 28");
  answer = ask(liquid, Cmd::WorkTime, {0xFF, 0xFF});
  EXPECT_EQ(payloadOf(answer[0]), (Bytes{0xFF, 0xFF}));
  // The start button of these types carries the work time as its payload.
  ask(liquid, Cmd::Start, {0, 90});
  EXPECT_EQ(liquid.workTimeMinutes(), 90);

  Simulator air(*findPersonality("air"));
  // An air unit leaves the work-time command unanswered.
  EXPECT_TRUE(ask(air, Cmd::WorkTime).empty());
}

TEST(SimulatorSettings, LimitsAndNominalVoltageAreReadAndWritten) {
  struct Case {
    uint16_t command;
    Bytes write;
    const char* readBefore;
  } cases[] = {
      {Cmd::Hysteresis, {3, 4}, "AA 04 02 01 21 02 05"},
      {Cmd::MinVoltage, {0x25, 0x1C, 0x00, 0x14}, "AA 04 04 01 20 29 04 00 14"},
      {Cmd::MaxVoltage, {0x79, 0x18, 0x00, 0x1E}, "AA 04 04 01 22 3E 80 00 14"},
      {Cmd::Pressure, {2}, "AA 04 01 01 23 01"},
      {Cmd::NominalVoltage, {17, 0, 24}, "AA 04 03 04 04 11 00 0C"},
  };
  Simulator sim(*findPersonality("air"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Nominal voltage is read with 17 in the request, and its write also starts with 17. The other
    // commands are read with an empty payload.
    const Bytes readRequest = c.command == Cmd::NominalVoltage ? Bytes{17} : Bytes{};
    auto answer = ask(sim, c.command, readRequest);
    ASSERT_EQ(answer.size(), 1u);
    // Only the prefix of the hex text is compared, so the bytes after it are not checked.
    EXPECT_EQ(toHex(answer[0]).substr(0, std::string(c.readBefore).size()), c.readBefore);
    answer = ask(sim, c.command, c.write);
    EXPECT_EQ(payloadOf(answer[0]), c.write);
    EXPECT_EQ(payloadOf(ask(sim, c.command, readRequest)[0]), c.write);
  }
  // ConfigMode with payload 1 gets no answer.
  EXPECT_TRUE(ask(sim, Cmd::ConfigMode, {1}).empty());
}
