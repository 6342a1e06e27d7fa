#pragma once
#include <functional>
#include <string>

#include "control/Recovery.h"
#include "core/Core.h"
#include "formula/TMathParser.h"
#include "link/LinkControl.h"

namespace varmex {

// The program without its pixels: the Core, the one formula engine, the timers with their duties, and the
// hand-over of received command frames to the interpreter. The window, the command-line monitor and the
// tests each drive one.
class Program {
 public:
  // `profilesDir` is the folder of the .pfl files.
  Program(Port& port, EventLoop& loop, View& view, std::string profilesDir);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Core core;
  TMathParser MathParser;
  // This run's session kept against a crash, and the sessions earlier runs left behind.
  SessionKeeper sessions{core};
  // Sees every good command frame as it is handed to the interpreter (for tests and the simulator's log).
  std::function<void(const Bytes&)> commandFrameObserver;

  State& state() { return core.state; }

 private:
  // Queues the frame's interpretation behind the receive event that completed it, in arrival order.
  void handOver(const Bytes& frame);

  CommandFrameHandler handOver_;
};

}  // namespace varmex
