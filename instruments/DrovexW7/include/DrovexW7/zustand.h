// The reset of the motor and pump unit's process-wide state, for tests: not
// one of the library's exports (DrovexW7.h).
#pragma once

namespace drovex {

// Stops the probing timer, closes the port and drops the unit; the next call
// makes a fresh one (no switch, pump or measuring state, no port found, and a
// logger that reads its configuration from the program folder of then).
void zustand_zuruecksetzen();

}  // namespace drovex
