#pragma once
#include <string>
#include <vector>

#include "core/Core.h"

namespace varmex {

// Interprets one good command frame: fixed answers, version, work time and settings, response handlers.
// Runs as one unit of work on the GUI thread, queued behind the receive event that produced the frame.
struct TNewThread {
  Bytes Packet;  // the whole frame, start byte to CRC low byte
  void Execute(Core& core);
};

// 3: a plain formula; 7: a formula followed by text rows; anything else: a column that is never filled.
int formulaKind(const std::string& text);
// The items between separators; an empty text gives one empty item.
std::vector<std::string> splitList(const std::string& text, char separator);
// Shows the fault code and its description on the Malfunctions group.
void Timer7Timer(Core& core);
// Adds the point (x, y) to every chart line drawing live-table column `column`.
void PlotColumnValue(Core& core, int column, double x, double y);

}  // namespace varmex
