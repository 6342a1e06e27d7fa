// varmex-tool decode: runs captured serial bytes through the program's frame assembler and describes every
// frame it completes, including the ones the program would drop.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "core/Bytes.h"
#include "core/FilePaths.h"
#include "link/FrameAssembler.h"
#include "link/FrameCodec.h"
#include "tool/Commands.h"

namespace varmex::tool {

namespace {

// partialText shows at most this many bytes and adds " ..." when there are more: a 20-byte
// remainder prints 8 bytes, then " ...".
constexpr size_t kShownPartial = 8;  // leading bytes shown of a frame that never completed

// The mask keeps the output at exactly four hex digits, which with the terminating NUL fits the
// 8-byte buffer; hex8 does the same with two digits.
std::string hex16(unsigned v) {
  char out[8];
  std::snprintf(out, sizeof out, "%04X", v & 0xFFFF);
  return out;
}

std::string hex8(unsigned v) {
  char out[4];
  std::snprintf(out, sizeof out, "%02X", v & 0xFF);
  return out;
}

// Names and group letters are ASCII; anything else is shown as \xNN.
std::string printable(const Bytes& bytes, size_t from, size_t count) {
  // from + count must lie within bytes, because indexing is unchecked. A space, control bytes and
  // the backslash itself are escaped, so every "\x" in the output starts an escape.
  std::string out;
  for (size_t i = from; i < from + count; ++i) {
    const uint8_t c = bytes[i];
    if (c >= 0x21 && c < 0x7F && c != '\\')
      out += static_cast<char>(c);
    else
      out += "\\x" + hex8(c);
  }
  return out;
}

// For a bad CRC the CRC is recomputed over the first `covered` bytes, so the line shows both the
// received value and the computed one.
std::string crcText(const AssembledFrame& f, size_t covered) {
  if (f.crcGood) return "CRC good";
  return "CRC bad (received " + hex16(f.receivedCrc) + ", computed " + hex16(frameCrc(f.bytes, covered)) + ")";
}

std::string partialText(const Bytes& bytes) {
  Bytes head(bytes.begin(), bytes.begin() + std::min(bytes.size(), kShownPartial));
  return toHex(head) + (bytes.size() > kShownPartial ? " ..." : "");
}

class Printer : public FrameSink {
 public:
  explicit Printer(std::ostream& out) : out_(out) {}

  // Stray bytes are printed before the frame that ended their run, which keeps the output in
  // capture order.
  void frameCompleted(const AssembledFrame& f) override {
    reportStray();
    if (!f.crcGood) ++damaged_;
    if (f.kind == FrameKind::Variable)
      printVariable(f);
    else
      printCommand(f);
  }
  // Skipped bytes are only counted here; reportStray prints the total when the next frame, an
  // abandoned frame or the end of the capture arrives.
  void byteSkipped(uint8_t) override { ++stray_; }
  void frameAbandoned(const Bytes& partial) override {
    reportStray();
    ++damaged_;
    out_ << "discarded " << partial.size() << " bytes, no end within 256: " << partialText(partial) << "\n";
  }
  // Must run after feed. Bytes still held are either a frame cut off by the end of the capture
  // (printed as incomplete, not counted as damaged) or a frame that will never complete, which is
  // reported and counted like one the assembler abandoned.
  void finish(const FrameAssembler& assembler) {
    reportStray();
    const Bytes& held = assembler.held();
    if (held.empty()) return;
    if (assembler.collecting())
      out_ << "incomplete " << held.size() << " bytes at the end: " << partialText(held) << "\n";
    else
      frameAbandoned(held);
  }
  // Frames with a bad CRC and frames discarded for want of an end.
  size_t damaged() const { return damaged_; }

 private:
  // Bytes between frames, counted until the next frame (or the end) shows where they stopped.
  void reportStray() {
    if (stray_ == 0) return;
    out_ << stray_ << " stray bytes\n";
    stray_ = 0;
  }

  void printCommand(const AssembledFrame& f) {
    const Bytes& b = f.bytes;
    // Byte 2 is the payload length. The payload starts at byte 5 and the CRC covers the five
    // header bytes plus the payload: with n = 1 it covers 6 bytes.
    const size_t n = b[2];
    const Bytes payload(b.begin() + 5, b.begin() + 5 + n);
    out_ << "command sender " << hex8(b[1]) << "  cmd " << int(b[3]) << "/" << int(b[4]) << "  payload "
         << (payload.empty() ? "-" : toHex(payload)) << "  " << crcText(f, n + 5);
    // The note appears only on frames whose CRC is good, and only when bit 0 of the sender byte is
    // set.
    if (f.crcGood && (b[1] & 0x01)) out_ << "  ignored (sender bit 0)";
    out_ << "\n";
  }

