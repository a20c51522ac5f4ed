// The state registry of the laser wrapper.
#include "laser2/zustand.h"

namespace laser2 {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace laser2
