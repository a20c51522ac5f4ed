// The reset of the laser wrapper's process-wide state, for tests: not one
// of the library's exports. The files that keep such state note it at load
// in zustand(); the reset writes the bytes of then back.
#pragma once
#include "platform/state.h"

namespace laser2 {

// The noted state of the library (the files note their areas at load).
plat::StateSnapshot& zustand();

// Gives both outside libraries back and puts every noted area back as it
// was at load: no device configured, the log counter, the simulation switch
// unread and the simulated reading at its start.
void zustand_zuruecksetzen();

}  // namespace laser2
