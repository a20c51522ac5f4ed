// The reset of the motor board driver's process-wide state, for tests: not
// one of the library's exports (KolvinW7.h).
#pragma once

namespace kolvin {

// Puts the board record back as at load: any location, the control shadow
// with the motor bit, no status and no end flags.
void zustand_zuruecksetzen();

}  // namespace kolvin
