#pragma once
#include "core/Core.h"

namespace varmex {

// The text written to a looped-back adapter; the same text must come back.
inline constexpr char kAdapterProbe[] = "loopbacktest";

// Starts the adapter loopback self-test.
void aCheckAdapterExecute(Core& core);
// A receive event while the self-test runs: collects the echo and ends the test with its verdict.
void adapterSelfTestReceive(Core& core, int count);
// Gives the receive path back to the assembler and restarts the link check.
void endAdapterSelfTest(Core& core);

}  // namespace varmex
