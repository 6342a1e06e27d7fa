#pragma once
#include <string>

#include "core/Core.h"
#include "formula/TMathParser.h"

namespace varmex {

// Where the page's controls sit inside ScrollBox1, in pixels; every row of a setting is 60 pixels high.
namespace SettingsLayout {
constexpr int kLeft = 15;
constexpr int kRowHeight = 60;
constexpr int kControlHeight = 25;
constexpr int kWorkTimeLabelTop = 10;
constexpr int kWorkTimeBoxTop = 35;
constexpr int kApplyHeight = 30;
constexpr int kApplyWidth = 100;
constexpr int kWorkTimeMinimum = 10;  // the work time's up-down, in minutes
constexpr int kWorkTimeMaximum = 120;
constexpr int kWorkTimeTag = 255;
constexpr int labelTop(int q) { return q * kRowHeight + 70; }
constexpr int boxTop(int q) { return q * kRowHeight + 95; }
constexpr int applyTop(int settings) { return settings * kRowHeight + 95; }
}  // namespace SettingsLayout

// The page a settings answer (state.device.SettingsAnswer) gives with the loaded profile's settings: the
// work-time row for products of types 6 and 10, a bold label and a number or choice box per setting, at their
// positions, showing the values the setting formulas read from the answer. Pure: writes nothing.
SettingsPageState buildSettingsPage(const State& state, TMathParser& parser);

// Builds the page from the settings answer in place of the one shown; asks units of types 6 and 10 for their
// work time.
void setupFormCreate(Core& core, TMathParser& parser);

// A box holds what Apply may send: a whole number of its range (for the work time also a text that is no
// number, which means unlimited), or any choice.
bool boxValid(const SettingsBox& box);
// The box holds a value other than the one the unit's last answer gave: Apply would change it.
bool boxChanged(const SettingsBox& box);
// What the unit's last answer gave for the box, as the user reads it (a choice box: the item's text).
std::string answeredValueText(const SettingsBox& box);

}  // namespace varmex
