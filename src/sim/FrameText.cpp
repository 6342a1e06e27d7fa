/*
 * Turns one frame into a single readable log line. A variable frame is one of exactly
 * kVariableFrameSize bytes whose byte 1 is 0x40 or more; it shows bytes 1-4 as characters, its
 * type, a 24-bit address and four data bytes. Any other frame is read as a command frame and shows
 * its two command bytes as numbers with a name, the sender and length bytes, and the payload
 * without the two trailing CRC bytes.
 */
#include "sim/FrameText.h"

#include <cstdio>

#include "link/FrameCodec.h"
#include "sim/Simulator.h"

namespace varmex::sim {

namespace {

// Command words missing from this table give an empty name, which leaves a wider gap before
// "sender" in the line.
const char* commandName(uint16_t command) {
  switch (command) {
    case Cmd::LinkCheck:
      return "link check";
    case Cmd::Start:
      return "start";
    case Cmd::WorkTime:
      return "work time";
    case Cmd::Stop:
      return "stop";
    case Cmd::Identity:
      return "identity";
    case Cmd::Version:
      return "version";
    case Cmd::StatusRequest:
      return "status request";
    case Cmd::Settings:
      return "settings";
    case Cmd::Ventilate:
      return "fan";
    case Cmd::Unlock:
      return "unlock";
    case Cmd::MemoryRead:
      return "memory";
    case Cmd::PrimePump:
      return "fuel pump";
    case Cmd::Calibrate:
      return "calibration";
    case Cmd::WaterPump:
      return "water pump";
    case Cmd::Status:
      return "status";
    case Cmd::FaultReport:
      return "fault";
    case Cmd::FuelPumpCode:
      return "fuel pump code";
    case Cmd::Statistics:
      return "black box statistics";
    case Cmd::FaultRecord:
      return "black box fault record";
    case Cmd::MinVoltage:
      return "minimum voltage";
    case Cmd::Hysteresis:
      return "hysteresis";
    case Cmd::MaxVoltage:
      return "maximum voltage";
    case Cmd::Pressure:
      return "pressure sensor";
    case Cmd::ConfigMode:
      return "configuration mode";
    case Cmd::NominalVoltage:
      return "nominal voltage";
    default:
      return "";
  }
}

}  // namespace

std::string describeFrame(const Bytes& frame) {
  char head[96];
  if (frame.size() == kVariableFrameSize && frame[1] >= 0x40) {
    // The address is little-endian over bytes 6 to 8. For example, 0x10 0x02 0x00 gives 16 + 2 *
    // 256 = 528.
    const unsigned address = frame[6] | frame[7] << 8 | frame[8] << 16;
    std::snprintf(head, sizeof head, "var %c %c%c%c type %02X addr %u: ", frame[1], frame[2], frame[3], frame[4],
                  frame[5], address);
    // Only the four data bytes 9 to 12 are shown; the two bytes after them are left out.
    return head + toHex(Bytes(frame.begin() + 9, frame.begin() + 13));
  }
  // A command frame needs at least 7 bytes before bytes 1-4 and the two trailing bytes can be
  // indexed.
  if (frame.size() < 7) return "short frame: " + toHex(frame);
  const uint16_t command = static_cast<uint16_t>(frame[3] << 8 | frame[4]);
  std::snprintf(head, sizeof head, "%u/%u %s  sender %02X  n %u", frame[3], frame[4], commandName(command), frame[1],
                frame[2]);
  std::string text = head;
  // The payload runs from byte 5 to two bytes before the end, measured from the frame's size
  // rather than from n.
  if (frame[2] > 0) text += ": " + toHex(Bytes(frame.begin() + 5, frame.end() - 2));
  return text;
}

}  // namespace varmex::sim
