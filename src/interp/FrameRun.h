#pragma once
#include <string>
#include <vector>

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

  // Why the failed formulas failed, to be logged once the frame is done (each formula once per profile).
  std::vector<std::pair<std::string, std::string>> failures{};  // formula, log line

  // A profile formula over this frame's bytes; the engine's failures pass out.
  Extended calc(const std::string& formula);
  // The same, with a failure (an engine error or exception) as text instead: empty when the value is sound.
  struct Value {
    Extended value = 0;
    std::string error;
  };
  Value tryCalc(const std::string& formula);
  // Notes that `formula` failed; `line` is what the log says about it.
  void formulaFailed(const std::string& formula, std::string line);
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
