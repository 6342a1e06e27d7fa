#include "LinkFixture.h"
#include "i18n/Language.h"

using namespace varmex;
using namespace varmex::test;

namespace {
using PortControl = LinkFixture;
}  // namespace

TEST_F(PortControl, TheButtonTogglesThePort) {
  connect_btnOpenCloseClick(core);
  EXPECT_TRUE(port.Connected());
  connect_btnOpenCloseClick(core);
  EXPECT_FALSE(port.Connected());
  port.failOpen = true;
  EXPECT_THROW(connect_btnOpenCloseClick(core), PortError);
  EXPECT_FALSE(port.Connected());
}

TEST_F(PortControl, TheButtonFollowsThePortOnTheNextTick) {
  loop.advance(1000);
  EXPECT_EQ(view.portButtonChanges, 0);  // closed from the start: nothing to redraw
  port.Open();
  loop.advance(100);
  EXPECT_EQ(core.state.shell.portButtonImage, Image::PortButtonOpen);
  EXPECT_EQ(core.state.shell.portButtonCaptionRow, 55);
  loop.advance(1000);
  EXPECT_EQ(view.portButtonChanges, 1);
  port.Close();
  loop.advance(100);
  EXPECT_EQ(core.state.shell.portButtonImage, Image::PortButtonClosed);
  EXPECT_EQ(core.state.shell.portButtonCaptionRow, 56);
  EXPECT_EQ(view.portButtonChanges, 2);
}

TEST_F(PortControl, TheSettingsDialogListsANewPortName) {
  core.state.link.portList = {"/dev/ttyS0", "/dev/ttyUSB0"};
  port.setPortName("/dev/ttyACM0");
  connect_btnSetupClick(core);
  EXPECT_EQ(core.state.link.portList, (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"}));
  EXPECT_EQ(port.portName(), "/dev/ttyACM0");
  // A port already listed is not added again, and the user's choice stands.
  port.setPortName("/dev/ttyS0");
  connect_btnSetupClick(core);
  EXPECT_EQ(core.state.link.portList.size(), 3u);
  EXPECT_EQ(port.portName(), "/dev/ttyS0");
}

// Windows names: COM10 given as its device path is the listed COM10, not a new entry.
TEST_F(PortControl, AWindowsPortGivenAsItsDevicePathIsTheListedPort) {
  core.state.link.portList = {"COM3", "COM10"};
  for (const char* name : {"\\\\.\\COM10", "com3", "COM10"}) {
    port.setPortName(name);
    connect_btnSetupClick(core);
    EXPECT_EQ(core.state.link.portList, (std::vector<std::string>{"COM3", "COM10"})) << name;
  }
  port.setPortName("\\\\.\\COM11");
  connect_btnSetupClick(core);
  EXPECT_EQ(core.state.link.portList.back(), "\\\\.\\COM11");
}

TEST_F(PortControl, ALostAdapterIsReportedOnceUntilThePortIsOpenedAgain) {
  port.setPortName("/dev/ttyUSB0");
  connect_btnOpenCloseClick(core);
  port.failDevice("Inappropriate ioctl for device");
  EXPECT_FALSE(port.Connected());
  // What happened, not the system's reason for the failed read.
  const std::string text = "No connection: /dev/ttyUSB0, the device was disconnected";
  ASSERT_EQ(view.notices.size(), 1u);
  EXPECT_EQ(view.notices[0].kind, NoticeKind::Error);
  EXPECT_EQ(view.notices[0].title, translate(core.state, 38));
  EXPECT_EQ(view.notices[0].text, text);
  EXPECT_EQ(core.state.shell.Memo2, std::vector<std::string>{view.timeText() + "  " + text});

  port.failDevice("Input/output error");
  loop.advance(20000);  // the program goes on: ticks, no link check on the closed port
  EXPECT_EQ(view.notices.size(), 1u);

  connect_btnOpenCloseClick(core);
  port.failDevice("Input/output error");
  EXPECT_EQ(view.notices.size(), 2u);

  port.Open();  // reopened elsewhere (a profile load, the product search): the tick notices
  loop.advance(100);
  port.failDevice("Input/output error");
  EXPECT_EQ(view.notices.size(), 3u);
}
