// The reset of the core's process-wide state, for tests: not one of the
// core's exports (kalk.h). The files that keep such state note it at load;
// the reset writes the bytes of then back.
#pragma once
#include <initializer_list>

#include "platform/state.h"

namespace kalk {

// Notes areas of the core's state with their bytes as they are now (called
// at load, after the file's own start values are in place). Returns true.
bool zustand_merken(std::initializer_list<plat::StateArea> bereiche);

// Notes a function that fills start values in at load; the reset runs it
// again after the areas are back. Returns true.
bool vorbelegung_merken(void (*vorbelegen)());

// Puts every noted area back as it was at load (the working records, the
// options store, the language texts and the caches of the configuration),
// then runs the noted start-value functions in the order noted.
void zustand_zuruecksetzen();

}  // namespace kalk
