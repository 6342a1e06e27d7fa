#pragma once
#include <cstdint>
#include <string>

#include "core/State.h"
#include "formula/TMathParser.h"
#include "i18n/AppTexts.h"

namespace varmex {

// Numbers as the reports write them, with the user's decimal separator.

// v kept to two decimals (Nearest(v x 100) / 100); a value without such a neighbour stays as it is.
Extended toHundredths(Extended v);
// Seconds as "H" + row "h." + "M" + row "m.": whole hours, then the whole minutes left.
std::string hoursMinutes(const State& state, int64_t seconds);
// A report line of format "1": H h. M m. with H the whole hours and M the rest rounded to minutes (the
// Russian interface writes ч. and м.).
std::string lineDuration(const State& state, Extended seconds);
// Exactly `decimals` decimals.
std::string fixedText(const State& state, double v, int decimals);
// The nearest integer; 0 for a value that has none.
int64_t nearestOrZero(Extended v);

// The program's own text in the current language with its %1 replaced by `number`.
std::string appTextWith(const State& state, AppText text, int number);

}  // namespace varmex
