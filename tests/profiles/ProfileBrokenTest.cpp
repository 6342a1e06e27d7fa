#include "ProfileFixture.h"

using namespace varmex;
using namespace varmex::test;

namespace {

std::string items(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(i);
  return out;
}

// A broken record stops the load there; what came before stays, and the author gets one message naming
// the file, the line, the record, the field and the offending text.
TEST_F(ProfileFixture, ABrokenRecordStopsTheLoadWithOneClearMessage) {
  const std::string good = "^492|92|31|a1||\n^598|1|||3|2||\n";  // records 1 and 2, lines 1 and 2
  const struct {
    const char* name;
    std::string broken;
    std::string message;
  } cases[] = {
      {"command", "^599|x||||2||", ":3: record 3 '5': field 2: 'x' is not a whole number"},
      {"group", "^599|1||||||", ":3: record 3 '5': field 6: empty, a whole number is required"},
      {"item", "^599|1|1, x|||2||", ":3: record 3 '5': field 3: item 2: 'x' is not a whole number"},
      {"no group", "^599|1||||0||", ""},  // joins the group of the button before it
      // Fields a record never gets to use are never converted.
      {"skipped", "^5x|1|||y|z|1|", ""},
      {"separator", "^5|1|||y|2||", ""},
      {"skipped payload", "^5|1|1,x||||1|", ":3: record 3 '5': field 3: item 2: 'x' is not a whole number"},
      {"payload", "^599|1|" + items(123) + "|||2||",
       ":3: record 3 '5': field 3: payload of 123 bytes, at most 122 fit in a frame"},
      {"step id", "^7|7||300|0||", ":3: record 3 '7': field 3: empty, a whole number is required"},
      {"step size", "^7|" + items(124) + "|3|300|0||",
       ":3: record 3 '7': field 2: step of 124 bytes, at most 123 fit in a frame"},
      {"handler", "^81,z|1|||", ":3: record 3 '8': field 1: item 2: 'z' is not a whole number"},
      {"range", "^9\n99999999999|200|", ":4: record 3 '9': field 1: '99999999999' is out of range"},
      {"label", "^6ab||||||", ":3: record 3 '6': field 1: 'ab' is not a whole number"},
  };
  for (const auto& c : cases) {
    view.boxes.clear();
    const std::string path = writeProfile(c.name, good + c.broken + "\n^5100|1||||2||\n");
    loadProfile(core, path, c.name);
    EXPECT_EQ(s.profile.columns.size(), 1u) << c.name;
    EXPECT_FALSE(s.selection.loadInProgress);
    if (c.message.empty()) {
      EXPECT_TRUE(view.boxes.empty()) << c.name;
      continue;
    }
    EXPECT_EQ(s.profile.buttons.size(), 1u) << c.name;  // the record after the broken one is not read
    ASSERT_EQ(view.boxes.size(), 1u) << c.name;
    EXPECT_EQ(view.boxes[0].kind, NoticeKind::Error);
    EXPECT_EQ(view.boxes[0].text, path + c.message);
    EXPECT_NE(s.shell.Memo2.back().find(path + c.message), std::string::npos) << c.name;
  }
}

TEST_F(ProfileFixture, AButtonWithNoGroupToJoinStopsTheLoad) {
  const std::string path = writeProfile("nogroup", "^V1|\n^598|1||||0||\n^492|92|31|a1||");
  loadProfile(core, path, "nogroup");
  ASSERT_EQ(view.boxes.size(), 1u);
  EXPECT_EQ(view.boxes[0].text,
            path + ":2: record 2 '5': field 6: group 0 is not 1 to 3 and no earlier button gives a group to join");
  EXPECT_EQ(s.profile.buttons.size(), 0u);
  EXPECT_TRUE(s.profile.columns.empty());
}

TEST_F(ProfileFixture, ABrokenRateStopsTheLoadWithThePortClosed) {
  port.Open();
  const std::string path = writeProfile("rate", "^0fast|\n^598|1||||1||");
  loadProfile(core, path, "rate");
  ASSERT_EQ(view.boxes.size(), 1u);
  EXPECT_EQ(view.boxes[0].text, path + ":1: record 1 '0': field 1: 'fast' is not a whole number");
  EXPECT_FALSE(port.Connected());
  EXPECT_TRUE(port.writes.empty());
  EXPECT_EQ(s.profile.buttons.size(), 0u);
}

// A settings command that is no number would never recognise the unit's settings answer: the load says where it
// is, in the log, and goes on; a later setting's command is never used and is not named.
TEST_F(ProfileFixture, ASettingsCommandThatIsNoNumberIsNamedInTheLog) {
  for (const char* command : {"5x", ""}) {
    s.shell.Memo2.clear();
    const std::string path =
        writeProfile("settings", std::string("^A186|a1||1|600|") + command + "||\n^A188|a2||1|9|x||");
    loadProfile(core, path, "settings");
    EXPECT_EQ(
        logLinesWith(path + ":1: record 1 'A': field 6: settings command '" + command + "' is not a whole number"), 1u)
        << command;
    EXPECT_EQ(logLinesWith("record 2 'A'"), 0u);
    EXPECT_EQ(s.profile.settings.size(), 2u);
    EXPECT_TRUE(view.boxes.empty());
  }
}

}  // namespace
