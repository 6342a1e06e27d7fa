/*
 * Tests the answers the interpreter recognises by their command word before any profile handler
 * sees them. These cover control values, nominal voltage and identity bytes, memory and black-box
 * reads, the awaited version answer, work time and the settings block. Each test sets fields in
 * the fixture's State, feeds a frame from buildCommandFrame through interpret, then checks State
 * and the view's notices. Handlers are added only as probes: action 6 appends a line to Memo2, so
 * an empty Memo2 shows that no handler ran.
 */
#include "InterpFixture.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using FixedAnswers = InterpFixture;

TEST_F(FixedAnswers, HysteresisAnswerSetsSpinEditsAndTriesNoHandler) {
  addHandler({0x21}, 6);
  const Bytes frame = buildCommandFrame(0x04, 0x0121, {2, 5});
  // Pins the layout these answers are read from: start byte 0xAA, then the sender, a byte of 2
  // here, the command high byte first (0x0121 gives 0x01, 0x21), and the payload.
  ASSERT_EQ(Bytes(frame.begin(), frame.begin() + 7), (Bytes{0xAA, 0x04, 0x02, 0x01, 0x21, 0x02, 0x05}));
  interpret(frame);
  EXPECT_EQ(s.surface.spinEdit[0], 2);
  EXPECT_EQ(s.surface.spinEdit[1], 5);
  EXPECT_TRUE(s.shell.Memo2.empty());
  // A single controls notice, even though two spin edits changed.
  EXPECT_EQ(view.count("controls"), 1);
}

TEST_F(FixedAnswers, ControlAnswersFillTheirSpinEditsAndCheckBox) {
  struct Case {
    uint16_t command;
    Bytes payload;
    std::array<int, 6> spin;
    bool checkBox;
  };
  const std::array<int, 6> start{3, 4, 9500, 20, 16000, 20};
  // Words are big-endian. 0x25,0x1C gives 9500 for spinEdit[2], and 0x00,0x64 gives 100 for
  // spinEdit[3]. 15000 ends up as 300 and 7000 as 8000, the ends of each range. Command 0x0122
  // fills spinEdit[4] and [5]. Command 0x0123 sets CheckBox1 only for byte 1 and leaves it as it
  // was when the payload is empty.
  const Case cases[] = {
      {0x0121, {2}, start, true},     // hysteresis needs two bytes
      {0x0021, {2, 5}, start, true},  // high byte 0: not a fixed answer
      {0x0120, {0x25, 0x1C, 0x00, 0x64}, {3, 4, 9500, 100, 16000, 20}, true},
      // Values beyond a spin edit's range are kept within it, as the edit shows them.
      {0x0120, {0x25, 0x1C, 0x3A, 0x98}, {3, 4, 9500, 300, 16000, 20}, true},
      {0x0120, {0x1B, 0x58, 0x00, 0x05}, {3, 4, 8000, 10, 16000, 20}, true},
      {0x0121, {9, 0}, {3, 2, 9500, 20, 16000, 20}, true},
      {0x0120, {0x2E, 0xE0}, {3, 4, 12000, 20, 16000, 20}, true},  // the second limit is not carried
      {0x0122, {0x4E, 0x20, 0x00, 0x05}, {3, 4, 9500, 20, 20000, 5}, true},
      {0x0123, {1}, start, true},
      {0x0123, {2}, start, false},
      {0x0123, {0}, start, false},
      {0x0123, {}, start, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.command << " " << toHex(c.payload));
    // The reset makes every case start from the same values, so an answer that changes nothing
    // compares equal to start.
    s.surface.spinEdit = start;
    s.surface.CheckBox1 = true;
    interpret(0x04, c.command, c.payload);
    EXPECT_EQ(s.surface.spinEdit, c.spin);
    EXPECT_EQ(s.surface.CheckBox1, c.checkBox);
  }
}

