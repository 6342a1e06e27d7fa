/*
 * Checks the virtual clock, which moves only through advance() and wait(): timers due at the same
 * moment fire in the order they were created, and restart() or stop() changes when a timer fires
 * next. A wait() called inside a handler runs the timers and queued work that fall due during it,
 * and only then does the outer work go on. requestQuit() ends every running wait where it is, and
 * later waits return without moving the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/VirtualEventLoop.h"

using namespace varmex;

TEST(VirtualEventLoop, TimersDueTogetherFireInCreationOrder) {
  VirtualEventLoop loop;
  std::string log;
  auto a = loop.createTimer(100, true, [&] { log += "a"; });
  auto b = loop.createTimer(50, true, [&] { log += "b"; });
  auto c = loop.createTimer(100, true, [&] { log += "c"; });
  loop.advance(200);
  EXPECT_EQ(log, "babcbabc");  // b alone at 50 and 150; a, b, c at 100 and 200
  EXPECT_EQ(loop.nowMs(), 200);
}

TEST(VirtualEventLoop, RestartBeginsAFreshPeriodAndStoppedTimersStayQuiet) {
  VirtualEventLoop loop;
  int fired = 0;
  auto t = loop.createTimer(8000, true, [&] { ++fired; });
  loop.advance(7000);
  // The restart at 7000 moves the next firing to 15000, so nothing fires at 8000 or 14000.
  t->restart();
  loop.advance(7000);
  EXPECT_EQ(fired, 0);
  loop.advance(1000);
  EXPECT_EQ(fired, 1);
  t->stop();
  loop.advance(100000);
  EXPECT_EQ(fired, 1);
}

TEST(VirtualEventLoop, AWaitLetsDueTimersAndQueuedWorkRunInsideIt) {
  VirtualEventLoop loop;
  std::string log;
  auto t = loop.createTimer(300, true, [&] { log += "t"; });
  loop.post([&] {
    log += "w";
    loop.wait(1000);  // a handler that waits, as the version probe does
    log += "|";
  });
  loop.post([&] { log += "q"; });
  loop.processEvents();
  // The inner wait runs the timer at 300, 600 and 900 before "|". "q" was queued behind the
  // waiting handler, so it runs only after that handler returns.
  EXPECT_EQ(log, "wttt|q");
  EXPECT_EQ(loop.nowMs(), 1000);
}

TEST(VirtualEventLoop, ARequestedEndStopsTheRunningWaitsWhereTheyAre) {
  VirtualEventLoop loop;
  std::string log;
  auto t = loop.createTimer(300, true, [&] { log += "t"; });
  loop.schedule(500, [&] {
    loop.wait(5000);
    log += "inner|";
  });
  loop.schedule(700, [&] { loop.requestQuit(); });
  loop.wait(10000);
  log += "outer";
  EXPECT_EQ(log, "ttinner|outer");  // t at 300 and 600, the end at 700
  EXPECT_EQ(loop.nowMs(), 700);
  // After the quit, this wait returns at once and the clock stays at 700.
  loop.wait(1000);
  EXPECT_EQ(loop.nowMs(), 700);
}

TEST(VirtualEventLoop, ScheduledWorkRunsAtItsTimeAndATimerMayStopItself) {
  VirtualEventLoop loop;
  std::string log;
  std::unique_ptr<Timer> oneShot;
  oneShot = loop.createTimer(500, true, [&] {
    // Stopping the timer from inside its own callback keeps it quiet at 1000, 1500 and 2000.
    oneShot->stop();
    log += "o";
  });
  loop.schedule(250, [&] { log += "s"; });
  loop.advance(2000);
  EXPECT_EQ(log, "so");
}

TEST(VirtualEventLoop, AWaitInsideATimerNeverTurnsTheClockBack) {
  VirtualEventLoop loop;
  int ticks = 0;
  auto t = loop.createTimer(100, true, [&] {
    if (++ticks == 1) loop.wait(350);  // a handler that reads for a while, as a report does
  });
  loop.advance(100);
  // The first tick at 100 waits until 450, and the ticks due at 200, 300 and 400 run inside that
  // wait. advance(100) then ends at 450, not at 200. The next advance reaches 550, and the tick
  // due at 500 makes five.
  EXPECT_EQ(loop.nowMs(), 450);
  EXPECT_EQ(ticks, 4) << "the ticks due during the wait ran inside it";
  loop.advance(100);
  EXPECT_EQ(loop.nowMs(), 550);
  EXPECT_EQ(ticks, 5);
}
