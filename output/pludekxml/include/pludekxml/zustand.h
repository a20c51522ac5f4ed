// The state registry of the XML library, for the reset between test cases: not one of the
// library's exports. The files that keep process-wide state note it there at
// load, next to the state (see platform/state.h); a test main puts every
// registry back after each case (plat::restore_every_state).
#pragma once
#include "platform/state.h"

namespace pludekxml {

// The library's registry of its noted state. Hidden: a second copy of the
// library loaded under another name keeps its own registry, which goes when
// the copy is unloaded.
__attribute__((visibility("hidden"))) plat::StateSnapshot& zustand();

}  // namespace pludekxml
