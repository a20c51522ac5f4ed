// The reset of the core's process-wide state, for tests: not one of the
// core's exports (kalk.h). The files that keep such state take note of it
// at load; the reset writes the bytes of then back.
#pragma once
#include <cstddef>
#include <initializer_list>

namespace kalk {

// One area of process-wide state: where it lies and how many bytes.
struct Zustandsbereich {
  void* anfang;
  size_t groesse;
};

// Takes note of the areas with their bytes as they are now (called at load,
// after the file's own start values are in place). Returns true.
bool zustand_merken(std::initializer_list<Zustandsbereich> bereiche);

// Takes note of a function that fills start values in at load; the reset
// runs it again after the areas are back. Returns true.
bool vorbelegung_merken(void (*vorbelegen)());

// Puts every noted area back as it was at load: the working records, the
// options store, the language texts and the caches of the configuration;
// then runs the noted start-value functions in the order noted.
void zustand_zuruecksetzen();

}  // namespace kalk
