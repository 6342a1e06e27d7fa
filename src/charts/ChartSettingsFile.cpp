/*
 * Reads and writes the chart settings text. Parsing takes white-space-separated tokens, counting
 * newlines to report where a problem is, and stops after seventeen values. Formatting writes the
 * same values one per CR LF line, with 0 for a missing language.
 */
#include "charts/ChartSettingsFile.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace varmex {

namespace {

constexpr size_t kValues = 17;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// An optional sign and decimal digits, within 32 bits.
std::optional<int32_t> wholeNumber(std::string_view token) {
  // One leading plus is dropped because from_chars takes only a minus. A second plus, as in ++5,
  // is refused.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty() || token.front() == '+') return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // Trailing text (12a) or a value beyond 32 bits (2147483648) is refused.
  if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

}  // namespace

ChartSettings defaultChartSettings() {
  ChartSettings s;
  s.positions = {100, 10, 0, 0, 60, 600};
  s.colors = kDefaultSeriesColors;
  return s;
}

std::optional<ChartSettings> parseChartSettings(std::string_view text, ChartSettingsProblem& problem) {
  std::vector<int32_t> values;
  int line = 1, lastValueLine = 0;
  size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark an editor may add
  while (values.size() < kValues) {
    while (i < text.size() && isSpace(text[i])) {
      if (text[i] == '\n') ++line;
      ++i;
    }
    if (i == text.size()) {
      problem = {lastValueLine + 1, ""};  // the line that should have held the next value
      return std::nullopt;
    }
    lastValueLine = line;
    const size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    const std::string_view token = text.substr(start, i - start);
    const auto value = wholeNumber(token);
    if (!value) {
      problem = {line, std::string(token)};
      return std::nullopt;
    }
    values.push_back(*value);
  }
  ChartSettings s;
  // Values 0..5 are the up-down positions, 6..15 the colours and 16 the language, which parsing
  // always sets.
  for (size_t k = 0; k < 6; ++k) s.positions[k] = values[k];
  for (size_t k = 0; k < 10; ++k) s.colors[k] = values[6 + k];
  s.language = values[16];
  return s;
}

std::string formatChartSettings(const ChartSettings& settings) {
  std::string text;
  const auto line = [&text](int64_t v) { text += std::to_string(v) + "\r\n"; };
  for (int p : settings.positions) line(p);
  for (SeriesColor c : settings.colors) line(c);
  line(settings.language.value_or(0));
  return text;
}

}  // namespace varmex
