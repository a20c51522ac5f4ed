// The reset of the thermio library's process-wide state, for tests: not one of
// the library's exports. The files that keep such state note it at load in
// zustand(); the reset writes the bytes of then back.
#pragma once
#include "platform/state.h"

namespace thermio {

// The noted state of the library (the files note their areas at load).
plat::StateSnapshot& zustand();

// Closes every port the library opened and puts every noted area back as
// it was at load: the settings read once from the options file, the reopen
// flags and last readings of the gauges and displays, the data logger's and
// the encoder boxes' state.
void zustand_zuruecksetzen();

}  // namespace thermio
