#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// A report reading the black box from the unit, for as long as the object lives: the window shows how far it
// has got and offers to stop it. When it ends early because the user stopped it or the port closed, the log
// says so once, without blaming the unit.
class ReadingProgress {
 public:
  // With `progressLine`, the log's last line shows the reading's progress (the "BBx" answers replace it), so
  // the reading's own log lines go above it.
  ReadingProgress(Core& core, bool progressLine);
  ~ReadingProgress();
  ReadingProgress(const ReadingProgress&) = delete;
  ReadingProgress& operator=(const ReadingProgress&) = delete;

  // What the reading is at now.
  void at(const std::string& text);
  // A log line of the reading.
  void log(const std::string& text);

 private:
  Core& core_;
  bool progressLine_;
};

}  // namespace varmex
