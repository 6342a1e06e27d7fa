/*
 * Parses the text of profile fields: strict 32-bit whole numbers, items separated by commas or
 * blanks with quoting, plain separated lists, and a classification of formula texts by the
 * characters they hold.
 */
#include "profiles/FieldText.h"

#include <stdexcept>

namespace varmex {

NumberCheck parseWholeNumber(std::string_view text, int32_t& out) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // An empty text is Empty, but a text of blanks only is NotANumber.
  if (i == text.size()) return text.empty() ? NumberCheck::Empty : NumberCheck::NotANumber;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return NumberCheck::NotANumber;
  int64_t value = 0;
  bool overflow = false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return NumberCheck::NotANumber;
    value = value * 10 + (text[i] - '0');
    // Clamping at 2^32 keeps a long run of digits from overflowing int64 while staying above any
    // valid magnitude; -2147483648 still passes.
    if (value > int64_t{1} << 32) overflow = true, value = int64_t{1} << 32;
  }
  if (negative) value = -value;
  if (overflow || value < INT32_MIN || value > INT32_MAX) return NumberCheck::OutOfRange;
  out = static_cast<int32_t>(value);
  return NumberCheck::Ok;
}

std::vector<std::string> commaItems(std::string_view text) {
  std::vector<std::string> items;
  // Control characters, NUL included, separate like blanks (a NUL must not stall the scan).
  const auto blank = [&](size_t i) { return i < text.size() && static_cast<unsigned char>(text[i]) <= ' '; };
  size_t i = 0;
  while (blank(i)) ++i;
  while (i < text.size()) {
    std::string item;
    // Inside quotes, a doubled quote gives one quote; a missing closing quote takes the rest of
    // the text.
    if (text[i] == '"') {
      for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            item += '"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        item += text[i];
      }
    } else {
      while (i < text.size() && static_cast<unsigned char>(text[i]) > ' ' && text[i] != ',') item += text[i++];
    }
    items.push_back(std::move(item));
    while (blank(i)) ++i;
    // A comma after optional blanks ends the item: "a, ,b" gives a, an empty item and b; "a,"
    // gives a and an empty item.
    if (i < text.size() && text[i] == ',') {
      if (i + 1 == text.size()) items.emplace_back();  // a trailing comma gives an empty last item
      do ++i;
      while (blank(i));
    }
  }
  return items;
}

int32_t wholeNumber(const std::string& text) {
  int32_t value = 0;
  if (parseWholeNumber(text, value) != NumberCheck::Ok)
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
  return value;
}

int formulaKind(const std::string& text) {
  bool other = false, digit = false, comma = false;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == ',')
      comma = true;
    else if (c != '-')
      other = true;
  }
  // Example: "x+1" gives 3, "x+1,5,6" gives 7, "1,2" gives 2; a minus sign counts as nothing.
  return (other ? 1 : 0) + (digit ? 2 : 0) + (comma && other ? 4 : 0);
}

std::vector<std::string> splitList(const std::string& text, char separator) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string::npos) break;
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // "a,,b" gives a, an empty item and b.
  items.push_back(text.substr(start));
  return items;
}

}  // namespace varmex
