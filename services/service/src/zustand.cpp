// The noted process-wide state of the service library and its reset.
#include "service/zustand.h"

namespace service {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

void zustand_zuruecksetzen() { zustand().restore(); }

}  // namespace service
