// The product search on the virtual clock: a scripted unit on a fake port answers the version request at the
// rates it listens to, and the search's ticks run as Timer5 runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "control/Commands.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "TestFolder.h"
#include "link/CommandNumbers.h"
#include "link/FrameCodec.h"
#include "profiles/ProfileLoader.h"
#include "search/ProductSearch.h"
#include "search/SearchProgress.h"

using namespace varmex;

namespace {

// One tray notice, stamped with the virtual time at which it was shown.
struct Notice {
  NoticeKind kind;
  std::string title, text;
  int64_t at;
};

// The clock must be set before the first tray notice, because trayNotice reads it unchecked; the
// fixture's constructor sets it.
struct SearchView : View {
  const VirtualEventLoop* clock = nullptr;
  std::vector<Notice> notices;
  std::vector<std::string> boxes;
  std::string timeText() override { return "T"; }
  void trayNotice(NoticeKind kind, const std::string& title, const std::string& text) override {
    notices.push_back({kind, title, text, clock->nowMs()});
  }
  void messageBox(NoticeKind, const std::string& text) override { boxes.push_back(text); }
};

// One opening of the port as the unit sees it: the rate and the version requests written at it.
struct Opening {
  int rate;
  int requests;
};

struct ProductSearch : ::testing::Test {
  // Each test gets its own folder, named after the test, so tests never share profile files.
  test::TestFolder folder{"search-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  std::filesystem::path dir = folder.path();
  FakePort port;
  VirtualEventLoop loop;
  SearchView view;
  // The folder and dir are declared before the program, so the path exists when the program is
  // built.
  Program program{port, loop, view, textOf(dir)};
  Core& core = program.core;
  State& s = core.state;

  // The unit: its version, the rates it hears, and how many requests it answers after each opening.
  std::vector<int> unitVersion{6, 0, 0, 0};
  // The unit answers only at these rates; if the set is empty, it never answers.
  std::set<int> unitRates;
  int answersPerOpening = 1000;
  std::vector<Opening> openings;
  // Reset to answersPerOpening whenever a new opening is noticed.
  int answersLeft = 0;
  int seenOpenCount = 0;

  ProductSearch() {
    view.clock = &loop;
    writeProfiles(21);
    port.onWrite = [this](const Bytes& frame) { unitHears(frame); };
  }
  // P01 .. Pnn, so position k of the list is the profile Pk.
  void writeProfiles(int count) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // All profiles have the same content, so only the file name and the list position tell them
    // apart.
    for (int k = 1; k <= count; ++k) std::ofstream(dir / name(k).append(".pfl")) << "\vVsample\t\n";
    // The list is refilled after the files are rewritten, so position k is Pk again.
    fillProfileList(core, textOf(dir));
  }
  static std::string name(int k) {
    char text[8];
    std::snprintf(text, sizeof text, "P%02d", k);
    return text;
  }

  void unitHears(const Bytes& frame) {
    // A new opening is noticed only at the first write after it, so an opening with no writes
    // leaves no entry.
    if (port.openCount != seenOpenCount) {
      seenOpenCount = port.openCount;
      openings.push_back({port.effectiveRate(), 0});
      answersLeft = answersPerOpening;
    }
    if (frame != buildCommandFrame(kOwnSender, Cmd::Version, {})) return;
    if (!openings.empty()) ++openings.back().requests;
    // Requests are counted even when they go unanswered, so the counts show how many tries each
    // rate got.
    if (!unitRates.count(port.effectiveRate()) || answersLeft <= 0) return;
    --answersLeft;
    const Bytes answer = buildCommandFrame(
        0x04, Cmd::Version,
        {uint8_t(unitVersion[0]), uint8_t(unitVersion[1]), uint8_t(unitVersion[2]), uint8_t(unitVersion[3]), 0});
    // posted rather than received at once, so the answer comes on a later loop turn, after the
    // write has returned.
    loop.post([this, answer] { port.receive(answer); });
  }

  // Choosing the list entry with text 46 is what starts the search.
  void start() { comboboxProfilesSelect(core, translate(s, 46)); }

