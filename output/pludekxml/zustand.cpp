// The state registry of the XML library.
#include "pludekxml/zustand.h"

namespace pludekxml {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace pludekxml
