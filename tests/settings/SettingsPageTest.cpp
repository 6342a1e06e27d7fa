// The settings page built from an answer, and what its boxes write into the settings block.
#include "settings/SettingsBytes.h"
#include "settings/SettingsEditing.h"
#include "settings/SettingsFixture.h"
#include "settings/SettingsPage.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using Kind = SettingsBox::Kind;

// Deriving from the fixture gives the tests below their own suite name while keeping all of its
// helpers.
struct SettingsPage : SettingsFixture {};

TEST_F(SettingsPage, RowsSitAtTheirPositionsWithTheWorkTimeAboveForTypes6And10) {
  const struct {
    int type;
    bool workTime;
  } cases[] = {{2, false}, {6, true}, {10, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    s.device.DeviceVersion = {c.type, 0, 0, 0};
    s.device.WorkTime = 90;
    s.device.WorkTimeText = "75";
    s.profile.settings = {
        {"194", "a1", "", "1", "200", "8"},
        {"199", "a2", "", "1", "200", "8"},
        {"166", "a3", "", "1", "200", "8"},
        {"176", "a4", "177,178", "", "", "8"},
    };
    // Clearing the writes on each pass means only this build's work-time request is counted.
    port.writes.clear();
    // Five bytes for the four settings. The work-time row comes on top of them for types 6 and 10,
    // which makes five boxes there and four for the other types.
    answer({10, 20, 30, 1, 5});
    const auto& boxes = s.settings.boxes;
    ASSERT_EQ(boxes.size(), c.workTime ? 5u : 4u);
    // When the work-time box is present it takes index 0 and shifts the settings' boxes down by
    // one, while their tags stay 0..3.
    const size_t first = c.workTime ? 1 : 0;
    for (int q = 0; q < 4; ++q) {
      const SettingsBox& b = boxes[first + static_cast<size_t>(q)];
      EXPECT_EQ(b.tag, q);
      // Rows step down by 60 from a label at 70 and a box at 95, so setting 3 sits at 250 and 275.
      // The apply control at 335 is one more step below it.
      EXPECT_EQ(b.labelTop, 70 + 60 * q);
      EXPECT_EQ(b.top, 95 + 60 * q);
      EXPECT_EQ(b.kind, q < 3 ? Kind::Number : Kind::Choice);
    }
    EXPECT_EQ(boxes[first].label, translate(s, 194));
    EXPECT_EQ(boxes[first + 3].items, (std::vector<std::string>{translate(s, 177), translate(s, 178)}));
    EXPECT_EQ(s.settings.applyTop, 335);
    EXPECT_EQ(s.settings.command, 8);
    // Units of types 6 and 10 are asked for their work time whenever the page is built.
    EXPECT_EQ(writesOf(buildCommandFrame(kOwnSender, Cmd::WorkTime, {})), c.workTime ? 1 : 0);
    if (c.workTime) {
      const SettingsBox& w = boxes[0];
      EXPECT_EQ(w.kind, Kind::WorkTime);
      // The work-time box carries tag 255 instead of a setting number. Its position and text come
      // from WorkTime and WorkTimeText as set above.
      EXPECT_EQ(w.tag, 255);
      EXPECT_EQ(w.label, translate(s, 186));
      EXPECT_EQ(w.labelTop, 10);
      EXPECT_EQ(w.top, 35);
      EXPECT_EQ(w.minimum, 10);
      EXPECT_EQ(w.maximum, 120);
      EXPECT_EQ(w.position, 90);
      EXPECT_EQ(w.text, "75");
    }
  }
}

TEST_F(SettingsPage, BoxesShowTheValuesTheFormulasReadFromTheAnswer) {
  airProfile();
  // Under a1*256+a2 the bytes 0x01, 0x2C give 256 + 44 = 300. a3 = 3 and a4 = 2 pick choice items,
  // and a5 = 7 fills the last number box.
  answer({0x01, 0x2C, 3, 2, 7});
  EXPECT_EQ(box(0).text, "300") << "a word, high byte first";
  EXPECT_EQ(box(0).minimum, 5);
  EXPECT_EQ(box(0).maximum, 30);
  EXPECT_EQ(box(1).index, 3);
  EXPECT_EQ(box(2).index, 2);
  EXPECT_EQ(box(3).text, "7");
  EXPECT_TRUE(s.device.SettingsAnswer.empty()) << "the tick has taken the answer";
  EXPECT_EQ(s.device.SettingsBytes, (Bytes{0x01, 0x2C, 3, 2, 7}));

  // A formula that fails, a choice beyond its items, a setting the answer has no byte for.
  s.profile.settings[0].formula = "a1/";
  // This answer has four bytes, so a5 has none and box 3 is disabled. a3 = 9 is past the five
  // items of box 1, so its index becomes -1. The formula "a1/" fails and leaves box 0 empty, with
  // the formula named in its problem text.
  answer({0, 22, 9, 1});
  EXPECT_EQ(box(0).text, "");
  EXPECT_NE(box(0).problem.find("a1/"), std::string::npos) << box(0).problem;
  EXPECT_EQ(box(1).index, -1);
  EXPECT_TRUE(box(2).enabled);
  EXPECT_FALSE(box(3).enabled);
  // In the word-first layout setting 3 lives in byte 4, which is past the end of this four-byte
  // block.
  SetupEditChange(core, 3, "5");
  EXPECT_EQ(s.device.SettingsBytes, (Bytes{0, 22, 9, 1})) << "the block does not grow";
}

// Setting 0 of a unit with a word first lives in bytes 0 and 1, setting q >= 1 in byte q + 1; types 6 and 10
// keep setting q in byte q.
TEST_F(SettingsPage, NumberBoxesWriteTheirSettingsBytesInBothLayouts) {
  const struct {
    bool air;
    int box;
    std::string text;
    Bytes block;
  } cases[] = {
      {true, 0, "300", {1, 44, 3, 2, 5}},  {true, 3, "7", {0, 22, 3, 2, 7}},    {true, 3, "9", {0, 22, 3, 2, 9}},
      {false, 1, "70", {70, 2, 1, 0, 40}}, {false, 5, "33", {55, 2, 1, 0, 33}},
  };
  // Air rows: 300 splits into 1 and 44 in bytes 0 and 1, and box 3 writes byte 4. Liquid rows: box
  // 0 is the work time, so box 1 is setting 0 in byte 0 and box 5 is setting 4 in byte 4.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.air) {
      airProfile();
      // Raising the maximum to 1000 lets 300 pass the range check, which the profile's range of
      // 5..30 would refuse.
      s.profile.settings[0].maximum = "1000";
      answer({0, 22, 3, 2, 5});
    } else {
      liquidProfile();
      answer({55, 2, 1, 0, 40});
    }
    SetupEditChange(core, c.box, c.text);
    EXPECT_EQ(s.device.SettingsBytes, c.block);
    EXPECT_EQ(box(c.box).text, c.text);
  }
}