TEST_F(FixedAnswers, NominalVoltageIsLoggedAndEveryCommand4AnswerIsTheIdentity) {
  struct Case {
    uint16_t command;
    Bytes payload;
    int nominal;
    std::vector<std::string> log;
    std::array<int, 5> identity;
  };
  // The expected log line is built from row 35 in the current language, so it follows the
  // language. The leading "T" is the recording view's time text.
  const std::string label = translate(s, 35);
  // Only the answer {17, 0, x} with x equal to 12 or 24 sets and logs a voltage. The value 30 and
  // a first byte of 16 leave 0. The identity always takes the first five payload bytes and pads
  // short payloads with zeros, so 0x0004's sixth byte 9 is dropped.
  const Case cases[] = {
      {0x0404, {17, 0, 24}, 24, {"T  " + label + ": 24 V"}, {17, 0, 24, 0, 0}},
      {0x0404, {17, 0, 12}, 12, {"T  " + label + ": 12 V"}, {17, 0, 12, 0, 0}},
      {0x0404, {17, 0, 30}, 30, {}, {17, 0, 30, 0, 0}},
      {0x0404, {16, 0, 24}, 0, {}, {16, 0, 24, 0, 0}},
      {0x0404, {17, 0}, 0, {}, {17, 0, 0, 0, 0}},  // no voltage byte: nothing set
      {0x0004, {0x12, 0x34, 1, 2, 3, 9}, 0, {}, {0x12, 0x34, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toHex(c.payload));
    s.device.NominalVoltage = 0;
    // Sevens make any overwrite visible, including the zero padding written for short payloads.
    s.device.IdentityBytes = {7, 7, 7, 7, 7};
    s.shell.Memo2.clear();
    interpret(0x04, c.command, c.payload);
    EXPECT_EQ(s.device.NominalVoltage, c.nominal);
    EXPECT_EQ(s.shell.Memo2, c.log);
    EXPECT_EQ(s.device.IdentityBytes, c.identity);
  }
}

TEST_F(FixedAnswers, MemoryReadPlacesBytesAtTheirAddressAndInTheGrid) {
  // Address 0x0010 = 16 comes from the first two bytes, and data 7 and 9 land at 16 and 17. The
  // image grows to 18 bytes, and the grid shows the values in row 2.
  interpret(0x04, 0x000B, {0, 16, 7, 9});
  ASSERT_EQ(s.device.MemoryImage.size(), 18u);
  EXPECT_EQ(s.device.MemoryImage[16], 7);
  EXPECT_EQ(s.device.MemoryImage[17], 9);
  EXPECT_EQ(s.grids.StringGrid2.cell(1, 2), "7");
  EXPECT_EQ(s.grids.StringGrid2.cell(2, 2), "9");
  EXPECT_EQ(view.count("memory"), 1);

  // A later read below the end shortens the image; one beyond it leaves zeros in the gap.
  interpret(0x04, 0x010B, {0, 2, 1, 2});
  // The high byte 1 in 0x010B still reads memory. Address 2 cuts the 18-byte image to 4, and the
  // first two bytes are zeros left from the earlier growth.
  EXPECT_EQ(s.device.MemoryImage, (Bytes{0, 0, 1, 2}));
  interpret(0x04, 0x000B, {0, 6, 0xFE});
  EXPECT_EQ(s.device.MemoryImage, (Bytes{0, 0, 1, 2, 0, 0, 0xFE}));
}

TEST_F(FixedAnswers, MemoryReadWithoutAnAddressOrFarAwayIsSafe) {
  s.device.MemoryImage = {1, 2, 3};
  // One or zero payload bytes carry no full address, so the image, the grid and the notices stay
  // as they were.
  interpret(0x04, 0x000B, {0});
  interpret(0x04, 0x000B, {});
  EXPECT_EQ(s.device.MemoryImage, (Bytes{1, 2, 3}));
  EXPECT_EQ(view.count("memory"), 0);

  // Address 0xFFFF with 253 data bytes grows the image to 0xFFFF + 253 bytes. The address is not
  // wrapped to 16 bits.
  Bytes payload{0xFF, 0xFF};
  payload.resize(255, 0x5A);
  interpret(0x04, 0x000B, payload);
  ASSERT_EQ(s.device.MemoryImage.size(), 0xFFFFu + 253);
  EXPECT_EQ(s.device.MemoryImage.back(), 0x5A);
  EXPECT_EQ(s.grids.StringGrid2.rowCount(), 21);  // cells beyond the grid are not made
}

TEST_F(FixedAnswers, BlackBoxAnswersBuildAFrameLikeImage) {
  s.device.MemoryImage = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  interpret(0x04, 0x002A, {3, 10, 11});
  // Payload byte 3 marks a black-box record. The image keeps its first two bytes, then gets 0xAA,
  // the command low byte (0x2A = 42) and the rest of the payload.
  EXPECT_EQ(s.device.MemoryImage, (Bytes{9, 8, 0xAA, 42, 10, 11}));
  interpret(0x04, 0x002B, {3});
  EXPECT_EQ(s.device.MemoryImage, (Bytes{9, 8, 0xAA, 43}));
  interpret(0x04, 0x002B, {2, 10, 11});  // not a black-box record
  EXPECT_EQ(s.device.MemoryImage, (Bytes{9, 8, 0xAA, 43}));
  s.device.MemoryImage.clear();
  interpret(0x04, 0x012A, {3, 5});
  // An empty image is padded with two zeros before the 0xAA.
  EXPECT_EQ(s.device.MemoryImage, (Bytes{0, 0, 0xAA, 42, 5}));
}

TEST_F(FixedAnswers, AwaitedVersionAnswerSetsTheVersionAndLimitsAndGoesNoFurther) {
  struct Case {
    Bytes payload;
    std::vector<int> version;
  };
  const Case cases[] = {
      {{0, 6, 0x83, 2}, {6, 3, 1, 2}},
      {{6, 3, 1, 2, 0}, {6, 3, 1, 2}},
      {{0x01, 0x02, 0x05, 9}, {258, 5, 0, 9}},
      {{0, 10}, {10, 0, 0, 0}},  // short: missing bytes count as 0
  };
  // The action 6 handler and settings command "6" give the answer two other places to go. An empty
  // Memo2 and an empty SettingsAnswer show it went to neither.
  addHandler({6}, 6);
  settingCommands({"6"});
  for (const auto& c : cases) {
    SCOPED_TRACE(toHex(c.payload));
    // Marks the version answer as awaited, and must be set again for each case.
    s.selection.VersionRequestActive = true;
    s.device.DeviceVersion.clear();
    s.surface.spinMin = {};
    s.surface.spinMax = {};
    interpret(0x04, 0x0006, c.payload);
    EXPECT_EQ(s.device.DeviceVersion, c.version);
    // The limits come out the same for every version shown.
    EXPECT_EQ(s.surface.spinMin[2], 8000);
    EXPECT_EQ(s.surface.spinMax[2], 24500);
    EXPECT_EQ(s.surface.spinMin[4], 13000);
    EXPECT_EQ(s.surface.spinMax[4], 31000);
    EXPECT_TRUE(s.shell.Memo2.empty());
    EXPECT_TRUE(s.device.SettingsAnswer.empty());
  }
}

TEST_F(FixedAnswers, VersionAnswerNotAwaitedGoesToTheHandlers) {
  addHandler({6}, 6);
  interpret(0x04, 0x0006, {0, 6, 0x83, 2});
  EXPECT_TRUE(s.device.DeviceVersion.empty());
  // Without the awaited flag, DeviceVersion stays empty and the action 6 handler logs its empty
  // line.
  EXPECT_EQ(s.shell.Memo2, std::vector<std::string>{""});
}

TEST_F(FixedAnswers, WorkTimeAnswerOnVersion6And10Products) {
  struct Case {
    int product;
    uint8_t sender;
    Bytes payload;
    int workTime;
    std::string text;
  };
  const std::string unlimited = translate(s, 67);
  const Case cases[] = {
      {6, 0x04, {0xFF, 0xFF}, 40, unlimited}, {6, 0x04, {0x00, 0x5A}, 90, "before"},
      {10, 0x04, {0x00, 0x00}, 40, "40"},     {7, 0x04, {0x00, 0x5A}, 1, "before"},  // other products send no work time
      {6, 0x02, {0x00, 0x5A}, 1, "before"},  // not from the unit's settings side
      {6, 0x04, {0x5A}, 1, "before"},
  };
  // A settings command is needed for the unlimited text. Without one, the text becomes the number
  // 40, as the next test shows.
  settingCommands({"5"});
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.product << " " << toHex(c.payload));
    s.device.DeviceVersion = {c.product, 0, 0, 0};
    s.device.WorkTime = 1;
    s.device.WorkTimeText = "before";
    // Only the box of kind WorkTime takes the text. The boxes before and after it must keep
    // theirs.
    s.settings.boxes = {SettingsBox{.kind = SettingsBox::Kind::Choice, .text = "choice"},
                        SettingsBox{.kind = SettingsBox::Kind::WorkTime, .text = "before"},
                        SettingsBox{.kind = SettingsBox::Kind::Number, .text = "other"}};
    interpret(c.sender, 0x0002, c.payload);
    EXPECT_EQ(s.device.WorkTime, c.workTime);
    EXPECT_EQ(s.device.WorkTimeText, c.text);
    // The page's first edit box shows the text, and takes it as the unit's value.
    EXPECT_EQ(s.settings.boxes[1].text, c.text);
    EXPECT_EQ(s.settings.boxes[0].text, "choice");
    EXPECT_EQ(s.settings.boxes[2].text, "other");
  }
}

