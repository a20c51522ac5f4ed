// The state registry of the printing library.
#include "druck/zustand.h"

namespace druck {

// Function-local, as the files note their state while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace druck