TEST_F(SettingsPage, TextOutsideTheRangeOrNoWholeNumberNeverReachesTheBytes) {
  liquidProfile();
  answer({55, 2, 1, 0, 40});
  const Bytes block = s.device.SettingsBytes;
  // Each text fails in a different way. There are empty and blank texts, letters, a trailing
  // letter and a fraction. 91 and 39 lie just outside 40..90, and the list ends with a negative
  // number and a very large one.
  for (const char* text : {"", "abc", "5x", "4.5", "91", "39", "-60", "99999999999", " "}) {
    SCOPED_TRACE(text);
    SetupEditChange(core, 1, text);
    EXPECT_EQ(s.device.SettingsBytes, block);
    EXPECT_EQ(box(1).text, text) << "the box keeps what was typed";
    EXPECT_FALSE(boxChanged(box(1)));
    EXPECT_EQ(boxValid(box(1)), false);
  }
  SetupEditChange(core, 1, "90");
  EXPECT_EQ(s.device.SettingsBytes[0], 90);
  EXPECT_TRUE(boxValid(box(1)));
}

// For types 6 and 10 setting 1 stores item k >= 1 as k + 1 and the first item as 0, and reads back the same way;
// other choices store their item's index.
TEST_F(SettingsPage, ChoiceBoxesStoreTheirItemsIndexAndSetting1OfTypes6And10ItsOwnWay) {
  const struct {
    int type;
    int box;
    int item;
    size_t byte;
    int stored;
  } stores[] = {
      {6, 2, 1, 1, 2}, {6, 2, 0, 1, 0}, {10, 2, 1, 1, 2}, {10, 2, 0, 1, 0},
      {6, 3, 1, 2, 1}, {6, 3, 0, 2, 0}, {2, 1, 4, 2, 4},  {2, 2, 1, 3, 1},
  };
  // For types 6 and 10, box 2 is setting 1 in byte 1: item 1 is stored as 2 and item 0 as 0. Box 3
  // of type 6 stores its index in byte 2. The type 2 rows use the word-first layout, so boxes 1
  // and 2 write bytes 2 and 3.
  for (const auto& c : stores) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " box " << c.box << " item " << c.item);
    if (c.type == 2) {
      airProfile();
      answer({0, 22, 0, 0, 5});
    } else {
      liquidProfile(c.type);
      answer({55, 9, 9, 9, 40});
    }
    SetupComboBoxChange(core, c.box, c.item);
    EXPECT_EQ(s.device.SettingsBytes.at(c.byte), c.stored);
    EXPECT_EQ(box(c.box).index, c.item);
  }

  // When read back for types 6 and 10, stored 0 and 1 both show item 0, 2 shows item 1, and 3
  // shows no item. For type 2 the value is shown as the index itself.
  const struct {
    int type;
    int value;
    int shown;
  } reads[] = {{6, 0, 0}, {6, 1, 0}, {6, 2, 1}, {10, 2, 1}, {10, 3, -1}, {2, 1, 1}};
  for (const auto& c : reads) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " value " << c.value);
    liquidProfile(c.type);
    // The liquid profile is reused here. With first number 2 there is no work-time row, so setting
    // 1 is in box 1.
    if (c.type == 2) s.device.DeviceVersion[0] = 2;
    answer({55, uint8_t(c.value), 1, 0, 40});
    EXPECT_EQ(box(c.type == 2 ? 1 : 2).index, c.shown);
  }
}

