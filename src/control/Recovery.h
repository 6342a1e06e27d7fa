#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// A session survives a crash: while a profile is loaded and rows arrive, the live table is kept in a
// recording file of this run in `folder` (one file per run, so no run overwrites another's). A normal exit
// removes it; a file left by an earlier run is offered at the next start.

// Keeps this run's session in `folder`, in a file named after `runStamp` (the run's start, sortable).
void keepSessionsIn(Core& core, const std::string& folder, const std::string& runStamp);
// Every 30 s: writes the live table to this run's file when rows have arrived since the last time.
void TimerRecoveryTimer(Core& core);
// Looks for a session an earlier run left behind (the newest first): logs it and offers it to the user.
void offerUnsavedSession(Core& core);
// The offered session was opened as a recording: it is kept until this run ends normally; the next one left
// behind, if any, is offered.
void unsavedSessionOpened(Core& core);
// The user does not want the offered session: it is deleted and the next one, if any, offered.
void discardUnsavedSession(Core& core);
// The normal end of the program: this run's session file (and the sessions opened in this run) go.
void endSession(Core& core);

}  // namespace varmex
