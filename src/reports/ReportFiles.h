#pragma once
#include <string>
#include <vector>

namespace varmex {

// The names the save button writes a report's pictures to.

// A paged report: S_1.jpeg, S_2.jpeg, ... for `pages` pages, with a trailing ".data", ".jpeg" or ".jpg" (in any
// case) that a save dialog may have added to S taken off first.
std::vector<std::string> pagedPictureNames(std::string chosen, int pages);
// A report with entry fields: the chosen name, with ".jpeg" added when it has no extension.
std::string singlePictureName(const std::string& chosen);

}  // namespace varmex
