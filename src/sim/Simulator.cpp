/*
 * Plays the unit's side of the conversation. Fed bytes pass through the FrameReader, whose
 * callback onFrame logs each good frame, marks the tool as talking, and then either answers a
 * variable read or dispatches a command by number. Answers and periodic status frames are appended
 * to out_, which takeOutput empties by swapping. tick advances the heater model, reports a newly
 * raised fault, and sends a status frame each time statusInterval_ milliseconds have built up.
 * Input is dropped and the reader reset whenever the line is closed or its rate does not match.
 */
#include "sim/Simulator.h"

#include <cstdlib>

#include "link/FrameCodec.h"
#include "sim/Variables.h"

namespace varmex::sim {

Simulator::Simulator(const Personality& personality, uint64_t seed)
    : personality_(personality),
      model_(personality, seed),
      reader_([this](const Bytes& frame, bool variable) { onFrame(frame, variable); }),
      settings_(personality.settings),
      nominalVoltage_(personality.nominalVoltage) {
  // A liquid unit starts with the first stored setting as its setpoint; with no settings the model
  // keeps its own.
  if (personality.liquid && !settings_.empty()) model_.setSetpoint(settings_[0]);
}

bool Simulator::rateMatches() const {
  if (lineRate_ == 0) return true;
  if (personality_.exactRate) return lineRate_ == personality_.lineRate;
  // Tolerates up to 2 %. For a 9600 rate, 9400 gives 200 * 50 = 10000 > 9600 and is refused, while
  // 9500 gives 5000 and is accepted.
  return std::abs(lineRate_ - personality_.lineRate) * 50 <= personality_.lineRate;
}

void Simulator::setConnected(bool connected) {
  // Repeating the current state does nothing, so a caller that reports the state on every step
  // leaves the conversation intact.
  if (connected_ == connected) return;
  connected_ = connected;
  if (!connected) {
    talking_ = false;
    statusSeconds_ = -1;
    reader_.reset();
    out_.clear();  // nobody is there to read it
  }
}

void Simulator::feed(const uint8_t* data, size_t count) {
  // Resetting the reader discards any half-received frame, so bytes heard while closed or at a
  // wrong rate never join later good ones.
  if (!connected_ || !rateMatches()) {
    reader_.reset();
    return;
  }
  reader_.feed(data, count);
}

void Simulator::tick(int ms) {
  model_.tick(ms);
  // The fault is taken on every tick but reported only while the tool is talking to the unit.
  if (auto fault = model_.takeNewFault(); fault && talking_) send(kAnswerSender, Cmd::FaultReport, {uint8_t(*fault)});
  sinceStatus_ += ms;
  if (sinceStatus_ >= statusInterval_) {
    // The remainder is kept: a 50 ms tick against 1000 ms sends on the twentieth tick. A 2500 ms
    // tick sends one frame and keeps 500.
    sinceStatus_ %= statusInterval_;
    if (talking_ && connected_ && rateMatches()) sendStatus();
  }
}

Bytes Simulator::takeOutput() {
  Bytes out;
  out.swap(out_);
  return out;
}

void Simulator::sendRaw(const Bytes& frame) {
  if (logger_) logger_(false, frame);
  out_.insert(out_.end(), frame.begin(), frame.end());
}

void Simulator::send(uint8_t sender, uint16_t command, const Bytes& payload) {
  sendRaw(buildCommandFrame(sender, command, payload));
}

void Simulator::sendStatus() {
  // The first frame of a conversation takes the model's uptime; each later one adds exactly one
  // second, however long the gap.
  statusSeconds_ = statusSeconds_ < 0 ? static_cast<int>(model_.uptimeSeconds()) : statusSeconds_ + 1;
  send(kStatusSender, Cmd::Status, model_.statusPayload(statusSeconds_));
}

void Simulator::onFrame(const Bytes& frame, bool variable) {
  if (logger_) logger_(true, frame);
  talking_ = true;
  if (variable) {
    // A unit of the command-frame kind does not understand the variable protocol and stays silent.
    if (personality_.variableFrames) sendRaw(answerVariable(frame, model_, personality_));
    return;
  }
  // Bytes 3 and 4 hold the command, high byte first; the payload runs from byte 5 up to the last
  // two bytes.
  const uint16_t command = static_cast<uint16_t>(frame[3] << 8 | frame[4]);
  onCommand(command, Bytes(frame.begin() + 5, frame.end() - 2));
}

void Simulator::onCommand(uint16_t command, const Bytes& payload) {
  switch (command) {
    case Cmd::LinkCheck:
      break;  // the tool only wants to hear the unit: the next status frame answers it
    case Cmd::Version:
      send(kAnswerSender, Cmd::Version, Bytes(personality_.version.begin(), personality_.version.end()));
      break;
    case Cmd::Identity: {
      const uint32_t serial = personality_.serialNumber;
      send(kAnswerSender, Cmd::Identity,
           {uint8_t(personality_.productCode >> 8), uint8_t(personality_.productCode), uint8_t(serial >> 16),
            uint8_t(serial >> 8), uint8_t(serial)});
      break;
    }
    case Cmd::StatusRequest:
      sendStatus();
      break;
    case Cmd::Settings:
      onSettings(payload);
      break;
    case Cmd::WorkTime:
      // A unit without the work-time feature stays silent on this command.
      if (personality_.workTime) onWorkTime(payload);
      break;
    case Cmd::MemoryRead:
    case Cmd::Statistics:
    case Cmd::FaultRecord:
      onBlackBox(command, payload);
      break;
    case Cmd::MinVoltage:
    case Cmd::Hysteresis:
    case Cmd::MaxVoltage:
    case Cmd::Pressure:
      onLimits(command, payload);
      break;
    case Cmd::ConfigMode:
      break;  // entering and leaving the configuration mode needs no answer
    case Cmd::NominalVoltage:
      onNominalVoltage(payload);
      break;
    default:
      onControl(command, payload);
      break;
  }
}

}  // namespace varmex::sim
