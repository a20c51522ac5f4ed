// The reset of the library's process-wide state, for tests; not one of the
// library's exports (iso.h), only visible so that the test programs reach it.
#pragma once

namespace iso {

// Puts the norm lists back as the library loads them (company norms present,
// GOST word "GOST").
__attribute__((visibility("default"))) void zustand_zuruecksetzen();

}  // namespace iso
