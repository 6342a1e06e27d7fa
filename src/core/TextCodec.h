#pragma once
#include <string>

namespace varmex {

// True when `bytes` is well-formed UTF-8.
bool isValidUtf8(const std::string& bytes);
// Windows-1251 bytes to UTF-8.
std::string cp1251ToUtf8(const std::string& bytes);
// Text files: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped), otherwise
// Windows-1251, as older Windows installations wrote them.
std::string decodeTextFile(const std::string& bytes);
// Reads a whole file (`path` in UTF-8) as bytes; false when it cannot be opened or read, or is a folder.
bool readFileBytes(const std::string& path, std::string& out);
// UTF-8 to code points (invalid bytes become U+FFFD) and back.
std::u32string utf8ToU32(const std::string& text);
std::string u32ToUtf8(const std::u32string& text);

}  // namespace varmex
