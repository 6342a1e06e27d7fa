#pragma once
#include <string>

#include "core/State.h"

namespace varmex {

// How a text of the status bar stands out.
enum class StatusTone { Plain, Warning, Alert };

struct StatusLine {
  std::string text;
  StatusTone tone = StatusTone::Plain;
  bool operator==(const StatusLine&) const = default;
};

// The status bar's message: a warning about the chosen profile (it did not load completely, or it is not made
// for the unit's version) until another profile is chosen; otherwise the unit's own status, its stage.
StatusLine statusMessage(const State& s);
// The link's trouble, shown apart from the message and in red for as long as it lasts: the device vanished under
// the open port, or the unit has stopped sending. Empty while the link is sound.
std::string linkTroubleText(const State& s);
// The values on screen are no longer current: the port was lost or the unit has fallen silent.
bool linkDown(const State& s);

}  // namespace varmex