TEST_F(FixedAnswers, WorkTimeNeedsAProfileWithSettingsAndKeepsTheTextWithoutAPage) {
  s.device.DeviceVersion = {6, 0, 0, 0};
  interpret(0x04, 0x0002, {0xFF, 0xFF});
  // No settings page and no settings commands: the 0xFFFF answer still sets the text, but as "40".
  EXPECT_EQ(s.device.WorkTimeText, "40");
  settingCommands({"5"});
  interpret(0x04, 0x0002, {0xFF, 0xFF});
  EXPECT_EQ(s.device.WorkTimeText, translate(s, 67));
}

// Each answer's payload replaces the block: the boxes address it from its first byte and Apply sends it whole,
// so payloads piling up would send an ever longer block.
TEST_F(FixedAnswers, SettingsAnswerIsStoredWholeAndItsPayloadBecomesTheBlock) {
  // Only "5", the first setting's command, identifies the settings answer.
  settingCommands({"5", "9"});
  const Bytes first = buildCommandFrame(0x04, 0x0005, {1, 2, 3});
  interpret(first);
  // SettingsAnswer holds the whole frame, while SettingsBytes holds only its payload.
  EXPECT_EQ(s.device.SettingsAnswer, first);
  EXPECT_EQ(s.device.SettingsBytes, (Bytes{1, 2, 3}));
  EXPECT_TRUE(s.device.FirstSettingIsWord);

  // With DeviceVersion {10, 1, 0, 0}, the first setting is no longer read as a word.
  s.device.DeviceVersion = {10, 1, 0, 0};
  interpret(0x04, 0x0005, {4, 5});
  EXPECT_EQ(s.device.SettingsBytes, (Bytes{4, 5}));
  EXPECT_FALSE(s.device.FirstSettingIsWord);

  interpret(0x02, 0x0005, {7});  // not from the settings side
  interpret(0x04, 0x0105, {7});  // high byte 1
  interpret(0x04, 0x0009, {7});  // only the first setting's command counts
  // None of the three frames replaces the block, so it keeps the last accepted payload.
  EXPECT_EQ(s.device.SettingsBytes, (Bytes{4, 5}));
}

// A settings command that is no number recognises no settings answer, and every handler still runs.
TEST_F(FixedAnswers, ASettingsCommandThatIsNoNumberStopsNoHandler) {
  for (const char* command : {"5x", ""}) {
    s.shell.Memo2.clear();
    settingCommands({command});
    s.profile.handlers.clear();
    addHandler({9}, 6);
    // "5x" and an empty command match no answer, so the action 6 handler runs and its one line
    // shows it did.
    interpret(0x04, 0x0009, {});
    EXPECT_EQ(s.shell.Memo2.size(), 1u) << command;
  }
}

}  // namespace
