#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varmex {

// How the text of a profile field reads. Every number of a profile, whoever reads it (the loader, the
// interpreter, the buttons, lint), goes through parseWholeNumber, so they all agree on what a number is.

enum class NumberCheck { Ok, Empty, NotANumber, OutOfRange };
// The platform's strict decimal conversion: leading blanks, an optional sign, digits, 32-bit range.
NumberCheck parseWholeNumber(std::string_view text, int32_t& out);
// The same, for a text that must be a whole number (a text row, a command number): throws
// std::invalid_argument naming the text otherwise.
int32_t wholeNumber(const std::string& text);

// The items of a comma text: separated by commas or blanks; an item may be quoted ("" is a quote inside).
std::vector<std::string> commaItems(std::string_view text);
// The items between separators; an empty text gives one empty item.
std::vector<std::string> splitList(const std::string& text, char separator);

// 3: a plain formula; 7: a formula followed by text rows; anything else: a column that is never filled.
int formulaKind(const std::string& text);

}  // namespace varmex
