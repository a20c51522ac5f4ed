// The reset of the core's process-wide state, for tests: not one of
// the library's exports. The files that keep such state note it at load in
// zustand(); the reset writes the bytes of then back.
#pragma once
#include "platform/state.h"

namespace kalk {

// The noted state of the library (the files note their areas at load).
plat::StateSnapshot& zustand();

// Puts every noted area back as it was at load: the working records,
// the options store, the language texts and the caches of the
// configuration; then the start values of the set tables again.
void zustand_zuruecksetzen();

}  // namespace kalk