  int linesWith(const std::string& text) const {
    return static_cast<int>(std::count_if(s.shell.Memo2.begin(), s.shell.Memo2.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  std::vector<int> openedRates() const {
    std::vector<int> rates;
    for (const Opening& o : openings) rates.push_back(o.rate);
    return rates;
  }
};

// The same version leads to P03 at 2400 and P02 at 9600. The custom rates follow their band: 9340
// selects like 9600 and 2140 like 2400, and only custom rates log "Custom Baudrate".
TEST_F(ProductSearch, FindsAUnitAtItsRateAndLoadsTheProfileTheVersionAndRateSelect) {
  const struct {
    int rate;
    int position;
    bool custom;
  } cases[] = {{2400, 3, false}, {9600, 2, false}, {9340, 2, true}, {2140, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    unitRates = {c.rate};
    s.shell.Memo2.clear();
    start();
    EXPECT_EQ(view.notices.back().text, translate(s, 45)) << "the search start is announced";
    EXPECT_EQ(linesWith(translate(s, 45)), 1);
    // 40 s of virtual time covers the whole search, which gives up at 37.5 s.
    loop.advance(40000);
    EXPECT_FALSE(s.search.SearchActive);
    EXPECT_EQ(s.selection.ProfileName, name(c.position));
    EXPECT_EQ(s.selection.comboboxText, name(c.position)) << "the list shows the profile found";
    EXPECT_EQ(linesWith(translate(s, 6) + name(c.position)), 1) << "the profile is loaded";
    EXPECT_EQ(port.effectiveRate(), c.rate) << "the port stays at the unit's rate";
    EXPECT_EQ(linesWith("Custom Baudrate: " + std::to_string(c.rate)), c.custom ? 1 : 0);
    const auto profileNotice = std::find_if(view.notices.begin(), view.notices.end(), [&](const Notice& n) {
      return n.text == translate(s, 6) + name(c.position);
    });
    EXPECT_NE(profileNotice, view.notices.end());
    EXPECT_TRUE(view.boxes.empty());
    // The port is closed so that the next case's first write counts as a new opening.
    port.Close();
  }
}

TEST_F(ProductSearch, TriesEveryRateTenTimesAndGivesUpAfterAbout38Seconds) {
  port.Open();
  port.setBaudRate(9600);
  port.setCustomBaudRate(2500);
  start();
  loop.advance(2150);
  EXPECT_EQ(searchStatusText(s), "Searching: 9600 baud, request 10 of 10");
  loop.advance(19100);  // 21.25 s: 9340 baud is the 20th rate, its requests start at 21 s
  EXPECT_EQ(searchStatusText(s), "Searching: 9340 baud, request 3 of 10");
  // 34 rates (2400, 9600 and 16 in each custom band) at 10 requests each make 340. At 9340's third
  // request, 19 rates are done: 19 × 10 + 3 = 193.
  EXPECT_EQ(searchProgress(s.search).done, 193);
  EXPECT_EQ(searchProgress(s.search).total, 340);
  loop.advance(15900);  // 37.15 s
  EXPECT_TRUE(s.search.SearchActive);
  EXPECT_TRUE(view.notices.size() == 1) << "nothing but the start notice yet";
  loop.advance(500);
  EXPECT_FALSE(s.search.SearchActive);
  ASSERT_EQ(view.notices.size(), 2u);
  const Notice& failure = view.notices.back();
  EXPECT_EQ(failure.kind, NoticeKind::Warning);
  EXPECT_EQ(failure.title, translate(s, 39));
  EXPECT_EQ(failure.text, translate(s, 7));
  // 37500 ms over 375 ticks is 100 ms per tick.
  EXPECT_EQ(failure.at, 37500) << "375 ticks";
  EXPECT_EQ(linesWith(translate(s, 7)), 1);
  EXPECT_TRUE(port.Connected());
  // After a failed search the port stays open at the last rate tried, 9900, even though 2500 was
  // set before.
  EXPECT_EQ(port.customBaudRate(), 9900);
  EXPECT_EQ(searchStatusText(s), "");

  // 2400, then 9600, then each band in steps of 40, both ends included.
  std::vector<int> expected{2400, 9600};
  for (int r = 2100; r <= 2700; r += 40) expected.push_back(r);
  for (int r = 9300; r <= 9900; r += 40) expected.push_back(r);
  EXPECT_EQ(openedRates(), expected);
  for (const Opening& o : openings) EXPECT_EQ(o.requests, 10) << o.rate;
  loop.advance(5000);
  const Bytes request = buildCommandFrame(kOwnSender, Cmd::Version, {});
  EXPECT_EQ(std::count(port.writes.begin(), port.writes.end(), request), 340) << "nothing more once it has given up";
}

// A custom rate needs four answers within its ten requests, and answers counted at one rate never help the
// next one (from the last rate of one band to the first of the other either).
TEST_F(ProductSearch, AUnitThatAnswersTooFewTimesAtACustomRateIsNotAccepted) {
  // Two or three answers at 2140 fall short of four. The last case answers twice at 2700 and twice
  // at 9300, which are tried one after the other, yet the search does not add them up.
  const struct {
    std::set<int> rates;
    int answers;
  } cases[] = {{{2140}, 2}, {{2140}, 3}, {{2700, 9300}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    unitRates = c.rates;
    answersPerOpening = c.answers;
    openings.clear();
    s.shell.Memo2.clear();
    start();
    loop.advance(40000);
    EXPECT_FALSE(s.search.SearchActive);
    EXPECT_EQ(linesWith("Custom Baudrate: "), 0);
    EXPECT_EQ(linesWith(translate(s, 7)), 1) << "the search failed";
    EXPECT_EQ(s.selection.ProfileName, "");
    // Each rate the unit hears still got all ten requests, so too few answers never cut a rate
    // short.
    for (const Opening& o : openings) {
      if (c.rates.count(o.rate)) {
        EXPECT_EQ(o.requests, 10) << o.rate;
      }
    }
  }
}

TEST_F(ProductSearch, ErrorsOfATickEndTheSearchWithTheWarningAndAMessageBox) {
  const struct {
    const char* what;
    int profiles;
    bool portFails;
    std::string box;
  } cases[] = {
      {"a port that will not open", 21, true,
       "Ошибка: Cannot open port COM1: device not available\nКласс ошибки: PortError"},
      {"a position beyond the list", 4, false, "Ошибка: List index out of bounds (19)\nКласс ошибки: ListIndexError"},
  };
  unitRates = {2400};
  unitVersion = {10, 1, 15, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeProfiles(c.profiles);
    port.failOpen = c.portFails;
    view.notices.clear();
    view.boxes.clear();
    start();
    // Set after the start, so the test can check that the error empties it again.
    s.selection.comboboxText = "P01";
    loop.advance(1000);
    EXPECT_FALSE(s.search.SearchActive);
    // An error resets the state and the try count to zero, besides ending the search.
    EXPECT_EQ(s.search.SearchState, 0);
    EXPECT_EQ(s.search.SearchTries, 0);
    ASSERT_EQ(view.notices.size(), 2u);
    EXPECT_EQ(view.notices[1].kind, NoticeKind::Warning);
    EXPECT_EQ(view.notices[1].text, translate(s, 7));
    EXPECT_EQ(view.boxes, std::vector<std::string>{c.box});
    EXPECT_EQ(s.selection.comboboxText, "") << "the profile list's text is emptied";
    port.Close();
  }
}

// Version 99 matches no rule, so the search stays in state 2 and shows the notice with an empty
// profile name on every tick.
TEST_F(ProductSearch, AVersionWithoutARuleKeepsTheSearchWaitingUntilTheUserStopsIt) {
  unitRates = {2400};
  unitVersion = {99, 1, 2, 3};
  start();
  loop.advance(1000);
  EXPECT_TRUE(s.search.SearchActive);
  EXPECT_EQ(s.search.SearchState, 2);
  const auto profileNotices = [&] {
    return std::count_if(view.notices.begin(), view.notices.end(),
                         [&](const Notice& n) { return n.text == translate(s, 6); });
  };
  EXPECT_GE(profileNotices(), 7) << "the notice with the (empty) profile name, every tick";
  EXPECT_EQ(linesWith(translate(s, 6)), 0) << "and never logged";
  EXPECT_EQ(searchStatusText(s), "Version 99.1.2.3: no profile matches it (Esc stops the search)");

  // Stopping also clears the pending version request, and the notices stop as well.
  stopProductSearch(core);
  EXPECT_FALSE(s.search.SearchActive);
  EXPECT_FALSE(s.selection.VersionRequestActive);
  EXPECT_EQ(linesWith("Product search stopped"), 1);
  const auto before = profileNotices();
  loop.advance(1000);
  EXPECT_EQ(profileNotices(), before);
  stopProductSearch(core);
  EXPECT_EQ(linesWith("Product search stopped"), 1) << "only a running search is stopped";
}

// Choosing a profile by hand loads it, but the search keeps stepping through the rates.
TEST_F(ProductSearch, ChoosingAProfileByNameLetsTheSearchGoOnButClosingTheProgramEndsIt) {
  start();
  loop.advance(500);
  comboboxProfilesSelect(core, "P05");
  EXPECT_EQ(linesWith(translate(s, 6) + "P05"), 1);
  EXPECT_TRUE(s.search.SearchActive);
  const int tries = static_cast<int>(openings.size());
  loop.advance(3000);
  EXPECT_GT(static_cast<int>(openings.size()), tries) << "the search goes on through the rates";

  // A quit request ends the search during the following ticks, with no notice and no message box.
  loop.requestQuit();
  const size_t notices = view.notices.size();
  loop.advance(1000);
  EXPECT_FALSE(s.search.SearchActive);
  EXPECT_EQ(view.notices.size(), notices) << "it ends without a word";
  EXPECT_TRUE(view.boxes.empty());
}

}  // namespace
