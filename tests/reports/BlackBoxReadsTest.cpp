// Reading the black box: statistic lookups, fault-record requests and variable reads with their waits.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/BlackBox.h"
#include "reports/BlackBoxReads.h"

namespace varmex::test {
namespace {

struct BlackBoxReadsTest : ReportFixture {
  int requestsWritten(uint8_t command) const {
    return static_cast<int>(std::count_if(port.writes.begin(), port.writes.end(), [&](const Bytes& f) {
      return f.size() > 5 && f[1] == kOwnSender && f[4] == command;
    }));
  }
  int variableReadsWritten(const std::string& name) const {
    return static_cast<int>(std::count_if(port.writes.begin(), port.writes.end(), [&](const Bytes& f) {
      return f.size() == kVariableFrameSize && std::string(f.begin() + 2, f.begin() + 5) == name;
    }));
  }
  void unitAnswers(const std::string& name, int address, uint32_t raw, uint8_t flags = 0, int delayMs = 3) {
    loop.schedule(delayMs, [=, this] { port.receive(sim::buildVariableAnswer('M', name, 5, flags, address, raw)); });
  }
};

// Each case traces the rule: a byte 2 of 170 hands the kind to byte 3 ({0, 0, 170, 42} gives
// "42"), any other byte 2 is the kind itself, even when byte 3 is 0. An image that stops before
// the byte it needs gives "".
TEST_F(BlackBoxReadsTest, TheKindComesFromByteTwoOrFromByteThreeOfAnAnswer) {
  const struct {
    Bytes image;
    const char* kind;
  } cases[] = {
      {{0, 0, 170, 42}, "42"},    {{0, 0, 5, 9}, "5"}, {{0, 0, 15, 0}, "15"},
      {{0, 0, 170, 43, 1}, "43"}, {{0, 0, 170}, ""},   {{}, ""},
  };
  for (const auto& c : cases) {
    // The image is replaced whole for each case, so no earlier case's bytes remain.
    s.device.MemoryImage = c.image;
    EXPECT_EQ(BlackBoxKind(s), c.kind) << toHex(c.image);
  }
}

TEST_F(BlackBoxReadsTest, StatisticLookupsTakeTheLastEqualEntryAndNothingBeyondTheImage) {
  // Id 7 appears twice, so the lookup has to take the later entry, 200, over 100.
  s.device.MemoryImage = statisticsImage({{7, 100}, {8, -5}, {7, 200}, {9, 1}});
  // With its last byte gone, id 9's entry no longer fits in the image, so it reads as 0 and "---"
  // like the absent ids 99 and 0.
  s.device.MemoryImage.pop_back();  // entry 3 is cut short
  const struct {
    int64_t id;
    int32_t value;
    const char* text;
  } cases[] = {{7, 200, "200"}, {8, -5, "-5"}, {9, 0, "---"}, {99, 0, "---"}, {0, 0, "---"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatValue(s, c.id), c.value) << c.id;
    EXPECT_EQ(StatText(s, c.id), c.text) << c.id;
  }
  // Integral mode turns the lookups off: even id 7, which is present, gives 0 and "---".
  s.link.IntegralMode = true;
  EXPECT_EQ(StatValue(s, 7), 0);
  EXPECT_EQ(StatText(s, 7), "---");
}

// The unmarked payload and the four-byte one both end the record walk; only the marked payload
// counts as present.
TEST_F(BlackBoxReadsTest, AFaultRecordIsPresentOnlyWithItsMark) {
  const struct {
    Bytes payload;
    RecordAnswer answer;
  } cases[] = {
      {recordPayload({{24, 5}}), RecordAnswer::Present},
      {recordPayload({{24, 5}}, false), RecordAnswer::Ended},
      {Bytes{3, 0, 0, 0}, RecordAnswer::Ended},  // too short to reach byte 7
  };
  for (const auto& c : cases) {
    records = {c.payload};
    // The image is reset before each request, so byte 3 is read only from this request's own
    // answer.
    s.device.MemoryImage = statisticsImage({});
    EXPECT_EQ(requestFaultRecord(core, 0), c.answer) << toHex(c.payload);
    EXPECT_EQ(s.device.MemoryImage[3], 0) << "the mark is taken, so the next request waits for its own answer";
  }
  // With address 0, bytes 6 and 7 of the last request are zero. The frame's last two bytes are
  // left out of the comparison.
  const Bytes& request = port.writes.back();
  EXPECT_EQ(Bytes(request.begin() + 3, request.end() - 2), (Bytes{0, 43, 3, 0, 0, 0, 17}));
}

// At ten bits a byte, rounded up: 268 bytes take 1117 ms at 2400 baud and 280 at 9600, while 30
// bytes take 125 and 32. At 9600, 32 + 20 falls under the 55 ms floor.
TEST_F(BlackBoxReadsTest, AnUnansweredRequestIsSentAgainOnlyAfterTheLineTimeOfItsAnswer) {
  // A record request and the longest answer (268 bytes), a variable request and its answer (30 bytes), each
  // with 20 ms for the unit; never less than the 100 ms and 55 ms the unit is given on a fast line.
  const struct {
    int rate;
    int recordMs;
    int variableMs;
  } cases[] = {{2400, 1117 + 20, 125 + 20}, {9600, 280 + 20, 55}, {38400, 100, 55}};
  // The scripted unit never answers a record request, so each send waits out its full time.
  answerRecord = [](int) { return false; };
  // A stale value is left in place to show that an unanswered read still reports 0.
  s.link.LastVariableValue = 42;
  for (const auto& c : cases) {
    port.setBaudRate(c.rate);
    port.writes.clear();
    s.device.MemoryImage = statisticsImage({});
    int64_t start = loop.nowMs();
    EXPECT_EQ(requestFaultRecord(core, 17 * 20), RecordAnswer::NoAnswer);
    EXPECT_EQ(requestsWritten(43), 11);
    // There are eleven sends of 17 * 20 = 340, and each waits its whole record time: 11 * 300 =
    // 3300 ms at 9600.
    EXPECT_EQ(loop.nowMs() - start, 11 * c.recordMs) << c.rate;
    const Bytes& request = port.writes.back();
    EXPECT_EQ(request[6], 1);  // 340 = 0x154, high byte first
    EXPECT_EQ(request[7], 0x54);
    for (bool addressed : {false, true}) {
      port.writes.clear();
      start = loop.nowMs();
      const VarRead r = addressed ? ReadVarAt(core, "M", "XYZ", 4) : ReadVarValue(core, "M", "XYZ");
      EXPECT_FALSE(r.answered);
      EXPECT_EQ(r.value, 0) << "the unit's no-value answers leave 0";
      EXPECT_EQ(variableReadsWritten("XYZ"), 31);
      // Each of the 31 sends takes 1 ms before it plus the variable wait: 31 * 56 = 1736 ms at
      // 9600.
      EXPECT_EQ(loop.nowMs() - start, 31 * (1 + c.variableMs)) << c.rate;
    }
  }
}

TEST_F(BlackBoxReadsTest, AReadEndsAtTheFirstWaitAfterItsAnswer) {
  variables = {{"SCA", {5, 137}}};
  const int64_t start = loop.nowMs();
  const VarRead r = ReadVarValue(core, "M", "SCA");
  EXPECT_TRUE(r.answered);
  EXPECT_EQ(r.value, 137);
  EXPECT_EQ(variableReadsWritten("SCA"), 1);
  EXPECT_EQ(loop.nowMs() - start, 1 + 30) << "asked after 1 ms, answered 30 ms later, at the end of a 5 ms wait";
  // The same scripted answer is formatted as decimal text.
  EXPECT_EQ(ReadVarText(core, "M", "SCA"), "137");
}

// A send comes 1 ms into each 56 ms round, so sends go out at 1, 57 and 113 ms. The 3 ms answer
// carries address 3 and is passed over; the 120 ms one arrives after the third send.
TEST_F(BlackBoxReadsTest, AnAnswerForAnotherAddressDoesNotEndAnAddressedRead) {
  port.setBaudRate(9600);  // 55 ms for each answer
  // Holding back the scripted unit leaves only the two scheduled answers within this read.
  answerDelayMs = 500;  // the scripted unit is too slow; these answers come first
  unitAnswers("WTS", 3, 111, 0, 3);
  unitAnswers("WTS", 4, 222, 0, 120);
  const VarRead r = ReadVarAt(core, "M", "WTS", 4);
  EXPECT_TRUE(r.answered);
  EXPECT_EQ(r.value, 222);
  EXPECT_EQ(variableReadsWritten("WTS"), 3) << "the read went on after the answer for address 3";
}

TEST_F(BlackBoxReadsTest, AnEntryIsTwoWordsDecodedByTheType) {
  log = {{"CdF", 5, 0x01020304}};
  const BlackBoxEntry e = ReadBlackBoxEntry(core, 0);
  EXPECT_TRUE(e.answered);
  EXPECT_EQ(e.name, "CdF");  // first word 0x05466443: bytes 43 64 46 05
  EXPECT_EQ(e.type, 5);
  EXPECT_EQ(e.value, 0x01020304);

  // The cases trace the decoding. Type 1 takes the unsigned low byte and type 2 the signed one;
  // types 3 and 4 do the same with 16 bits, and types 5 and 6 with 32. Type 7 reads the word's
  // bits as a float, and type 9 returns the third argument.
  const struct {
    int type;
    uint32_t word;
    double value;
  } cases[] = {
      {0, 0xFFFFFFFF, 0},  {1, 0x1234FF, 255},     {2, 0xFF, -1},      {2, 0x7F, 127},
      {3, 0xFFFF, 65535},  {4, 0x8000, -32768},    {4, 0x7FFF, 32767}, {5, 0xFFFFFFFF, 4294967295.0},
      {6, 0xFFFFFFFF, -1}, {7, 0x41440000, 12.25}, {9, 5, 5.5},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeEntryValue(c.type, c.word, 5.5), c.value) << c.type;
}

// No log address answers, so the first word is sent all 31 times and the second word is never
// asked for.
TEST_F(BlackBoxReadsTest, AnUnansweredFirstWordIsNotFollowedByTheSecond) {
  logAnsweredUpTo = 0;
  log = {{"CdF", 5, 1}};
  const BlackBoxEntry e = ReadBlackBoxEntry(core, 6);
  EXPECT_FALSE(e.answered);
  EXPECT_EQ(variableRequests, 31);
}

// The quit comes at 100 ms, long before the 31 sends could end. Once quit is asked, a record
// request gives NoAnswer as well.
TEST_F(BlackBoxReadsTest, ReadsStopWhenTheProgramEnds) {
  loop.schedule(100, [this] { loop.requestQuit(); });
  const int64_t start = loop.nowMs();
  EXPECT_FALSE(ReadVarValue(core, "M", "XYZ").answered);
  EXPECT_LE(loop.nowMs() - start, 110);
  EXPECT_EQ(requestFaultRecord(core, 0), RecordAnswer::NoAnswer);
}

}  // namespace
}  // namespace varmex::test
