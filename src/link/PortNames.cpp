/*
 * Orders port names the way people read them and reduces Windows device paths to their COM name,
 * so that names written either way compare equal. Sorting uses a natural comparison in which runs
 * of digits compare by value.
 */
#include "link/PortNames.h"

#include <algorithm>
#include <cctype>

namespace varmex {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Compares text piece by piece, runs of digits by their value.
bool naturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      size_t endA = i, endB = j;
      while (endA < a.size() && isDigit(a[endA])) ++endA;
      while (endB < b.size() && isDigit(b[endB])) ++endB;
      // Leading zeros do not change the value.
      size_t startA = i, startB = j;
      while (startA + 1 < endA && a[startA] == '0') ++startA;
      while (startB + 1 < endB && b[startB] == '0') ++startB;
      const size_t lenA = endA - startA, lenB = endB - startB;
      // Once leading zeros are skipped, a longer run is the larger number: COM10 has a run of
      // length 2, so it follows COM2.
      if (lenA != lenB) return lenA < lenB;
      const int cmp = a.compare(startA, lenA, b, startB, lenB);
      if (cmp != 0) return cmp < 0;
      i = endA;
      j = endB;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  // The loop stops when one name runs out; the name with the shorter remainder sorts first.
  if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
  return a < b;  // equal by value ("COM01" and "COM1"): keep a stable, total order
}

}  // namespace

void sortPortNames(std::vector<std::string>& names) { std::sort(names.begin(), names.end(), naturalLess); }

std::string portDisplayName(const std::string& name) {
  std::string rest = name;
  if (rest.starts_with("\\\\.\\") || rest.starts_with("//./")) rest.erase(0, 4);
  std::string head = rest.substr(0, 3);
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Example: \\.\com7 loses its prefix, its head upper-cases to COM, and it becomes COM7. A name
  // with any non-digit after COM comes back unchanged.
  const bool comPort = rest.size() > 3 && head == "COM" && std::all_of(rest.begin() + 3, rest.end(), isDigit);
  return comPort ? "COM" + rest.substr(3) : name;
}

bool samePort(const std::string& a, const std::string& b) { return portDisplayName(a) == portDisplayName(b); }

}  // namespace varmex
