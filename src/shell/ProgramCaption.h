#pragma once

namespace varmex {

// The caption of the ribbon's one page: the program's name and version. Recordings carry it too.
inline constexpr const char* kProgramCaption = "Varmex Test 1.17.3.0";

}  // namespace varmex
