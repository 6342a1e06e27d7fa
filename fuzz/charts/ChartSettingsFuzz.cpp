// Any bytes as the chart settings file: the reader either refuses them, naming a line the file has (or the one after
// its last value), or takes 17 values that the writer writes and the reader reads back to the same settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "charts/ChartSettingsFile.h"

namespace {

using namespace varmex;

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ChartSettingsProblem problem;
  const auto settings = parseChartSettings(text, problem);
  if (!settings) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    check(problem.line >= 1 && problem.line <= lines + 1);
    check(problem.text.find_first_of(" \t\r\n") == std::string_view::npos);
    return 0;
  }
  check(settings->language.has_value());

  const std::string written = formatChartSettings(*settings);
  check(std::count(written.begin(), written.end(), '\n') == 17 && written.ends_with("\r\n"));
  ChartSettingsProblem again;
  const auto back = parseChartSettings(written, again);
  check(back && *back == *settings);
  return 0;
}
