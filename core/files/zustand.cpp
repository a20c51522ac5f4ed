// The noted process-wide state of the core and its reset.
#include "kalk/zustand.h"

namespace kalk {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

// Puts every noted state back to its value at load.
void zustand_zuruecksetzen() { zustand().restore(); }

}  // namespace kalk
