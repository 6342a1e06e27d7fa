#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// The settings page's handlers. `box` is the index into state.settings.boxes; each handler tells the view
// which box changed, so the page marks what Apply would send.

// The text of a number box or of the work-time box changed. A whole number within the setting's range goes
// into the settings block at once; any other text never reaches it. A cleared work-time box reads
// "unlimited" in the user's language.
void SetupEditChange(Core& core, int box, const std::string& text);
// A choice box's item `index` was chosen: its value goes into the settings block.
void SetupComboBoxChange(Core& core, int box, int index);
// A click of a box's up-down (+1 or -1): steps from the box's number, or from the up-down's own position when
// the text is no number, and stays within the range.
void SetupUpDownClick(Core& core, int box, int delta);
// Apply: the settings block goes to the unit at the next three ticks of Timer4, unless an answer comes first.
// Refused with a message naming the setting while a box holds no whole number of its range.
void SetupButtonSaveClick(Core& core);

}  // namespace varmex
