/*
 * Tests lintProfile, which returns one message per problem, each prefixed by file, line, record
 * number with its kind character, and field. Profiles come either from files under data/ read with
 * readProfileFile, or from inline text in the '^' and '|' notation joined under the name p.pfl.
 * Messages come in file order and, within a record, in field order; a clean profile yields none.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "profiles/ProfileLint.h"

using namespace varmex;
using varmex::test::pfl;

namespace {

using Lines = std::vector<std::string>;

// Fails the test, but still lints, when the file cannot be read; the path is relative, so the
// tests must run from a folder holding data/.
Lines lintFile(const std::string& path) {
  ProfileText p;
  EXPECT_TRUE(readProfileFile(path, p)) << path;
  return lintProfile(p);
}

Lines lintText(const std::string& text) { return lintProfile(joinProfileLines(pfl(text), "p.pfl")); }

TEST(ProfileLint, ACleanProfileHasNothingToReport) { EXPECT_EQ(lintFile("data/clean.pfl"), Lines{}); }

// Record 2 is the '5' record swallowed by record 1's field 5, so the next one named is record 3; a
// TAB missing at the end of the file costs the field its last character.
TEST(ProfileLint, TheBrokenCorpusIsReportedLineByLine) {
  EXPECT_EQ(lintFile("data/swallowed.pfl"),
            (Lines{
                "data/swallowed.pfl:3: record 1 '4': field 5: the field runs into the next record, a TAB is missing: "
                "'<VT>598'",
                "data/swallowed.pfl:4: record 3 '9': field 2: the file ends without the field's TAB, so its last "
                "character is lost: '20'",
            }));
  // One record can yield several lines, as record 4 does for fields 1, 3 and 4. A cycle between
  // sequences 3 and 4 is named at each sequence's own record, and the nonstandard rate is a
  // warning that keeps the port's rate.
  const std::string f = "data/bad-numbers.pfl:";
  EXPECT_EQ(lintFile("data/bad-numbers.pfl"),
            (Lines{
                f + "2: record 1 '0': field 1: 'fast' is not a whole number",
                f + "3: record 2 '0': field 1: rate 256000 is not a standard rate; the port keeps its rate",
                f + "4: record 3 '4': field 1: 'abc' is not a whole number",
                f + "5: record 4 '4': field 1: text row 400 is outside 0 to 309",
                f + "5: record 4 '4': field 3: text row 999 is outside 0 to 309",
                f + "5: record 4 '4': field 4: text row 400 is outside 0 to 309",
                f + "6: record 5 '5': field 6: group 0 is not 1 to 3 and no earlier button gives a group to join",
                f + "7: record 6 '5': field 3: item 2: 'x' is not a whole number",
                f + "8: record 7 '5': field 3: payload of 123 bytes, at most 122 fit in a frame",
                f + "9: record 8 '5': field 5: sequence 9 is never defined",
                f + "10: record 9 '5': field 6: empty, a whole number is required",
                f + "11: record 10 '7': field 2: the step has no bytes and is never sent",
                f + "11: record 10 '7': field 6: sequence 3 leads back to itself: 3 -> 4 -> 3",
                f + "12: record 11 '7': field 6: sequence 4 leads back to itself: 4 -> 3 -> 4",
                f + "13: record 12 '8': field 1: the pattern is empty, so the handler never matches",
                f + "13: record 12 '8': field 2: action 9 is outside 1 to 8",
                f + "14: record 13 '8': field 2: no action and no sequence: the handler does nothing",
                f + "15: record 14 '8': field 4: sequence 12 is never defined",
                f + "16: record 15 '9': field 2: text row 500 is outside 0 to 309",
                f + "17: record 16 '6': field 1: text row -3 is outside 0 to 309",
                f + "18: record 17 'A': field 1: text row 999 is outside 0 to 309",
                f + "18: record 17 'A': field 3: item 2 'x' is not a text row number",
                f + "18: record 17 'A': field 6: settings command '' is not a whole number; no received frame would "
                    "reach the handlers",
            }));
}

TEST(ProfileLint, LayoutMistakesAreNamed) {
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"no records here", {"p.pfl:1: no records: a record starts with a VT character"}},
      // A record cut short by the end of the file.
      {"^492|92",
       {"p.pfl:1: record 1 '4': field 2: the file ends without the field's TAB, so its last character is lost: '9'",
        "p.pfl:1: record 1 '4': field 3: the file ends before this field; the record needs 5 fields, each ended by a "
        "TAB"}},
      // A self-loop, and a button with the default sequence -1 that no step defines.
      {"^598|1||||1||^7|1|5|300|0|5|", {"p.pfl:1: record 2 '7': field 6: sequence 5 leads back to itself: 5 -> 5"}},
      // A kind-7 column whose text rows are not numbers; a plain formula with a comma is not such a column.
      {"^4|||a1,x,12||^4|||1,2||", {"p.pfl:1: record 1 '4': field 4: item 2 'x' is not a text row number"}},
  };
  // A record cut short gets both the lost-character message and one for the field that never
  // starts; the button's default sequence -1 is not reported even though no step defines it.
  for (const auto& c : cases) EXPECT_EQ(lintText(c.text), c.lines) << c.text;
}

// A number setting's range must fit its bytes: two for the first setting, one for every other.
TEST(ProfileLint, ASettingsRangeThatItsBytesCannotHoldIsNamed) {
  // The first setting's range is checked against two bytes, 0 to 65535, and later ones against one
  // byte, 0 to 255, as the messages for setting 0 and setting 2 show.
  const std::string first = "^A194|a1*256+a2||0|65535|8||";
  // The choice record counts as setting 1, so the A199 record after it is setting 2.
  const std::string choice = "^A188|a3|189,190|||8||";
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {first + choice + "^A199|a5||1|255|8||", {}},
      {first + choice + "^A199|a5||1|300|8||",
       {"p.pfl:1: record 3 'A': field 5: range 1 to 300 does not fit setting 2's byte (0 to 255)"}},
      {"^A194|a1||-5|30|8||",
       {"p.pfl:1: record 1 'A': field 4: range -5 to 30 does not fit setting 0's two bytes (0 to 65535)"}},
      {"^A194|a1||0|70000|8||",
       {"p.pfl:1: record 1 'A': field 5: range 0 to 70000 does not fit setting 0's two bytes (0 to 65535)"}},
      {first + "^A199|a5||9|1|8||", {"p.pfl:1: record 2 'A': field 5: range 9 to 1 is empty"}},
      {first + "^A199|a5||low|9x|8||",
       {"p.pfl:1: record 2 'A': field 4: minimum 'low' of a number setting is not a whole number",
        "p.pfl:1: record 2 'A': field 5: maximum '9x' of a number setting is not a whole number"}},
      {first + "^A199|a5||||8||", {}},  // no range: the byte's own
  };
  // A reversed range is called empty, a bad minimum and a bad maximum are each named, and empty
  // range fields fall back to the byte's own range without a message.
  for (const auto& c : cases) EXPECT_EQ(lintText(c.text), c.lines) << c.text;
}

}  // namespace
