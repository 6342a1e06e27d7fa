#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// Start-up of the main window. `russianLocale` is the user's locale being Russian.
void FormCreate(Core& core, bool russianLocale);
// Sets the language, retitles the window, rebuilds the profile list and reloads the current profile.
// Ignored while a profile load runs.
void switchLanguage(Core& core, int index);
// The user picked `text` in the profile list. Ignored while a load runs.
void comboboxProfilesSelect(Core& core, const std::string& text);
// Clear: empties the information panel, the live table, the memory grid and the chart.
void btnClearClick(Core& core);

}  // namespace varmex
