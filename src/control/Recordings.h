#pragma once
#include <string>

#include "core/Core.h"
#include "recording/Recording.h"

namespace varmex {

// The recording file of the live table as it stands (for Save, the kept session and the command-line monitor):
// the head fields, then the rows. Live rows carry the profile name, the device version and the program's
// caption; a loaded recording keeps the head fields it was loaded with.
std::string recordingOfLiveTable(const Core& core);
// The live table as CSV for spreadsheets.
std::string csvOfLiveTable(const Core& core);

// The live table at a moment: which table it was and how many of its rows were unsaved then.
struct TableMark {
  uint64_t generation = 0;
  int unsavedRows = 0;
};
TableMark tableMark(const State& state);
// Rows no file holds yet, which Clear and the program's end would lose.
bool hasUnsavedRows(const State& state);

// A save of the table as it was at `saved` has reached the disk: "Data has been saved: " and the file in the log;
// the rows saved are no longer unsaved (rows that came meanwhile still are), and an earlier run's unsaved
// session they came from is no longer needed on disk.
void recordingSaved(Core& core, const std::string& path, TableMark saved);
// The user has chosen to lose the table's unsaved rows (at exit, or with Clear): an earlier run's unsaved
// session shown in the table is deleted, and the log says so.
void discardUnsavedRows(Core& core);
// A save or load that failed, in a message box: what did not happen, then `message` naming the file and the
// reason. Nothing else changes.
void recordingSaveFailed(Core& core, const std::string& message);
void recordingLoadFailed(Core& core, const std::string& message);

// Where a recording comes from: a file the user chose, or an earlier run's unsaved session (its rows are not
// saved anywhere yet).
enum class RecordingOrigin { File, UnsavedSession };

// A recording read whole from `path` replaces the live table for viewing: the log lines (and how the file was
// read where it was not as written), the memory grid emptied, the profile tables emptied (so received frames
// fill nothing until a profile is chosen), the port closed, the columns named by row 0 with widths from their
// names. ProfileName and DeviceVersion stay; the recording keeps its own head fields and `name` (what Save
// proposes) until the table is emptied or replaced. Returns false, changing nothing, while a profile load runs.
bool loadRecording(Core& core, Recording recording, const std::string& path, const std::string& name = {},
                   RecordingOrigin origin = RecordingOrigin::File);

// The recording the live table shows, while it shows one.
const LoadedRecording* shownRecording(const State& state);

}  // namespace varmex
