/*
 * Builds the settings page model from the state. buildSettingsPage makes an optional work-time
 * box, then one box per profile setting, each showing the value its formula reads from the
 * settings answer as a number or a choice item. setupFormCreate swaps that page in and tells the
 * view. boxValid and boxChanged judge a box's text against its range and the answered value, which
 * answeredValueText shows.
 */
#include "settings/SettingsPage.h"

#include <cstdint>

#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "interp/ParamFormula.h"
#include "interp/ValueText.h"
#include "link/LinkControl.h"
#include "profiles/FieldText.h"
#include "settings/SettingsBytes.h"

namespace varmex {

namespace {

using Kind = SettingsBox::Kind;

// A text row given by its number; a field that is no number shows as written.
std::string rowText(const State& state, const std::string& field) {
  int32_t row = 0;
  return parseWholeNumber(field, row) == NumberCheck::Ok ? translate(state, row) : field;
}

int numberOr(const std::string& text, int fallback) {
  int32_t v = 0;
  return parseWholeNumber(text, v) == NumberCheck::Ok ? v : fallback;
}

struct FormulaValue {
  bool ok = false;
  int value = 0;
  std::string problem;
};

// The setting's value from the answer, rounded to the nearest whole number.
FormulaValue readSetting(const State& state, TMathParser& parser, const std::string& formula) {
  const Bytes& answer = state.device.SettingsAnswer;
  try {
    const Extended v = CalcParamFormula(parser, formula, 1, 0, answer, state.device.MemoryImage);
    // A parser error gives no value, with the parser's message as the problem.
    if (const int error = parser.GetError()) return {false, 0, parser.GetPrgError(error)};
    const int64_t rounded = nearest(v);
    // A rounded value outside the int range fails, with the value written out as the problem.
    if (rounded < INT32_MIN || rounded > INT32_MAX) return {false, 0, generalText(v, state.shell.decimalSeparator)};
    return {true, static_cast<int>(rounded), {}};
  } catch (const std::exception& e) {
    return {false, 0, e.what()};
  }
}

SettingsBox workTimeBox(const State& state) {
  SettingsBox box;
  box.kind = Kind::WorkTime;
  box.tag = SettingsLayout::kWorkTimeTag;
  box.label = translate(state, Row::WorkTimeLabel);
  box.labelTop = SettingsLayout::kWorkTimeLabelTop;
  box.top = SettingsLayout::kWorkTimeBoxTop;
  box.minimum = SettingsLayout::kWorkTimeMinimum;
  box.maximum = SettingsLayout::kWorkTimeMaximum;
  box.position = state.device.WorkTime;
  // Both texts start from the device's work-time text, so boxChanged sees the new box as
  // unchanged.
  box.text = box.answeredText = state.device.WorkTimeText;
  return box;
}

SettingsBox settingBox(const State& state, TMathParser& parser, int q) {
  const Setting& setting = state.profile.settings[static_cast<size_t>(q)];
  const DeviceState& device = state.device;
  SettingsBox box;
  box.tag = q;
  box.label = rowText(state, setting.nameRow);
  box.labelTop = SettingsLayout::labelTop(q);
  box.top = SettingsLayout::boxTop(q);
  const SettingPlace place = settingPlace(q, device.FirstSettingIsWord);
  // A setting whose bytes reach past the block is shown but disabled. With a word first, setting 3
  // needs at least 5 bytes.
  box.enabled = place.first + place.size <= device.SettingsBytes.size();
  const FormulaValue value = readSetting(state, parser, setting.formula);
  // A failed formula still gives a box, just without the answered value, and carries the problem
  // text.
  if (!value.ok)
    box.problem = appText(state.shell.LangIndex, AppText::SettingNoValue, {setting.formula, value.problem});
  if (setting.choices.empty()) {
    box.kind = Kind::Number;
    box.minimum = numberOr(setting.minimum, 0);
    // A missing or non-numeric limit falls back to 0, or to the most the setting's bytes hold.
    box.maximum = numberOr(setting.maximum, settingMaximum(q, device.FirstSettingIsWord));
    if (value.ok) {
      box.position = value.value;
      box.text = box.answeredText = std::to_string(value.value);
    }
    return box;
  }
  box.kind = Kind::Choice;
  for (const std::string& item : splitList(setting.choices, ',')) box.items.push_back(rowText(state, item));
  if (value.ok) {
    // On a work-time unit, setting 1 stored as 3 selects item 2.
    const int index = choiceIndexOf(value.value, choiceIsShifted(q, device.hasWorkTime()));
    // A value beyond the items selects none, and the byte stays as the unit sent it.
    box.index = box.answeredIndex = index >= 0 && index < static_cast<int>(box.items.size()) ? index : -1;
  }
  return box;
}

}  // namespace

SettingsPageState buildSettingsPage(const State& state, TMathParser& parser) {
  SettingsPageState page;
  page.built = true;
  // The pending Apply count carries over, so a rebuild caused by an answer keeps it for
  // watchSettingsAnswer to read.
  page.SetupWriteTries = state.settings.SetupWriteTries;
  const auto& settings = state.profile.settings;
  // Only the first setting's command is read. It is -1 when there are no settings or the field is
  // no number, and SendSetup then sends no block.
  if (!settings.empty()) page.command = numberOr(settings.front().command, -1);
  // The work-time box goes first, so on those units a box index is one past its setting number.
  // The tag keeps the setting number.
  if (state.device.hasWorkTime()) page.boxes.push_back(workTimeBox(state));
  for (size_t q = 0; q < settings.size(); ++q) page.boxes.push_back(settingBox(state, parser, static_cast<int>(q)));
  // Three settings put Apply at 3 * 60 + 95 = 275.
  page.applyTop = SettingsLayout::applyTop(static_cast<int>(settings.size()));
  return page;
}

void setupFormCreate(Core& core, TMathParser& parser) {
  State& s = core.state;
  if (s.device.hasWorkTime()) requestWorkTime(core, 2);
  s.settings = buildSettingsPage(s, parser);
  core.view.settingsPageRebuilt();
}

bool boxValid(const SettingsBox& box) {
  if (box.kind == Kind::Choice) return true;
  int32_t v = 0;
  const NumberCheck check = parseWholeNumber(box.text, v);
  // Any other work-time text, including a number outside the box's range, still has to pass the
  // check below.
  if (box.kind == Kind::WorkTime && check == NumberCheck::NotANumber) return true;  // unlimited
  return check == NumberCheck::Ok && v >= box.minimum && v <= box.maximum;
}

bool boxChanged(const SettingsBox& box) {
  switch (box.kind) {
    case Kind::Choice:
      return box.index >= 0 && box.index != box.answeredIndex;
    case Kind::WorkTime:
      return box.text != box.answeredText;
    case Kind::Number:
      break;
  }
  int32_t now = 0, before = 0;
  // Invalid text never counts as a change. If the answered text held no number, any valid number
  // is a change; 05 against 5 is no change.
  if (parseWholeNumber(box.text, now) != NumberCheck::Ok || !boxValid(box)) return false;
  return parseWholeNumber(box.answeredText, before) != NumberCheck::Ok || now != before;
}

std::string answeredValueText(const SettingsBox& box) {
  if (box.kind != Kind::Choice) return box.answeredText;
  const int i = box.answeredIndex;
  // Empty when the answer selected no item.
  return i >= 0 && i < static_cast<int>(box.items.size()) ? box.items[static_cast<size_t>(i)] : std::string();
}

}  // namespace varmex
