// The noted process-wide state of the service library and its reset.
#include "service/zustand.h"

namespace service {
namespace {

// Function-local, as the files note their areas while the library loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace

bool zustand_merken(std::initializer_list<plat::StateArea> bereiche) {
  return zustand().keep(bereiche);
}

void zustand_zuruecksetzen() { zustand().restore(); }

}  // namespace service
