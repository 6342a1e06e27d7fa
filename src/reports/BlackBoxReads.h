#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// Reading the black box from the unit. Every wait goes through the event loop, so received frames are
// assembled and interpreted while a read waits; each stops at once when the program is ending, when the user
// stops the reading, and on a closed port (nothing can be asked, so no answer can come).
//
// A request is sent again only after the time its answer needs on the line at the port's rate, so a slow line
// does not get a second request, and a second answer, while the first answer is still on its way.

// Why reading cannot go on: the program is ending, the user stopped it, or the port is closed.
enum class ReadingStop { None, Quitting, ByUser, PortClosed };
ReadingStop readingStop(const Core& core);

// The time between two requests for a fault record: 100 ms, or the line time of the request and of the
// longest answer a frame can carry, with the unit's turnaround, when that is longer (1137 ms at 2400 baud).
int recordResendMs(const Core& core);
// The time a variable read waits for its answer after each request: 55 ms, or the line time of the request
// and its answer, with the unit's turnaround, when that is longer (145 ms at 2400 baud).
int variableAnswerWaitMs(const Core& core);

// How a fault-record request ended.
enum class RecordAnswer {
  Present,   // the record is in MemoryImage
  Ended,     // the unit answered that there are no more records
  NoAnswer,  // no answer within 11 requests (or the reading stopped)
};
// Asks for the fault record at `address` (17 per record) with command 43 and waits for the answer's mark
// (MemoryImage byte 3 = 43), which it then clears so the next request waits for its own answer. When the
// request had to be sent more than once, answers to the earlier ones may still come: they are let pass and
// dropped before it returns, so none of them is taken for the next record.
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
// a wait of variableAnswerWaitMs() that ends at the answer.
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
