// Process-wide state of a library that tests put back between cases: each
// library keeps one registry of its state, and each file that holds such
// state notes it there at load, next to the state, with its value as it is
// then; restore puts every noted object back to that value. Every registry
// of the process joins one list, so that a test main puts the whole process
// back with one call.
#pragma once
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace plat {

// One area of process-wide state: where it lies and how many bytes.
struct StateArea {
  void* start;
  size_t size;
};

class StateSnapshot {
 public:
  // A registry joins the list of the process's registries (see
  // restore_every_state) and leaves it when it goes.
  StateSnapshot();
  ~StateSnapshot();
  StateSnapshot(const StateSnapshot&) = delete;
  StateSnapshot& operator=(const StateSnapshot&) = delete;

  // Notes the areas with their bytes as they are now (at load, after the
  // areas' own start values are in place). Only plain bytes (numbers, texts,
  // flags, plain pointers), never an object that owns resources. Returns
  // true.
  bool keep(std::initializer_list<StateArea> areas);
  // Notes each object with its value as it is now: a plain object by its
  // bytes, any other by a copy that restore assigns back. Returns true.
  template <typename... T>
  bool keep(T&... state) {
    (keep_one(state), ...);
    return true;
  }
  // Notes a function that puts the given areas back itself (lets go of
  // open ports, loaded libraries, running units); restore runs it before
  // the noted values go back. Returns true.
  bool keep_reset(void (*reset)(), std::initializer_list<StateArea> areas = {});
  // Notes a function that fills start values in at load, to run again after
  // the areas are back. Returns true.
  bool keep_filler(void (*fill)());
  // Notes objects that are built at load and never change afterwards (tables
  // a constant expression cannot hold): nothing to put back, noted so that
  // the state check knows them. Returns true.
  template <typename... T>
  bool keep_constant(const T&... constant) {
    (areas_.push_back({const_cast<void*>(static_cast<const void*>(&constant)), sizeof constant}),
     ...);
    return true;
  }
  // Runs the noted resets, writes every noted area back, then runs the
  // noted fillers in order.
  void restore() const;
  // Every area the registry knows, noted with its value, by a reset or as a
  // constant.
  const std::vector<StateArea>& areas() const { return areas_; }

 private:
  // Notes one value: a plain one by its bytes, an object by a copy written back.
  template <typename T>
  void keep_one(T& x) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      keep({{&x, sizeof x}});
    } else {
      static_assert(!std::is_array_v<T>, "note the elements of an array of objects one by one");
      values_.push_back([&x, copy = T(x)] { x = copy; });
      areas_.push_back({&x, sizeof x});
    }
  }
  struct Kept {
    StateArea area;
    std::vector<unsigned char> bytes;
  };
  std::vector<Kept> kept_;
  std::vector<std::function<void()>> values_;
  std::vector<void (*)()> resets_;
  std::vector<void (*)()> fillers_;
  std::vector<StateArea> areas_;
};

// Puts the state of every registry of the process back, the registry made
// last first (a library before those it uses). For test mains, between
// cases; the product never calls it.
void restore_every_state();

// Every registry of the process, in the order they were made.
const std::vector<const StateSnapshot*>& every_state();

}  // namespace plat
