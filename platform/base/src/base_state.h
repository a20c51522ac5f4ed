// The state registry of the base layer, for the reset between test cases:
// the clock, the message-box policy and log, the program and drive folders,
// the open LZ files.
// Each file notes its state there at load, next to the state (see
// platform/state.h); a test main puts every registry back after each case
// (restore_every_state). Not part of the layer's interface.
#pragma once
#include "platform/state.h"

namespace plat {

// The base layer's registry of its noted state.
__attribute__((visibility("hidden"))) StateSnapshot& base_state();

}  // namespace plat
