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

// A registry joins the list of every registry when made and leaves it when
// destroyed.
StateSnapshot::StateSnapshot() { registries().push_back(this); }

// Takes the registry out of the list of every registry.
StateSnapshot::~StateSnapshot() {
  std::vector<const StateSnapshot*>& list = registries();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Notes the areas with the bytes they hold now, to be put back at restore.
// Answers true (for a static initializer).
bool StateSnapshot::keep(std::initializer_list<StateArea> areas) {
  for (const StateArea& a : areas) {
    const unsigned char* from = static_cast<const unsigned char*>(a.start);
    kept_.push_back(Kept{a, std::vector<unsigned char>(from, from + a.size)});
    areas_.push_back(a);
  }
  return true;
}

// Notes areas that reset puts back at restore (rather than their bytes).
// Answers true.
bool StateSnapshot::keep_reset(void (*reset)(), std::initializer_list<StateArea> areas) {
  if (reset) resets_.push_back(reset);
  areas_.insert(areas_.end(), areas.begin(), areas.end());
  return true;
}

// Notes fill, called at restore after the bytes are back. Answers true.
bool StateSnapshot::keep_filler(void (*fill)()) {
  if (fill) fillers_.push_back(fill);
  return true;
}

// Puts the noted state back: resets, kept bytes, kept values, then fillers.
void StateSnapshot::restore() const {
  for (void (*reset)() : resets_) reset();
  for (const Kept& k : kept_) std::memcpy(k.area.start, k.bytes.data(), k.bytes.size());
  for (const std::function<void()>& value : values_) value();
  for (void (*fill)() : fillers_) fill();
}

// Restores every registry, the last made first.
void restore_every_state() {
  const std::vector<const StateSnapshot*>& list = registries();
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->restore();
}

// Every registry there is.
const std::vector<const StateSnapshot*>& every_state() { return registries(); }

// Function-local, as the layer's files note their areas while it loads.
StateSnapshot& base_state() {
  static StateSnapshot registry;
  return registry;
}

}  // namespace plat
