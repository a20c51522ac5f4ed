// Noted process-wide state and its restore (see state.h).
#include "platform/state.h"

#include <cstring>

namespace plat {

bool StateSnapshot::keep(std::initializer_list<StateArea> areas) {
  for (const StateArea& a : areas) {
    const unsigned char* from = static_cast<const unsigned char*>(a.start);
    kept_.push_back(Kept{a, std::vector<unsigned char>(from, from + a.size)});
  }
  return true;
}

bool StateSnapshot::keep_filler(void (*fill)()) {
  if (fill) fillers_.push_back(fill);
  return true;
}

void StateSnapshot::restore() const {
  for (const Kept& k : kept_) std::memcpy(k.area.start, k.bytes.data(), k.bytes.size());
  for (void (*fill)() : fillers_) fill();
}

}  // namespace plat
