#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Bytes.h"
#include "sim/Personality.h"
#include "sim/Random.h"

namespace varmex::sim {

// The unit's operating stage, as sent in byte 0 of the status payload.
enum class Stage : uint8_t {
  Waiting = 0,
  Blowing = 1,
  GlowPlug = 2,
  Ignition = 3,
  Combustion = 4,
  Cooling = 5,
  Ventilation = 6,
  Pumping = 7,
  Locked = 8,
  Calibration = 9,
  TemperatureWait = 10,  // liquid heaters: burner off until the coolant cools down
};

// Fault codes the simulated unit raises.
namespace Fault {
constexpr int None = 0;
constexpr int Overheat = 1;
constexpr int NoIgnition = 10;
constexpr int NonIgnitionLocking = 23;
constexpr int FlameBreak = 26;
}  // namespace Fault

// The conditions at the moment a fault was raised: one black-box fault record.
struct FaultRecord {
  int code = 0;
  int stage = 0;
  int power = 0;
  uint32_t totalWorkSeconds = 0;
  uint32_t modeWorkSeconds = 0;
  double voltage = 0;
  int flame = 0;
  int liquid = 0;
  int overheat = 0;
  uint32_t flameBreaks = 0;
  uint32_t stageWorkSeconds = 0;
};

// What the black box counts over the unit's life.
struct Counters {
  uint32_t starts = 0;
  uint32_t startsWithoutFault = 0;
  uint32_t startsWithFault = 0;
  uint32_t firstAttempt = 0;
  uint32_t secondAttempt = 0;
  uint32_t noIgnition = 0;
  uint32_t powerBreaks = 0;
  uint32_t flameBreaks = 0;
  double workSeconds = 0;
  double waitSeconds = 0;
  std::array<double, 10> powerSeconds{};  // by power level 0..9
  std::array<double, 3> modeSeconds{};    // low, middle, high
  std::array<uint32_t, 3> modeStarts{};
  std::vector<FaultRecord> faults;  // oldest first
};

// The physics and the stage machine of a heater, advanced by tick(). Nothing here knows about frames.
class HeaterModel {
 public:
  HeaterModel(const Personality& personality, uint64_t seed);

  // Advances the model by `ms` milliseconds of simulated time.
  void tick(int ms);

  // Commands; each returns whether the unit accepted it in its present stage.
  bool start(int power);
  bool stop();
  bool ventilate();
  bool primePump();
  bool unlock();
  bool calibrate();
  void setWaterPump(bool on) { waterPump_ = on; }
  // Probability that an ignition attempt fails (and, per minute of combustion, that the flame breaks).
  void setFaultChance(double probability) { faultChance_ = probability; }
  // Minutes a run may last; 0 or 65535 for no limit.
  void setWorkTimeLimit(int minutes) { workTimeLimit_ = minutes; }
  // The black box holds `records` fault records from the unit's past (4 when not set), the older ones repeating
  // the pattern of the newer ones earlier in the unit's life.
  void setFaultHistory(size_t records);
  // Thermostat setpoint of the coolant, degrees.
  void setSetpoint(int degrees) { setpoint_ = degrees; }

  Stage stage() const { return stage_; }
  int power() const { return power_; }
  int faultCode() const { return fault_; }
  double flameTemperature() const { return flameReported_; }
  double liquidTemperature() const { return liquid_; }
  double overheatTemperature() const { return liquid_ + (burning() ? 6.0 : 2.0); }
  double boardTemperature() const { return board_; }
  double externalTemperature() const { return external_; }
  double voltage() const { return voltage_; }
  double fanSetpoint() const { return fanTarget_; }
  double fanMeasured() const { return fanReported_; }
  double fuelPumpHz() const { return pumpHz_; }
  int glowPercent() const { return glow_; }
  double runSeconds() const { return runSeconds_; }
  bool waterPump() const { return waterPump_; }
  const Counters& counters() const { return counters_; }
  double uptimeSeconds() const { return uptime_; }

  // A fault raised since the last call, once.
  std::optional<int> takeNewFault();

  // The status payload the unit sends (layout in Simulator.h).
  // `seconds` is the seconds-since-power-on field: the simulator counts it one per status frame.
  Bytes statusPayload(int seconds) const;

 private:
  bool startService(Stage service);
  void step(double dt);
  void updateStage(double dt);
  void updatePhysics(double dt);
  void enter(Stage stage);
  void raiseFault(int code);
  void endRun(bool withFault);
  bool burning() const { return stage_ == Stage::Ignition || stage_ == Stage::Combustion; }
  bool heating() const;

  const Personality& personality_;
  Random random_;
  Stage stage_ = Stage::Waiting;
  double stageSeconds_ = 0;
  int power_ = 5;
  int attempt_ = 0;
  bool ignitionFails_ = false;
  bool lockAfterCooling_ = false;
  int consecutiveNoIgnition_ = 0;
  int fault_ = Fault::None;
  std::optional<int> newFault_;
  double faultChance_ = 0;
  int workTimeLimit_ = 0;
  int setpoint_ = 70;
  bool waterPump_ = false;

  double ambient_ = 15;
  double flame_ = 15;
  double flameReported_ = 15;  // with the thermocouple's noise
  double liquid_ = 15;
  double board_ = 17;
  double external_ = 15;
  double voltage_ = 12.6;
  double fanTarget_ = 0;
  double fanMeasured_ = 0;
  double fanReported_ = 0;  // with the tachometer's jitter
  double pumpHz_ = 0;
  int glow_ = 0;
  double runSeconds_ = 0;
  double modeSeconds_ = 0;
  double uptime_ = 0;
  Counters counters_;
};

}  // namespace varmex::sim
