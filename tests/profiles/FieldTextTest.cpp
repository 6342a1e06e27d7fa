// How profile fields read: every profile number goes through one conversion, whoever reads it.
#include <climits>
#include <stdexcept>

#include "ProfileFixture.h"
#include "profiles/FieldText.h"
#include "profiles/ProfileLint.h"

using namespace varmex;
using namespace varmex::test;

namespace {

TEST(WholeNumber, AcceptsLeadingBlanksAndSignedDecimalDigitsOnly) {
  const std::pair<const char*, int32_t> good[] = {{"120", 120},
                                                  {"-5", -5},
                                                  {"+7", 7},
                                                  {"007", 7},
                                                  {" 1", 1},
                                                  {"\t 120", 120},
                                                  {"2147483647", 2147483647},
                                                  {"-2147483648", INT32_MIN}};
  // Leading blanks and tabs, a single sign and leading zeros are accepted, and the full int32
  // range reads exactly.
  for (const auto& [text, value] : good) EXPECT_EQ(wholeNumber(text), value) << text;
  // Trailing blanks, blanks after the sign, doubled signs, hex or '$' prefixes, fractions and
  // 2147483648, one past INT32_MAX, all throw invalid_argument rather than a range error.
  for (const char* bad : {"", " ", "-", "+", "1 ", "- 1", "1.0", "+-1", "--1", "0x10", "$10", "2147483648", "12a"})
    EXPECT_THROW(wholeNumber(bad), std::invalid_argument) << "'" << bad << "'";
}

TEST(FormulaKind, TellsFormulasTextRowListsAndEmptyColumnsApart) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},     {"100", 2},  {"-1", 2},  {"1,2", 2},        {"abs", 1},
      {"a1/3", 3}, {"pi*2", 3}, {",,-", 0}, {"a1,120,121", 7}, {"a,b", 5},
  };
  // ',,-' is kind 0 like empty text and '1,2' is kind 2 like a plain number, while 'a1,120,121'
  // and 'a,b' get kinds of their own.
  for (const auto& [text, kind] : cases) EXPECT_EQ(formulaKind(text), kind) << text;
}

TEST(SplitList, KeepsEmptyItemsAtEitherEnd) {
  using L = std::vector<std::string>;
  // An empty string gives one empty item, not an empty list.
  EXPECT_EQ(splitList("", ','), L{""});
  EXPECT_EQ(splitList("a1,120,121", ','), (L{"a1", "120", "121"}));
  EXPECT_EQ(splitList(",a,,", ','), (L{"", "a", "", ""}));
  EXPECT_EQ(splitList("a;b", ','), L{"a;b"});
}

// A profile whose numbers carry leading blanks lints clean, loads, and its frames then reach the handlers:
// the first setting's command " 7" no longer ends every frame, and a text row " 121" is shown.
TEST_F(ProfileFixture, NumbersWithLeadingBlanksReadTheSameInLintTheLoaderAndTheInterpreter) {
  const std::string text = "^480|80||a1,120, 121||^815|1|||^A186||||| 7||";
  ProfileText profile = joinProfileLines(pfl(text), "blanks.pfl");
  EXPECT_EQ(lintProfile(profile), std::vector<std::string>{});
  port.Open();
  load(text);
  ASSERT_EQ(s.profile.settings.size(), 1u);
  // The row count is taken before the frame, so the test can expect exactly one new row.
  const int rows = s.grids.StringGrid1.rowCount();
  // Text row 121 comes from ' 121' and the settings command from ' 7'; the frame reaches the
  // handlers only after the loop runs its queued work.
  port.receive(buildCommandFrame(0x06, 0x000F, {1}));
  loop.processEvents();
  ASSERT_EQ(s.grids.StringGrid1.rowCount(), rows + 1);
  EXPECT_EQ(s.grids.StringGrid1.cell(1, rows), translate(s, 121));
}

}  // namespace
