#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// Loads the profile file at `path` for the profile called `name`: line rate, version probe, tables, control
// surface. Ignored while another load runs.
void loadProfile(Core& core, const std::string& path, const std::string& name);
// Empties every profile table and the button count; XAxisColumn := 2.
void clearForm(Core& core);
// The profile folder's file for `name`.
std::string profilePath(const Core& core, const std::string& name);
// Rebuilds the profile list: the auto-search entry, then the profile names in ascending order.
void fillProfileList(Core& core, const std::string& folder);
// The user picked `text` in the profile list.
void comboboxProfilesSelect(Core& core, const std::string& text);

}  // namespace varmex
