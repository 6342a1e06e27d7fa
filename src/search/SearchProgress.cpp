#include "search/SearchProgress.h"

#include <algorithm>

#include "i18n/AppTexts.h"

namespace varmex {

namespace {

constexpr int kRequestsPerRate = 10;
constexpr int kRatesPerBand = 16;
constexpr int kRates = 2 + 2 * kRatesPerBand;

// The rate being tried, counted from 0 (2400 baud) in the order the search tries them; -1 outside the steps.
int rateNumber(const ProductSearchState& s) {
  switch (s.SearchState) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 3:
      return 2 + (s.SearchCustomRate - 2100) / 40;
    case 4:
      return 2 + kRatesPerBand + (s.SearchCustomRate - 9300) / 40;
    default:
      return -1;
  }
}

int rateOf(const ProductSearchState& s) {
  switch (s.SearchState) {
    case 0:
      return 2400;
    case 1:
      return 9600;
    default:
      return s.SearchCustomRate;
  }
}

}  // namespace

SearchProgress searchProgress(const ProductSearchState& s) {
  const int total = kRates * kRequestsPerRate;
  const int rate = rateNumber(s);
  const int done = rate < 0 ? total : rate * kRequestsPerRate + std::min(s.SearchTries, kRequestsPerRate);
  return {std::clamp(done, 0, total), total};
}

std::string searchStatusText(const State& state) {
  const ProductSearchState& s = state.search;
  if (!s.SearchActive) return {};
  const int language = state.shell.LangIndex;
  if (!s.unmatchedVersion.empty()) return appText(language, AppText::SearchNoProfile, {s.unmatchedVersion});
  if (rateNumber(s) < 0) return {};
  // Before its first request at a rate the search is about to send it.
  const int request = std::clamp(s.SearchTries, 1, kRequestsPerRate);
  return appText(language, AppText::SearchProgress,
                 {std::to_string(rateOf(s)), std::to_string(request), std::to_string(kRequestsPerRate)});
}

}  // namespace varmex
