#pragma once
#include <array>
#include <functional>

#include "core/Bytes.h"
#include "link/CommandNumbers.h"
#include "sim/FrameReader.h"
#include "sim/HeaterModel.h"
#include "sim/Personality.h"

namespace varmex::sim {

// Sender bytes of the unit's frames.
constexpr uint8_t kStatusSender = 0x02;  // live values for the table and the charts
constexpr uint8_t kAnswerSender = 0x04;  // answers to requests (settings and work time need this bit)

// A heater control unit on the far end of the serial line. Driven by calls: feed() takes what the tool wrote
// and queues the answers; tick() advances time, runs the heater and queues the periodic status frames while
// the tool is talking to the unit; takeOutput() hands over the queued bytes. No threads, no clock of its own.
//
// Status frame: command 0/15, sender 0x02, payload as HeaterModel::statusPayload describes.
class Simulator {
 public:
  explicit Simulator(const Personality& personality, uint64_t seed = 1);

  void feed(const uint8_t* data, size_t count);
  void feed(const Bytes& bytes) { feed(bytes.data(), bytes.size()); }
  void tick(int ms);
  Bytes takeOutput();
  bool hasOutput() const { return !out_.empty(); }

  // The line is open on the tool's side. Closing it ends the conversation: status frames stop until the tool
  // writes a good frame again.
  void setConnected(bool connected);
  // The rate the tool's port runs at; 0 when unknown. Off the unit's own rate (by more than 2 %, or at all for
  // a unit set to an exact rate) the unit hears nothing but noise and stays silent, as a real one would.
  void setLineRate(int rate) { lineRate_ = rate; }
  void setFaultChance(double probability) { model_.setFaultChance(probability); }
  void setFaultHistory(size_t records) { model_.setFaultHistory(records); }
  void setStatusInterval(int ms) { statusInterval_ = ms; }
  // Every good frame in either direction, for the verbose log.
  void setFrameLogger(std::function<void(bool fromTool, const Bytes& frame)> logger) { logger_ = std::move(logger); }

  const Personality& personality() const { return personality_; }
  const HeaterModel& model() const { return model_; }
  bool talking() const { return talking_; }
  const Bytes& settings() const { return settings_; }
  int workTimeMinutes() const { return workTime_; }

 private:
  void onFrame(const Bytes& frame, bool variable);
  void onCommand(uint16_t command, const Bytes& payload);
  void onControl(uint16_t command, const Bytes& payload);
  void onLimits(uint16_t command, const Bytes& payload);
  void onNominalVoltage(const Bytes& payload);
  void onSettings(const Bytes& payload);
  void onWorkTime(const Bytes& payload);
  void onBlackBox(uint16_t command, const Bytes& payload);
  void send(uint8_t sender, uint16_t command, const Bytes& payload);
  void sendRaw(const Bytes& frame);
  void sendStatus();
  bool rateMatches() const;

  const Personality& personality_;
  HeaterModel model_;
  FrameReader reader_;
  Bytes out_;
  bool connected_ = true;
  bool talking_ = false;
  // The seconds-since-power-on of the last status frame; -1 until one is sent in this conversation. The chart's
  // time axis: one second per frame, never repeating or skipping with the serving loop's jitter.
  int statusSeconds_ = -1;
  int lineRate_ = 0;
  int statusInterval_ = 1000;
  int sinceStatus_ = 0;
  std::function<void(bool, const Bytes&)> logger_;

  // What the unit keeps in its non-volatile memory.
  Bytes settings_;
  int workTime_ = 40;
  std::array<uint8_t, 2> hysteresis_{2, 5};
  std::array<int, 2> minVoltage_{10500, 20};  // millivolts, seconds
  std::array<int, 2> maxVoltage_{16000, 20};
  uint8_t pressure_ = 1;
  int nominalVoltage_;
  uint8_t fuelPumpCode_ = 100;
};

}  // namespace varmex::sim
