/*
 * Locates a setting's bytes in the settings block, writes values into them, and converts between
 * stored values and choice-box items. storeSettingValue and settingMaximum both take their layout
 * from settingPlace.
 */
#include "settings/SettingsBytes.h"

namespace varmex {

SettingPlace settingPlace(int q, bool firstSettingIsWord) {
  const size_t index = static_cast<size_t>(q);
  if (!firstSettingIsWord) return {index, 1};
  if (q == 0) return {0, 2};
  // With a word first, q = 3 lands in byte 4.
  return {index + 1, 1};
}

int settingMaximum(int q, bool firstSettingIsWord) {
  return settingPlace(q, firstSettingIsWord).size == 2 ? 65535 : 255;
}

bool storeSettingValue(Bytes& block, int q, int32_t v, bool firstSettingIsWord) {
  if (q < 0) return false;
  const SettingPlace place = settingPlace(q, firstSettingIsWord);
  if (place.first + place.size > block.size()) return false;
  const auto bits = static_cast<uint32_t>(v);
  if (place.size == 2) {
    block[place.first] = static_cast<uint8_t>(bits >> 8);
    block[place.first + 1] = static_cast<uint8_t>(bits);
  } else {
    // 300 stored in one byte keeps 44. As a word it gives 0x01, 0x2C.
    block[place.first] = static_cast<uint8_t>(bits);
  }
  return true;
}

bool choiceIsShifted(int q, bool workTimeProduct) { return workTimeProduct && q == 1; }

int choiceIndexOf(int value, bool shifted) { return shifted && value != 0 ? value - 1 : value; }

int choiceValueOf(int index, bool shifted) { return shifted && index != 0 ? index + 1 : index; }

}  // namespace varmex