  void printVariable(const AssembledFrame& f) {
    const Bytes& b = f.bytes;
    const uint8_t type = b[5];
    std::string flags;
    // Bits 0 to 2 of the type byte are the kind and bits 3 and 4 are flags. For example, type 0x1A
    // gives kind 2 and flags "end,no-value".
    if (type & 0x08) flags = "end";
    if (type & 0x10) flags += flags.empty() ? "no-value" : ",no-value";
    // A 24-bit little-endian address in bytes 6 to 8, printed in decimal: 01 02 03 gives 0x030201,
    // which is 197121.
    const unsigned address = b[6] | b[7] << 8 | b[8] << 16;
    out_ << "variable group " << printable(b, 1, 1) << "  name " << printable(b, 2, 3) << "  kind " << (type & 7)
         << "  flags " << (flags.empty() ? "-" : flags) << "  address " << address << "  value "
         << formatNumber(decodeVariableValue(type & 7, &b[9])) << "  " << crcText(f, 13) << "\n";
  }

  std::ostream& out_;
  size_t stray_ = 0;
  size_t damaged_ = 0;
};

// Every argument must parse as at least one hex byte, and the arguments are then joined in order.
// A false result makes decodeCommand treat the arguments as a file name instead.
bool allHex(const Args& args, Bytes& out) {
  out.clear();
  for (const auto& a : args) {
    Bytes bytes;
    if (!parseHex(a, bytes) || bytes.empty()) return false;
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return true;
}

// Reads a whole capture; false with `error` set when it cannot be read.
bool readCapture(const std::string& path, Bytes& out, std::string& error) {
  if (path == "-") {
    out.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::error_code ec;
  // Checked before opening, so a directory gets its own message rather than whatever opening or
  // reading it would give.
  if (std::filesystem::is_directory(pathOf(path), ec)) {
    error = "is a directory";
    return false;
  }
  std::ifstream in(pathOf(path), std::ios::binary);
  if (!in) {
    // A failed open leaves the reason in errno, and strerror turns it into the system's text.
    error = std::strerror(errno);
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Reading to the end normally sets eofbit and failbit; only badbit means that the read itself
  // failed.
  if (in.bad()) {
    error = "read error";
    return false;
  }
  return true;
}

}  // namespace

const CommandHelp& decodeHelp() {
  static const CommandHelp help{
      "decode",
      "describe every frame of a capture of serial bytes",
      {"decode [--strict] [FILE | - | HEX...]"},
      "Runs captured serial bytes through the program's frame assembler and prints one line per frame: the "
      "sender, command and payload of a command frame, or the group, name, kind, flags, address and value of a "
      "variable frame, then \"CRC good\" or \"CRC bad (received HHHH, computed HHHH)\". A command frame the "
      "program would ignore (sender bit 0 set) says so. Bytes between frames are counted (\"N stray bytes\"), "
      "a frame without an end within 256 bytes is shown as discarded, and a frame cut off by the end of the "
      "capture as incomplete.",
      {{"FILE", "a capture file, read as raw bytes"},
       {"-", "read the capture from standard input (also without any argument)"},
       {"HEX", "the bytes in hexadecimal, in one or more arguments"}},
      {{"--strict", "exit with 1 when a frame has a bad CRC or was discarded, and say how many on standard error"}},
      "0 when the capture was read (with --strict: and no frame had a bad CRC or was discarded), 1 with --strict "
      "when one had or was, 2 on bad arguments or a capture that cannot be read.",
      {{"decode capture.bin", ""}, {"decode AA 03 00 00 06 5E BC", "command sender 03  cmd 0/6  payload -  CRC good"},
       {"decode --strict capture.bin", ""}}};
  return help;
}

int decodeCommand(const Args& given) {
  Args args;
  bool strict = false;
  // --strict may appear anywhere. A lone "-" or "--" is not an option and is kept as an argument.
  for (const std::string& a : given) {
    if (a == "--strict")
      strict = true;
    else if (a.size() > 2 && a.starts_with("--"))
      throw UsageError{"unknown option '" + a + "'"};
    else
      args.push_back(a);
  }
  Bytes bytes;
  // Hex is tried first: if every argument parses as hex, those are the bytes. A file whose name is
  // valid hex, such as "AB", is therefore decoded as that byte and never opened.
  if (args.empty() || !allHex(args, bytes)) {
    // Several arguments are accepted only when all of them are hex.
    if (args.size() > 1) throw UsageError{"give hex bytes, one capture file, or - for standard input"};
    const std::string path = args.empty() ? "-" : args[0];
    std::string error;
    if (!readCapture(path, bytes, error)) {
      std::cerr << "varmex-tool decode: cannot read " << path << ": " << error << "\n";
      return 2;
    }
  }
  FrameAssembler assembler;
  Printer printer(std::cout);
  // The Printer receives every event during feed; finish then reports trailing stray bytes and
  // whatever the assembler still holds.
  assembler.feed(bytes, printer);
  printer.finish(assembler);
  // Without --strict, damaged or discarded frames still give exit code 0.
  if (strict && printer.damaged() > 0) {
    std::cerr << "varmex-tool decode: " << printer.damaged() << (printer.damaged() == 1 ? " frame" : " frames")
              << " with a bad CRC or discarded\n";
    return 1;
  }
  return 0;
}

}  // namespace varmex::tool
