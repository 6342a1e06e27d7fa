#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// What writing a file safely needs from the system: one implementation per system, SystemFilesPosix.cpp and
// SystemFilesWindows.cpp, chosen by the build. Reasons come back as UTF-8 text in the system's words.
namespace varmex::systemfiles {

// Creates `file`, which must not exist yet, writes the pieces to it one after the other and has them on the disk
// before it returns.
bool writeNewFile(const std::filesystem::path& file, const std::vector<std::string_view>& pieces, std::string& reason);
// Puts `from` in the place of `to` in one step, so that `to` is always the old file or the new one, and has the
// change on the disk before it returns.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason);
// The system's text for an error a file operation gave.
std::string errorText(const std::error_code& error);

}  // namespace varmex::systemfiles
