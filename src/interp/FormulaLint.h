#pragma once
#include <string>
#include <vector>

#include "profiles/ProfileText.h"

namespace varmex {

// Evaluates every formula of a profile once, as the program would: columns, handler arguments and settings
// over a sample frame whose payload holds every byte a placeholder can name, report lines over a sample memory
// image. One line per formula the engine cannot compute, as "FILE:LINE: record N 'T': field K: formula '...'
// cannot be computed: ...", in file order. Empty when every formula computes.
std::vector<std::string> lintFormulas(const ProfileText& profile);

}  // namespace varmex
