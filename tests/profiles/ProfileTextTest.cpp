/*
 * Tests the text layer under the profile loader. joinProfileLines turns file text into one
 * ProfileText, and scanRecords splits it into tagged records of fields. commaItems,
 * parseWholeNumber, readProfileFile and versionMatches handle field lists, whole numbers, file
 * encodings and version patterns. The records and joined helpers run the same path the loader
 * takes, so each expectation states what a profile's author gets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProfileFixture.h"
#include "profiles/ProfileRecords.h"
#include "profiles/ProfileText.h"

using namespace varmex;
using varmex::test::pfl;

namespace {

ProfileText joined(const std::string& text) { return joinProfileLines(pfl(text), "p.pfl"); }

// Each record as "T:field1/field2/...".
std::vector<std::string> records(const std::string& text, std::string_view tags = kAllProfileTags) {
  std::vector<std::string> out;
  for (const auto& r : scanRecords(joined(text), tags)) {
    std::string line(1, r.tag);
    line += ':';
    // Fields are joined with '/', so a record ending "||" shows a trailing empty field, as in
    // "4:...(a1*256+a2)/10/".
    for (size_t i = 0; i < r.fields.size(); ++i) line += (i ? "/" : "") + r.fields[i].text;
    out.push_back(line);
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(ProfileText, FieldsAndRecordsAreReadAsTheLoaderReadsThem) {
  const struct {
    const char* text;
    Lines expected;
  } cases[] = {
      {"^492|92|31|(a1*256+a2)/10||", {"4:92/92/31/(a1*256+a2)/10/"}},
      // Text before, between and after records is free for comments.
      {"my heater\n^V1.0|comment\n^91|200|tail", {"V:1.0", "9:1/200"}},
      // A missing TAB swallows the next record whole.
      {"^4a|b|c|d|^V1|", {"4:a/b/c/d/\vV1"}},
      // The last character of the text is never taken: a missing final TAB costs it.
      {"^V1.25", {"V:1.2"}},
      {"^91|200", {"9:1/20"}},
      // Unknown tags are stepped over; scanning resumes right after the tag.
      {"^Zabc|^V7|", {"V:7"}},
      {"^Z^V7|", {"V:7"}},
      {"^v1|^V2|", {"V:2"}},
      // A record start as the very last character has no tag.
      {"^V1|^", {"V:1"}},
      {"", {}},
  };
  // The '\v' in an expected field is a record start that a field ran over when its TAB was
  // missing. Unknown or lower-case tags are skipped, and the scan picks up the next record after
  // them.
  for (const auto& c : cases) EXPECT_EQ(records(c.text), c.expected) << c.text;
}

TEST(ProfileText, APassThatDoesNotReadARecordFindsTheRecordsHiddenInIt) {
  const std::string text = "^4x|y^V1|z|w|q|";
  // Scanning all tags, the ^4 record runs over the ^V inside it. Asked for tag V only, the scan
  // finds that record.
  EXPECT_EQ(records(text), Lines({"4:x/y\vV1/z/w/q"}));
  EXPECT_EQ(records(text, "V"), Lines({"V:1"}));
}

TEST(ProfileText, LineBreaksCarryNoMeaning) {
  const std::string oneLine = "^492|92|31|(a1*256+a2)/10||^5098|1|1,2||3|2||";
  for (const char* brk : {"\n", "\r\n", "\r"}) {
    std::string split;
    for (char c : oneLine) {
      split += c;
      // A break goes after every '|' and '*', so breaks also fall inside the (a1*256+a2)/10
      // formula, and the records must still not change.
      if (c == '|' || c == '*') split += brk;
    }
    EXPECT_EQ(records(split), records(oneLine)) << "break " << (brk[0] == '\n' ? "LF" : brk[1] ? "CRLF" : "CR");
  }
}

TEST(ProfileText, FieldsKnowTheirPhysicalLineAndRecordsTheirOrdinal) {
  const ProfileText p = joined("comment\r\n^V\r\n1.0|\n^Zx\n^49\n2|a||||");
  const auto recs = scanRecords(p, kAllProfileTags);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(p.lineAt(recs[0].fields[0].start), 3);
  EXPECT_EQ(recs[0].ordinal, 1);
  EXPECT_EQ(recs[1].ordinal, 3);  // the unknown record counts
  EXPECT_EQ(p.lineAt(recs[1].fields[0].start), 5);
  EXPECT_EQ(recs[1].fields[0].text, "92");
  EXPECT_EQ(p.lineAt(recs[1].fields[1].start), 6);
}

TEST(ProfileText, CommaListsFollowThePlatformCommaText) {
  const struct {
    const char* text;
    Lines items;
  } cases[] = {
      {"1,2", {"1", "2"}},       {"1 2", {"1", "2"}},     {" 1 , 2 ", {"1", "2"}},
      {"\"3\",4", {"3", "4"}},   {"\"a b\"", {"a b"}},    {"1,,2", {"1", "", "2"}},
      {"1,", {"1", ""}},         {"", {}},                {"\"a\"\"b\"", {"a\"b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(commaItems(c.text), c.items) << c.text;
  // NUL bytes between items act as separators: "1\0\02" gives "1" and "2".
  EXPECT_EQ(commaItems(std::string("1\0\0" "2", 4)), (Lines{"1", "2"}));
}

TEST(ProfileText, WholeNumbersAreStrict) {
  const struct {
    const char* text;
    NumberCheck check;
    int32_t value;
  } cases[] = {
      {"12", NumberCheck::Ok, 12},          {" -5", NumberCheck::Ok, -5},
      {"+7", NumberCheck::Ok, 7},           {"-2147483648", NumberCheck::Ok, INT32_MIN},
      {"", NumberCheck::Empty, 0},          {"x", NumberCheck::NotANumber, 0},
      {"1 ", NumberCheck::NotANumber, 0},   {"0x10", NumberCheck::NotANumber, 0},
      {"-", NumberCheck::NotANumber, 0},    {"2147483648", NumberCheck::OutOfRange, 0},
      {"99999999999999999999", NumberCheck::OutOfRange, 0},
  };
  // A leading space or sign is accepted, while a trailing space, hex or a bare sign is not. Values
  // past the int32 range give OutOfRange, and v is checked only for Ok.
  for (const auto& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(parseWholeNumber(c.text, v), c.check) << c.text;
    if (c.check == NumberCheck::Ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(ProfileText, FilesAreReadAsUtf8OrWindows1251) {
  const test::TestFolder folder("profile-encoding");
  const auto dir = folder.path();
  const struct {
    const char* bytes;
    const char* field;
  } cases[] = {
      {"\v9\xC2\xE0\xF0\t", "\xD0\x92\xD0\xB0\xD1\x80"},  // Windows-1251 "Вар"
      {"\v9\xD0\x96\t", "\xD0\x96"},                      // UTF-8 "Ж"
      {"\v9x\xD0\x96", "x"},                              // the lost last character is a whole UTF-8 one
  };
  // The bytes use the file's own record start '\v' and TAB. Bytes that are not UTF-8 are read as
  // Windows-1251 and come back as UTF-8. In the last case the missing TAB costs the final
  // character, and the whole two-byte letter goes, leaving "x".
  for (const auto& c : cases) {
    const auto path = dir / "varmex-profile-encoding.pfl";
    std::ofstream(path, std::ios::binary) << c.bytes;
    ProfileText p;
    ASSERT_TRUE(readProfileFile(textOf(path), p));
    const auto recs = scanRecords(p, "9");
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].fields[0].text, c.field);
    std::filesystem::remove(path);
  }
  ProfileText p;
  // A file that cannot be opened makes readProfileFile return false.
  EXPECT_FALSE(readProfileFile(textOf(dir / "varmex-no-such-profile.pfl"), p));
}

TEST(ProfileText, VersionPatternsCompareComponentByComponent) {
  const std::vector<int> v{3, 1, 14, 9};
  const struct {
    const char* pattern;
    bool matches;
  } cases[] = {{"3.1.14.9", true}, {"3.*.14.*", true}, {"3", true},      {"*.*.*.*", true},
               {"03.1.14.9", false}, {"3.1.14.8", false}, {"3.1.14.9.1", false}, {"", false}};
  // '*' matches any component, and a pattern shorter than the version matches its leading
  // components. A longer or empty pattern fails, and "03" does not match 3.
  for (const auto& c : cases) EXPECT_EQ(versionMatches(c.pattern, v), c.matches) << c.pattern;
}

}  // namespace
