#pragma once
#include <string>

#include "formula/TMathParser.h"

namespace varmex {

// The engine's error texts are Russian, as the program shows them; tools for profile authors say them in
// English as well.
std::string englishErrorName(int code);
// "brackets do not match (Ошибка в количестве скобок)": the English name, then the engine's own text.
std::string engineErrorText(const TMathParser& parser, int code);

}  // namespace varmex
