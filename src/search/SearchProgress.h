#pragma once
#include <string>

#include "core/State.h"

namespace varmex {

// How far a running search has got, for the status bar: requests sent so far out of the most a fruitless
// search sends (ten at each of the 34 rates).
struct SearchProgress {
  int done = 0;
  int total = 0;
};
SearchProgress searchProgress(const ProductSearchState& search);

// The status bar's text while a search runs ("Searching: 9340 baud, request 3 of 10"), in the current
// language; empty when no search runs.
std::string searchStatusText(const State& state);

}  // namespace varmex
