// The reset of the service library's process-wide state, for tests: not one of
// the library's exports. The files that keep such state note it at load in
// zustand(); the reset writes the bytes of then back.
#pragma once
#include "platform/state.h"

namespace service {

// The noted state of the library (the files note their areas at load).
plat::StateSnapshot& zustand();

// Puts every noted area back as it was at load: the remembered folders
// of the file dialogs and path.dat's once-per-process reading, the site
// folders and default file name of Edit_pfad, and the IBR adapter's modules,
// cached values, counters and polling mode.
void zustand_zuruecksetzen();

}  // namespace service
