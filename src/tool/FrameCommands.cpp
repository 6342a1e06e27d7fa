#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/Bytes.h"
#include "link/FrameCodec.h"
#include "tool/Commands.h"

namespace varmex::tool {

namespace {

uint8_t parseByte(const std::string& text, const std::string& what) {
  const long long v = parseInteger(text, what);
  if (v < 0 || v > 255) throw UsageError{what + ": " + text + " is not a byte (0..255)"};
  return static_cast<uint8_t>(v);
}

}  // namespace

int frameCommand(const Args& args) {
  if (args.empty()) throw UsageError{"expected 'command' or 'variable'"};
  if (args[0] == "command") {
    if (args.size() < 2) throw UsageError{"frame command CMD [BYTE ...]"};
    const long long cmd = parseInteger(args[1], "CMD");
    if (cmd < 0 || cmd > 0xFFFF) throw UsageError{"CMD: " + args[1] + " is not a 16-bit command number"};
    Bytes payload;
    for (size_t i = 2; i < args.size(); ++i) payload.push_back(parseByte(args[i], "BYTE"));
    if (payload.size() > kMaxSentPayload) throw UsageError{"a payload holds at most 122 bytes"};
    std::cout << toHex(buildCommandFrame(kOwnSender, static_cast<uint16_t>(cmd), payload)) << "\n";
    return 0;
  }
  if (args[0] == "variable") {
    if (args.size() != 6) throw UsageError{"frame variable GROUP NAME TYPE ADDR VALUE"};
    if (args[1].empty() || args[2].size() != 3) throw UsageError{"GROUP is one letter and NAME three letters"};
    const uint8_t typ = parseByte(args[3], "TYPE");
    const long long addr = parseInteger(args[4], "ADDR");
    if (addr < 0 || addr > 0xFFFFFF) throw UsageError{"ADDR: " + args[4] + " is not a 24-bit address"};
    char* end = nullptr;
    const double value = std::strtod(args[5].c_str(), &end);
    if (args[5].empty() || *end) throw UsageError{"VALUE: '" + args[5] + "' is not a number"};
    std::cout << toHex(buildVariableFrame(args[1], args[2], typ, static_cast<uint32_t>(addr), value)) << "\n";
    return 0;
  }
  throw UsageError{"expected 'command' or 'variable', not '" + args[0] + "'"};
}

int crcCommand(const Args& args) {
  std::string text;
  for (const auto& a : args) text += a;
  Bytes bytes;
  if (args.empty() || !parseHex(text, bytes)) throw UsageError{"crc HEX: give the bytes in hexadecimal"};
  char out[8];
  std::snprintf(out, sizeof out, "0x%04X", frameCrc(bytes, bytes.size()));
  std::cout << out << "\n";
  return 0;
}

}  // namespace varmex::tool
