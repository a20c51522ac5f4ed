// The reset of the service library's process-wide state, for tests: not one
// of the library's exports (service.h). The files that keep such state note
// it at load; the reset writes the bytes of then back.
#pragma once
#include <initializer_list>

#include "platform/state.h"

namespace service {

// Notes areas of the library's state with their bytes as they are now
// (called at load). Returns true.
bool zustand_merken(std::initializer_list<plat::StateArea> bereiche);

// Puts every noted area back as it was at load: the remembered folders of
// the file dialogs and path.dat's once-per-process reading, the site folders
// and default file name of Edit_pfad, and the IBR adapter's modules, cached
// values, counters and polling mode.
void zustand_zuruecksetzen();

}  // namespace service
