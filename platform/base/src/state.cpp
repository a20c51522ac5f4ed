// Noted process-wide state, its restore and the list of every registry of
// the process (see state.h).
#include "platform/state.h"

#include <algorithm>

#include "base_state.h"

namespace plat {

namespace {

// Function-local, as registries are made while the libraries load.
std::vector<const StateSnapshot*>& registries() {
  static std::vector<const StateSnapshot*> list;
  return list;
}

}  // namespace

// A registry joins the process's list.
StateSnapshot::StateSnapshot() { registries().push_back(this); }

// A registry leaves the process's list.
StateSnapshot::~StateSnapshot() {
  std::vector<const StateSnapshot*>& list = registries();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Notes the bytes of each area, to be written back; always true.
bool StateSnapshot::keep(std::initializer_list<StateArea> areas) {
  for (const StateArea& a : areas) {
    const unsigned char* from = static_cast<const unsigned char*>(a.start);
    kept_.push_back(Kept{a, std::vector<unsigned char>(from, from + a.size)});
    areas_.push_back(a);
  }
  return true;
}

// Notes a reset and the areas it puts back; always true.
bool StateSnapshot::keep_reset(void (*reset)(), std::initializer_list<StateArea> areas) {
  if (reset) resets_.push_back(reset);
  areas_.insert(areas_.end(), areas.begin(), areas.end());
  return true;
}

// Notes a filler, run after the areas are written back; always true.
bool StateSnapshot::keep_filler(void (*fill)()) {
  if (fill) fillers_.push_back(fill);
  return true;
}

// Runs the noted resets, writes every noted area back, then runs the fillers.
void StateSnapshot::restore() const {
  for (void (*reset)() : resets_) reset();
  for (const Kept& k : kept_) std::memcpy(k.area.start, k.bytes.data(), k.bytes.size());
  for (const std::function<void()>& value : values_) value();
  for (void (*fill)() : fillers_) fill();
}

// Puts every registry's state back, the one made last first.
void restore_every_state() {
  const std::vector<const StateSnapshot*>& list = registries();
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->restore();
}

// Every registry of the process, in the order they were made.
const std::vector<const StateSnapshot*>& every_state() { return registries(); }

// Function-local, as the layer's files note their areas while it loads.
StateSnapshot& base_state() {
  static StateSnapshot registry;
  return registry;
}

}  // namespace plat
