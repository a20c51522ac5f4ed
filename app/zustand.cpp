// Das Zustandsregister der Shell.
#include "app/zustand.h"

namespace kuvxp {

// Funktionslokal, da die Dateien ihren Zustand beim Laden merken.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace kuvxp
