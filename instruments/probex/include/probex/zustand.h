// The state registry of the trial gauge's library, for the reset between
// test cases.
#pragma once
#include "platform/state.h"

namespace probex {

// The library's registry of its noted state.
__attribute__((visibility("hidden"))) plat::StateSnapshot& zustand();

}  // namespace probex
