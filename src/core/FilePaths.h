#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace varmex {

// File and folder names travel through the program as UTF-8 text. These are the one way between that text and
// the system's paths: on Windows a path made from narrow text would be read in the ANSI code page, and a
// Cyrillic folder such as C:\Users\Иван\Documents\Профили would not be found.
std::filesystem::path pathOf(std::string_view utf8);
std::string textOf(const std::filesystem::path& path);
// `name` in `folder`, with the system's separator.
std::string pathIn(const std::string& folder, const std::string& name);
// `text` made fit to be a file name on every system: the characters Windows refuses in a name (\ / : * ? " < > |
// and control characters) become '-', and the dots and blanks it would silently drop from the end go.
std::string safeFileName(std::string text);

}  // namespace varmex
