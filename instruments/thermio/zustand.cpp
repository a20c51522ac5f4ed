// The state registry of the thermio library.
#include "thermio/zustand.h"

namespace thermio {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace thermio
