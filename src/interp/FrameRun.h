#pragma once
#include <string>

#include "core/Core.h"
#include "formula/TMathParser.h"
#include "interp/ReceivedFrame.h"

namespace varmex {

// The interpretation of one frame: the core, the frame, and the view notices gathered so that each is sent
// once per frame, also when the interpretation ends early.
struct FrameRun {
  Core& core;
  TMathParser& parser;
  const ReceivedFrame& frame;
  bool memoryGridChanged = false;
  bool scrollToLast = false;
  bool parameterListChanged = false;
  bool statusTextChanged = false;
  bool chartPointsAdded = false;

  // A profile formula over this frame's bytes.
  Extended calc(const std::string& formula);
  // The text of the translation row that `text` names; throws when it is not a whole number.
  std::string rowText(const std::string& text) const;
  // The value as the user reads it, with the locale's decimal separator.
  std::string valueText(Extended v) const;
  void sendNotices();
};

// Fixed answers by command number (hysteresis, voltages, pressure, nominal voltage, identity, memory,
// black box).
void applyFixedAnswers(FrameRun& run);
// The product version awaited by a profile load.
void applyVersionAnswer(FrameRun& run);
// Work time and the settings answer, for a profile that has settings.
void applyWorkTimeAndSettings(FrameRun& run);
// Every matching response handler in file order: its action, the column loop, its sequence.
void applyResponseHandlers(FrameRun& run);

}  // namespace varmex
