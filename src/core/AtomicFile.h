#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace varmex {

// Writes `bytes` to `path` as a whole or not at all: into a temporary file beside it, flushed to the disk, then
// renamed over the target. On failure returns false with `error` naming the file and the reason; an older
// file of that name stays as it was, and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error);
// The same, for content made of pieces written one after the other.
bool writeFileAtomically(const std::string& path, const std::vector<std::string_view>& pieces, std::string& error);

}  // namespace varmex
