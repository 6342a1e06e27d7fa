#pragma once
#include <cstdint>

#include "core/Bytes.h"

namespace varmex {

// Where a setting lives in the settings block. Units whose first setting is a word keep it in bytes 0 and 1,
// high byte first, and setting q >= 1 in byte q + 1; the others (types 6 and 10) keep setting q in byte q.
struct SettingPlace {
  size_t first = 0;  // its (first) byte
  size_t size = 1;   // 2 for the first setting as a word
};
SettingPlace settingPlace(int q, bool firstSettingIsWord);
// The values the setting's bytes hold: 0 to 255, or 0 to 65535 for a word.
int settingMaximum(int q, bool firstSettingIsWord);

// Stores the whole number v in the bytes of setting q: its low 8 bits, or low 16 bits for a word. False, and
// the block unchanged, when the block is too short to hold the setting.
bool storeSettingValue(Bytes& block, int q, int32_t v, bool firstSettingIsWord);

// The choice boxes of the setting the unit of types 6 and 10 keeps in its own way: a stored 0 is the first
// item, item k >= 1 is stored as k + 1 (the value 1 is never written, and reads as the first item). The same
// setting index decides both directions.
bool choiceIsShifted(int q, bool workTimeProduct);
// The item a stored value selects, and the value an item stores.
int choiceIndexOf(int value, bool shifted);
int choiceValueOf(int index, bool shifted);

}  // namespace varmex
