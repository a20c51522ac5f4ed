// The state registry of the language library.
#include "lang/zustand.h"

namespace lang {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace lang
