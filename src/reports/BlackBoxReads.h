#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// Reading the black box from the unit. Every wait goes through the event loop, so received frames are
// assembled and interpreted while a read waits; each stops at once when the program is ending, and on a
// closed port (nothing can be asked, so no answer can come).

// How a fault-record request ended.
enum class RecordAnswer {
  Present,   // the record is in MemoryImage
  Ended,     // the unit answered that there are no more records
  NoAnswer,  // no answer within 11 requests 100 ms apart (or the port is closed)
};
// Asks for the fault record at `address` (17 per record) with command 43 and waits for the answer's mark
// (MemoryImage byte 3 = 43), which it then clears so the next request waits for its own answer.
RecordAnswer requestFaultRecord(Core& core, int address);
// True when the record is present.
bool RequestFaultRecord(Core& core, int address);

// A variable read: the value then stored as the last variable answer, and whether the awaited answer came.
// Without it the value is whatever the last answer left (0 after an error answer).
struct VarRead {
  double value = 0;
  bool answered = false;
};
// The value of `name` at address 0, waiting for an answer of that name: up to 31 requests, each followed by
// up to 11 waits of 5 ms.
VarRead ReadVarValue(Core& core, const std::string& group, const std::string& name);
// The same as the user reads a number (general format, the user's decimal separator).
std::string ReadVarText(Core& core, const std::string& group, const std::string& name);
// The value of `name` at `address`, waiting for an answer of that name and address; always asks at least once
// while the port is open.
VarRead ReadVarAt(Core& core, const std::string& group, const std::string& name, int address);

// One black-box entry: two words of "BBx" in group "M", at `address` and `address` + 1.
struct BlackBoxEntry {
  std::string name;  // three characters from the first word's low bytes
  int type = 0;      // the first word's high byte
  double value = 0;  // the second word decoded by the type
  bool answered = false;
};
// The second word is not asked for when the first one got no answer.
BlackBoxEntry ReadBlackBoxEntry(Core& core, int address);
// The value of an entry of `type` from the second word's four bytes, least significant first.
double decodeEntryValue(int type, uint32_t word, double unrounded);

}  // namespace varmex
