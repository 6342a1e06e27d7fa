#pragma once
#include <string>

#include "core/Core.h"
#include "recording/Recording.h"

namespace varmex {

// The recording file of the live table as it stands: the profile name, the device version, the program's
// caption, then the rows (for Save, the kept session and the command-line monitor).
std::string recordingOfLiveTable(const Core& core);
// The live table as CSV for spreadsheets.
std::string csvOfLiveTable(const Core& core);

// A save has reached the disk: "Data has been saved: " and the file in the log.
void recordingSaved(Core& core, const std::string& path);
// A save or load that failed, in a message box: what did not happen, then `message` naming the file and the
// reason. Nothing else changes.
void recordingSaveFailed(Core& core, const std::string& message);
void recordingLoadFailed(Core& core, const std::string& message);

// A recording read whole from `path` replaces the live table for viewing: the log lines, the memory grid
// emptied, the profile tables emptied (so received frames fill nothing until a profile is chosen), the port
// closed, the columns named by row 0 with widths from their names. ProfileName and DeviceVersion stay.
// Returns false, changing nothing, while a profile load runs.
bool loadRecording(Core& core, Recording recording, const std::string& path);

}  // namespace varmex
