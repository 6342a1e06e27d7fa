/*
 * Maps a product version and the port's rate to a profile list position through an ordered chain
 * of rules. The first rule that holds wins, so moving a rule can change which profile a version
 * gets.
 */
#include "search/VersionRules.h"

namespace varmex {

namespace {

bool fastLine(int baudRate, int customRate) {
  return (customRate == 0 && baudRate == 9600) || (customRate >= 9300 && customRate <= 9900);
}

}  // namespace

int profilePositionFor(const std::vector<int>& version, int baudRate, int customRate) {
  if (version.size() < 4) return -1;
  // Entry 1 of the version plays no part.
  const int v0 = version[0], v2 = version[2], v3 = version[3];
  if (v0 == 21 && v2 >= 2) return 1;
  // {6, x, y, z} at the standard 9600 rate, or at a custom rate of 9340, gives 2. At a custom rate
  // of 2140 it gives 3.
  if (v0 == 6 || (v0 == 10 && v2 != 15)) return fastLine(baudRate, customRate) ? 2 : 3;
  // Reached only when v2 is 15, because {10, x, 20, y} already stops at the rule above.
  if (v0 == 10 && v2 >= 15) return 19;
  if (v0 == 2 && v2 >= 20 && v2 != 31) return 4;
  if (v0 == 2581 || v0 == 2618) return 5;
  if ((v0 == 2 && v2 != 16 && v2 != 31) || (v0 == 18 && v2 != 1)) return 6;
  if ((v0 == 3 && v2 == 14 && v3 >= 4) || (v0 == 3 && v2 > 14) || (v0 == 12 && v2 == 14)) return 8;
  if (v0 == 3) return 7;
  if (v0 == 9 && v2 == 33) return 14;
  if (v0 == 9 || v0 == 13 || (v0 == 16 && v2 != 4)) return 10;
  if (v0 == 7 || v0 == 8) return 11;
  if (v0 == 11) return 12;
  if (v0 == 2 && v2 == 16) return 13;
  if (v0 == 12 && v2 == 11) return 16;
  if (v0 == 18 && v2 == 1) return 17;
  if (v0 == 16 && v2 == 4) return 18;
  if (v0 == 2 && v2 == 31) return 21;
  return -1;
}

}  // namespace varmex
