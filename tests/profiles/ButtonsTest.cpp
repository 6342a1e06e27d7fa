/*
 * Tests what the profile's buttons and the fixed controls write to the port. ButtonsFixture opens
 * the port and fills the profile directly: `button` adds a command, payload and sequence, `steps`
 * adds sequence steps, and `frame` gives the expected hex of a command frame from sender 3 for
 * comparison with `written()`. Sequences run depth-first through follow-on sequences, stop at
 * loops and send only marked steps. The fuel pump code follows its button on the virtual clock,
 * and closed-port writes either throw PortError or, through the checked path, send nothing.
 */
#include "ProfileFixture.h"
#include "profiles/Buttons.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using Lines = std::vector<std::string>;

// One step: `id` is the sequence it belongs to, `mark` its send mark and `next` the sequence run
// after it, -1 for none; its first byte is the command and the rest the payload, so {9, 1} goes
// out as frame(9, {1}).
struct Step {
  int32_t id;
  Bytes bytes;
  int32_t mark;
  int32_t next;
};

struct ButtonsFixture : ProfileFixture {
  ButtonsFixture() { port.Open(); }

  void steps(std::initializer_list<Step> list) {
    for (const auto& st : list)
      s.profile.steps.push_back({.bytes = st.bytes, .id = st.id, .sendMark = st.mark, .next = st.next});
  }
  void button(int32_t command, Bytes payload, int32_t sequence) {
    s.profile.buttons.push_back({command, std::move(payload), sequence});
  }
  static std::string frame(uint16_t command, const Bytes& payload = {}) {
    return toHex(buildCommandFrame(3, command, payload));
  }
};

TEST_F(ButtonsFixture, AButtonWritesItsCommandWithTheLowByteOnly) {
  button(5, {1, 2}, -1);
  button(0x105, {}, -1);
  // Command 0x105 goes out as frame(5): only its low byte is used.
  ButtonsClick(core, 0);
  ButtonsClick(core, 1);
  EXPECT_EQ(written(), (Lines{"AA 03 02 00 05 01 02 A9 F8", frame(5)}));
}

TEST_F(ButtonsFixture, SequencesRunDepthFirstAndOnlyMarkedStepsAreSent) {
  button(-1, {}, 3);
  // Marks 300 and 257 are sent, 100 and 256 are not; the unsent step with mark 100 still runs
  // sequence 4 after it, and sequence 0 is never defined.
  steps({{3, {7}, 300, -1}, {3, {8}, 100, 4}, {4, {9, 1}, 257, -1}, {4, {10}, 256, 0}});
  ButtonsClick(core, 0);
  EXPECT_EQ(written(), (Lines{"AA 03 00 00 07 9E 7D", frame(9, {1})}));
  EXPECT_TRUE(runSequence(core, 3));

  // A follow-on sequence is written before the next step of its own sequence.
  port.writes.clear();
  steps({{5, {20}, 300, 6}, {6, {21}, 300, -1}, {5, {22}, 300, -1}});
  EXPECT_TRUE(runSequence(core, 5));
  EXPECT_EQ(written(), (Lines{frame(20), frame(21), frame(22)}));

  // Frames of follow-on sequences do not count as the sequence's own.
  port.writes.clear();
  steps({{7, {23}, 100, 6}});
  // Sequence 7's only step is unsent but runs sequence 6, which writes frame(21); the result is
  // false because sequence 7 wrote nothing of its own.
  EXPECT_FALSE(runSequence(core, 7));
  EXPECT_EQ(written(), Lines{frame(21)});
  EXPECT_FALSE(runSequence(core, 99));
}

TEST_F(ButtonsFixture, ALoopOfSequencesStopsWhereItWouldStartAgain) {
  steps({{3, {1}, 300, 4}, {4, {2}, 300, 3}, {4, {3}, 300, 4}, {5, {5}, 300, 5}});
  // Sequence 3 runs 4, whose first step would start 3 again and whose second would restart 4, so
  // each stops there: three frames in all.
  EXPECT_TRUE(runSequence(core, 3));
  EXPECT_EQ(written(), (Lines{frame(1), frame(2), frame(3)}));
  port.writes.clear();
  EXPECT_TRUE(runSequence(core, 5));
  EXPECT_EQ(written(), Lines{frame(5)});
}

