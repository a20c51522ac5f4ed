// Handles of the two outside libraries and the bind-before-each-use rule.
#include "device_library.h"

#include <cmath>

#include "laser2/zustand.h"

namespace laser2 {
namespace {
plat::LibraryHandle sios_handle = nullptr;
plat::LibraryHandle temp_handle = nullptr;

// Lets go of both libraries, as none is loaded at load of the wrapper.
void release_libraries() {
  release(sios_handle);
  release(temp_handle);
}
const bool handles_kept = zustand().keep_reset(
    release_libraries, {{&sios_handle, sizeof sios_handle}, {&temp_handle, sizeof temp_handle}});
}  // namespace

// The handles of the laser's and the temperature module's device libraries.
plat::LibraryHandle& sios_library() { return sios_handle; }
plat::LibraryHandle& temp_library() { return temp_handle; }

// Loads the library name into slot, freeing what the slot held before.
void load_into(plat::LibraryHandle& slot, const char* name) {
  plat::LibraryHandle older = slot;
  slot = plat::load_library(name);
  plat::free_library(older);
}

// Frees the library of slot and empties it.
void release(plat::LibraryHandle& slot) {
  plat::free_library(slot);
  slot = nullptr;
}

// The function name of the library in slot; *status 0, or NO_LIBRARY when the
// slot is empty, NO_FUNCTION when the name is missing (the library is then
// released).
void* bind(plat::LibraryHandle& slot, const char* name, int* status) {
  if (!slot) {
    *status = NO_LIBRARY;
    return nullptr;
  }
  void* f = plat::library_symbol(slot, name);
  if (!f) {
    release(slot);
    *status = NO_FUNCTION;
    return nullptr;
  }
  *status = 0;
  return f;
}

// v cut toward zero to an int, held to the int range; 0 for NaN.
int truncate_int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(v);
}

// v cut toward zero to a 64-bit int, held to its range; 0 for NaN.
int64_t truncate64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2233720368547758e18) return INT64_MAX;
  if (v <= -9.2233720368547758e18) return INT64_MIN;
  return static_cast<int64_t>(v);
}

}  // namespace laser2
