#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// Loads the profile file at `path` for the profile called `name`: line rate, version probe, tables, control
// surface. Ignored while another load runs; stops after the version probe when the program is ending.
// A file that cannot be read throws ProfileError naming it; a probe written to a port that is not open throws
// PortError. A broken record stops the load there with one message (log line and message box); what was built
// before it stays.
void loadProfile(Core& core, const std::string& path, const std::string& name);
// Empties every profile table; XAxisColumn := 2.
void clearForm(Core& core);
// The live table back to its empty shape: two rows, one hidden column.
void resetLiveTable(Core& core);
// The memory grid emptied, 21 rows by 17 columns, its headers labelled 00..0F across and 00..13 down.
void resetMemoryGrid(Core& core);
// The profile folder's file for `name`.
std::string profilePath(const Core& core, const std::string& name);
// Rebuilds the profile list: the auto-search entry, then the profile names in the file system's order of their
// file names (fileNameBefore).
void fillProfileList(Core& core, const std::string& folder);

}  // namespace varmex
