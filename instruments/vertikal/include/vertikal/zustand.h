// The reset of the stand's process-wide state, for tests: not one of the
// library's exports (vertikal.h).
#pragma once

namespace vertikal {

// Puts the stand back as at load: no drive chosen, the unit not open, no
// jog, the speeds and settling time of the defaults.
void zustand_zuruecksetzen();

}  // namespace vertikal
