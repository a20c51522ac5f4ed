// Run-time binding of the interferometer maker's device library siosusb and
// of the temperature-module library temp12.
//
// Every function is looked up by name just before each use; no table of
// pointers is held. Without a loaded library a call gives its failure value
// without calling anything; a missing name releases the library and gives
// the failure value.
#pragma once
#include <cstdint>

#include "interfaces/siosusb.h"
#include "interfaces/temp12.h"
#include "platform/dynload.h"

namespace laser2 {

// The records exchanged with siosusb.
using siosusb::MeasuringParameters;
using siosusb::ReadingRecord;

// Failure values of a bound call.
constexpr int NO_LIBRARY = -1;
constexpr int NO_FUNCTION = -2;

// The handle of the loaded siosusb (null when none is loaded).
plat::LibraryHandle& sios_library();
// The handle of the loaded temp12 (null when none is loaded).
plat::LibraryHandle& temp_library();

// Loads a library anew into a handle slot. A library already held there is
// loaded once more and the older load then given back, so that the library
// stays the same instance and its load count does not grow.
void load_into(plat::LibraryHandle& slot, const char* name);
// Releases the library of a handle slot and forgets the handle.
void release(plat::LibraryHandle& slot);

// Looks a name up in the library of a slot. On a missing name the library is
// released and nullptr answered; *status tells NO_LIBRARY or NO_FUNCTION
// (0 when found).
void* bind(plat::LibraryHandle& slot, const char* name, int* status);

// A double truncated toward zero, as the wrapper hands numbers on; values
// beyond the target's range are held at its ends, a value that is no number
// gives 0.
int truncate_int(double v);
int64_t truncate64(double v);

}  // namespace laser2
