// The noted process-wide state of the language library and its reset.
#include "lang/zustand.h"

#include "lang/lang.h"

namespace lang {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

void zustand_zuruecksetzen() {
  int nr = -1;
  int zeile = 1;
  char leer[4] = "";
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
  zustand().restore();
}

}  // namespace lang
