// The state registry of the service library.
#include "service/zustand.h"

namespace service {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace service
