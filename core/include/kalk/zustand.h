// The state registry of the core, for the reset between test cases: not one
// of the library's exports. The files that keep process-wide state note it
// there at load, next to the state (see platform/state.h); a test main puts
// every registry back after each case (plat::restore_every_state).
#pragma once
#include "platform/state.h"

namespace kalk {

// The core's registry of its noted state. Hidden: a second copy of the
// library loaded under another name keeps its own registry, which goes when
// the copy is unloaded.
__attribute__((visibility("hidden"))) plat::StateSnapshot& zustand();

// Puts every noted object of the core back as it was at load (the working
// records, the options store, the language texts, the caches of the
// configuration, the texts and counters of the files), then fills in the
// start values of the set tables again. For a test that starts the core
// afresh within one case.
void zustand_zuruecksetzen();

}  // namespace kalk
