#pragma once
#include <string>

namespace varmex {

// The capital of a letter by its simple uppercase mapping (Latin, Greek, Cyrillic, Armenian and the fullwidth
// forms), as a file system that ignores case compares names; any other character is returned as it is.
char32_t upcaseLetter(char32_t c);
// The order in which the file system lists a folder: names compared with every letter upper-cased, character
// by character by code point; names that differ only in case by their own code points. Names are UTF-8.
bool fileNameBefore(const std::string& a, const std::string& b);

}  // namespace varmex