TEST_F(SettingsPage, AChangedBoxIsMarkedUntilAnAnswerConfirmsIt) {
  airProfile();
  answer({0, 22, 3, 2, 7});
  // The edits below are then the only box numbers recorded.
  view.changedBoxes.clear();
  SetupEditChange(core, 0, "25");
  SetupComboBoxChange(core, 2, 0);
  EXPECT_EQ(view.changedBoxes, (std::vector<int>{0, 2}));
  EXPECT_TRUE(boxChanged(box(0)));
  // answeredValueText gives the value from the unit's last answer. For box 0 that is the number
  // 22. For the choice it is item 198, the one that a4 = 2 selected.
  EXPECT_EQ(answeredValueText(box(0)), "22");
  EXPECT_TRUE(boxChanged(box(2)));
  EXPECT_EQ(answeredValueText(box(2)), translate(s, 198));
  EXPECT_FALSE(boxChanged(box(1)));
  SetupEditChange(core, 0, "22");
  EXPECT_FALSE(boxChanged(box(0))) << "back to the unit's value";

  // This answer holds 25 and item 0 in byte 3, which matches both edits, so no box stays marked.
  answer({0, 25, 3, 0, 7});
  for (const SettingsBox& b : s.settings.boxes) EXPECT_FALSE(boxChanged(b));
  EXPECT_EQ(box(0).text, "25");
}

TEST_F(SettingsPage, UpDownsStepWithinTheRange) {
  liquidProfile();
  answer({88, 2, 1, 0, 40});
  // Three steps up from 88 would reach 91, but the range 40..90 stops them at 90.
  SetupUpDownClick(core, 1, +1);
  SetupUpDownClick(core, 1, +1);
  SetupUpDownClick(core, 1, +1);
  EXPECT_EQ(box(1).text, "90");
  EXPECT_EQ(s.device.SettingsBytes[0], 90);
  SetupEditChange(core, 1, "abc");
  // The up-down's position is still 90 from the last valid step, so one step down gives 89.
  SetupUpDownClick(core, 1, -1);
  EXPECT_EQ(box(1).text, "89") << "a text that is no number steps from the up-down's position";
  SetupEditChange(core, 0, "");
  SetupUpDownClick(core, 0, +1);
  EXPECT_EQ(box(0).text, std::to_string(s.device.WorkTime + 1)) << "the work time steps from WorkTime";
}

// settingPlace gives the first byte and the size of a setting. With a leading word, setting 0
// takes bytes 0 and 1 and setting 2 starts at byte 3. Without it, setting q is the single byte q.
TEST(SettingsBytes, PlacesAndChoiceValues) {
  EXPECT_EQ(settingPlace(0, true).first, 0u);
  EXPECT_EQ(settingPlace(0, true).size, 2u);
  EXPECT_EQ(settingPlace(2, true).first, 3u);
  EXPECT_EQ(settingPlace(0, false).size, 1u);
  EXPECT_EQ(settingPlace(2, false).first, 2u);
  Bytes block{0, 0, 0};
  EXPECT_TRUE(storeSettingValue(block, 0, 0x1234 + 0x10000, true));
  EXPECT_EQ(block, (Bytes{0x12, 0x34, 0})) << "a word keeps its low 16 bits";
  EXPECT_TRUE(storeSettingValue(block, 1, 300, true));
  EXPECT_EQ(block, (Bytes{0x12, 0x34, 44})) << "a byte its low 8 bits";
  // Setting 2 in the word layout needs byte 3, which is past this three-byte block, so the store
  // fails and the block does not grow.
  EXPECT_FALSE(storeSettingValue(block, 2, 1, true));
  EXPECT_EQ(block.size(), 3u);
  // choiceValueOf and choiceIndexOf round-trip each of the items 0..4 with the flag set, so no two
  // items share a stored value.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(choiceIndexOf(choiceValueOf(k, true), true), k);
}

}  // namespace
