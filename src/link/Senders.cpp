/*
 * Writes outgoing frames; every send goes through writeFrame, which shows the transmit indicator
 * before the port write.
 */
#include "link/Senders.h"

#include "core/Log.h"
#include "link/FrameCodec.h"

namespace varmex {

bool sendCommand(Core& core, uint16_t cmd, const Bytes& data) {
  if (!core.port.Connected() || data.size() > kMaxSentPayload) return false;
  writeFrame(core, buildCommandFrame(kOwnSender, cmd, data));
  return true;
}

void SendProtocol4(Core& core, const std::string& group, const std::string& name, uint8_t typ, uint32_t addr,
                   double val) {
  const Bytes frame = buildVariableFrame(group, name, typ, addr, val);
  // The frame is built even when the port is closed; only the write depends on it.
  if (core.port.Connected()) writeFrame(core, frame);
}

void writeFrame(Core& core, const Bytes& frame) {
  showTransmit(core);
  core.port.Write(frame);
}

}  // namespace varmex