TEST_F(ButtonsFixture, MissingButtonsAndEmptyStepsSendNothing) {
  button(-1, {}, 3);
  // Steps with no bytes send nothing whatever their mark, and clicks on indexes with no button,
  // including -1, are ignored.
  steps({{3, {}, 300, -1}, {3, {}, 0, -1}});
  EXPECT_FALSE(runSequence(core, 3));
  ButtonsClick(core, 0);
  ButtonsClick(core, 1);
  ButtonsClick(core, -1);
  EXPECT_TRUE(port.writes.empty());
  // A command with an empty payload sends an empty payload.
  button(9, {}, -1);
  ButtonsClick(core, 1);
  EXPECT_EQ(written(), Lines{frame(9)});
}

TEST_F(ButtonsFixture, TheStartCommandCarriesTheWorkTimeOnUnitsThatTakeIt) {
  const struct {
    int version;
    std::string edit;
    Bytes payload;
  } cases[] = {
      {6, "90", {0, 0x5A}},
      {10, "unlimited", {0xFF, 0xFF}},
      {6, "-1", {0xFF, 0xFF}},
      {3, "90", {7}},
  };
  button(1, {7}, -1);
  // Versions 6 and 10 replace the button's payload with the work time in two bytes, high byte
  // first: 90 is 00 5A, and "unlimited" or -1 give FF FF; version 3 keeps the profile's {7}.
  for (const auto& c : cases) {
    port.writes.clear();
    s.device.DeviceVersion = {c.version, 0, 0, 0};
    s.settings.boxes = {SettingsBox{.kind = SettingsBox::Kind::WorkTime, .text = c.edit}};
    ButtonsClick(core, 0);
    EXPECT_EQ(written(), Lines{frame(1, c.payload)}) << c.edit;
  }
  port.writes.clear();
  s.device.DeviceVersion = {6, 0, 0, 0};
  s.settings.boxes = {SettingsBox{.kind = SettingsBox::Kind::Choice}};  // a page without an edit box
  ButtonsClick(core, 0);
  EXPECT_EQ(written(), Lines{frame(1, {7})});
}

TEST_F(ButtonsFixture, AReportButtonOfAVariableUnitRequestsTheIntegralReport) {
  button(-1, {}, -1);
  button(-1, {}, -1);
  steps({{1, {42}, 300, -1}, {1, {12}, 300, -1}});
  ButtonsClick(core, 0);
  EXPECT_FALSE(s.device.ReportRequested);
  s.link.IntegralMode = true;
  // Only the first button, and only with integral mode on, sets ReportRequested; neither click
  // writes anything.
  ButtonsClick(core, 1);
  EXPECT_FALSE(s.device.ReportRequested);
  ButtonsClick(core, 0);
  EXPECT_TRUE(s.device.ReportRequested);
  EXPECT_TRUE(port.writes.empty());
}

TEST_F(ButtonsFixture, TheFuelPumpCodeFollowsTheButtonHalfASecondLater) {
  load("^598|1||||1||^5105|7|1|x||1||");
  ASSERT_EQ(s.surface.FuelPumpButton, 1);
  chooseFuelOption(core, 77);
  EXPECT_EQ(s.surface.FuelPumpChoice, 77);
  EXPECT_EQ(s.surface.fuelPumpHint, "77");
  EXPECT_EQ(s.surface.profileGroups[0][2].hint, "77");
  std::vector<int> marks;
  for (const auto& m : s.surface.fuelMenu) marks.push_back(m.image);
  // Choosing 77 marks the fifth menu entry only; 78 matches no entry and leaves the choice as it
  // was.
  EXPECT_EQ(marks, (std::vector<int>{-1, -1, -1, -1, 0, -1, -1, -1}));
  chooseFuelOption(core, 78);  // not an option
  EXPECT_EQ(s.surface.FuelPumpChoice, 77);

  const size_t before = written().size();
  ButtonsClick(core, 1);
  EXPECT_EQ(written(before), Lines{frame(7, {1})});
  // The code follows exactly 500 ms after the click: nothing at 499, the frame at 500, and it is
  // sent only once.
  loop.advance(499);
  EXPECT_EQ(written(before).size(), 1u);
  loop.advance(1);
  EXPECT_EQ(written(before), (Lines{frame(7, {1}), "AA 03 01 00 13 4D E8 90"}));
  loop.advance(5000);
  EXPECT_EQ(written(before).size(), 2u);
  // Other buttons do not send the code.
  ButtonsClick(core, 0);
  loop.advance(1000);
  EXPECT_EQ(written(before).size(), 3u);
}

