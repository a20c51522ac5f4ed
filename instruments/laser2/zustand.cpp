// The noted process-wide state of the laser wrapper and its reset.
#include "laser2/zustand.h"

#include "device_library.h"

namespace laser2 {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

void zustand_zuruecksetzen() {
  release(sios_library());
  release(temp_library());
  zustand().restore();
}

}  // namespace laser2
