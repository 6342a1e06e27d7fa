/*
 * Simulates a heater control unit in slices of simulated time. tick() splits elapsed time into
 * steps of at most 0.1 s, and each step first runs the stage machine (updateStage) and then the
 * physical quantities (updatePhysics), so the physics always works from the stage just entered.
 * Commands change the stage only from stages that allow them, and every change goes through
 * enter(), which restarts the stage timer. Faults go into the black-box counters through
 * raiseFault and reach the caller once through takeNewFault. statusPayload packs the current state
 * into the status answer.
 */
#include "sim/HeaterModel.h"

#include <algorithm>
#include <cmath>

namespace varmex::sim {

namespace {

// Stage timings, seconds. Shorter than a real unit's so a demo shows a whole start in half a minute.
constexpr double kBlowing = 4;
constexpr double kGlowPlug = 6;
// Each ignition attempt may last this long; when the first attempt runs out, the unit goes back to
// blowing for a second one.
constexpr double kIgnitionLimit = 12;
constexpr double kFlameConfirm = 3;  // the flame must hold this long before the unit calls it burning
// Cooling lasts at least this long and also waits until the flame has dropped below kFlameGone.
constexpr double kCoolingMinimum = 10;
constexpr double kPumping = 15;
constexpr double kCalibration = 5;
// The flame temperature that ignition must reach; cooling and temperature wait treat the flame as
// out below kFlameGone.
constexpr double kFlameDetected = 100;
constexpr double kFlameGone = 60;
// The largest slice, in seconds, that tick() advances in one step.
constexpr double kMaxStep = 0.1;

// A first-order lag. It moves the value the fraction dt/tau of the way to the target, capped at
// the whole gap so that a long step never overshoots. For example, 15 towards 320 with dt 0.1 and
// tau 3 gives 15 + 305 / 30 ≈ 25.2.
double approach(double value, double target, double dt, double tau) {
  return value + (target - value) * std::min(1.0, dt / tau);
}

// Rounds to the nearest integer and clamps to [lo, hi]. Despite the name, it also serves 16-bit
// fields.
int clampByte(double v, int lo, int hi) { return static_cast<int>(std::clamp(std::lround(v), long(lo), long(hi))); }

// Writes high byte first. For example, 1260 becomes 0x04 0xEC.
void putWord(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  b.push_back(static_cast<uint8_t>(v & 0xFF));
}

// A used unit: the black box already holds some history when the simulator starts.
Counters initialHistory(const Personality& p) {
  Counters c;
  c.starts = 137;
  c.startsWithoutFault = 129;
  c.startsWithFault = 8;
  c.firstAttempt = 120;
  c.secondAttempt = 9;
  c.noIgnition = 5;
  c.powerBreaks = 2;
  c.flameBreaks = 3;
  c.workSeconds = 412345;
  c.waitSeconds = 53210;
  c.powerSeconds = {1200, 20500, 31000, 45000, 52000, 61000, 70000, 58000, 44000, 29645};
  c.modeSeconds = {150000, 180000, 82345};
  c.modeStarts = {40, 60, 37};
  // The past records carry a voltage 2 % above nominal. Air heaters record 0 for the liquid and
  // overheat fields.
  const double volts = p.nominalVoltage * 1.02;
  c.faults = {
      {Fault::NoIgnition, 3, 5, 398000, 1200, volts, 41, p.liquid ? 12 : 0, p.liquid ? 14 : 0, 2},
      {Fault::FlameBreak, 4, 7, 401230, 3100, volts - 0.4, 212, p.liquid ? 55 : 0, p.liquid ? 61 : 0, 3},
      {Fault::NoIgnition, 3, 3, 405800, 40, volts + 0.1, 38, p.liquid ? 9 : 0, p.liquid ? 11 : 0, 3},
      {Fault::Overheat, 4, 9, 410020, 2400, volts, 466, p.liquid ? 96 : 0, p.liquid ? 104 : 0, 3},
  };
  // One entry per record above, applied by index.
  const uint32_t stageSeconds[] = {52, 1873, 38, 905};
  for (size_t i = 0; i < c.faults.size(); ++i) c.faults[i].stageWorkSeconds = stageSeconds[i];
  return c;
}

}  // namespace

HeaterModel::HeaterModel(const Personality& personality, uint64_t seed)
    : personality_(personality), random_(seed), counters_(initialHistory(personality)) {
  // The unit starts at rest voltage, for example 12.6 V for a 12 V unit.
  voltage_ = personality.nominalVoltage * 1.05;
  power_ = personality.liquid ? 7 : 5;  // the level a start without one runs at
}

// Only the fault list is replaced; every other counter keeps its value. A count of 0 leaves the
// list empty.
void HeaterModel::setFaultHistory(size_t records) {
  const std::vector<FaultRecord> pattern = initialHistory(personality_).faults;
  auto& faults = counters_.faults;
  faults.clear();
  // The newest records keep the pattern's times; each earlier round lies 30 000 seconds further back.
  for (size_t i = 0; i < records; ++i) {
    const size_t back = records - 1 - i;  // 0 for the newest
    // The newest records take the pattern in order, and older ones wrap around it. For example,
    // with 6 records and a 4-entry pattern, the list holds entries 2, 3, 0, 1, 2, 3, and the first
    // two are moved 30 000 s earlier.
    FaultRecord r = pattern[pattern.size() - 1 - back % pattern.size()];
    const uint32_t earlier = static_cast<uint32_t>(back / pattern.size()) * 30000;
    // Keeps the time from wrapping below zero when many rounds are requested.
    r.totalWorkSeconds = r.totalWorkSeconds > earlier ? r.totalWorkSeconds - earlier : 0;
    faults.push_back(r);
  }
}

// For example, 250 ms runs steps of 0.1, 0.1 and 0.05 s. The tolerance stops rounding leftovers
// from adding a tiny extra step. Zero or negative ms does nothing.
void HeaterModel::tick(int ms) {
  double left = ms / 1000.0;
  while (left > 1e-9) {
    const double dt = std::min(left, kMaxStep);
    step(dt);
    left -= dt;
  }
}

void HeaterModel::step(double dt) {
  uptime_ += dt;
  stageSeconds_ += dt;
  updateStage(dt);
  updatePhysics(dt);
}

bool HeaterModel::heating() const {
  switch (stage_) {
    case Stage::Blowing:
    case Stage::GlowPlug:
    case Stage::Ignition:
    case Stage::Combustion:
    case Stage::TemperatureWait:
      return true;
    default:
      return false;
  }
}

// Whether an ignition attempt fails is drawn once, on entry. A failing attempt therefore stays
// failed, with the flame held at ambient, until it runs out.
void HeaterModel::enter(Stage stage) {
  stage_ = stage;
  stageSeconds_ = 0;
  if (stage == Stage::Ignition) ignitionFails_ = random_.chance(faultChance_);
}

// Callers raise the fault before entering Cooling, so the record holds the stage in which the
// fault happened. The flame-break count rises before the snapshot, so the record includes this
// break. fault_ stays set until the next start or unlock.
void HeaterModel::raiseFault(int code) {
  fault_ = code;
  newFault_ = code;
  if (code == Fault::FlameBreak) ++counters_.flameBreaks;
  FaultRecord r;
  r.code = code;
  r.stage = static_cast<int>(stage_);
  r.power = power_;
  r.totalWorkSeconds = static_cast<uint32_t>(counters_.workSeconds);
  r.modeWorkSeconds = static_cast<uint32_t>(modeSeconds_);
  r.voltage = voltage_;
  r.flame = static_cast<int>(std::lround(flame_));
  r.liquid = personality_.liquid ? static_cast<int>(std::lround(liquid_)) : 0;
  r.overheat = personality_.liquid ? static_cast<int>(std::lround(overheatTemperature())) : 0;
  r.flameBreaks = counters_.flameBreaks;
  r.stageWorkSeconds = static_cast<uint32_t>(stageSeconds_);
  counters_.faults.push_back(r);
}

void HeaterModel::endRun(bool withFault) {
  if (withFault)
    ++counters_.startsWithFault;
  else
    ++counters_.startsWithoutFault;
}

// Hands a fault out once. A second fault raised before this call replaces the first.
std::optional<int> HeaterModel::takeNewFault() {
  auto f = newFault_;
  newFault_.reset();
  return f;
}

bool HeaterModel::start(int power) {
  if (stage_ == Stage::Locked) return false;
  // An accepted no-op while a run is in progress; the power level is left unchanged.
  if (heating()) return true;
  if (stage_ != Stage::Waiting && stage_ != Stage::Ventilation) return false;
  // The power level is clamped to 1-9. Levels 1-3, 4-6 and 7-9 fall into the low, middle and high
  // buckets; for example, power 5 counts in bucket 1.
  power_ = std::clamp(power, 1, 9);
  attempt_ = 1;
  fault_ = Fault::None;
  runSeconds_ = 0;
  modeSeconds_ = 0;
  ++counters_.starts;
  ++counters_.modeStarts[power_ <= 3 ? 0 : power_ <= 6 ? 1 : 2];
  enter(Stage::Blowing);
  return true;
}

bool HeaterModel::stop() {
  switch (stage_) {
    case Stage::Blowing:
    case Stage::GlowPlug:
    case Stage::Ignition:
    case Stage::Combustion:
    case Stage::TemperatureWait:
      // Only a run that reached combustion counts as fault-free. A stop during blowing, glow plug
      // or ignition is counted in neither total.
      if (stage_ == Stage::Combustion || stage_ == Stage::TemperatureWait) endRun(false);
      enter(Stage::Cooling);
      return true;
    case Stage::Ventilation:
    case Stage::Pumping:
    case Stage::Calibration:
      enter(Stage::Waiting);
      return true;
    // Waiting, Locked and Cooling refuse the stop.
    default:
      return false;
  }
}

// Ventilation, pumping and calibration are services of an idle unit.
bool HeaterModel::startService(Stage service) {
  if (stage_ != Stage::Waiting) return false;
  enter(service);
  return true;
}

bool HeaterModel::ventilate() { return startService(Stage::Ventilation); }
bool HeaterModel::primePump() { return startService(Stage::Pumping); }
bool HeaterModel::calibrate() { return startService(Stage::Calibration); }

bool HeaterModel::unlock() {
  if (stage_ != Stage::Locked) return false;
  // The failure streak is cleared, so locking again takes three more failed starts.
  consecutiveNoIgnition_ = 0;
  fault_ = Fault::None;
  enter(Stage::Waiting);
  return true;
}

void HeaterModel::updateStage(double dt) {
  if (heating()) runSeconds_ += dt;
  switch (stage_) {
    case Stage::Blowing:
      if (stageSeconds_ >= kBlowing) enter(Stage::GlowPlug);
      break;
    case Stage::GlowPlug:
      if (stageSeconds_ >= kGlowPlug) enter(Stage::Ignition);
      break;
    case Stage::Ignition:
      // Ignition succeeds only if the attempt was not drawn to fail, the flame has reached
      // kFlameDetected, and at least kFlameConfirm seconds have passed. The success is counted
      // under the attempt that achieved it.
      if (!ignitionFails_ && flame_ >= kFlameDetected && stageSeconds_ >= kFlameConfirm) {
        ++(attempt_ == 1 ? counters_.firstAttempt : counters_.secondAttempt);
        consecutiveNoIgnition_ = 0;
        enter(Stage::Combustion);
      } else if (stageSeconds_ >= kIgnitionLimit) {
        if (attempt_ == 1) {
          // The second attempt goes through blowing and the glow plug again.
          attempt_ = 2;
          enter(Stage::Blowing);
        } else {
          ++counters_.noIgnition;
          endRun(true);
          // Three failed starts in a row lock the unit until it is unlocked.
          lockAfterCooling_ = ++consecutiveNoIgnition_ >= 3;
          raiseFault(lockAfterCooling_ ? Fault::NonIgnitionLocking : Fault::NoIgnition);
          enter(Stage::Cooling);
        }
      }
      break;
    case Stage::Combustion: {
      counters_.workSeconds += dt;
      counters_.powerSeconds[power_] += dt;
      counters_.modeSeconds[power_ <= 3 ? 0 : power_ <= 6 ? 1 : 2] += dt;
      modeSeconds_ += dt;
      // A limit of 0 or 0xFFFF means the run has no time limit.
      const bool limited = workTimeLimit_ > 0 && workTimeLimit_ != 0xFFFF;
      // The per-minute chance is scaled to the slice. For example, 0.06 per minute over a 0.1 s
      // step gives 0.0001. Only the first matching check below acts in each step.
      if (random_.chance(faultChance_ * dt / 60.0)) {
        endRun(true);
        raiseFault(Fault::FlameBreak);
        enter(Stage::Cooling);
      } else if (personality_.liquid && overheatTemperature() >= 100) {
        endRun(true);
        raiseFault(Fault::Overheat);
        enter(Stage::Cooling);
      } else if (limited && runSeconds_ >= workTimeLimit_ * 60.0) {
        endRun(false);
        enter(Stage::Cooling);
      } else if (personality_.liquid && liquid_ >= setpoint_) {
        enter(Stage::TemperatureWait);
      }
      break;
    }
    case Stage::TemperatureWait:
      counters_.waitSeconds += dt;
      // Reignites through the glow plug, skipping blowing, once the coolant is 10 degrees below
      // the setpoint (60 for a setpoint of 70) and the flame is below kFlameGone.
      if (liquid_ <= setpoint_ - 10 && flame_ < kFlameGone) enter(Stage::GlowPlug);
      break;
    case Stage::Cooling:
      if (stageSeconds_ >= kCoolingMinimum && flame_ < kFlameGone) {
        // The lock requested at the third failed start takes effect only after cooling ends, and
        // the flag is cleared.
        enter(lockAfterCooling_ ? Stage::Locked : Stage::Waiting);
        lockAfterCooling_ = false;
      }
      break;
    case Stage::Pumping:
      if (stageSeconds_ >= kPumping) enter(Stage::Waiting);
      break;
    case Stage::Calibration:
      if (stageSeconds_ >= kCalibration) enter(Stage::Waiting);
      break;
    default:
      break;
  }
}

void HeaterModel::updatePhysics(double dt) {
  switch (stage_) {
    case Stage::Blowing:
      fanTarget_ = 60;
      break;
    case Stage::GlowPlug:
      fanTarget_ = 20;
      break;
    case Stage::Ignition:
      fanTarget_ = 30;
      break;
    case Stage::Combustion:
      // For example, power 5 gives a fan target of 65 rev/s.
      fanTarget_ = 30 + 7 * power_;
      break;
    case Stage::Cooling:
      fanTarget_ = 60;
      break;
    case Stage::Ventilation:
      fanTarget_ = 50;
      break;
    case Stage::Calibration:
      fanTarget_ = 40;
      break;
    case Stage::TemperatureWait:
      fanTarget_ = 15;
      break;
    default:
      fanTarget_ = 0;
      break;
  }
  fanMeasured_ = std::max(0.0, approach(fanMeasured_, fanTarget_, dt, 1.2));
  // Jitter is added only while the fan turns faster than 1 rev/s, so a stopped fan reads its
  // lagged value without jitter.
  fanReported_ = fanMeasured_ > 1 ? std::max(0.0, fanMeasured_ + random_.noise(0.6)) : fanMeasured_;

  switch (stage_) {
    case Stage::Ignition:
      pumpHz_ = 1.2;
      break;
    case Stage::Combustion:
      // For example, power 5 gives 3.05 Hz.
      pumpHz_ = 0.8 + 0.45 * power_;
      break;
    case Stage::Pumping:
      pumpHz_ = 5.0;
      break;
    default:
      pumpHz_ = 0;
      break;
  }
  // The glow plug runs at 100 % in its own stage and at 80 % during the first 6 s of ignition.
  glow_ = stage_ == Stage::GlowPlug ? 100 : (stage_ == Stage::Ignition && stageSeconds_ < 6) ? 80 : 0;

  double flameTarget = ambient_;
  if (stage_ == Stage::Ignition && !ignitionFails_) flameTarget = 320;
  if (stage_ == Stage::Combustion) flameTarget = 180 + 40 * power_;
  // The flame heats with tau 3 s and cools with tau 8 s. For example, power 5 in combustion aims
  // at 380 degrees.
  flame_ = approach(flame_, flameTarget, dt, flameTarget > flame_ ? 3.0 : 8.0);
  flameReported_ = flame_ + random_.noise(burning() ? 2.0 : 0.4);

  if (personality_.liquid) {
    // The coolant rises linearly while burning, capped at 110. Otherwise it settles towards
    // ambient, twice as fast with the water pump on (tau 200 s instead of 400 s).
    if (stage_ == Stage::Combustion)
      liquid_ = std::min(110.0, liquid_ + dt * (0.35 + 0.06 * power_));
    else
      liquid_ = approach(liquid_, ambient_, dt, waterPump_ ? 200.0 : 400.0);
  }
  external_ = approach(external_, stage_ == Stage::Combustion ? ambient_ + 3 * power_ : ambient_, dt,
                       stage_ == Stage::Combustion ? 90.0 : 300.0);
  // The board sits 8 degrees above ambient while the fan turns, plus up to 5 more from the glow
  // plug at 100 %.
  board_ = approach(board_, ambient_ + (fanMeasured_ > 1 ? 8 : 2) + glow_ * 0.05, dt, 60.0);

  const double scale = personality_.nominalVoltage / 12.0;
  // The voltage sags with load and scales for 24 V units. For example, 12 V with glow 100 and fan
  // 60 gives 12.6 - 1.2 - 0.24 = 11.16 V, before noise.
  voltage_ = scale * (12.6 - glow_ * 0.012 - fanMeasured_ * 0.004 - pumpHz_ * 0.05) + random_.noise(0.05);
}

// Status payload, 21 bytes (a1 is byte 0):
//  0 stage, 1 power level, 2-3 flame temperature (signed, high first), 4 liquid, 5 overheat, 6 board and
//  7 external temperature (signed bytes), 8-9 voltage in 0.1 V, 10 fan setpoint and 11 measured fan (rev/s),
//  12-13 fuel pump in 0.01 Hz, 14 glow plug power %, 15 fault code, 16-17 run time in minutes,
//  18 water pump on, 19-20 seconds since power-on (wrapping at 65536; the chart's time axis).
Bytes HeaterModel::statusPayload(int seconds) const {
  Bytes p;
  p.push_back(static_cast<uint8_t>(stage_));
  p.push_back(static_cast<uint8_t>(power_));
  putWord(p, static_cast<int>(std::lround(flameReported_)) & 0xFFFF);
  // Clamped to the signed range, then masked to two's complement. For example, -5 is sent as 0xFB.
  p.push_back(static_cast<uint8_t>(clampByte(liquid_, -128, 127) & 0xFF));
  p.push_back(static_cast<uint8_t>(clampByte(overheatTemperature(), -128, 127) & 0xFF));
  p.push_back(static_cast<uint8_t>(clampByte(board_, -128, 127) & 0xFF));
  p.push_back(static_cast<uint8_t>(clampByte(external_, -128, 127) & 0xFF));
  // Sent in tenths of a volt. For example, 12.6 V is sent as 126.
  putWord(p, clampByte(voltage_ * 10, 0, 0xFFFF));
  p.push_back(static_cast<uint8_t>(clampByte(fanTarget_, 0, 255)));
  p.push_back(static_cast<uint8_t>(clampByte(fanReported_, 0, 255)));
  putWord(p, clampByte(pumpHz_ * 100, 0, 0xFFFF));
  p.push_back(static_cast<uint8_t>(glow_));
  p.push_back(static_cast<uint8_t>(fault_));
  // Rounded to the nearest minute. For example, 90 s reads as 2.
  putWord(p, clampByte(runSeconds_ / 60, 0, 0xFFFF));
  p.push_back(waterPump_ ? 1 : 0);
  putWord(p, seconds & 0xFFFF);
  return p;
}

}  // namespace varmex::sim