TEST_F(ProfileFixture, DirectWritesOnAClosedPortRaiseAndStopTheClick) {
  load("^5105|7||||1||");
  s.profile.steps = {{.bytes = {1}, .id = -1, .sendMark = 300}};
  port.Close();
  EXPECT_THROW(ButtonsClick(core, 0), PortError);
  // The throw ends the click before the delayed code's timer is started.
  EXPECT_FALSE(core.timers.Timer2->enabled());
  EXPECT_THROW(runSequence(core, -1), PortError);
  EXPECT_THROW(sendFuelPumpChoice(core, 100), PortError);
  // The delayed code finds the port closed: the window is told, nothing escapes the timer.
  core.timers.Timer2->start();
  loop.advance(500);
  EXPECT_EQ(view.boxes.size(), 1u);
  EXPECT_FALSE(core.timers.Timer2->enabled());
}

TEST_F(ButtonsFixture, TheNominalVoltageIsReadAndSetInThreeFrames) {
  s.surface.voltageMenu = {{"t", 0, -1, true}, {"-", 0, -1, false}, {"12 V", 12, -1, false}, {"24 V", 24, -1, false}};
  VoltageButtonClick12(core);
  EXPECT_EQ(written(), (Lines{"AA 03 01 04 00 01 EC DD", "AA 03 03 04 04 11 00 0C CF 59", "AA 03 01 04 00 00 2C 1C"}));
  EXPECT_EQ(s.surface.voltageMenu[2].image, Image::Marked);
  EXPECT_EQ(s.surface.voltageMenu[3].image, Image::None);
  port.writes.clear();
  VoltageButtonClick24(core);
  // The second frame carries the chosen voltage as its last payload byte, 24 here.
  EXPECT_EQ(written()[1], frame(0x0404, {17, 0, 24}));
  EXPECT_EQ(s.surface.voltageMenu[2].image, Image::None);
  EXPECT_EQ(s.surface.voltageMenu[3].image, Image::Marked);
  port.writes.clear();
  VoltageButtonClickRead(core);
  EXPECT_EQ(written(), (Lines{"AA 03 01 04 00 01 EC DD", "AA 03 01 04 04 11 E0 DE", "AA 03 01 04 00 00 2C 1C"}));
  EXPECT_EQ(s.surface.voltageMenu[3].image, Image::Marked);
  port.Close();
  port.writes.clear();
  VoltageButtonClickRead(core);  // sent through the checked path: nothing, no error
  EXPECT_TRUE(port.writes.empty());
}

TEST_F(ButtonsFixture, TheFixedButtonsSendTheSpinEditsAndTheCheckBox) {
  s.surface.CheckBox1 = false;
  const struct {
    FixedButton button;
    std::string frame;
  } cases[] = {
      {FixedButton::ReadGis, frame(0x0121)},   {FixedButton::WriteGis, "AA 03 02 01 21 03 04 3C 38"},
      {FixedButton::ReadMin, frame(0x0120)},   {FixedButton::WriteMin, "AA 03 04 01 20 25 1C 00 14 51 C3"},
      {FixedButton::ReadMax, frame(0x0122)},   {FixedButton::WriteMax, frame(0x0122, {0x3E, 0x80, 0, 20})},
      {FixedButton::PressRead, frame(0x0123)}, {FixedButton::PressWrite, "AA 03 01 01 23 02 DC 94"},
      {FixedButton::Action21, frame(0x0120)},  {FixedButton::Action22, "AA 03 02 01 21 03 04 3C 38"},
  };
  for (const auto& c : cases) {
    port.writes.clear();
    fixedButtonClick(core, c.button);
    EXPECT_EQ(written(), Lines{c.frame}) << c.frame;
  }
  s.surface.CheckBox1 = true;
  port.writes.clear();
  fixedButtonClick(core, FixedButton::PressWrite);
  EXPECT_EQ(written(), Lines{frame(0x0123, {1})});
  port.Close();
  port.writes.clear();
  fixedButtonClick(core, FixedButton::WriteMin);
  // A closed port stops the fixed writes silently, with no PortError.
  EXPECT_TRUE(port.writes.empty());
}

}  // namespace
