/*
 * Checks profilePositionFor against a table of cases. Each case gives a list of version numbers, a
 * baud rate, a custom rate and the profile position expected. A position of -1 means the version
 * matches no profile, and a version with fewer than four numbers also gives -1.
 */
#include <gtest/gtest.h>

#include "search/VersionRules.h"

using namespace varmex;

namespace {

// One row of the table: the arguments passed to profilePositionFor and the position it must
// return.
struct Case {
  std::vector<int> version;
  int baudRate, customRate;
  int position;
};

TEST(VersionRules, MapEachVersionAndRateToItsProfilePosition) {
  // For type 6, a custom rate of zero gives 3 at 2400 and 2 at 9600. A nonzero custom rate
  // reverses this in every row: 2400 with 9340 gives 2, and 9600 with 2140 gives 3.
  const Case cases[] = {
      // Types 6 and 10: the rate they answered at decides.
      {{6, 0, 0, 0}, 2400, 0, 3},    {{6, 0, 0, 0}, 9600, 0, 2},    {{6, 0, 0, 0}, 2400, 9340, 2},
      {{6, 0, 0, 0}, 9600, 2140, 3}, {{6, 0, 0, 0}, 2400, 9300, 2}, {{6, 0, 0, 0}, 2400, 9900, 2},
      {{6, 0, 0, 0}, 9600, 9940, 3}, {{10, 1, 14, 2}, 9600, 0, 2},  {{10, 1, 15, 2}, 9600, 0, 19},
      {{10, 1, 16, 2}, 2400, 0, 3},  // rule 2 comes first: only exactly 15 reaches rule 3
      {{21, 0, 2, 0}, 9600, 0, 1},   {{21, 0, 1, 0}, 9600, 0, -1},  {{2, 9, 16, 9}, 2400, 0, 13},
      {{2, 9, 25, 9}, 2400, 0, 4},   {{2, 9, 5, 9}, 2400, 0, 6},    {{2, 9, 31, 9}, 2400, 0, 21},
      {{2581, 0, 0, 0}, 2400, 0, 5}, {{18, 0, 2, 0}, 2400, 0, 6},   {{18, 0, 1, 0}, 2400, 0, 17},
      {{3, 9, 14, 3}, 2400, 0, 7},   {{3, 9, 14, 4}, 2400, 0, 8},   {{3, 9, 15, 0}, 2400, 0, 8},
      {{12, 0, 14, 0}, 2400, 0, 8},  {{12, 0, 11, 0}, 2400, 0, 16}, {{9, 0, 33, 0}, 2400, 0, 14},
      {{9, 0, 32, 0}, 2400, 0, 10},  {{16, 0, 4, 0}, 2400, 0, 18},  {{16, 0, 5, 0}, 2400, 0, 10},
      {{8, 0, 0, 0}, 2400, 0, 11},   {{11, 0, 0, 0}, 2400, 0, 12},  {{99, 0, 0, 0}, 2400, 0, -1},
      {{6, 0, 0}, 2400, 0, -1},  // not a whole version
  };
  for (const Case& c : cases) {
    // front() needs a nonempty version, which every row has. The third number prints as -1 when
    // the version is shorter than three.
    SCOPED_TRACE(::testing::Message() << c.version.size() << " numbers from " << c.version.front() << ", third "
                                      << (c.version.size() > 2 ? c.version[2] : -1) << ", at " << c.baudRate << "/"
                                      << c.customRate);
    EXPECT_EQ(profilePositionFor(c.version, c.baudRate, c.customRate), c.position);
  }
}

}  // namespace
