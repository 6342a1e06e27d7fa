/*
 * Implements the frame and crc commands. Decimal arguments are parsed with parseInteger and
 * range-checked against their field widths, then passed to buildCommandFrame or
 * buildVariableFrame, and the result is printed through toHex. crc joins its arguments into one
 * hex string and prints frameCrc of all the bytes. Every bad argument throws UsageError.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/Bytes.h"
#include "link/FrameCodec.h"
#include "tool/Commands.h"

namespace varmex::tool {

namespace {

// Base 10 only, so "256", "-1" and "0x10" are all rejected.
uint8_t parseByte(const std::string& text, const std::string& what) {
  const long long v = parseInteger(text, what);
  if (v < 0 || v > 255) throw UsageError{what + ": " + text + " is not a byte (0..255)"};
  return static_cast<uint8_t>(v);
}

}  // namespace

const CommandHelp& frameHelp() {
  static const CommandHelp help{
      "frame",
      "print a command or variable frame with its CRC",
      {"frame command CMD [BYTE]...", "frame variable GROUP NAME TYPE ADDR VALUE"},
      "Prints a frame as the program sends it, in hexadecimal bytes, its CRC-16/MODBUS included. A command frame "
      "comes from sender 03 and carries a 16-bit command number and up to 122 payload bytes. A variable frame "
      "reads or writes one named variable of a unit that speaks variable frames.",
      {{"CMD", "the command number, 0 to 65535 (for example 19: the fuel-pump code)"},
       {"BYTE", "a payload byte, 0 to 255"},
       {"GROUP", "the variable's group letter (the first character is used)"},
       {"NAME", "the variable's three-letter name"},
       {"TYPE", "the type byte, 0 to 255: bits 0 to 2 the value kind, 8 the end flag, 16 a read without a value "
                "(the program's reads send 48)"},
       {"ADDR", "the address, 0 to 16777215"},
       {"VALUE", "the value, encoded by the value kind"}},
      {},
      "0 when the frame was printed, 2 on bad arguments.",
      {{"frame command 19 100", "AA 03 01 00 13 64 36 51"},
       {"frame variable P UBR 48 0 0", "AA 50 55 42 52 30 00 00 00 FF FF FF FF 0F B0"}}};
  return help;
}

const CommandHelp& crcHelp() {
  static const CommandHelp help{
      "crc",
      "print the CRC-16/MODBUS of hex bytes",
      {"crc HEX..."},
      "Prints the CRC-16/MODBUS of the bytes, the checksum of both frame kinds, as 0xHHHH.",
      {{"HEX", "the bytes in hexadecimal, with or without spaces; several arguments are joined"}},
      {},
      "0 when the CRC was printed, 2 on bad arguments.",
      {{"crc 313233343536373839", "0x4B37"}}};
  return help;
}

int frameCommand(const Args& args) {
  if (args.empty()) throw UsageError{"expected 'command' or 'variable'"};
  if (args[0] == "command") {
    if (args.size() < 2) throw UsageError{"frame command CMD [BYTE ...]"};
    // The command number is decimal, 0 to 65535, and is passed on as 16 bits.
    const long long cmd = parseInteger(args[1], "CMD");
    if (cmd < 0 || cmd > 0xFFFF) throw UsageError{"CMD: " + args[1] + " is not a 16-bit command number"};
    Bytes payload;
    for (size_t i = 2; i < args.size(); ++i) payload.push_back(parseByte(args[i], "BYTE"));
    // Checked after every byte has been parsed, so a bad byte is reported before too many bytes.
    if (payload.size() > kMaxSentPayload) throw UsageError{"a payload holds at most 122 bytes"};
    // Command frames always carry kOwnSender as the sender.
    std::cout << toHex(buildCommandFrame(kOwnSender, static_cast<uint16_t>(cmd), payload)) << "\n";
    return 0;
  }
  if (args[0] == "variable") {
    if (args.size() != 6) throw UsageError{"frame variable GROUP NAME TYPE ADDR VALUE"};
    // GROUP may be any non-empty text. NAME must be exactly three bytes, so a non-ASCII character
    // counts as two or more.
    if (args[1].empty() || args[2].size() != 3) throw UsageError{"GROUP is one letter and NAME three letters"};
    const uint8_t typ = parseByte(args[3], "TYPE");
    const long long addr = parseInteger(args[4], "ADDR");
    if (addr < 0 || addr > 0xFFFFFF) throw UsageError{"ADDR: " + args[4] + " is not a 24-bit address"};
    char* end = nullptr;
    // strtod also accepts exponents, such as "1e3".
    const double value = std::strtod(args[5].c_str(), &end);
    // The empty check is needed because strtod leaves end at the start of "", where *end is
    // already the terminating NUL.
    if (args[5].empty() || *end) throw UsageError{"VALUE: '" + args[5] + "' is not a number"};
    std::cout << toHex(buildVariableFrame(args[1], args[2], typ, static_cast<uint32_t>(addr), value)) << "\n";
    return 0;
  }
  throw UsageError{"expected 'command' or 'variable', not '" + args[0] + "'"};
}

int crcCommand(const Args& args) {
  std::string text;
  // Arguments are joined without separators, so "31 32" given as two arguments reads as "3132".
  for (const auto& a : args) text += a;
  Bytes bytes;
  // Arguments are required, so an empty command line cannot print the CRC of nothing.
  if (args.empty() || !parseHex(text, bytes)) throw UsageError{"crc HEX: give the bytes in hexadecimal"};
  char out[8];
  std::snprintf(out, sizeof out, "0x%04X", frameCrc(bytes, bytes.size()));
  std::cout << out << "\n";
  return 0;
}

}  // namespace varmex::tool
