// The noted process-wide state of the core and its reset.
#include "kalk/zustand.h"

namespace kalk {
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

bool vorbelegung_merken(void (*vorbelegen)()) { return zustand().keep_filler(vorbelegen); }

void zustand_zuruecksetzen() { zustand().restore(); }

}  // namespace kalk
