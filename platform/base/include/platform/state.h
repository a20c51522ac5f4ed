// Process-wide state of a library that tests put back between cases: the
// library notes its areas at load, with their bytes as they are then, and
// the functions that fill start values in; restore writes the bytes back
// and runs those functions again.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace plat {

// One area of process-wide state: where it lies and how many bytes. Only
// plain bytes (numbers, texts, flags, plain pointers), never an object that
// owns resources.
struct StateArea {
  void* start;
  size_t size;
};

class StateSnapshot {
 public:
  // Notes the areas with their bytes as they are now (at load, after the
  // areas' own start values are in place). Returns true.
  bool keep(std::initializer_list<StateArea> areas);
  // Notes a function that fills start values in at load, to run again after
  // the areas are back. Returns true.
  bool keep_filler(void (*fill)());
  // Writes every noted area back, then runs the noted fillers in order.
  void restore() const;

 private:
  struct Kept {
    StateArea area;
    std::vector<unsigned char> bytes;
  };
  std::vector<Kept> kept_;
  std::vector<void (*)()> fillers_;
};

}  // namespace plat
