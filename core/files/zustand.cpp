// The noted process-wide state of the core and its reset.
#include "kalk/zustand.h"

namespace kalk {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

void zustand_zuruecksetzen() { zustand().restore(); }

}  // namespace kalk
