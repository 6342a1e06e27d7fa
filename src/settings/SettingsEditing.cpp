/*
 * Handles edits on the settings page. Each handler finds its box in state.settings.boxes, updates
 * the box, and tells the view. Number boxes write only an in-range value and choice boxes write a
 * valid item's value into device.SettingsBytes at the box's tag. The up-down handler passes its
 * result through the text handler, and Apply only sets SetupWriteTries for the timer to spend.
 */
#include "settings/SettingsEditing.h"

#include <algorithm>

#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "profiles/FieldText.h"
#include "settings/SettingsBytes.h"
#include "settings/SettingsPage.h"

namespace varmex {

namespace {

constexpr int kWriteTries = 3;

SettingsBox* boxAt(Core& core, int box) {
  auto& boxes = core.state.settings.boxes;
  // Null for an index outside the page's boxes, which every handler treats as nothing to do.
  return box >= 0 && box < static_cast<int>(boxes.size()) ? &boxes[static_cast<size_t>(box)] : nullptr;
}

// A label without the blanks and colon that align it on the page.
std::string bareLabel(std::string label) {
  while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
  return label;
}

}  // namespace

void SetupEditChange(Core& core, int box, const std::string& text) {
  SettingsBox* b = boxAt(core, box);
  if (!b || b->kind == SettingsBox::Kind::Choice) return;
  DeviceState& device = core.state.device;
  if (b->kind == SettingsBox::Kind::WorkTime) {
    b->text = text;
    // Clearing the box puts the translated unlimited text both in the box and in
    // device.WorkTimeText.
    if (text.empty()) b->text = device.WorkTimeText = translate(core.state, Row::Unlimited);
  } else {
    b->text = text;
    int32_t v = 0;
    // The text stays in the box even when it is out of range, while the block keeps the last good
    // value.
    if (b->enabled && parseWholeNumber(text, v) == NumberCheck::Ok && v >= b->minimum && v <= b->maximum)
      storeSettingValue(device.SettingsBytes, b->tag, v, device.FirstSettingIsWord);
  }
  core.view.settingsBoxChanged(box);
}

void SetupComboBoxChange(Core& core, int box, int index) {
  SettingsBox* b = boxAt(core, box);
  if (!b || b->kind != SettingsBox::Kind::Choice || index < 0 || index >= static_cast<int>(b->items.size())) return;
  DeviceState& device = core.state.device;
  b->index = index;
  if (b->enabled)
    storeSettingValue(device.SettingsBytes, b->tag, choiceValueOf(index, choiceIsShifted(b->tag, device.hasWorkTime())),
                      device.FirstSettingIsWord);
  core.view.settingsBoxChanged(box);
}

void SetupUpDownClick(Core& core, int box, int delta) {
  SettingsBox* b = boxAt(core, box);
  if (!b || b->kind == SettingsBox::Kind::Choice || !b->enabled) return;
  int32_t from = b->position;
  if (parseWholeNumber(b->text, from) != NumberCheck::Ok) from = b->position;
  // The sum is taken in 64 bits so a step past the int range cannot overflow. The upper bound is
  // raised to the minimum so clamp never gets a maximum below its minimum. Text abc with position
  // 7 and delta +1 gives 8.
  const int64_t wanted = int64_t{from} + delta;
  b->position = static_cast<int>(std::clamp<int64_t>(wanted, b->minimum, std::max(b->minimum, b->maximum)));
  SetupEditChange(core, box, std::to_string(b->position));
}

void SetupButtonSaveClick(Core& core) {
  SettingsPageState& page = core.state.settings;
  for (const SettingsBox& b : page.boxes) {
    // Disabled boxes are skipped. The first enabled box that fails stops the Apply with its
    // warning.
    if (!b.enabled || boxValid(b)) continue;
    core.view.messageBox(NoticeKind::Warning,
                         appText(core.state.shell.LangIndex, AppText::SettingNotSent,
                                 {bareLabel(b.label), std::to_string(b.minimum), std::to_string(b.maximum)}));
    return;
  }
  page.SetupWriteTries = kWriteTries;
}

}  // namespace varmex
