#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/State.h"

namespace varmex {

// The chart settings file userdata.stp: 17 decimal integers, one a line, lines ended by CR LF: the positions
// of UpDown1..UpDown6, the ten series colours, the language index.
struct ChartSettings {
  std::array<int, 6> positions{};
  std::array<SeriesColor, 10> colors{};
  std::optional<int> language;  // none: the language stays as it is

  bool operator==(const ChartSettings&) const = default;
};

inline constexpr const char* kChartSettingsFileName = "userdata.stp";

// Without a usable file: a left axis from 0 to 100 by 10 and a bottom axis over ten minutes of status frames,
// so a first chart shows something, and the default colours.
ChartSettings defaultChartSettings();

// Why a file was refused: the line (1-based) and what is wrong there.
struct ChartSettingsProblem {
  int line = 0;
  std::string text;  // the text that is not a whole number; empty when the file ends too early
};

// The values in order, separated by any white space. A value that is not a whole number in the 32-bit range,
// or fewer than 17 values, refuses the whole file; what follows the 17th value is not read.
std::optional<ChartSettings> parseChartSettings(std::string_view text, ChartSettingsProblem& problem);
// The file's text.
std::string formatChartSettings(const ChartSettings& settings);

}  // namespace varmex
