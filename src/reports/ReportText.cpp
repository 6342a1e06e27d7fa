/*
 * Formats numbers for reports. The rounding helpers keep out values that do not fit a 64-bit
 * integer, and the text functions take the decimal separator and the language from the shell
 * state.
 */
#include "reports/ReportText.h"

#include <charconv>
#include <cmath>

#include "i18n/Language.h"
#include "interp/ValueText.h"

namespace varmex {

namespace {
constexpr int kHoursRow = 33;
constexpr int kMinutesRow = 34;
constexpr int kRussian = 1;
}  // namespace

Extended toHundredths(Extended v) {
  // The limit keeps v × 100 under 9.2e18, inside 64-bit range; 3.14159 becomes 314 / 100 = 3.14.
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e16L) return v;
  return static_cast<Extended>(nearest(v * 100)) / 100;
}

std::string hoursMinutes(const State& state, int64_t seconds) {
  // 3725 seconds give 1 hour and 125 / 60 = 2 minutes.
  return std::to_string(seconds / 3600) + translate(state, kHoursRow) + std::to_string(seconds % 3600 / 60) +
         translate(state, kMinutesRow);
}

std::string lineDuration(const State& state, Extended seconds) {
  const char sep = state.shell.decimalSeparator;
  const Extended hours = seconds / 3600;
  const Extended whole = std::trunc(hours);
  // 5400 seconds give 1.5 hours, so whole is 1 and minutes is 30; a non-finite value passes
  // through to both parts.
  const Extended minutes = std::isfinite(hours) ? std::rint((hours - whole) * 60) : hours;
  const bool russian = state.shell.LangIndex == kRussian;
  return generalText(whole, sep) + (russian ? "ч. " : "h. ") + generalText(minutes, sep) + (russian ? "м. " : "m. ");
}

std::string fixedText(const State& state, double v, int decimals) {
  // Halves away from zero, as the user expects of 12.25 with one decimal; no "-0.0".
  const double scale = std::pow(10.0, decimals);
  // From 1e15 up the scaling is skipped and to_chars does the rounding alone; 12.25 with one
  // decimal becomes 123 / 10 = 12.3.
  if (std::fabs(v) < 1e15) v = std::round(v * scale) / scale + 0.0;
  // to_chars, unlike printf, ignores the C locale that the Qt layer sets from the environment.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string text(buf, res.ptr);
  if (const size_t dot = text.find('.'); dot != std::string::npos) text[dot] = state.shell.decimalSeparator;
  return text;
}

int64_t nearestOrZero(Extended v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18L) return 0;
  return nearest(v);
}

std::string appTextWith(const State& state, AppText text, int number) {
  std::string t = appText(state.shell.LangIndex, text);
  if (const size_t at = t.find("%1"); at != std::string::npos) t.replace(at, 2, std::to_string(number));
  return t;
}

}  // namespace varmex
