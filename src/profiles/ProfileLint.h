#pragma once
#include <string>
#include <vector>

#include "profiles/ProfileText.h"

namespace varmex {

// Everything in a profile that an author would want to know, one line each in file order, as
// "FILE:LINE: record N 'T': field K: message". Empty for a clean profile.
std::vector<std::string> lintProfile(const ProfileText& profile);

// The records as the loader sees them (English texts), for reading.
std::string profileSummary(const ProfileText& profile);

}  // namespace varmex
