// The noted process-wide state of the thermio library and its reset.
#include "thermio/zustand.h"

#include "ports.h"

namespace thermio {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

void zustand_zuruecksetzen() {
  close_all_ports();
  zustand().restore();
}

}  // namespace thermio
