// The simulated unit's answers to control, limit, settings and black-box commands.
#include <algorithm>

#include "link/FrameCodec.h"
#include "sim/BlackBox.h"
#include "sim/Simulator.h"

namespace varmex::sim {

namespace {

uint8_t hi(int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); }
uint8_t lo(int v) { return static_cast<uint8_t>(v & 0xFF); }
int word(const Bytes& p, size_t at) { return p[at] << 8 | p[at + 1]; }

}  // namespace

// Control commands are acknowledged with their own number: payload 1 when the unit accepted the command in
// its present stage, 0 when not (fan, water pump and fuel-pump code echo the new state instead).
void Simulator::onControl(uint16_t command, const Bytes& payload) {
  bool accepted = false;
  switch (command) {
    case Cmd::Start: {
      int power = personality_.liquid ? 7 : (settings_.size() > 4 ? settings_[4] : 5);
      if (personality_.workTime && payload.size() == 2) {
        workTime_ = word(payload, 0);
        model_.setWorkTimeLimit(workTime_);
      } else if (!payload.empty()) {
        power = payload[0];
      }
      accepted = model_.start(power);
      break;
    }
    case Cmd::Stop:
      accepted = model_.stop();
      break;
    case Cmd::Ventilate: {
      const bool on = payload.empty() || payload[0] != 0;
      if (on)
        model_.ventilate();
      else if (model_.stage() == Stage::Ventilation)
        model_.stop();
      send(kAnswerSender, command, {uint8_t(model_.stage() == Stage::Ventilation ? 1 : 0)});
      return;
    }
    case Cmd::Unlock:
      accepted = model_.unlock();
      break;
    case Cmd::PrimePump:
      accepted = model_.primePump();
      break;
    case Cmd::Calibrate:
      accepted = model_.calibrate();
      break;
    case Cmd::WaterPump:
      model_.setWaterPump(payload.empty() ? !model_.waterPump() : payload[0] != 0);
      send(kAnswerSender, command, {uint8_t(model_.waterPump() ? 1 : 0)});
      return;
    case Cmd::FuelPumpCode:
      if (!payload.empty()) fuelPumpCode_ = payload[0];
      send(kAnswerSender, command, {fuelPumpCode_});
      return;
    default:
      return;  // unknown commands go unanswered
  }
  send(kAnswerSender, command, {uint8_t(accepted ? 1 : 0)});
}

// Voltage limits, hysteresis and pressure sensor: an empty payload reads, a full one writes; both answer
// with the values now held.
void Simulator::onLimits(uint16_t command, const Bytes& payload) {
  switch (command) {
    case Cmd::Hysteresis:
      if (payload.size() >= 2) hysteresis_ = {payload[0], payload[1]};
      send(kAnswerSender, command, {hysteresis_[0], hysteresis_[1]});
      break;
    case Cmd::MinVoltage:
    case Cmd::MaxVoltage: {
      auto& limit = command == Cmd::MinVoltage ? minVoltage_ : maxVoltage_;
      if (payload.size() >= 4) limit = {word(payload, 0), word(payload, 2)};
      send(kAnswerSender, command, {hi(limit[0]), lo(limit[0]), hi(limit[1]), lo(limit[1])});
      break;
    }
    case Cmd::Pressure:
      if (!payload.empty() && (payload[0] == 1 || payload[0] == 2)) pressure_ = payload[0];
      send(kAnswerSender, command, {pressure_});
      break;
  }
}

// 4/4 with sub-command 17: read (17) or write (17, 0, volts) the nominal supply voltage, 12 or 24.
void Simulator::onNominalVoltage(const Bytes& payload) {
  if (payload.empty() || payload[0] != 17) return;
  if (payload.size() >= 3 && (payload[2] == 12 || payload[2] == 24)) nominalVoltage_ = payload[2];
  send(kAnswerSender, Cmd::NominalVoltage, {17, 0, uint8_t(nominalVoltage_)});
}

// An empty payload reads the settings block; a payload writes it (as many bytes as the block holds).
void Simulator::onSettings(const Bytes& payload) {
  for (size_t i = 0; i < payload.size() && i < settings_.size(); ++i) settings_[i] = payload[i];
  if (personality_.liquid && !settings_.empty()) model_.setSetpoint(settings_[0]);
  send(kAnswerSender, Cmd::Settings, settings_);
}

// Minutes a run lasts, high byte first; 65535 for no limit.
void Simulator::onWorkTime(const Bytes& payload) {
  if (payload.size() >= 2) {
    workTime_ = word(payload, 0);
    model_.setWorkTimeLimit(workTime_);
  }
  send(kAnswerSender, Cmd::WorkTime, {hi(workTime_), lo(workTime_)});
}

void Simulator::onBlackBox(uint16_t command, const Bytes& payload) {
  const Counters& counters = model_.counters();
  if (command == Cmd::Statistics) {
    send(kAnswerSender, command, statisticsPayload(counters));
  } else if (command == Cmd::FaultRecord) {
    const int address = payload.size() >= 3 ? word(payload, 1) : 0;
    send(kAnswerSender, command, faultRecordPayload(counters, address));
  } else {
    // Memory read: start address (high first) and byte count; the answer repeats the address.
    const Bytes memory = memoryImage(counters, personality_);
    const size_t start = payload.size() >= 2 ? static_cast<size_t>(word(payload, 0)) : 0;
    const size_t wanted = payload.size() >= 3 ? payload[2] : 16;
    Bytes answer{hi(static_cast<int>(start)), lo(static_cast<int>(start))};
    for (size_t i = start; i < memory.size() && i < start + std::min<size_t>(wanted, kMaxSentPayload); ++i)
      answer.push_back(memory[i]);
    send(kAnswerSender, command, answer);
  }
}

}  // namespace varmex::sim
